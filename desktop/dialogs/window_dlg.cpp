/*
 * Connects the controls of the Window FIR dialog with a WindowSpec and starts the designs and
 * searches that use it. CDesignDlg carries the common work and is given the constants in kParts;
 * this class adds the exchange of values, the enabling of fields and three more buttons. A request
 * first reads the controls into spec_, then designs from a copy of it, and a successful length
 * search writes its answer back to spec_. The tables here are indexed by list position and field
 * number, so they must keep the order of the template's lists and of kWindowNumberFields.
 */
#include "dialogs/window_dlg.h"

#include <array>
#include <string>

#include "dialogs/target_field.h"
#include "dialogs/window_dialog_template.h"
#include "length/window_minimum_length.h"
#include "spec/spec_fields.h"
#include "spec/wfir_file.h"
#include "spec/window_targets.h"
#include "ui/message_box.h"

namespace {

// A slider, the label that shows its position, and its range: 3 to 512 taps, 0 to 32 bits.
constexpr LabelledSlider kSliders[] = {
    {kWindowFilterLengthSliderId, kWindowFilterLengthLabelId, 3, 512, false},
    {kWindowBitWidthSliderId, kWindowBitWidthLabelId, 0, 32, true},
};

// Which number fields (kWindowNumberFields order: cut-off, low, high, alpha,
// Kaiser, Chebyshev ripple, Chebyshev transition) each list item uses.
constexpr bool kFilterTypeFields[4][3] = {
    {true, false, false},  // Lowpass
    {true, false, false},  // Highpass
    {false, true, true},   // Bandpass
    {false, true, true},   // Bandstop
};
// The columns are number fields 3 to 6, the rows the items of the window list.
constexpr bool kWindowTypeFields[7][4] = {
    {false, false, false, false},  // Rectangle
    {false, false, false, false},  // Triangle
    {false, false, false, false},  // Hamming
    {true, false, false, false},   // Generalized Hamming
    {false, false, false, false},  // Hanning
    {false, true, false, false},   // Kaiser
    {false, false, true, true},    // Chebyshev
};
constexpr int kFirstWindowParameterField = 3;

// The number fields (kWindowNumberFields order) that hold frequencies: the
// cut-off, low and high frequencies and the Chebyshev transition width.
constexpr bool kFrequencyFields[7] = {true, true, true, false, false, false, true};

// Every field that holds a frequency: those number fields and the transition
// width's target.
constexpr std::array<int, 5> kFrequencyFieldIds{kWindowNumberFieldIds[0], kWindowNumberFieldIds[1],
                                                kWindowNumberFieldIds[2], kWindowNumberFieldIds[6],
                                                kWindowTargetFieldIds[0]};

// The entries are matched by position. The Help, Load and Save ids are plain integers side by
// side, so swapping two of them would compile and mix up the buttons.
constexpr DesignDialogParts<WindowSpec> kParts{
    &kWindowDialogTemplate,
    kWindowHelpContext,
    kSliders,
    kWindowHelpButtonId,
    kWindowLoadButtonId,
    kWindowSaveButtonId,
    kWindowLiveCheckId,
    {kWindowSampleRateBoxId, kWindowUnitListId, kFrequencyFieldIds, kWindowHertzCaptionIds},
    {"Window FIR Filter (.wfir)|*.wfir|", ".wfir"},
    ReadWfirFile,
    WriteWfirFile,
};

constexpr const char* kNoTargetMessage =
    "Shortest needs a Transition Width and a Stop Band target.";
constexpr const char* kNoFewestBitsTargetMessage =
    "Fewest bits needs a target: a Transition Width and a Stop Band or Pass Band target.";

}  // namespace

CWindowDlg::CWindowDlg(DesignDialogHost& host, QWidget* parent)
    : CDesignDlg(kParts, host, parent) {}

// Serves both directions, controls to spec_ and back, and its order decides which bad field is
// reported first.
void CWindowDlg::ExchangeValues(DataExchange& exchange) {
    exchange.ListIndex(kWindowFilterTypeListId, spec_.filterType);
    exchange.ListIndex(kWindowWindowTypeListId, spec_.windowType);
    exchange.SliderPosition(kWindowFilterLengthSliderId, spec_.filterLength);
    exchange.SliderPosition(kWindowBitWidthSliderId, spec_.bitWidth);
    // The rate goes first because the frequencies after it are converted with it.
    frequencies_.ExchangeRate(exchange, spec_.sampleRate);
    ForEachNumberField(spec_, [this, &exchange](int field, double& value) {
        const int id = kWindowNumberFieldIds[static_cast<size_t>(field)];
        if (kFrequencyFields[field]) {
            frequencies_.Exchange(exchange, id, value);
        } else {
            exchange.Number(id, value);
        }
    });
    for (std::size_t i = 0; i < std::size(kWindowTargetNames); ++i) {
        const WindowTargetName& target = kWindowTargetNames[i];
        // The transition width is a frequency: typed in the unit, kept normalised.
        const bool frequency = target.member == &WindowTargets::transition;
        // The exchange works on the copy in shown, so a refused text does not replace the target
        // kept in spec_.
        std::string& kept = spec_.targets.*target.member;
        std::string shown = frequency ? frequencies_.ShownTextOf(kept) : kept;
        ExchangeTarget(
            exchange, kWindowTargetFieldIds[i], shown,
            [this, &target, frequency](std::string_view text) {
                // A scratch object takes the parsed value; just the verdict is used, and the
                // message comes from the kind of target.
                WindowTargets checked;
                std::string error;
                const std::string typed(text);
                return SetWindowTarget(checked, target.name,
                                       frequency ? frequencies_.NormalisedText(typed) : typed,
                                       error);
            },
            frequency ? kTransitionTargetMessage : kTargetMessage);
        // When the controls are being filled, kept stays untouched, so showing a width in another
        // unit does not alter it.
        if (exchange.FromControls() && !exchange.Failed()) {
            kept = frequency ? frequencies_.NormalisedText(shown) : shown;
        }
    }
}

// The fields are enabled last because that step reads the list selections, which WriteControls()
// has just set, for example after a load.
void CWindowDlg::UpdateValueLabels() {
    CDesignDlg::UpdateValueLabels();
    WriteControls();
    EnableParameterFields();
}

void CWindowDlg::EnableParameterFields() {
    const int filterType = ListSelection(kWindowFilterTypeListId);
    // A negative index means no selection; it would read outside the table, so the fields keep
    // their state.
    if (filterType >= 0) {
        for (int field = 0; field < kFirstWindowParameterField; ++field) {
            EnableControl(kWindowNumberFieldIds[field], kFilterTypeFields[filterType][field]);
        }
    }
    const int windowType = ListSelection(kWindowWindowTypeListId);
    if (windowType >= 0) {
        for (int field = kFirstWindowParameterField;
             field < static_cast<int>(kWindowNumberFields.size()); ++field) {
            // Kaiser is row 5: field 4 looks up column 4 - 3 = 1, which is true, and id 1013 is
            // enabled.
            EnableControl(kWindowNumberFieldIds[field],
                          kWindowTypeFields[windowType][field - kFirstWindowParameterField]);
        }
    }
}

void CWindowDlg::OnSelectionChanged(int id) {
    CDesignDlg::OnSelectionChanged(id);
    EnableParameterFields();
}

void CWindowDlg::OnClicked(int id) {
    if (id == kWindowWindowButtonId) {
        RunDesignRequest(
            [](const WindowSpec& spec) { return RequestOf(spec, WindowOutput::kWindowValues); },
            PlotChoice::kDisplayDialog);
    } else if (id == kWindowShortestButtonId) {
        OnShortest();
    } else if (id == kWindowFewestBitsButtonId) {
        RunFewestBits(kNoFewestBitsTargetMessage);
    } else {
        CDesignDlg::OnClicked(id);
    }
}

DesignRequest CWindowDlg::DesignRequestOf(const WindowSpec& spec) const {
    return RequestOf(spec, WindowOutput::kTaps);
}

// Both kinds of request are built here, so the taps and the window values differ in the output
// asked for and in nothing else.
DesignRequest CWindowDlg::RequestOf(const WindowSpec& spec, WindowOutput output) {
    DesignRequest request;
    request.spec = spec;
    request.output = output;
    request.bitWidth = spec.bitWidth;
    return request;
}

void CWindowDlg::OnShortest() {
    if (!ReadControls()) {
        return;
    }
    // Tested after the read, so it sees the current texts. A pass band target alone is not enough.
    if (spec_.targets.transition.empty() || spec_.targets.stop.empty()) {
        ShowMessage(QString::fromLatin1(kNoTargetMessage), this);
        return;
    }
    // The search gets its own copy of the specification, and spec_ changes only when a length is
    // found.
    RunSearch(
        [request = spec_](std::stop_token stop) { return FindWindowMinimumLength(request, stop); },
        [this](const WindowLengthResult& result) {
            return LengthSearchAnswer(result, NoWindowLengthMessage,
                                      [this](const auto& found) { spec_ = found.spec; });
        });
}

void CWindowDlg::ShowAchieved(const DesignAchievement& achieved) {
    ShowAchievedCell(*this, kWindowStopAchievedId, "stop", achieved);
    ShowAchievedCell(*this, kWindowPassAchievedId, "pass", achieved);
}
