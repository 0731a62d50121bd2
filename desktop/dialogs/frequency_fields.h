#pragma once

#include <QString>

#include <optional>
#include <span>
#include <string>

#include "spec/sample_rate.h"

class CTemplateDlg;
class DataExchange;

// The controls of a design dialog that take part in working at a sampling rate.
struct FrequencyFieldIds {
    int rateFieldId;  // the rate, in the unit; empty for normalised frequencies
    int unitListId;   // "Hz", "kHz", "MHz", in the order of FrequencyUnit
    // Every edit that holds a frequency (band edges, cut-offs, transition widths).
    std::span<const int> frequencyIds;
    // Captions that say "(Hz)": they name the unit while a rate is shown.
    std::span<const int> hertzCaptionIds;
};

// A design dialog's sampling rate and unit, and the frequencies it shows in
// them. Without a rate every frequency field holds a normalised frequency
// (cycles per sample, 0 to 0.5), as it always has; with one, a value in the
// unit (FrequencyInUnit to show, NormalisedFrequency to read). The
// specification keeps normalised frequencies and the rate in Hz.
//
// What a change does to the fields:
// - another unit converts every readable frequency, the rate's too, so that
//   the frequencies stay (3.4 kHz becomes 3400 Hz);
// - a rate typed into an empty rate field shows the normalised frequencies in
//   the unit at that rate, once the rate field is left (RateEdited);
// - another rate keeps the values typed in the unit: they are physical
//   frequencies, and their normalised values follow the rate;
// - clearing the rate shows the normalised frequencies again.
// Frequencies are read at the rate the fields were shown at, so that a rate
// still being typed reads as it will once left.
class FrequencyFields {
public:
    // `dialog` and `ids` must outlive this object. `remembered`: the unit the
    // user last chose in this dialog, if one is known.
    FrequencyFields(CTemplateDlg& dialog, const FrequencyFieldIds& ids,
                    std::optional<FrequencyUnit> remembered);

    // The rate field and unit list. Writing shows `rateHz` (0: empty) in the
    // unit last chosen, or without one in UnitForRate(rateHz), and the fields
    // that follow as shown at that rate. Reading takes the rate as typed in
    // the unit; a text SampleRateOfText refuses stops the exchange with
    // kRateMessage. Exchanged before every frequency field.
    void ExchangeRate(DataExchange& exchange, double& rateHz);
    // A frequency field: `normalised` shown or read as the rate asks.
    void Exchange(DataExchange& exchange, int id, double& normalised);

    // The field's frequency as typed, normalised; nothing when it is no number.
    std::optional<double> TypedFrequency(int id) const;
    // `normalised` as a frequency field shows it now.
    QString ShownText(double normalised) const;
    // `text` (a frequency field's) read as a number and converted from the shown
    // unit to normalised, formatted; `text` as it is when it is no number.
    std::string NormalisedText(const std::string& text) const;
    // The same, the other way: a normalised `text` as the fields show it now.
    std::string ShownTextOf(const std::string& normalisedText) const;

    // The unit list's choice: the frequencies converted into it, quietly.
    void UnitChosen();
    // The rate field left: the frequencies shown at the rate it holds now (see
    // above), quietly; a rate that cannot be read changes nothing.
    void RateEdited();

    FrequencyUnit Unit() const { return unit_; }
    // The rate the fields show their frequencies at, in Hz; 0: normalised.
    double ShownRate() const { return shownRate_; }
    // " (30 kHz at 48 kHz)": `normalised` in the unit at `rateHz`, for a
    // message about it; "" for a rate of 0.
    std::string InUnitNote(double normalised, double rateHz) const;

private:
    // The rate as typed, in Hz: 0 for an empty field, nothing for a text that
    // is no rate.
    std::optional<double> TypedRate() const;
    // The rate the frequency fields are read at: the one typed, or while it is
    // empty the one they are shown at; 0 for normalised fields.
    double ReadingRate() const;
    // Rewrites each readable frequency field as `convert` of its number.
    template <class Convert>
    void ConvertFields(Convert convert);
    void ShowUnitInCaptions();

    CTemplateDlg& dialog_;
    const FrequencyFieldIds& ids_;
    std::optional<FrequencyUnit> chosen_;  // the user's last choice of unit
    FrequencyUnit unit_ = FrequencyUnit::kHertz;
    double shownRate_ = 0.0;
};

// The text of a rate in `unit`, as the rate field shows it ("48", "44.1"); ""
// for 0.
QString RateTextInUnit(double rateHz, FrequencyUnit unit);

// The unit named `name` ("Hz", "kHz", "MHz"); nothing for another text.
std::optional<FrequencyUnit> UnitOfName(const QString& name);

inline constexpr const char* kRateMessage =
    "Please enter a sampling rate: a number above 0 in the chosen unit (48), or nothing for "
    "normalised frequencies.";
