#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/display_transform.h"
#include "analysis/zero_groups.h"
#include "base/result.h"
#include "export/coefficient_export.h"
#include "length/requirement_check.h"
#include "plot/plot_mask.h"
#include "spec/design_values.h"

// The one way from a design request to everything its front end shows, writes
// or checks: the design (DesignValues) and what is computed of its values, on
// any thread, owned by the outcome. A front end opens the log, runs the
// pipeline, puts the log in place only when the outcome has a value, and then
// tells the user and shows or writes the outcome.

struct DesignPipelineRequest {
    // The specification (with its targets), its designer, the bit width, taps or
    // window values, the log, the notifier and the control.
    DesignRequest design;
    // Also design the float twin: the specification again at bit width 0,
    // without log or notices, for integer taps (design.bitWidth > 0). Not for
    // window values.
    bool floatTwin = false;
    // Also the zeros of the exported taps (hundreds of taps take a while; above
    // kZerosMaxLength taps none are computed).
    bool zeros = false;
};

struct DesignPipelineOutcome {
    // DesignedValues: DesignedValueCount(request.design) taps, or window values.
    std::vector<double> values;
    std::vector<std::string> notices;  // the designer's, in order
    // DesignedValues::nonConvergence: set when an equiripple design did not
    // converge (its log holds the designer's own words for it).
    std::optional<NonConvergence> nonConvergence;
    // Taps: ResponseSeries of the values (the display shows kDisplayBins up to
    // 512 taps, the bins of the finer transform above);
    // window values: SequenceSeries of the first filterLength.
    ShownSeries shown;
    // False when some value is no finite number.
    bool finite = true;
    // UnusableValueMessage of the values ("Tap", at the bit width; window values
    // "Window value", unquantized): why they are no filter, "" when usable.
    std::string unusable;
    // Taps only. EquirippleExport or WindowMethodExport at the bit width, when
    // the taps are usable.
    std::optional<ExportedDesign> coefficients;
    // Taps only: CheckRequirements of the taps at the bit width against the
    // specification's targets (no results without targets).
    std::optional<RequirementCheck> check;
    // With floatTwin: the float twin's values, their magnitude as a plot of the
    // integer taps shows it (FloatTraceMagnitude, over the bins of `shown`) and their
    // check at bit width 0 against the same targets.
    std::vector<double> floatTwin;
    std::vector<double> floatMagnitude;
    std::optional<RequirementCheck> floatCheck;
    // The check's verdict line when it has results ("" without): Verdict, or
    // VerdictBesideFloat with the float check.
    std::string checkVerdict;
    // When the check has results or the design did not converge: the
    // RequirementMask of the check (no segments without results), whose
    // verdict is the plot's verdict line: NonConvergenceMessage when the design
    // did not converge, else checkVerdict.
    std::optional<PlotMask> mask;
    // With zeros and coefficients: GroupedZeros of the coefficients' taps (empty
    // above kZerosMaxLength taps).
    std::optional<std::vector<ZeroGroup>> zeros;
    // The specification's sampling rate in Hz (0: normalised), for what shows
    // frequencies in hertz.
    double sampleRate = 0.0;
};

// Designs request.design and computes the outcome. Fails with the designer's
// validation message when it refuses the specification, or kStoppedMessage
// when a stop is requested on the control before the design is done (the float
// twin included); the log then got nothing. The notifier also hears the
// transform's notices.
Result<DesignPipelineOutcome> RunDesignPipeline(const DesignPipelineRequest& request);
