#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/design_control.h"
#include "base/result.h"
#include "spec/equiripple_designer.h"
#include "spec/remez_spec.h"
#include "spec/window_spec.h"

class DesignNotifier;

// The value interface of the designers: one call from a specification to the
// values it designs, for every caller that does not drive a designer itself.
// It runs the designer the specification asks for in its calling order
// (specification, validation with the message stored, one design), copies the
// values out and says why there are none.

// What a window specification's design returns: the filter's taps, or the
// window itself (CWindowDesigner::SetReturnWindow).
enum class WindowOutput { kTaps, kWindowValues };

struct DesignRequest {
    std::variant<RemezSpec, WindowSpec> spec;
    EquirippleMethod method = EquirippleMethod::kClassic;  // for a RemezSpec
    WindowOutput output = WindowOutput::kTaps;             // for a WindowSpec
    // 0..32: taps are integers, tap x 2^bitWidth truncated toward zero, when
    // above 0 (RemezSpec::bitWidth and WindowSpec::bitWidth are not read).
    // Window values are never quantized; their log is that of the taps at this
    // bit width.
    int bitWidth = 0;
    // The equiripple designer's exchange passes, >= 1 (CFirDesigner::SetPassLimit);
    // 0: the designer's own limit. Not read for a window specification.
    int passLimit = 0;
    // Where the design's report goes, byte for byte as the designer writes it,
    // and only once the design is complete: a refused or stopped design writes
    // nothing. nullptr: the report is formatted and dropped.
    std::ostream* log = nullptr;
    // Hears each notice as the designer tells it (on the designing thread);
    // nullptr: nobody. The outcome holds the notices either way.
    DesignNotifier* notifier = nullptr;
    DesignControl control;
};

struct DesignedValues {
    // DesignedValueCount(request) values: the taps (integers at a bit width
    // above 0), or the window values.
    std::vector<double> values;
    std::vector<std::string> notices;  // what the designer told, in order
    // An equiripple design that did not converge (CFirDesigner::ConvergenceFailure); never set
    // for a window specification.
    std::optional<NonConvergence> nonConvergence;
};

// How many taps the design of a specification has: a RemezSpec's
// filterLength, a WindowSpec's WindowTapCount (its length, raised by one for an
// even lowpass or highpass).
int DesignedTapCount(const RemezSpec& spec);
int DesignedTapCount(const WindowSpec& spec);

// How many values the design of `request` has: DesignedTapCount of its
// specification, for taps and window values alike.
int DesignedValueCount(const DesignRequest& request);

// Whether the designer accepts the specification, without designing: the
// designer's validation message ("Length must be between 3...1024") when not.
Result<void> ValidateDesign(const DesignRequest& request);

// Designs `request`: the values, or the designer's validation message when it
// refuses the specification, or kStoppedMessage when a stop was requested on
// request.control before or during the design (then nothing went to the log).
// Progress goes to the control as the designer reports it.
Result<DesignedValues> DesignValues(const DesignRequest& request);
