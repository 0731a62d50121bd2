#include "dialogs/design_worker.h"

#include "ui/message_box.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QThread>
#include <QWidget>

#include <thread>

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
        case QEvent::Close:
            return true;
        default:
            return false;
    }
}

// Swallows user input aimed at one window (the window itself or any widget in
// it) while it exists. Other windows, such as a message box, still get theirs.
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
        if (event->type() == QEvent::Close) {
            event->ignore();  // a close event arrives accepted; ignored, the window stays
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

void DesignWorker::RunOnWorker(const std::function<void()>& work) {
    InputBlocker blocker(*caller_.window());
    QEventLoop loop;
    std::exception_ptr failure;
    std::thread worker([&] {
        ClearUpperVectorHalves();
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // Input to the caller is swallowed by the blocker, not excluded here, so
    // that the screen, the clip and message boxes go on.
    loop.exec();
    worker.join();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void DesignWorker::Notify(const std::string& message) {
    const QString text = QString::fromStdString(message);
    QWidget* parent = caller_.window();
    if (QThread::currentThread() == caller_.thread()) {
        ShowMessage(text, parent);
        return;
    }
    QMetaObject::invokeMethod(
        &caller_, [text, parent] { ShowMessage(text, parent); }, Qt::BlockingQueuedConnection);
}
