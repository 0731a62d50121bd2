#include "ui/window_keeper.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

namespace {

// Re-attaches a kept window to the modal dialog that has just blocked it.
class ModalFollower : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowBlocked) {
            auto* window = static_cast<QWidget*>(watched);
            QWindow* modal = QGuiApplication::modalWindow();
            if (window->windowHandle() != nullptr && modal != nullptr &&
                modal != window->windowHandle()) {
                window->windowHandle()->setTransientParent(modal);
            }
        }
        return false;
    }
};

struct Keeper {
    ModalFollower follower;
    std::vector<QPointer<QWidget>> windows;
};

Keeper* theKeeper = nullptr;

void DeleteKeptWindows() {
    for (const QPointer<QWidget>& window : theKeeper->windows) {
        delete window.data();
    }
    delete theKeeper;
    theKeeper = nullptr;
}

}  // namespace

void KeepUntilExit(QWidget* window) {
    if (theKeeper == nullptr) {
        theKeeper = new Keeper;
        qAddPostRoutine(DeleteKeptWindows);
    }
    std::erase_if(theKeeper->windows, [](const QPointer<QWidget>& kept) { return kept.isNull(); });
    window->installEventFilter(&theKeeper->follower);
    theKeeper->windows.emplace_back(window);
}

int KeptWindowCount() {
    if (theKeeper == nullptr) {
        return 0;
    }
    return static_cast<int>(
        std::count_if(theKeeper->windows.begin(), theKeeper->windows.end(),
                      [](const QPointer<QWidget>& kept) { return !kept.isNull(); }));
}
