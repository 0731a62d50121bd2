#include "spec/design_values.h"

#include <memory>
#include <ostream>
#include <sstream>
#include <utility>

#include "remez/equiripple_designer.h"
#include "report/design_log.h"
#include "report/design_notifier.h"
#include "report/discarding_log.h"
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
            MakeEquirippleDesigner(request.method == EquirippleMethod::kAlternate, notifier);
        PassSpecToDesigner(*spec, *designer.equiripple);
    } else {
        designer.window = std::make_unique<CWindowDesigner>();
        PassSpecToDesigner(std::get<WindowSpec>(request.spec), *designer.window);
        designer.window->SetReturnWindow(request.output == WindowOutput::kWindowValues);
    }
    return designer;
}

template <class Designer>
Result<void> Validated(Designer& designer) {
    if (!designer.Validate(true)) {
        return Failure{designer.GetErrorText()};
    }
    return {};
}

// Validates and designs with `designer`; the report goes to request.log only
// when the design is complete, so it is formatted into a string first.
template <class Designer>
Result<std::vector<double>> Designed(Designer& designer, const DesignRequest& request, int count) {
    if (Result<void> valid = Validated(designer); !valid) {
        return Failure{valid.Message()};
    }
    if (request.control.StopRequested()) {
        return Failure{kStoppedMessage};
    }
    designer.SetControl(request.control);
    std::ostringstream text;
    std::unique_ptr<DesignLog> log;
    if (request.log != nullptr) {
        log = std::make_unique<DesignLog>(text);
    } else {
        log = std::make_unique<DiscardingLog>();
    }
    const double* values = designer.Design(*log, request.bitWidth);
    if (designer.Stopped()) {
        return Failure{kStoppedMessage};
    }
    if (request.log != nullptr) {
        const std::string_view bytes = text.view();
        request.log->write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    return std::vector<double>(values, values + count);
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
    return designer.equiripple ? Validated(*designer.equiripple) : Validated(*designer.window);
}

Result<DesignedValues> DesignValues(const DesignRequest& request) {
    RecordingNotifier notifier(request.notifier);
    const RequestDesigner designer = MakeDesigner(request, notifier);
    const int count = DesignedValueCount(request);
    Result<std::vector<double>> values = designer.equiripple
                                             ? Designed(*designer.equiripple, request, count)
                                             : Designed(*designer.window, request, count);
    if (!values) {
        return Failure{values.Message()};
    }
    return DesignedValues{std::move(values).Value(), notifier.TakeNotices()};
}
