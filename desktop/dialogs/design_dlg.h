#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QString>

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "dialogs/calc_progress_dlg.h"
#include "dialogs/design_flow.h"
#include "dialogs/frequency_fields.h"
#include "dialogs/half_rate_edge.h"
#include "dialogs/live_design.h"
#include "dialogs/slider_labels.h"
#include "dialogs/spec_file_commands.h"
#include "dialogs/target_field.h"
#include "display/lumen_data_window.h"
#include "length/minimum_bitwidth.h"
#include "spec/design_values.h"
#include "ui/design_worker.h"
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
    int liveCheckId;  // the "Live" box
    FrequencyFieldIds frequencyFields;
    SpecFileKind fileKind;
    // The file format: Load reads on top of the remembered specification, Save
    // writes the remembered specification.
    void (*readFile)(std::istream& in, Spec& spec);
    void (*writeFile)(std::ostream& out, const Spec& spec);
};

// The common part of the two design dialogs (CRemezDlg, CWindowDlg), which hold
// a specification of type Spec and run designers on it.
//
// The specification outlives the dialog: the session's remembered Spec is
// copied into every new dialog and refreshed from it at each completed
// exchange of values (opening, a request, Load). Opening sets the sliders'
// ranges, writes the values into the controls and runs UpdateValueLabels;
// moving a slider rewrites its label. The Help, Load and Save buttons open the
// dialog's help section and read or write its file through spec_file_commands;
// after a Load the dialog takes the remembered specification, writes it into
// the controls and runs UpdateValueLabels.
//
// With the "Live" box checked (the host remembers the choice; unchecked until
// the user checks it) the plot stands beside the dialog (CLiveDesign): every
// change of a field, slider, list or check box is read quietly into a copy of
// the specification and, when the designer accepts it, designed as Design
// designs it but without log, messages or progress window; what the Design
// button designs then goes to that plot too, with its log and messages. The
// remembered specification changes only as it does without Live.
template <class Spec>
class CDesignDlg : public CTemplateDlg {
protected:
    // `parts` must outlive the dialog. `host` gives the session (the log file
    // path, the remembered specification, the plot's choices), keeps the last
    // chosen specification file and shows results; it must outlive the dialog
    // too.
    CDesignDlg(const DesignDialogParts<Spec>& parts, DesignDialogHost& host, QWidget* parent)
        : CTemplateDlg(*parts.dialogTemplate, parent),
          spec_(host.Session().template RememberedSpec<Spec>()),
          frequencies_(*this, parts.frequencyFields, host.RememberedUnit()),
          parts_(parts),
          host_(host) {
        SetHelpContext(parts.helpContext);
        // The frequencies follow a rate once it is typed in full.
        connect(Edit(parts.frequencyFields.rateFieldId), &QLineEdit::editingFinished, this, [this] {
            frequencies_.RateEdited();
            DesignLive();
        });
        // Read-only cells are written by the dialog (Achieved), not edited.
        connect(this, &CTemplateDlg::textChanged, this, [this](int id) {
            if (!Edit(id)->isReadOnly()) {
                DesignLive();
            }
        });
        connect(this, &CTemplateDlg::sliderMoved, this, [this] { DesignLive(); });
        connect(this, &CTemplateDlg::selectionChanged, this, [this] { DesignLive(); });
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
        const bool live = host_.LiveChosen();
        CheckBox(parts_.liveCheckId)->setChecked(live);
        ChooseLive(live);
        return true;
    }

    // "Design" and Enter: the design request of DesignRequestOf.
    void OnOK() override {
        RunDesignRequest([this](const Spec& spec) { return DesignRequestOf(spec); },
                         PlotChoice::kLiveWhenChecked);
    }

    // Cancel, Escape and the close box: the live plot goes with the dialog.
    void OnCancel() override {
        ChooseLive(false);
        CTemplateDlg::OnCancel();
    }

    void DoDataExchange(DataExchange& exchange) final {
        ExchangeValues(exchange);
        if (!exchange.Failed()) {
            RememberedSpec() = spec_;
        }
    }

    void OnSliderMoved(int id) override { UpdateSliderLabel(*this, parts_.sliders, id); }

    // The unit list: the frequencies converted into the unit chosen, which is
    // remembered.
    void OnSelectionChanged(int id) override {
        if (id == parts_.frequencyFields.unitListId) {
            frequencies_.UnitChosen();
            host_.StoreUnit(frequencies_.Unit());
        }
    }

    void OnClicked(int id) override {
        if (id == parts_.helpButtonId) {
            OnHelp();
        } else if (id == parts_.loadButtonId) {
            Load();
        } else if (id == parts_.saveButtonId) {
            Save();
        } else if (id == parts_.liveCheckId) {
            const bool live = CheckBox(id)->isChecked();
            host_.StoreLiveChosen(live);
            ChooseLive(live);
        } else if (CheckBox(id) != nullptr) {
            DesignLive();  // a check box of the specification ("Alternate")
        } else {
            CTemplateDlg::OnClicked(id);
        }
    }

    // Shows what a design achieved against spec_'s targets beside them (no
    // check: nothing, as after a Load), with the float twin's figures of
    // integer taps as the cells' tooltips, marked where missed or unconverged.
    virtual void ShowAchieved(const DesignAchievement& achieved) = 0;

    // What "Design" designs (and a live plot shows) of `spec` with the
    // dialog's other values as read last: the engine's request of its designer
    // at `spec`'s bit width, without log, notifier or stop.
    virtual DesignRequest DesignRequestOf(const Spec& spec) const = 0;

    // Where a request's result is shown: the display dialog, modally; or, with
    // the "Live" box checked, the live plot beside the dialog.
    enum class PlotChoice { kDisplayDialog, kLiveWhenChecked };

    // A design request: reads the controls and, when every field could be read,
    // makes the job of `requestOf(spec_)` (a function of what was read; see
    // DesignJobFor), whose notices go to message boxes over this dialog. A
    // designer that rejects the specification shows its message and the
    // request ends; otherwise RunDesignFlow runs it and ShowAchieved shows the
    // check. Closing the dialog meanwhile ends the request with nothing shown.
    template <class RequestOf>
    void RunDesignRequest(RequestOf requestOf, PlotChoice plot) {
        if (!ReadControls()) {
            return;
        }
        std::stop_source stop;
        std::string error;
        const std::optional<DesignJob> job = DesignJobFor(
            requestOf(spec_), std::make_shared<DialogNotifier>(*this, stop.get_token()), error);
        if (!job) {
            ShowMessage(QString::fromStdString(WithHalfRateNote(error)), this);
            return;
        }
        CLiveDesign* live = plot == PlotChoice::kLiveWhenChecked ? live_.get() : nullptr;
        const DesignFlowOutcome outcome =
            RunDesignFlow(*this, host_, stop, *job, [this, live](DesignPipelineOutcome computed) {
                if (live != nullptr) {
                    live->Show(std::move(computed));
                } else {
                    host_.ShowResult(*this, DesignResultOf(computed));
                }
            });
        if (outcome.check) {
            ShowAchieved({&*outcome.check, outcome.floatCheck ? &*outcome.floatCheck : nullptr,
                          outcome.converged});
        }
    }

    // The job of `design` (its specification copied in, so that the job may
    // run after the dialog has moved on): taps are exported and checked
    // against the specification's targets at its bit width, with their zeros
    // while the plot windows show the Zeros view, and at a bit width above 0
    // with the float twin beside them; `notifier` hears the designer's and the
    // transform's notices. Empty, with the designer's message in `error`, when
    // the designer refuses the specification.
    std::optional<DesignJob> DesignJobFor(DesignRequest design,
                                          std::shared_ptr<DesignNotifier> notifier,
                                          std::string& error) const {
        if (const Result<void> valid = ValidateDesign(design); !valid) {
            error = valid.Message();
            return std::nullopt;
        }
        const bool taps =
            std::holds_alternative<RemezSpec>(design.spec) || design.output == WindowOutput::kTaps;
        DesignJob job;
        job.request.floatTwin = taps && design.bitWidth > 0;
        job.request.zeros = taps && host_.Session().plotChoices.chosenView == PlotView::kZeros;
        job.request.design = std::move(design);
        job.notifier = std::move(notifier);
        return job;
    }

    // The equiripple designer of the searches' candidates (Shortest, Fewest
    // bits) as the controls were read last; none: the engine's choice by length.
    // Not read for a window specification.
    virtual std::optional<EquirippleMethod> SearchMethod() const { return std::nullopt; }

    // What a search for values that meet the targets (Shortest, Fewest bits) came to.
    struct SearchAnswer {
        bool found = false;   // spec_ holds the values found (length, bit width, ...)
        std::string message;  // not found: what to tell the user; empty when cancelled
    };

    // A search request once the controls have been read: `search(stop)` runs on
    // the worker behind the search's progress window, whose Cancel
    // requests the stop; `answer(result)` turns what it found into spec_'s new
    // values. A filter found is written into the controls and designed as Design
    // designs it; otherwise nothing changes and the message, if any, is shown.
    // Closing the dialog meanwhile stops the search and ends the request.
    template <class Search, class Answer>
    void RunSearch(Search search, Answer answer) {
        std::stop_source cancel;
        CCalcProgressDlg progress(cancel, CCalcProgressDlg::Cancellable::kSearch, this);
        progress.ShowModeless();
        progress.StartAnimation();
        const auto result = RunWhileCallerWaits(*this, cancel, std::move(search));
        if (!result) {
            return;
        }
        progress.Finish(kIdOk);
        const SearchAnswer outcome = answer(*result);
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
    template <class Found, class NoLength, class Apply>
    static SearchAnswer LengthSearchAnswer(const Found& result, NoLength noLength, Apply apply) {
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
    // meet them (FindMinimumBitWidth with SearchMethod's designer, on the worker
    // behind the progress window);
    // the Bitwidth slider moves there and the filter is designed as Design
    // designs it. When no bit width up to 32 meets, nothing changes.
    void RunFewestBits(const char* noTargetMessage) {
        if (!ReadControls()) {
            return;
        }
        const RequirementCheck requirements = RequirementsOf(spec_);
        if (!requirements.error.empty()) {
            ShowMessage(
                QString::fromStdString("Fewest bits cannot search: " + requirements.error + "."),
                this);
            return;
        }
        if (requirements.results.empty()) {
            ShowMessage(QString::fromLatin1(noTargetMessage), this);
            return;
        }
        RunSearch(
            [request = spec_, method = SearchMethod()](std::stop_token stop) {
                if constexpr (std::is_same_v<Spec, RemezSpec>) {
                    return FindMinimumBitWidth(request, stop, method);
                } else {
                    return FindMinimumBitWidth(request, stop);
                }
            },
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
    // The rate field, the unit list and the frequencies shown in the unit.
    FrequencyFields frequencies_;

private:
    // A designer's `message` about a frequency above half the rate, with that
    // frequency in the unit when spec_ has a rate: "... (30 kHz at 48 kHz)".
    std::string WithHalfRateNote(std::string message) const {
        const std::optional<double> outside = FrequencyOutsideHalfRate(spec_);
        if (!outside || !IsHalfRateMessage(message)) {
            return message;
        }
        const std::string note = frequencies_.InUnitNote(*outside, spec_.sampleRate);
        if (!note.empty()) {
            while (message.ends_with(' ')) {
                message.pop_back();
            }
        }
        return message + note;
    }

    static constexpr const char* kNoFewestBitsMessage =
        "No bit width up to 32 meets the targets: the integer taps miss them at every bit "
        "width from 1 to 32.";

    void Load() {
        const auto read = parts_.readFile;
        if (LoadSpecFile(*this, host_, parts_.fileKind,
                         [this, read](std::istream& in) { read(in, RememberedSpec()); })) {
            spec_ = RememberedSpec();
            WriteControls();
            UpdateValueLabels();
            ShowAchieved({});
            DesignLive();
        }
    }

    // Opens the live plot (and designs what the fields hold) or closes it.
    void ChooseLive(bool live) {
        if (!live) {
            live_.reset();
            return;
        }
        if (!live_) {
            live_ = std::make_unique<CLiveDesign>(
                *this, host_.Session(), [this](const DesignPipelineOutcome& shown) {
                    if (shown.check) {
                        ShowAchieved({&*shown.check,
                                      shown.floatCheck ? &*shown.floatCheck : nullptr,
                                      !shown.nonConvergence});
                    }
                });
        }
        DesignLive();
    }

    // With the "Live" box checked: the fields read quietly into a copy of the
    // specification (spec_ and the remembered specification stay as the last
    // request or Load left them), and the copy designed on the live plot's
    // worker, or the plot marked stale when the fields or the designer refuse.
    void DesignLive() {
        if (!live_) {
            return;
        }
        const Spec confirmed = spec_;
        DataExchange exchange(*this, DataExchange::Direction::kFromControlsQuietly);
        ExchangeValues(exchange);
        const Spec typed = spec_;
        spec_ = confirmed;
        std::string error;
        std::optional<DesignJob> job;
        if (!exchange.Failed()) {
            job = DesignJobFor(DesignRequestOf(typed), CLiveDesign::Notifier(), error);
        }
        if (job) {
            live_->Request(std::move(*job));
        } else {
            live_->RequestInvalid();
        }
    }

    void Save() {
        const auto write = parts_.writeFile;
        SaveSpecFile(*this, host_, parts_.fileKind,
                     [this, write](std::ostream& out) { write(out, RememberedSpec()); });
    }

    // The session's remembered specification of this dialog's kind.
    Spec& RememberedSpec() const { return host_.Session().template RememberedSpec<Spec>(); }

    const DesignDialogParts<Spec>& parts_;
    DesignDialogHost& host_;
    std::unique_ptr<CLiveDesign> live_;  // while the "Live" box is checked
};
