/*
 * Keeps one plot window in step with the edits of a design dialog. A request takes the next number
 * and replaces the running task; a finite outcome comes back through Finished to Display, which
 * fills the window, while Show enters at Display directly. The title is settled by comparing
 * numbers: the plot is stale when the latest invalid or slow request is newer than the one shown.
 * The window points into design_, so that member has to outlive it.
 */
#include "dialogs/live_design.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <utility>

#include "display/lumen_data_window.h"
#include "report/discarding_log.h"

namespace {

// Narrower than this the plot's two panels and their labels crowd each other;
// the plot then rather covers part of the dialog.
constexpr int kNarrowestPlot = 300;

}  // namespace

CLiveDesign::CLiveDesign(QWidget& dialog, DesignSession& session,
                         std::function<void(const DesignPipelineOutcome&)> shown)
    : dialog_(dialog), shown_(std::move(shown)), session_(session) {
    slowTimer_.setSingleShot(true);
    slowTimer_.setInterval(kStaleAfterMs);
    connect(&slowTimer_, &QTimer::timeout, this, [this] {
        if (running_) {
            slowRequest_ = lastRequest_;
            UpdateTitle();
        }
    });
}

CLiveDesign::~CLiveDesign() {
    running_.reset();  // stopped; its result is dropped
    // Deleted here, while design_ still exists for the window to point into; left to its parent,
    // the dialog, it would outlive this object.
    delete window_.data();
}

std::shared_ptr<DesignNotifier> CLiveDesign::Notifier() {
    return std::make_shared<SilentNotifier>();
}

void CLiveDesign::Request(DesignJob job) {
    const int request = ++lastRequest_;
    running_.reset();
    running_.emplace(
        std::stop_source(),
        [job = std::move(job)](std::stop_token stop) {
            return RunDesignJob(job, nullptr, std::move(stop));
        },
        [this, request](WorkOutcome<Result<DesignPipelineOutcome>> outcome) {
            // A design that threw has nothing to show; pressing Design runs the
            // same design and reports.
            Finished(request, std::move(outcome.value));
        });
    slowTimer_.start();
}

void CLiveDesign::RequestInvalid() {
    invalidRequest_ = ++lastRequest_;
    UpdateTitle();
}

void CLiveDesign::Show(DesignPipelineOutcome computed) {
    // The new number is above every invalid or slow one so far, so Display clears the stale title.
    // slowTimer_ may still fire, but finds nothing running.
    running_.reset();
    Display(std::move(computed), ++lastRequest_);
}

CLumenDataWindow* CLiveDesign::PlotWindow() const {
    return window_.data();
}

void CLiveDesign::Finished(int request, std::optional<Result<DesignPipelineOutcome>> computed) {
    running_.reset();
    if (computed && *computed && (*computed)->finite) {
        Display(std::move(*computed).Value(), request);
    } else {
        // RequestInvalid may have set a higher number meanwhile: if request 5 was invalid while 4
        // ran, a failing 4 must leave 5 standing.
        invalidRequest_ = std::max(invalidRequest_, request);
        UpdateTitle();
    }
}

void CLiveDesign::Display(DesignPipelineOutcome computed, int request) {
    // This replaces the data the window still points to, so nothing before SetData below should
    // make the window draw.
    design_ = std::move(computed);
    shownRequest_ = request;
    const DesignResult result = DesignResultOf(design_);
    CLumenDataWindow& window = WindowFor(design_);
    if (result.coefficients != nullptr) {
        window.OfferCoefficientExport(*result.coefficients, design_.zeros);
    }
    window.SetMask(result.mask != nullptr ? *result.mask : PlotMask{});
    if (result.floatMagnitude != nullptr) {
        window.OfferFloatDesign(*result.floatMagnitude);
    }
    window.SetSampleRate(result.sampleRate);
    window.SetData(result.re, result.im, result.count);
    window.SetDisplaySettings(WholeSeriesSettings(
        WithSampleRate(WithLook(session_.displaySettings, result.look), result.sampleRate),
        result.count));
    UpdateTitle();
    if (!window.isVisible()) {
        window.show();
    }
    window.Refresh();
    if (shown_) {
        shown_(design_);
    }
}

CLumenDataWindow& CLiveDesign::WindowFor(const DesignPipelineOutcome& computed) {
    // A window once offered the export or the float design can't take that back. When the new
    // design lacks either, the window is deleted, which clears the QPointer, and the block below
    // builds another in the same place.
    const bool losesOffer = (windowOffersExport_ && !computed.coefficients) ||
                            (windowOffersFloat_ && computed.floatMagnitude.empty());
    std::optional<QRect> place;
    if (window_ != nullptr && losesOffer) {
        place = window_->geometry();
        delete window_.data();
    }
    if (window_ == nullptr) {
        window_ = new CLumenDataWindow(session_.plotChoices, &dialog_);
        // The user goes on typing in the dialog.
        window_->setAttribute(Qt::WA_ShowWithoutActivating);
        // A zoom is remembered as the display settings dialog would have it.
        connect(window_.data(), &CLumenDataWindow::DisplayZoomed, this,
                [this](const DisplaySettings& settings) { session_.displaySettings = settings; });
        window_->setGeometry(place.value_or(PlaceBeside(
            dialog_.frameGeometry(), window_->sizeHint(), dialog_.screen()->availableGeometry())));
    }
    windowOffersExport_ = computed.coefficients.has_value();
    windowOffersFloat_ = !computed.floatMagnitude.empty();
    return *window_;
}

void CLiveDesign::UpdateTitle() {
    if (window_ != nullptr) {
        window_->SetStale(std::max(invalidRequest_, slowRequest_) > shownRequest_);
    }
}

QRect PlaceBeside(const QRect& dialog, QSize wanted, const QRect& screen) {
    // QRect's right() is the last column inside, so the differences count free columns. On a
    // screen 0 to 1919 with a dialog from 800 to 1399 there are 520 right and 800 left: a plot 700
    // wide goes left at x = 100, one 900 wide is cut to 800 and stands at x = 0.
    const int rightRoom = screen.right() - dialog.right();
    const int leftRoom = dialog.left() - screen.left();
    int width = wanted.width();
    bool right = true;
    if (rightRoom < width) {
        if (leftRoom >= width) {
            right = false;
        } else {
            right = rightRoom >= leftRoom;
            width = std::max(std::max(rightRoom, leftRoom), kNarrowestPlot);
        }
    }
    const int height = std::min(wanted.height(), screen.height());
    const int x = right ? dialog.right() + 1 : dialog.left() - width;
    const int y = std::clamp(dialog.top(), screen.top(), screen.bottom() + 1 - height);
    // On a screen narrower than the plot the last x would fall left of the screen, and std::clamp
    // needs its lower bound not above its upper.
    const int lastX = std::max(screen.left(), screen.right() + 1 - width);
    return {std::clamp(x, screen.left(), lastX), y, width, height};
}
