#pragma once

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QPointer>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <type_traits>
#include <utility>

#include "report/design_notifier.h"

class QDialog;
class QWidget;

// The one worker of the design dialogs: Design, Window, Live, Shortest and
// Fewest bits compute on Qt's thread pool while the user interface thread goes
// on handling events (the progress window's clip keeps moving, the screen is
// repainted). Every computation gets a stop token; a stopped computation's
// result is dropped, and nobody waits for it to end.

// Marks the upper halves of the AVX vector registers unused, on a processor that
// has them. A new thread starts with the registers of the thread that made it,
// and Qt's drawing leaves those halves in use; from then on every call from our
// (SSE) code into the maths library's AVX routines, sincos and cos above all,
// pays for a change of register state, and the engine ran several times slower
// on the worker than alone (bench/README.md, S1 and S2). The worker calls this
// before each computation.
void ClearUpperVectorHalves();

// Runs `work` on the worker, after ClearUpperVectorHalves, and returns at once.
void StartOnWorker(std::function<void()> work);

// What a computation came to: its value, or the exception it threw.
template <class Value>
struct WorkOutcome {
    std::optional<Value> value;
    std::exception_ptr failure;
};

// One computation on the worker, started by the constructor on the user
// interface thread: compute(token of `stop`) runs on the worker and, once it
// has returned, `finished(outcome)` is called on the user interface thread,
// unless the task has been destroyed by then. Destroying the task asks the
// computation to stop and drops its outcome; it does not wait. `compute` must
// own (or share) everything it reads, since it may outlive the task.
class DesignTask {
public:
    template <class Compute, class Finished>
    DesignTask(std::stop_source stop, Compute compute, Finished finished);
    ~DesignTask() { stop_.request_stop(); }
    DesignTask(const DesignTask&) = delete;
    DesignTask& operator=(const DesignTask&) = delete;

private:
    std::stop_source stop_;
    // Owns `finished`; the worker reaches it through a weak pointer only.
    std::shared_ptr<void> receiver_;
};

template <class Compute, class Finished>
DesignTask::DesignTask(std::stop_source stop, Compute compute, Finished finished)
    : stop_(std::move(stop)) {
    using Value = std::invoke_result_t<Compute&, std::stop_token>;
    auto receiver = std::make_shared<Finished>(std::move(finished));
    receiver_ = receiver;
    StartOnWorker([stop = stop_.get_token(), compute = std::move(compute),
                   weak = std::weak_ptr<Finished>(receiver)]() mutable {
        WorkOutcome<Value> outcome;
        try {
            outcome.value.emplace(compute(stop));
        } catch (...) {
            outcome.failure = std::current_exception();
        }
        // The application object outlives the worker's computations (it waits
        // for them before it goes), so the call always arrives; the task may not.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [weak = std::move(weak), outcome = std::move(outcome)]() mutable {
                if (const std::shared_ptr<Finished> receiver = weak.lock()) {
                    (*receiver)(std::move(outcome));
                }
            },
            Qt::QueuedConnection);
    });
}

// Runs the user interface until `loop` is quit, with `caller`'s window taking
// no input (keys, mouse) meanwhile; other windows, such as a message box, get
// theirs. Closing the caller still closes it: when the caller finishes
// meanwhile, the stop is requested on `stop`, the wait ends and false comes
// back. Use on the user interface thread.
bool WaitWithCallerBlocked(QDialog& caller, QEventLoop& loop, std::stop_source& stop);

// Runs compute(stop token) on the worker while `caller` waits as
// WaitWithCallerBlocked says, and returns what it returned, or rethrows what it
// threw. Empty when the caller was closed first: the computation has then been
// asked to stop and what it returns is dropped, without waiting for it. A
// progress window's Cancel may request the stop on `stop` too; the computation
// then decides what it returns. Use on the user interface thread.
template <class Compute>
auto RunWhileCallerWaits(QDialog& caller, std::stop_source stop, Compute compute)
    -> std::optional<std::invoke_result_t<Compute&, std::stop_token>>;

// The notifier of a request's designers and transforms: the message is shown in
// a message box on the user interface thread, parented to `caller`'s window,
// and Notify returns once the user has answered it. Once the request's stop is
// requested (its dialog was closed), or the caller is gone, it tells nobody.
// Construct it on the user interface thread; Notify may be called from any.
class DialogNotifier final : public DesignNotifier {
public:
    DialogNotifier(QWidget& caller, std::stop_token stop);
    void Notify(const std::string& message) override;

private:
    QPointer<QWidget> caller_;
    std::stop_token stop_;
};

template <class Compute>
auto RunWhileCallerWaits(QDialog& caller, std::stop_source stop, Compute compute)
    -> std::optional<std::invoke_result_t<Compute&, std::stop_token>> {
    using Value = std::invoke_result_t<Compute&, std::stop_token>;
    std::optional<WorkOutcome<Value>> outcome;
    QEventLoop loop;
    const DesignTask task(stop, std::move(compute), [&outcome, &loop](WorkOutcome<Value> done) {
        outcome = std::move(done);
        loop.quit();
    });
    if (!WaitWithCallerBlocked(caller, loop, stop)) {
        return std::nullopt;
    }
    if (outcome->failure) {
        std::rethrow_exception(outcome->failure);
    }
    return std::move(outcome->value);
}
