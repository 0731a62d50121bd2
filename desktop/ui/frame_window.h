#pragma once

#include <QString>
#include <QWidget>

// A top-level window that is not a dialog: a title bar with minimise and
// maximise boxes, a sizing border, and no window menu or close box. Where the
// desktop still offers to close it (a window manager's own menu, Alt+F4), the
// window stays: whoever created it decides when it goes. The whole window is
// repainted after every change of its size. The size and place are left to
// the desktop until the owner sets them.
class CFrameWindow : public QWidget {
    Q_OBJECT

public:
    // `owner`: the window this one belongs to (it stays above it, is usable
    // while `owner` runs modally, and is deleted with it at the latest);
    // nullptr for a window of its own.
    explicit CFrameWindow(const QString& title, QWidget* owner = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;
};
