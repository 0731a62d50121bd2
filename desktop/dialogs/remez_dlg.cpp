#include "dialogs/remez_dlg.h"

#include <QComboBox>

#include <algorithm>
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

constexpr DesignDialogParts<RemezSpec> kParts{
    &kRemezDialogTemplate,
    kRemezHelpContext,
    kSliders,
    kRemezHelpButtonId,
    kRemezLoadButtonId,
    kRemezSaveButtonId,
    kRemezLiveCheckId,
    {"Remez Filter (.fir)|*.fir|", ".fir"},
    ReadFirFile,
    WriteFirFile,
};

constexpr const char* kNoTargetMessage =
    "Shortest needs a target: type one into the Target field of at least one band.";
constexpr const char* kNoFewestBitsTargetMessage =
    "Fewest bits needs a target: type one into the Target field of at least one band.";

}  // namespace

CRemezDlg::CRemezDlg(DesignDialogHost& host, QWidget* parent) : CDesignDlg(kParts, host, parent) {}

void CRemezDlg::ExchangeValues(DataExchange& exchange) {
    exchange.ListIndex(kRemezFilterTypeListId, spec_.filterType);
    ExchangeFilterLength(exchange);
    exchange.SliderPosition(kRemezGridDensitySliderId, spec_.gridDensity);
    exchange.SliderPosition(kRemezBitWidthSliderId, spec_.bitWidth);
    exchange.SliderPosition(kRemezBandCountSliderId, spec_.bandCount);
    exchange.ListIndex(kRemezMethodListId, spec_.method);
    ForEachNumberField(spec_, [&exchange](RemezBandField field, double& value) {
        exchange.Number(RemezBandFieldId(field), value);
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
}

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

std::optional<int> CRemezDlg::TypedLength() const {
    int length = 0;
    if (!ParseFieldInteger(ControlText(kRemezFilterLengthBoxId).toStdString(), length)) {
        return std::nullopt;
    }
    return length;
}

void CRemezDlg::FollowTypedLength() {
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
    const bool equiripple = EquirippleChosen();
    EnableControl(kRemezGridDensitySliderId, equiripple);
    EnableControl(kRemezGridDensityLabelId, equiripple);
    EnableControl(kRemezLongCheckId, equiripple);
    EnableControl(kRemezAlternateCheckId, equiripple && lengthTakesAlternate_);
}

void CRemezDlg::OnSelectionChanged(int id) {
    CDesignDlg::OnSelectionChanged(id);
    if (id == kRemezMethodListId) {
        EnableEquiripplePart();
    }
}

void CRemezDlg::OnTextChanged(int id) {
    CDesignDlg::OnTextChanged(id);
    if (id != kRemezFilterLengthBoxId) {
        return;
    }
    if (const std::optional<int> length = TypedLength()) {
        SetSliderPositionQuietly(kRemezFilterLengthSliderId, *length);
    }
    FollowTypedLength();
}

void CRemezDlg::UpdateValueLabels() {
    CDesignDlg::UpdateValueLabels();
    FollowTypedLength();
    EnableBandRows();
}

void CRemezDlg::EnableBandRows() {
    const int bandsInUse = SliderPosition(kRemezBandCountSliderId);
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
        SetControlTextQuietly(kRemezFilterLengthBoxId, QString::number(SliderPosition(id)));
        FollowTypedLength();
    } else if (id == kRemezBandCountSliderId) {
        EnableBandRows();
    }
}

DesignRequest CRemezDlg::DesignRequestOf(const RemezSpec& spec) const {
    DesignRequest request;
    request.spec = spec;
    if (long_) {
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
        FollowTypedLength();
    }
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
        ShowAchievedCell(*this, RemezAchievedFieldId(slot), std::to_string(slot + 1), achieved);
    }
}
