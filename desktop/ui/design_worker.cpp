#include "ui/design_worker.h"

#include "ui/message_box.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QThread>
#include <QThreadPool>
#include <QWidget>

namespace {

bool IsUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return false;
    }
}

// Swallows user input aimed at one window (the window itself or any widget in
// it) while it exists. Other windows, such as a message box, still get theirs.
// A close (the close box) still reaches the window: it stops the computation.
class InputBlocker final : public QObject {
public:
    explicit InputBlocker(QWidget& window) : window_(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~InputBlocker() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (!IsUserInput(event->type()) || !target->isWidgetType() ||
            static_cast<QWidget*>(target)->window() != &window_) {
            return false;
        }
        return true;
    }

private:
    QWidget& window_;
};

}  // namespace

void ClearUpperVectorHalves() {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    if (__builtin_cpu_supports("avx")) {
        asm volatile("vzeroupper" ::: "memory");
    }
#endif
}

void StartOnWorker(std::function<void()> work) {
    QThreadPool::globalInstance()->start([work = std::move(work)] {
        ClearUpperVectorHalves();
        work();
    });
}

bool WaitWithCallerBlocked(QDialog& caller, QEventLoop& loop, std::stop_source& stop) {
    InputBlocker blocker(*caller.window());
    bool callerFinished = false;
    const QMetaObject::Connection closed =
        QObject::connect(&caller, &QDialog::finished, &loop, [&] {
            callerFinished = true;
            stop.request_stop();
            loop.quit();
        });
    // Input to the caller is swallowed by the blocker, not excluded here, so
    // that the screen, the clip and message boxes go on.
    loop.exec();
    QObject::disconnect(closed);
    return !callerFinished;
}

DialogNotifier::DialogNotifier(QWidget& caller, std::stop_token stop)
    : caller_(&caller), stop_(std::move(stop)) {}

void DialogNotifier::Notify(const std::string& message) {
    if (stop_.stop_requested()) {
        return;
    }
    const QString text = QString::fromStdString(message);
    // Read on the user interface thread only: the caller may go meanwhile.
    const auto show = [caller = caller_, stop = stop_, text] {
        if (caller != nullptr && !stop.stop_requested()) {
            ShowMessage(text, caller->window());
        }
    };
    if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
        show();
        return;
    }
    QMetaObject::invokeMethod(QCoreApplication::instance(), show, Qt::BlockingQueuedConnection);
}
