#pragma once

#include "report/design_notifier.h"

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

class QWidget;

// Runs the computation of a design request (the designer's Design, the FFT
// after it) on a worker thread while the user interface thread goes on
// handling events, so the progress window's clip keeps moving and the screen
// is repainted. Meanwhile the calling dialog takes no input (keys, mouse, its
// close box). The result comes back on the user interface thread, as if the
// computation had run there.
//
// The runner is also the engine's DesignNotifier for the request: a message
// raised during the computation is shown in a message box on the user
// interface thread, and the computation waits until the user has answered it.
//
//   DesignWorker runner(*this);
//   CRemezAltDesigner designer(runner);
//   ...
//   progress.ShowModeless();
//   progress.StartAnimation();
//   const double* taps = runner.Run([&] { return designer.Design(log, bitWidth); });
//
// The computation must not touch widgets. Construct, Run and destroy the runner
// on the user interface thread; Notify may be called from any thread.
class DesignWorker final : public DesignNotifier {
public:
    // `caller`: the dialog that takes no input while a computation runs.
    explicit DesignWorker(QWidget& caller) : caller_(caller) {}
    DesignWorker(const DesignWorker&) = delete;
    DesignWorker& operator=(const DesignWorker&) = delete;

    // Calls compute() on a worker thread and returns what it returns once it
    // has finished. An exception thrown by compute() is rethrown here.
    template <class Compute>
    std::invoke_result_t<Compute&> Run(Compute&& compute) {
        using Result = std::invoke_result_t<Compute&>;
        if constexpr (std::is_void_v<Result>) {
            RunOnWorker(compute);
        } else {
            std::optional<Result> result;
            RunOnWorker([&] { result.emplace(compute()); });
            return std::move(*result);
        }
    }

    // Shows `message` in a message box on the user interface thread and returns
    // when the user has answered it.
    void Notify(const std::string& message) override;

private:
    void RunOnWorker(const std::function<void()>& work);

    QWidget& caller_;
};

// Marks the upper halves of the AVX vector registers unused, on a processor that
// has them. A new thread starts with the registers of the thread that made it,
// and Qt's drawing leaves those halves in use; from then on every call from our
// (SSE) code into the maths library's AVX routines, sincos and cos above all,
// pays for a change of register state, and the engine ran several times slower
// on the worker than alone (bench/README.md, S1 and S2). The worker calls this
// before each computation.
void ClearUpperVectorHalves();
