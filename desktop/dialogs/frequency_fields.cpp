/*
 * Shows a design dialog's normalised frequencies in a chosen unit at a sampling rate, and reads
 * them back. The state shared by the methods is the pair unit_ and shownRate_, which describes how
 * the numbers now in the fields are to be understood; a shownRate_ of 0 means they are normalised.
 * ExchangeRate sets that pair when writing, so it has to run before Exchange is called for the
 * frequency fields. UnitChosen and RateEdited rewrite the field texts and the pair together, since
 * either one changed alone would give the numbers another meaning.
 */
#include "dialogs/frequency_fields.h"

#include <QComboBox>
#include <QLineEdit>

#include "ui/data_exchange.h"
#include "ui/number_text.h"
#include "ui/template_dlg.h"

namespace {

// Indexed by the unit list's current row in UnitChosen, while ExchangeRate selects the row by the
// enum's value; this order, the list's and the enum's must agree.
constexpr FrequencyUnit kUnits[] = {FrequencyUnit::kHertz, FrequencyUnit::kKilohertz,
                                    FrequencyUnit::kMegahertz};

std::optional<double> NumberOfText(const QString& text) {
    double value = 0.0;
    if (!ParseFieldNumber(text.toStdString(), value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

QString RateTextInUnit(double rateHz, FrequencyUnit unit) {
    if (!(rateHz > 0.0)) {
        return {};
    }
    return QString::fromStdString(SampleRateText(rateHz / UnitScale(unit)));
}

std::optional<FrequencyUnit> UnitOfName(const QString& name) {
    for (const FrequencyUnit unit : kUnits) {
        if (name == QLatin1String(UnitName(unit))) {
            return unit;
        }
    }
    return std::nullopt;
}

FrequencyFields::FrequencyFields(CTemplateDlg& dialog, const FrequencyFieldIds& ids,
                                 std::optional<FrequencyUnit> remembered)
    : dialog_(dialog), ids_(ids), chosen_(remembered) {}

// Keeps three cases apart: 0 for an empty field, nothing for a text that is refused, otherwise Hz.
std::optional<double> FrequencyFields::TypedRate() const {
    const QString text = dialog_.ControlText(ids_.rateFieldId).trimmed();
    if (text.isEmpty()) {
        return 0.0;
    }
    const std::optional<double> rate = SampleRateOfText(text.toStdString());
    if (!rate) {
        return std::nullopt;
    }
    // The rate shown keeps its exact value when its text is left as it is.
    if (shownRate_ > 0.0 && text == RateTextInUnit(shownRate_, unit_)) {
        return shownRate_;
    }
    return *rate * UnitScale(unit_);
}

// While the fields are normalised this is 0 even if a rate has been typed, because their numbers
// are not converted until RateEdited runs. An empty or unreadable rate falls back to the one
// shown.
double FrequencyFields::ReadingRate() const {
    if (shownRate_ == 0.0) {
        return 0.0;
    }
    const double typed = TypedRate().value_or(0.0);
    return typed > 0.0 ? typed : shownRate_;
}

void FrequencyFields::ExchangeRate(DataExchange& exchange, double& rateHz) {
    if (!exchange.FromControls()) {
        // A unit the user chose, or one remembered, wins over the unit that would suit the rate.
        unit_ = chosen_.value_or(UnitForRate(rateHz));
        shownRate_ = rateHz > 0.0 ? rateHz : 0.0;
        int unitIndex = static_cast<int>(unit_);
        exchange.ListIndex(ids_.unitListId, unitIndex);
        QString text = RateTextInUnit(shownRate_, unit_);
        exchange.Text(ids_.rateFieldId, text);
        ShowUnitInCaptions();
        return;
    }
    QString text;
    exchange.Text(ids_.rateFieldId, text);
    if (exchange.Failed()) {
        return;
    }
    // shownRate_ is left alone on reading: the frequency fields are still as they were shown, and
    // Exchange needs it to interpret them.
    if (const std::optional<double> typed = TypedRate()) {
        rateHz = *typed;
    } else {
        exchange.Fail(ids_.rateFieldId, kRateMessage);
    }
}

void FrequencyFields::Exchange(DataExchange& exchange, int id, double& normalised) {
    const double rate = exchange.FromControls() ? ReadingRate() : shownRate_;
    if (rate == 0.0) {
        exchange.Number(id, normalised);
        return;
    }
    // A normalised 0.25 at 48 kHz shows as 12. If 96 has since been typed as the rate, the same 12
    // reads back as 0.125. A failed read leaves `normalised` unchanged.
    double shown = FrequencyInUnit(normalised, unit_, rate);
    exchange.Number(id, shown);
    if (exchange.FromControls() && !exchange.Failed()) {
        normalised = NormalisedFrequency(shown, unit_, rate);
    }
}

std::optional<double> FrequencyFields::TypedFrequency(int id) const {
    const std::optional<double> typed = NumberOfText(dialog_.ControlText(id));
    const double rate = ReadingRate();
    if (!typed || rate == 0.0) {
        return typed;
    }
    return NormalisedFrequency(*typed, unit_, rate);
}

QString FrequencyFields::ShownText(double normalised) const {
    const double shown =
        shownRate_ == 0.0 ? normalised : FrequencyInUnit(normalised, unit_, shownRate_);
    return QString::fromStdString(FormatFieldNumber(shown));
}

std::string FrequencyFields::NormalisedText(const std::string& text) const {
    const double rate = ReadingRate();
    double value = 0.0;
    if (rate == 0.0 || !ParseFieldNumber(text, value)) {
        return text;
    }
    return FormatFieldNumber(NormalisedFrequency(value, unit_, rate));
}

std::string FrequencyFields::ShownTextOf(const std::string& normalisedText) const {
    double value = 0.0;
    if (shownRate_ == 0.0 || !ParseFieldNumber(normalisedText, value)) {
        return normalisedText;
    }
    return ShownText(value).toStdString();
}

// Fields whose text is no number are skipped and keep their text. `convert` must carry the rate or
// factor it needs, taken before the shared state changes.
template <class Convert>
void FrequencyFields::ConvertFields(Convert convert) {
    for (const int id : ids_.frequencyIds) {
        if (const std::optional<double> value = NumberOfText(dialog_.ControlText(id))) {
            dialog_.SetControlTextQuietly(
                id, QString::fromStdString(FormatFieldNumber(convert(*value))));
        }
    }
}

void FrequencyFields::UnitChosen() {
    const int index = dialog_.List(ids_.unitListId)->currentIndex();
    if (index < 0 || index >= static_cast<int>(std::size(kUnits))) {
        return;
    }
    const FrequencyUnit chosen = kUnits[index];
    // From kHz to Hz the factor is 1000 / 1, so 3.4 becomes 3400.
    const double factor = UnitScale(unit_) / UnitScale(chosen);
    if (const std::optional<double> rate = NumberOfText(dialog_.ControlText(ids_.rateFieldId))) {
        const double rateHz = *rate * UnitScale(unit_);
        // An untouched rate is formatted from its exact value, not from its displayed text, so
        // that TypedRate still recognises the new text and returns the exact rate.
        const bool exact = shownRate_ > 0.0 && dialog_.ControlText(ids_.rateFieldId).trimmed() ==
                                                   RateTextInUnit(shownRate_, unit_);
        dialog_.SetControlTextQuietly(ids_.rateFieldId,
                                      RateTextInUnit(exact ? shownRate_ : rateHz, chosen));
    }
    // Normalised fields do not depend on the unit and must not be scaled.
    if (shownRate_ > 0.0) {
        ConvertFields([factor](double value) { return value * factor; });
    }
    unit_ = chosen;
    chosen_ = chosen;
    // Runs after unit_ is updated, since the rate field's text is now in the new unit. It also
    // takes up a rate that was typed but not yet applied to the fields.
    RateEdited();
}

void FrequencyFields::RateEdited() {
    const std::optional<double> typed = TypedRate();
    if (!typed) {
        return;
    }
    if (shownRate_ == 0.0 && *typed > 0.0) {
        const double rate = *typed;
        ConvertFields([this, rate](double value) { return FrequencyInUnit(value, unit_, rate); });
    } else if (shownRate_ > 0.0 && *typed == 0.0) {
        // Converting back needs the old rate, so shownRate_ is replaced only after the fields have
        // been rewritten.
        const double rate = shownRate_;
        ConvertFields(
            [this, rate](double value) { return NormalisedFrequency(value, unit_, rate); });
    }
    shownRate_ = *typed;
    ShowUnitInCaptions();
}

std::string FrequencyFields::InUnitNote(double normalised, double rateHz) const {
    if (!(rateHz > 0.0)) {
        return {};
    }
    const std::string unit = UnitName(unit_);
    return " (" + FormatFieldNumber(FrequencyInUnit(normalised, unit_, rateHz)) + " " + unit +
           " at " + RateTextInUnit(rateHz, unit_).toStdString() + " " + unit + ")";
}

void FrequencyFields::ShowUnitInCaptions() {
    const QString unit = QStringLiteral("(%1)").arg(
        QLatin1String(UnitName(shownRate_ > 0.0 ? unit_ : FrequencyUnit::kHertz)));
    for (const int id : ids_.hertzCaptionIds) {
        QString caption = dialog_.ControlText(id);
        // The last parenthesis is the one replaced, so earlier ones in a caption survive;
        // everything from it to the end gives way to the unit. A caption without one is left
        // alone.
        const qsizetype open = caption.lastIndexOf(QLatin1Char('('));
        if (open >= 0) {
            dialog_.SetControlText(id, caption.left(open) + unit);
        }
    }
}
