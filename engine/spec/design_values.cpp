#include "spec/design_values.h"

#include <memory>
#include <ostream>
#include <sstream>
#include <utility>

#include "report/design_log.h"
#include "report/design_notifier.h"
#include "report/discarding_log.h"
#include "spec/equiripple_designer.h"
#include "spec/remez_spec_to_designer.h"
#include "spec/window_spec_to_designer.h"
#include "window/window_designer.h"

namespace {

// Keeps every notice and passes it on to the request's notifier.
class RecordingNotifier : public DesignNotifier {
public:
    explicit RecordingNotifier(DesignNotifier* next) : next_(next) {}
    void Notify(const std::string& message) override {
        notices_.push_back(message);
        if (next_ != nullptr) {
            next_->Notify(message);
        }
    }
    std::vector<std::string> TakeNotices() { return std::move(notices_); }

private:
    DesignNotifier* next_;
    std::vector<std::string> notices_;
};

// A designer of the request, its specification passed; `notifier` must outlive it.
struct RequestDesigner {
    std::unique_ptr<CFirDesigner> equiripple;
    std::unique_ptr<CWindowDesigner> window;
};

RequestDesigner MakeDesigner(const DesignRequest& request, DesignNotifier& notifier) {
    RequestDesigner designer;
    if (const RemezSpec* spec = std::get_if<RemezSpec>(&request.spec)) {
        designer.equiripple =
            MakeFirDesigner(spec->method, KindOfText(spec->kind), request.method, notifier);
        PassSpecToDesigner(*spec, *designer.equiripple);
        designer.equiripple->SetPassLimit(request.passLimit);
    } else {
        designer.window = std::make_unique<CWindowDesigner>();
        PassSpecToDesigner(std::get<WindowSpec>(request.spec), *designer.window);
        designer.window->SetReturnWindow(request.output == WindowOutput::kWindowValues);
    }
    return designer;
}

// Why the specification's kind text or its method cannot be designed, "" when
// they can.
std::string KindError(const RemezSpec& spec, EquirippleMethod engine) {
    const std::optional<FilterKind> kind = ParseFilterKind(spec.kind);
    if (!kind) {
        return "Unknown filter kind: " + spec.kind;
    }
    return KindMethodError(*kind, spec.method, engine);
}

template <class Designer>
Result<void> Validated(const DesignRequest& request, Designer& designer) {
    if (const RemezSpec* spec = std::get_if<RemezSpec>(&request.spec)) {
        if (std::string error = UnknownShapeError(*spec); !error.empty()) {
            return Failure{std::move(error)};
        }
        if (std::string error = KindError(*spec, request.method); !error.empty()) {
            return Failure{std::move(error)};
        }
    }
    if (!designer.Validate(true)) {
        return Failure{designer.GetErrorText()};
    }
    return {};
}

// Where a design writes its report: request.log only once the design is
// complete. A design that may be stopped writes into a string first (a
// stopped one has written part of a report); one that cannot be stopped
// writes straight to the stream, as a designer driven directly does.
class RequestLog {
public:
    explicit RequestLog(const DesignRequest& request) : target_(request.log) {
        if (target_ == nullptr) {
            log_ = std::make_unique<DiscardingLog>();
        } else if (request.control.StopToken().stop_possible()) {
            buffer_ = std::make_unique<std::ostringstream>();
            log_ = std::make_unique<DesignLog>(*buffer_);
        } else {
            log_ = std::make_unique<DesignLog>(*target_);
        }
    }
    DesignLog& Log() { return *log_; }
    // Hands a buffered report on to the request's stream.
    void Complete() {
        if (buffer_) {
            const std::string_view bytes = buffer_->view();
            target_->write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
    }

private:
    std::ostream* target_;
    std::unique_ptr<std::ostringstream> buffer_;
    std::unique_ptr<DesignLog> log_;
};

// After Design: how an equiripple design ended without converging; a window
// design has no exchange that could.
std::optional<NonConvergence> NonConvergenceAfterDesign(const CFirDesigner& designer) {
    return designer.ConvergenceFailure();
}

std::optional<NonConvergence> NonConvergenceAfterDesign(const CWindowDesigner& /*designer*/) {
    return std::nullopt;
}

// Validates and designs with `designer`.
template <class Designer>
Result<DesignedValues> Designed(Designer& designer, const DesignRequest& request, int count) {
    if (Result<void> valid = Validated(request, designer); !valid) {
        return Failure{valid.Message()};
    }
    if (request.control.StopRequested()) {
        return Failure{kStoppedMessage};
    }
    designer.SetControl(request.control);
    RequestLog log(request);
    const double* values = designer.Design(log.Log(), request.bitWidth);
    if (designer.Stopped()) {
        return Failure{kStoppedMessage};
    }
    log.Complete();
    DesignedValues designed;
    designed.values.assign(values, values + count);
    designed.nonConvergence = NonConvergenceAfterDesign(designer);
    return designed;
}

}  // namespace

int DesignedTapCount(const RemezSpec& spec) {
    return spec.filterLength;
}

int DesignedTapCount(const WindowSpec& spec) {
    return WindowTapCount(spec);
}

int DesignedValueCount(const DesignRequest& request) {
    return std::visit([](const auto& spec) { return DesignedTapCount(spec); }, request.spec);
}

Result<void> ValidateDesign(const DesignRequest& request) {
    RecordingNotifier notifier(nullptr);
    const RequestDesigner designer = MakeDesigner(request, notifier);
    return designer.equiripple ? Validated(request, *designer.equiripple)
                               : Validated(request, *designer.window);
}

Result<DesignedValues> DesignValues(const DesignRequest& request) {
    RecordingNotifier notifier(request.notifier);
    const RequestDesigner designer = MakeDesigner(request, notifier);
    const int count = DesignedValueCount(request);
    Result<DesignedValues> designed = designer.equiripple
                                          ? Designed(*designer.equiripple, request, count)
                                          : Designed(*designer.window, request, count);
    if (designed) {
        designed->notices = notifier.TakeNotices();
    }
    return designed;
}
