#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

#include "dialogs/design_flow.h"
#include "ui/design_worker.h"

class CLumenDataWindow;
class DesignNotifier;
class DesignSession;
class QWidget;

// The plot of a design dialog whose "Live" box is checked: every edit that
// gives a valid specification is designed on the worker, and the design
// is shown in a plot window ("Lumen Data") beside the dialog, without a modal
// run or a progress window, while the user goes on typing.
//
// A request stops the design still running for an earlier one, whose result is
// then never shown, and starts its own at once on the worker: the edits in
// between are never finished. An edit that gives no valid specification leaves
// the plot as it is and titles it "Lumen Data (stale)" until a later request's
// design is shown; so does a request whose design is not done within
// kStaleAfterMs (a long filter's), until it or a later one is shown. Live designs write no log and
// tell the user nothing: their designers get Notifier(), and their reports are formatted and
// dropped.
//
// Use on the user interface thread only. Destroying the object stops a running
// design without waiting for it and takes the plot window away.
class CLiveDesign final : public QObject {
    Q_OBJECT

public:
    // `dialog`: the window the plot stands beside; it owns the plot window and
    // must outlive this object, as must `session`, whose display settings and
    // plot choices the plot takes. `shown` is called with each design the plot
    // takes up, right after it is on the screen.
    CLiveDesign(QWidget& dialog, DesignSession& session,
                std::function<void(const DesignPipelineOutcome&)> shown);
    ~CLiveDesign() override;
    CLiveDesign(const CLiveDesign&) = delete;
    CLiveDesign& operator=(const CLiveDesign&) = delete;

    // How long a request's design may run before the plot, which still shows an
    // older one, is titled stale: the designs of a few hundred taps are done by
    // then, and their plots do not flicker with every keystroke.
    static constexpr int kStaleAfterMs = 300;

    // A notifier for the designers of live jobs: it tells nobody, so a design
    // never waits for the user.
    static std::shared_ptr<DesignNotifier> Notifier();

    // Designs `job` (which the designer has accepted) on the worker at once,
    // stopping the design of an earlier request.
    void Request(DesignJob job);
    // The edited fields give no valid specification: the running design is
    // still shown when done, and the plot is stale.
    void RequestInvalid();
    // A design computed elsewhere (Design pressed) shown at once as the newest:
    // the running design is stopped, its result never shown.
    void Show(DesignPipelineOutcome computed);
    // The plot window, nullptr while none is open.
    CLumenDataWindow* PlotWindow() const;
    // Whether the design of the latest request still runs on the worker.
    bool Designing() const { return running_.has_value(); }

private:
    // On the UI thread once the worker has finished request `request`'s design;
    // `computed` is empty when the design threw.
    void Finished(int request, std::optional<Result<DesignPipelineOutcome>> computed);
    void Display(DesignPipelineOutcome computed, int request);
    // A plot window that can take `computed`'s offers (a window keeps the
    // menu entries it was once offered, so one without them is replaced).
    CLumenDataWindow& WindowFor(const DesignPipelineOutcome& computed);
    void UpdateTitle();

    QWidget& dialog_;
    std::function<void(const DesignPipelineOutcome&)> shown_;
    DesignSession& session_;
    QPointer<CLumenDataWindow> window_;
    // What the window's menu was offered (it keeps an entry once offered).
    bool windowOffersExport_ = false;
    bool windowOffersFloat_ = false;
    DesignPipelineOutcome design_;       // what the plot window shows (it points into it)
    std::optional<DesignTask> running_;  // the latest request's design, until it is done
    // Requests are numbered in the order they arrive.
    int lastRequest_ = 0;
    int shownRequest_ = 0;    // the design on the plot
    int invalidRequest_ = 0;  // the latest request that gave nothing to design
    // The latest request whose design was still running kStaleAfterMs after it
    // was made; slowTimer_ runs from the latest request until then.
    int slowRequest_ = 0;
    QTimer slowTimer_;
};

// Where a plot window of size `wanted` stands beside `dialog` (frame
// rectangles) on a screen whose free area is `screen`: right of the dialog,
// else left of it, top edges level; where neither side has the room, on the
// wider side, as wide as that side allows down to 300 pixels, and kept on the
// screen (over the dialog only then).
QRect PlaceBeside(const QRect& dialog, QSize wanted, const QRect& screen);
