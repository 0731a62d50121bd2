#pragma once

#include <QString>

#include <functional>
#include <iosfwd>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

#include "dialogs/calc_progress_dlg.h"
#include "dialogs/design_flow.h"
#include "dialogs/design_worker.h"
#include "dialogs/slider_labels.h"
#include "dialogs/spec_file_commands.h"
#include "length/minimum_bitwidth.h"
#include "ui/message_box.h"
#include "ui/template_dlg.h"

class DesignDialogHost;

// What sets a design dialog apart in the parts both design dialogs share.
template <class Spec>
struct DesignDialogParts {
    const DialogTemplate* dialogTemplate;
    int helpContext;
    std::span<const LabelledSlider> sliders;
    int helpButtonId, loadButtonId, saveButtonId;
    SpecFileKind fileKind;
    // The file format: Load reads on top of the remembered specification, Save
    // writes the remembered specification.
    void (*readFile)(std::istream& in, Spec& spec);
    void (*writeFile)(std::ostream& out, const Spec& spec);
};

// The common part of the two design dialogs (CRemezDlg, CWindowDlg), which hold
// a specification of type Spec and run designers on it.
//
// The specification outlives the dialog: one remembered Spec is copied into
// every new dialog and refreshed from it at each completed exchange of values
// (opening, a request, Load). Opening sets the sliders' ranges, writes the
// values into the controls and runs UpdateValueLabels; moving a slider rewrites
// its label. The Help, Load and Save buttons open the dialog's help section and
// read or write its file through spec_file_commands; after a Load the dialog
// takes the remembered specification, writes it into the controls and runs
// UpdateValueLabels.
template <class Spec>
class CDesignDlg : public CTemplateDlg {
public:
    // The remembered specification of this run of the program.
    static Spec& RememberedSpec() {
        static Spec remembered;
        return remembered;
    }

protected:
    // `parts` must outlive the dialog. `host` gives the log file path, keeps the
    // last chosen specification file and shows results; it must outlive the
    // dialog too.
    CDesignDlg(const DesignDialogParts<Spec>& parts, DesignDialogHost& host, QWidget* parent)
        : CTemplateDlg(*parts.dialogTemplate, parent),
          spec_(RememberedSpec()),
          parts_(parts),
          host_(host) {
        SetHelpContext(parts.helpContext);
    }

    // Names each value of the dialog with its control, in the dialog's fixed
    // order (see DataExchange).
    virtual void ExchangeValues(DataExchange& exchange) = 0;

    // Writes every value label from its slider's position ("F" for bit width 0);
    // a dialog goes on from there with what depends on the values shown.
    virtual void UpdateValueLabels() { UpdateSliderLabels(*this, parts_.sliders); }

    bool OnInitDialog() override {
        SetSliderRanges(*this, parts_.sliders);
        WriteControls();
        UpdateValueLabels();
        return true;
    }

    void DoDataExchange(DataExchange& exchange) final {
        ExchangeValues(exchange);
        if (!exchange.Failed()) {
            RememberedSpec() = spec_;
        }
    }

    void OnSliderMoved(int id) override { UpdateSliderLabel(*this, parts_.sliders, id); }

    void OnClicked(int id) override {
        if (id == parts_.helpButtonId) {
            OnHelp();
        } else if (id == parts_.loadButtonId) {
            Load();
        } else if (id == parts_.saveButtonId) {
            Save();
        } else {
            CTemplateDlg::OnClicked(id);
        }
    }

    // Turns the designer's array into the exported design, with the bit width
    // of the request (EquirippleExport, WindowMethodExport).
    using ExportFunction = ExportedDesign (*)(const Spec& spec, const double* taps, int bitWidth);

    // Shows what a design achieved against spec_'s targets beside them (nullptr:
    // nothing, as after a Load), with the float twin's figures of integer taps
    // (`floatCheck`, the same targets; nullptr: none) as the cells' tooltips.
    virtual void ShowAchieved(const RequirementCheck* check,
                              const RequirementCheck* floatCheck = nullptr) = 0;

    // The float twin of spec_'s design (spec/float_twin.h), designed beside
    // integer taps; empty for values that are no filter.
    using FloatTwinDesign = std::function<std::vector<double>()>;

    // A design request: reads the controls and, when every field could be read,
    // has `makeDesigner(runner)` build the designer with spec_ handed over (the
    // runner is the worker the request computes on, which a designer may report
    // to). A designer that rejects the specification shows its message and the
    // request ends; otherwise RunDesignFlow runs it with spec_'s length and bit
    // width, exporting with `exportFor` (nullptr for values that are no filter,
    // which are not checked either); a filter is checked against spec_'s targets
    // (CheckRequirements) and ShowAchieved shows the result. At a bit width
    // above 0 `floatTwin` designs the float design beside the integer taps.
    template <class MakeDesigner>
    void RunDesignRequest(DesignResultKind kind, ExportFunction exportFor,
                          MakeDesigner makeDesigner, const FloatTwinDesign& floatTwin = {}) {
        if (!ReadControls()) {
            return;
        }
        DesignWorker runner(*this);
        const auto designer = makeDesigner(runner);
        if (!designer->Validate(true)) {
            ShowMessage(QString::fromStdString(designer->GetErrorText()), this);
            return;
        }
        const int bitWidth = spec_.bitWidth;
        ExportOf exportOf;
        CheckOf checkOf;
        if (exportFor) {
            exportOf = [&](const double* taps) { return exportFor(spec_, taps, bitWidth); };
            checkOf = [&](const double* taps) { return CheckRequirements(spec_, taps, bitWidth); };
        }
        FloatTwinOf floatTwinOf;
        if (floatTwin && bitWidth > 0) {
            floatTwinOf = {bitWidth, floatTwin, [&](const double* taps) {
                               return CheckRequirements(spec_, taps, 0);
                           }};
        }
        const DesignFlowOutcome outcome = RunDesignFlow(
            *this, host_, runner, [&](DesignLog& log) { return designer->Design(log, bitWidth); },
            spec_.filterLength, kind, exportOf, checkOf, floatTwinOf);
        if (outcome.check) {
            ShowAchieved(&*outcome.check, outcome.floatCheck ? &*outcome.floatCheck : nullptr);
        }
    }

    // What a search for values that meet the targets (Shortest, Fewest bits) came to.
    struct SearchAnswer {
        bool found = false;   // spec_ holds the values found (length, bit width, ...)
        std::string message;  // not found: what to tell the user; empty when cancelled
    };

    // A search request once the controls have been read: `search(stop)` runs on
    // the worker thread behind the search's progress window, whose Cancel
    // requests the stop; `answer(result)` turns what it found into spec_'s new
    // values. A filter found is written into the controls and designed as Design
    // designs it; otherwise nothing changes and the message, if any, is shown.
    template <class Search, class Answer>
    void RunSearch(Search search, Answer answer) {
        std::stop_source cancel;
        CCalcProgressDlg progress(cancel);
        progress.ShowModeless();
        progress.StartAnimation();
        DesignWorker worker(*this);
        const auto result = worker.Run([&] { return search(cancel.get_token()); });
        progress.Finish(kIdOk);
        const SearchAnswer outcome = answer(result);
        if (!outcome.found) {
            if (!outcome.message.empty()) {
                ShowMessage(QString::fromStdString(outcome.message), this);
            }
            return;
        }
        RememberedSpec() = spec_;
        WriteControls();
        UpdateValueLabels();
        OnOK();
    }

    // The answer of a search for the shortest length (EquirippleLengthResult,
    // WindowLengthResult): refused, cancelled, nothing met (`noLength(result)`
    // says so), or found, when `apply(result)` puts it into spec_.
    template <class Result, class NoLength, class Apply>
    static SearchAnswer LengthSearchAnswer(const Result& result, NoLength noLength, Apply apply) {
        if (!result.error.empty()) {
            return {false, "Shortest cannot search: " + result.error + "."};
        }
        if (!result.search.shortest) {
            return {false, result.search.cancelled ? "" : noLength(result)};
        }
        apply(result);
        return {true, ""};
    }

    // "Fewest bits": reads the controls and, when spec_ has targets
    // (`noTargetMessage` otherwise), finds the fewest bits whose integer taps
    // meet them (FindMinimumBitWidth, on the worker behind the progress window);
    // the Bitwidth slider moves there and the filter is designed as Design
    // designs it. When no bit width up to 32 meets, nothing changes.
    void RunFewestBits(const char* noTargetMessage) {
        if (!ReadControls()) {
            return;
        }
        const RequirementCheck requirements = RequirementsOf(spec_);
        if (!requirements.error.empty()) {
            ShowMessage(QString::fromStdString("Fewest bits cannot search: " + requirements.error +
                                               "."),
                        this);
            return;
        }
        if (requirements.results.empty()) {
            ShowMessage(QString::fromLatin1(noTargetMessage), this);
            return;
        }
        RunSearch(
            [request = spec_](std::stop_token stop) { return FindMinimumBitWidth(request, stop); },
            [this](const MinimumBitWidthResult& result) -> SearchAnswer {
                if (!result.error.empty()) {
                    return {false, "Fewest bits cannot search: " + result.error + "."};
                }
                if (!result.bitWidth) {
                    return {false, result.cancelled ? "" : kNoFewestBitsMessage};
                }
                spec_.bitWidth = *result.bitWidth;
                return {true, ""};
            });
    }

    Spec spec_;

private:
    static constexpr const char* kNoFewestBitsMessage =
        "No bit width up to 32 meets the targets: the integer taps miss them at every bit "
        "width from 1 to 32.";

    void Load() {
        const auto read = parts_.readFile;
        if (LoadSpecFile(*this, host_, parts_.fileKind,
                         [read](std::istream& in) { read(in, RememberedSpec()); })) {
            spec_ = RememberedSpec();
            WriteControls();
            UpdateValueLabels();
            ShowAchieved(nullptr);
        }
    }

    void Save() {
        const auto write = parts_.writeFile;
        SaveSpecFile(*this, host_, parts_.fileKind,
                     [write](std::ostream& out) { write(out, RememberedSpec()); });
    }

    const DesignDialogParts<Spec>& parts_;
    DesignDialogHost& host_;
};
