/*
 * Runs the Remez FIR dialog: it moves a specification between spec_ and the controls, keeps
 * dependent controls in step while the user edits, and starts designs and searches from the
 * result. ExchangeValues carries the values in both directions; between two exchanges the handlers
 * work on what the controls show, since spec_ may lag behind it. A filter kind other than the
 * general one takes over the filter type and the method and suggests a two-band table. Handlers
 * write to other controls quietly, so that one edit does not set off a chain of others, and then
 * call the enabling methods themselves.
 */
#include "dialogs/remez_dlg.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "dialogs/band_shape_field.h"
#include "dialogs/remez_dialog_template.h"
#include "dialogs/target_field.h"
#include "length/equiripple_minimum_length.h"
#include "spec/equiripple_designer.h"
#include "spec/fir_file.h"
#include "spec/spec_fields.h"
#include "ui/message_box.h"
#include "ui/number_text.h"

namespace {

// The shortest filter length the box and the slider take.
constexpr int kShortestLength = 3;

// The length's box is written by the dialog, not from the slider.
constexpr LabelledSlider kSliders[] = {
    {kRemezFilterLengthSliderId, kNoControlId, kShortestLength, kExchangeMaxLength, false},
    {kRemezGridDensitySliderId, kRemezGridDensityLabelId, 2, 64, false},
    {kRemezBitWidthSliderId, kRemezBitWidthLabelId, 0, 32, true},
    {kRemezBandCountSliderId, kRemezBandCountLabelId, 1, 10, false},
};

// The band edges of every row: the "From" and "To" columns.
constexpr std::size_t kEdgeFieldCount = 2 * static_cast<std::size_t>(RemezSpec::kBandSlots);
// The ids run row by row, two to a band: field 5 is slot 2, column 1, the "To" edge of band 3,
// with id 1018 + 4 * 2 + 1 = 1027.
constexpr std::array<int, kEdgeFieldCount> kEdgeFieldIds = [] {
    std::array<int, kEdgeFieldCount> ids{};
    for (std::size_t field = 0; field < kEdgeFieldCount; ++field) {
        ids[field] = RemezBandFieldId(static_cast<int>(field / 2), static_cast<int>(field % 2));
    }
    return ids;
}();

// The band table's columns that hold frequencies: "From" and "To".
bool IsEdgeColumn(int column) {
    return column <= 1;
}

constexpr DesignDialogParts<RemezSpec> kParts{
    &kRemezDialogTemplate,
    kRemezHelpContext,
    kSliders,
    kRemezHelpButtonId,
    kRemezLoadButtonId,
    kRemezSaveButtonId,
    kRemezLiveCheckId,
    {kRemezSampleRateBoxId, kRemezUnitListId, kEdgeFieldIds, {}},
    {"Remez Filter (.fir)|*.fir|", ".fir"},
    ReadFirFile,
    WriteFirFile,
};

constexpr FilterKindControls kKindControls{kRemezKindListId, kRemezNyquistBandBoxId,
                                           kRemezRolloffBoxId};

// The band fields a kind's lowpass table sets: band 1's upper and band 2's
// lower edge.
constexpr int kPassEdgeId = RemezBandFieldId(0, 1);
constexpr int kStopEdgeId = RemezBandFieldId(1, 0);

// What a kind implies of the rest of the specification: the bandpass type and
// its designer's method. The general filter leaves both as they are.
void FollowKind(RemezSpec& spec) {
    // A kind text that does not parse leaves the specification untouched, like the general kind.
    const std::optional<FilterKind> kind = ParseFilterKind(spec.kind);
    if (!kind) {
        return;
    }
    if (const std::optional<DesignMethod> method = KindMethod(kind->type)) {
        spec.filterType = 0;
        spec.method = *method;
    }
}

// Selects item `index` of a list without its handlers.
void SelectQuietly(QComboBox& list, int index) {
    // Without the handlers nothing is enabled or disabled either; OnKindChosen makes up for it
    // with UpdateValueLabels.
    const QSignalBlocker blocker(&list);
    list.setCurrentIndex(index);
}

constexpr const char* kNoTargetMessage =
    "Shortest needs a target: type one into the Target field of at least one band.";
constexpr const char* kNoFewestBitsTargetMessage =
    "Fewest bits needs a target: type one into the Target field of at least one band.";

}  // namespace

CRemezDlg::CRemezDlg(DesignDialogHost& host, QWidget* parent) : CDesignDlg(kParts, host, parent) {}

void CRemezDlg::ExchangeValues(DataExchange& exchange) {
    // On the way to the controls the kind is applied first, so that the type and method lists show
    // what it implies. On the way back it is applied last, over what those lists gave, and only
    // after a complete read.
    if (!exchange.FromControls()) {
        FollowKind(spec_);
    }
    exchange.ListIndex(kRemezFilterTypeListId, spec_.filterType);
    ExchangeFilterKind(exchange, kKindControls, spec_.kind, nyquist_);
    ExchangeFilterLength(exchange);
    exchange.SliderPosition(kRemezGridDensitySliderId, spec_.gridDensity);
    exchange.SliderPosition(kRemezBitWidthSliderId, spec_.bitWidth);
    exchange.SliderPosition(kRemezBandCountSliderId, spec_.bandCount);
    exchange.ListIndex(kRemezMethodListId, spec_.method);
    // The rate goes before the band edges, whose fields are in its unit when one is given.
    frequencies_.ExchangeRate(exchange, spec_.sampleRate);
    ForEachNumberField(spec_, [this, &exchange](RemezBandField field, double& value) {
        if (IsEdgeColumn(field.column)) {
            frequencies_.Exchange(exchange, RemezBandFieldId(field), value);
        } else {
            exchange.Number(RemezBandFieldId(field), value);
        }
    });
    for (int slot = 0; slot < RemezSpec::kBandSlots; ++slot) {
        ExchangeBandShape(exchange, RemezShapeFieldId(slot), spec_.shapes[slot], slot + 1);
    }
    // After the values: whether "60dB" is a ripple or an attenuation follows the band's value.
    for (int slot = 0; slot < RemezSpec::kBandSlots; ++slot) {
        ExchangeDeviationTarget(exchange, RemezTargetFieldId(slot), spec_.targets[slot],
                                spec_.bands[slot].value);
    }
    exchange.Check(kRemezAlternateCheckId, alternate_);
    exchange.Check(kRemezLongCheckId, long_);
    if (exchange.FromControls() && !exchange.Failed()) {
        FollowKind(spec_);
    }
}

// Only the box is read back. The slider ends at 512, so with 4000 in the box it would give the
// wrong length.
void CRemezDlg::ExchangeFilterLength(DataExchange& exchange) {
    if (exchange.FromControls()) {
        exchange.Integer(kRemezFilterLengthBoxId, spec_.filterLength);
        return;
    }
    // Like a slider, the box shows a length beyond its range at the nearest end;
    // spec_ keeps the length as it came until the controls are read.
    int shown = std::clamp(spec_.filterLength, kShortestLength, kLongMaxLength);
    exchange.SliderPosition(kRemezFilterLengthSliderId, shown);
    exchange.Integer(kRemezFilterLengthBoxId, shown);
}

// Empty when the text is not an integer, as while the box is being retyped. The range is not
// checked here: a typed 2 comes back as 2.
std::optional<int> CRemezDlg::TypedLength() const {
    int length = 0;
    if (!ParseFieldInteger(ControlText(kRemezFilterLengthBoxId).toStdString(), length)) {
        return std::nullopt;
    }
    return length;
}

void CRemezDlg::FollowTypedLength() {
    // Above 512 Long is the only choice: typing 600 checks it and clears Alternate. Going back to
    // 400 makes Alternate available again but leaves Long checked. Text that is no number keeps
    // the last answer in lengthTakesAlternate_.
    if (const std::optional<int> length = TypedLength()) {
        lengthTakesAlternate_ = *length <= kExchangeMaxLength;
        if (!lengthTakesAlternate_) {
            CheckBox(kRemezLongCheckId)->setChecked(true);
            CheckBox(kRemezAlternateCheckId)->setChecked(false);
        }
    }
    EnableEquiripplePart();
}

bool CRemezDlg::EquirippleChosen() const {
    return List(kRemezMethodListId)->currentIndex() == static_cast<int>(DesignMethod::kEquiripple);
}

void CRemezDlg::EnableEquiripplePart() {
    // Taken from the lists, not from spec_, which is brought up to date only when the controls are
    // read. A list with nothing selected has index -1 and counts as the general kind.
    const bool equiripple = EquirippleChosen();
    EnableControl(kRemezGridDensitySliderId, equiripple);
    EnableControl(kRemezGridDensityLabelId, equiripple);
    const bool general = List(kRemezKindListId)->currentIndex() <= 0;
    EnableControl(kRemezLongCheckId, equiripple && general);
    EnableControl(kRemezAlternateCheckId, equiripple && general && lengthTakesAlternate_);
}

void CRemezDlg::OnSelectionChanged(int id) {
    CDesignDlg::OnSelectionChanged(id);
    if (id == kRemezMethodListId) {
        EnableEquiripplePart();
    } else if (id == kRemezKindListId) {
        OnKindChosen();
    }
}

std::optional<FilterKind> CRemezDlg::TypedKind() const {
    const int index = List(kRemezKindListId)->currentIndex();
    if (index != static_cast<int>(FilterKindType::kNyquist)) {
        // The other kinds have no parameters, so their L and roll-off are left at zero and the
        // boxes are not looked at.
        const auto type = static_cast<FilterKindType>(std::max(index, 0));
        return FilterKind{type, 0, 0.0};
    }
    int band = 0;
    double rolloff = 0.0;
    if (!ParseFieldInteger(ControlText(kRemezNyquistBandBoxId).toStdString(), band) ||
        !ParseFieldNumber(ControlText(kRemezRolloffBoxId).toStdString(), rolloff)) {
        return std::nullopt;
    }
    // Going through the kind's text form puts typed values under the same checks as a kind stored
    // in a specification; values it refuses give no kind.
    return ParseFilterKind(FilterKindText({FilterKindType::kNyquist, band, rolloff}));
}

void CRemezDlg::OnKindChosen() {
    const std::optional<FilterKind> kind = TypedKind();
    // With Nyquist chosen but its L or roll-off unusable there is no kind yet: lists and table
    // stay as they are, and only the enabled states change. Going back to the general kind keeps
    // the table too.
    if (kind && !kind->IsGeneral()) {
        SelectQuietly(*List(kRemezFilterTypeListId), 0);
        SelectQuietly(*List(kRemezMethodListId), static_cast<int>(*KindMethod(kind->type)));
        FillKindTable(*kind);
    }
    UpdateValueLabels();
}

// Builds band 1 from 0 to the pass edge with value 1 and band 2 from the stop edge to 0.5 with
// value 0. The typed pass edge is the starting point, 0 when it can't be read. Weights, shapes and
// targets are not written.
void CRemezDlg::FillKindTable(const FilterKind& kind) {
    const double passEdge = frequencies_.TypedFrequency(kPassEdgeId).value_or(0.0);
    const std::optional<LowpassEdges> edges = KindLowpassEdges(kind, passEdge);
    if (!edges) {
        return;
    }
    SetSliderPositionQuietly(kRemezBandCountSliderId, 2);
    const auto write = [this](int slot, int column, double value) {
        // Written quietly, since a write that reached OnTextChanged would have FollowKindEdges
        // change the opposite edge halfway through the table.
        SetControlTextQuietly(RemezBandFieldId(slot, column),
                              IsEdgeColumn(column)
                                  ? frequencies_.ShownText(value)
                                  : QString::fromStdString(FormatFieldNumber(value)));
    };
    write(0, 0, 0.0);
    write(0, 1, edges->pass);
    write(0, 2, 1.0);
    write(1, 0, edges->stop);
    write(1, 1, 0.5);
    write(1, 2, 0.0);
}

// Keeps the two inner band edges consistent with the kind while the user types. For Nyquist they
// follow from L and the roll-off, so only those two boxes cause a rewrite; for a half-band filter
// each edge determines the other.
void CRemezDlg::FollowKindEdges(int id) {
    const std::optional<FilterKind> kind = TypedKind();
    if (!kind || kind->IsGeneral()) {
        return;
    }
    if (kind->type == FilterKindType::kNyquist) {
        if (id == kRemezNyquistBandBoxId || id == kRemezRolloffBoxId) {
            const std::optional<LowpassEdges> edges = KindLowpassEdges(*kind, 0.0);
            SetControlTextQuietly(kPassEdgeId, frequencies_.ShownText(edges->pass));
            SetControlTextQuietly(kStopEdgeId, frequencies_.ShownText(edges->stop));
        }
        return;
    }
    if (id != kPassEdgeId && id != kStopEdgeId) {
        return;
    }
    const std::optional<double> edge = frequencies_.TypedFrequency(id);
    // The ends are excluded, so the "0" typed on the way to "0.2" does not move the other edge to
    // 0.5. A NaN fails the test as well.
    if (!edge || !(*edge > 0.0 && *edge < 0.5)) {
        return;
    }
    // Half-band edges lie symmetrically about a quarter of the rate and add up to 0.5. At a rate
    // of 48 kHz, 9.6 typed as the pass edge is 0.2, and the stop edge becomes 0.3, shown as 14.4.
    SetControlTextQuietly(id == kPassEdgeId ? kStopEdgeId : kPassEdgeId,
                          frequencies_.ShownText(0.5 - *edge));
}

void CRemezDlg::EnableKindPart() {
    const int index = List(kRemezKindListId)->currentIndex();
    const bool general = index <= 0;
    EnableControl(kRemezFilterTypeListId, general);
    EnableControl(kRemezMethodListId, general);
    const bool nyquist = index == static_cast<int>(FilterKindType::kNyquist);
    EnableControl(kRemezNyquistBandBoxId, nyquist);
    EnableControl(kRemezRolloffBoxId, nyquist);
}

void CRemezDlg::OnTextChanged(int id) {
    CDesignDlg::OnTextChanged(id);
    FollowKindEdges(id);
    if (id != kRemezFilterLengthBoxId) {
        return;
    }
    if (const std::optional<int> length = TypedLength()) {
        // Set quietly, or OnSliderMoved would write the slider's position back into the box: 4000
        // typed would turn into 512.
        SetSliderPositionQuietly(kRemezFilterLengthSliderId, *length);
    }
    FollowTypedLength();
}

void CRemezDlg::UpdateValueLabels() {
    // Works out the enabled states afresh from the controls, which catches up with quiet writes
    // such as the band count set by FillKindTable.
    CDesignDlg::UpdateValueLabels();
    EnableKindPart();
    FollowTypedLength();
    EnableBandRows();
}

void CRemezDlg::EnableBandRows() {
    const int bandsInUse = SliderPosition(kRemezBandCountSliderId);
    // Starts at slot 1 because the slider's lowest count is 1, so band 1 is in use throughout.
    // With a count of 3, slots 1 and 2 are enabled and 3 to 9 disabled.
    for (int slot = 1; slot < RemezSpec::kBandSlots; ++slot) {
        for (int column = 0; column < static_cast<int>(kRemezBandColumns.size()); ++column) {
            EnableControl(RemezBandFieldId(slot, column), bandsInUse > slot);
        }
        EnableControl(RemezShapeFieldId(slot), bandsInUse > slot);
        EnableControl(RemezTargetFieldId(slot), bandsInUse > slot);
        EnableControl(RemezAchievedFieldId(slot), bandsInUse > slot);
    }
}

void CRemezDlg::OnSliderMoved(int id) {
    CDesignDlg::OnSliderMoved(id);
    if (id == kRemezFilterLengthSliderId) {
        // The quiet write does not reach OnTextChanged, hence the call to FollowTypedLength that
        // follows.
        SetControlTextQuietly(kRemezFilterLengthBoxId, QString::number(SliderPosition(id)));
        FollowTypedLength();
    } else if (id == kRemezBandCountSliderId) {
        EnableBandRows();
    }
}

DesignRequest CRemezDlg::DesignRequestOf(const RemezSpec& spec) const {
    DesignRequest request;
    request.spec = spec;
    // The kind is asked first because Long and Alternate may still be checked from earlier, though
    // disabled.
    if (!KindOfText(spec.kind).IsGeneral()) {
        // A kind has its own designer; the boxes are disabled and kept.
        request.method = EquirippleMethod::kClassic;
    } else if (long_) {
        request.method = EquirippleMethod::kLong;
    } else {
        request.method = alternate_ ? EquirippleMethod::kAlternate : EquirippleMethod::kClassic;
    }
    request.bitWidth = spec.bitWidth;
    return request;
}

void CRemezDlg::OnClicked(int id) {
    if (id == kRemezLongCheckId || id == kRemezAlternateCheckId) {
        const int other = id == kRemezLongCheckId ? kRemezAlternateCheckId : kRemezLongCheckId;
        if (CheckBox(id)->isChecked()) {
            CheckBox(other)->setChecked(false);
        }
        // Comes after the boxes have settled: unchecking Long at a length of 600 checks it again
        // here.
        FollowTypedLength();
    }
    // A separate chain, so that clicks on Long and Alternate still reach the base class through
    // the last branch.
    if (id == kRemezShortestButtonId) {
        OnShortest();
    } else if (id == kRemezFewestBitsButtonId) {
        RunFewestBits(kNoFewestBitsTargetMessage);
    } else {
        CDesignDlg::OnClicked(id);
    }
}

void CRemezDlg::OnShortest() {
    if (!ReadControls()) {
        return;
    }
    std::string error;
    std::optional<EquirippleLengthRequest> request = EquirippleLengthRequestOf(spec_, error);
    // Tested before the refused request, so that a user without a target is told which field to
    // fill in and not given the more general error.
    if (std::ranges::all_of(spec_.targets, &std::string::empty)) {
        ShowMessage(QString::fromLatin1(kNoTargetMessage), this);
        return;
    }
    if (!request) {
        ShowMessage(QString::fromStdString("Shortest cannot search: " + error + "."), this);
        return;
    }
    request->method = SearchMethod();
    RunSearch(
        [request = *request](std::stop_token stop) {
            return FindEquirippleMinimumLength(request, stop);
        },
        [this](const EquirippleLengthResult& result) {
            return LengthSearchAnswer(result, NoEquirippleLengthMessage, [this](const auto& found) {
                spec_.filterLength = *found.search.shortest;
                spec_.bands = found.bands;
            });
        });
}

std::optional<EquirippleMethod> CRemezDlg::SearchMethod() const {
    if (!KindOfText(spec_.kind).IsGeneral()) {
        return std::nullopt;  // the kind's own designer
    }
    if (long_) {
        return EquirippleMethod::kLong;
    }
    if (alternate_) {
        return EquirippleMethod::kClassic;
    }
    return std::nullopt;
}

void CRemezDlg::ShowAchieved(const DesignAchievement& achieved) {
    for (int slot = 0; slot < RemezSpec::kBandSlots; ++slot) {
        // Slots count from 0 but the cells are looked up by band number as text, so slot 0 asks
        // for "1". Rows beyond the band count are gone through too.
        ShowAchievedCell(*this, RemezAchievedFieldId(slot), std::to_string(slot + 1), achieved);
    }
}
