#pragma once

#include <optional>

#include "dialogs/design_dlg.h"
#include "dialogs/filter_kind_field.h"
#include "spec/remez_spec.h"

// The "Remez FIR" dialog (template 129): a band specification, designed with
// "Method" at "Equiripple" by the classic, (with "Alternate") the alternate or
// (with "Long") the long Remez exchange designer, or at "Least squares" by the
// least-squares designer; each band may take a shape (its "Shape" field). The
// response is shown in the display dialog, or with "Live" in the live plot. It
// stays open after a design; only Cancel closes it, without reading the
// controls. The specification, its method and shapes included, is remembered
// between openings (see CDesignDlg) and kept in .fir files; the "Alternate"
// and "Long" boxes are unchecked at every opening, unless the length asks for
// Long.
//
// The filter length is typed into the box beside its slider (3 to 65536) or
// set with the slider (3 to 512), which then rests at its end above 512. The
// two boxes exclude each other: checking one clears the other. Above 512 taps,
// the classic and alternate designers' limit, "Long" is checked and stays
// so, and "Alternate" is disabled. With least squares, which has no exchange
// and no grid, both boxes and "Grid-Density" are disabled.
//
// "Kind" designs the band table as a half-band (lowpass or highpass) or a
// Nyquist (L-th band) lowpass instead of the general filter. Choosing one
// fills the table's lowpass form: two bands, the pass band from 0 (value 1),
// the stop band up to 0.5 (value 0), weights as they were; a half-band keeps
// band 1's upper edge when it lies below 0.25 (else 0.2) and mirrors it about
// 0.25, a Nyquist filter takes (1 - r) / (2L) and (1 + r) / (2L) from its boxes.
// While a half-band is chosen, editing band 1's upper edge or band 2's lower
// edge moves the other to the mirror; with a Nyquist kind, editing L or the
// roll-off moves both edges. A kind other than "General" sets "Filter-Type" to
// "Bandpass" and "Method" to its designer's (a half-band equiripple, a Nyquist
// filter least squares) and disables both lists, "Alternate" and "Long"
// (whose values are kept; a kind has its own designer); the L and roll-off
// boxes are enabled with a Nyquist kind only.
class CRemezDlg : public CDesignDlg<RemezSpec> {
    Q_OBJECT

public:
    // `host` gives the log file path, keeps the last chosen .fir file and shows
    // results; it must outlive the dialog.
    explicit CRemezDlg(DesignDialogHost& host, QWidget* parent = nullptr);

protected:
    void ExchangeValues(DataExchange& exchange) override;
    // The value labels, then EnableBandRows.
    void UpdateValueLabels() override;
    // The classic designer, or with "Alternate" the alternate one, or with
    // "Long" the long one; with a kind other than the general filter, the
    // kind's own (named classic).
    DesignRequest DesignRequestOf(const RemezSpec& spec) const override;
    // "Shortest": the shortest filter meeting the targets, with weights that
    // follow from the targets, found by the designer of SearchMethod, then
    // designed. "Fewest bits": RunFewestBits with that designer.
    void OnClicked(int id) override;
    // With "Long" the long designer for every candidate; with "Alternate",
    // which the searches do not take, the classic one up to its 512 taps, as
    // before there was a long one; else the classic one up to 512 taps and the
    // long one above, up to 65536.
    std::optional<EquirippleMethod> SearchMethod() const override;
    // Each band's achieved deviation in its Achieved cell, marked when it misses;
    // cells of bands without a target are emptied.
    void ShowAchieved(const DesignAchievement& achieved) override;
    // The slider's label (for "Filter-Length" its box); "Number of Bands" also
    // runs EnableBandRows.
    void OnSliderMoved(int id) override;
    // A length typed into its box moves the slider, and sets "Long" and
    // "Alternate" as it asks.
    void OnTextChanged(int id) override;
    // "Method" enables or disables the equiripple method's controls.
    void OnSelectionChanged(int id) override;

private:
    void OnShortest();
    // The length's box and slider: the box holds the length, shown clamped to
    // 3..65536 (as a slider clamps); the slider follows it.
    void ExchangeFilterLength(DataExchange& exchange);
    // "Long" and "Alternate" as the length in the box asks (see above); as they
    // are while the box holds no integer. Then EnableEquiripplePart.
    void FollowTypedLength();
    // Whether "Method" shows the equiripple method.
    bool EquirippleChosen() const;
    // The controls only the equiripple method reads ("Grid-Density" with its
    // label, "Long", "Alternate" where the length allows it and no kind is
    // chosen) are enabled with that method and disabled with least squares; they keep their values,
    // which the file and the next equiripple design take.
    void EnableEquiripplePart();
    // The length the box holds, if it is an integer.
    std::optional<int> TypedLength() const;
    // Rows 2 to 10 are enabled up to the "Number of Bands" position; row 1
    // always is. Disabled rows keep their text and are still read.
    void EnableBandRows();
    // The kind the list and the Nyquist boxes hold as typed; nothing while a
    // Nyquist box holds no value in its range.
    std::optional<FilterKind> TypedKind() const;
    // A kind chosen in the list: the table filled, the lists it implies set.
    void OnKindChosen();
    // The lowpass table of `kind` (see above) written into bands 1 and 2 and the
    // band count, quietly.
    void FillKindTable(const FilterKind& kind);
    // A half-band's edge typed in `id` (band 1's upper or band 2's lower)
    // mirrored into the other, quietly; or with a Nyquist kind and a typed L or
    // roll-off, both edges.
    void FollowKindEdges(int id);
    // "Filter-Type", "Method" and the Nyquist boxes enabled as the kind asks.
    void EnableKindPart();

    bool alternate_ = false;
    bool long_ = false;
    // Whether the length in the box, when last it held an integer, was one the
    // alternate designer takes (up to kExchangeMaxLength).
    bool lengthTakesAlternate_ = true;
    // The Nyquist boxes' values, kept while another kind is chosen.
    NyquistFields nyquist_;
};

// Help context of the Remez dialog.
inline constexpr int kRemezHelpContext = 3;
