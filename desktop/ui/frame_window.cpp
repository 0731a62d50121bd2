/*
 * Builds a titled window whose ignored close events make close() return false; hiding or deleting
 * it still works.
 */
#include "ui/frame_window.h"

#include <QCloseEvent>

CFrameWindow::CFrameWindow(const QString& title, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowMinMaxButtonsHint) {
    setWindowTitle(title);
}

void CFrameWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
}
