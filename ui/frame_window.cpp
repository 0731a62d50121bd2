#include "ui/frame_window.h"

#include <QCloseEvent>

CFrameWindow::CFrameWindow(const QString& title, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowMinMaxButtonsHint) {
    setWindowTitle(title);
    // Painting follows the window's size, so no part of an old picture may
    // survive a resize.
    setAttribute(Qt::WA_StaticContents, false);
}

void CFrameWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
}
