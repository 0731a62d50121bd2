#include "ui/window_keeper.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "ui/application_owned.h"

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
        // False lets the event go on to the window, which still has to learn that it is blocked.
        return false;
    }
};

// The kept windows, held by the application object; deleting it deletes them.
class Keeper : public QObject {
    Q_OBJECT

public:
    Keeper() : QObject(QCoreApplication::instance()) {}
    ~Keeper() override {
        for (const QPointer<QWidget>& window : windows) {
            delete window.data();
        }
    }

    ModalFollower follower;
    std::vector<QPointer<QWidget>> windows;
};

void DeleteKeptWindows() {
    delete NewestApplicationChild<Keeper>();
}

}  // namespace

void KeepUntilExit(QWidget* window) {
    Keeper* keeper = NewestApplicationChild<Keeper>();
    if (keeper == nullptr) {
        keeper = new Keeper;
        // Called first thing in the application object's destructor, while
        // widgets can still be deleted.
        qAddPostRoutine(DeleteKeptWindows);
    }
    std::erase_if(keeper->windows, [](const QPointer<QWidget>& kept) { return kept.isNull(); });
    window->installEventFilter(&keeper->follower);
    keeper->windows.emplace_back(window);
}

int KeptWindowCount() {
    const Keeper* keeper = NewestApplicationChild<Keeper>();
    if (keeper == nullptr) {
        return 0;
    }
    return static_cast<int>(
        std::count_if(keeper->windows.begin(), keeper->windows.end(),
                      [](const QPointer<QWidget>& kept) { return !kept.isNull(); }));
}

#include "window_keeper.moc"
