#include "dialogs/live_design.h"

#include <QMetaObject>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <utility>

#include "dialogs/design_worker.h"
#include "display/lumen_data_window.h"
#include "report/discarding_log.h"

namespace {

// Narrower than this the plot's two panels and their labels crowd each other;
// the plot then rather covers part of the dialog.
constexpr int kNarrowestPlot = 300;

}  // namespace

CLiveDesign::CLiveDesign(QWidget& dialog, DesignSession& session,
                         std::function<void(const ComputedDesign&)> shown)
    : dialog_(dialog), shown_(std::move(shown)), session_(session) {}

CLiveDesign::~CLiveDesign() {
    // The worker never waits for this thread (its notifier is silent), so the
    // join ends; the result it posted dies with this object.
    if (worker_.joinable()) {
        worker_.join();
    }
    delete window_.data();
}

DesignNotifier& CLiveDesign::Notifier() {
    static SilentNotifier silent;
    return silent;
}

void CLiveDesign::Request(DesignJob job) {
    Waiting waiting{std::move(job), ++lastRequest_};
    if (Designing()) {
        waiting_ = std::move(waiting);
    } else {
        Start(std::move(waiting));
    }
}

void CLiveDesign::RequestInvalid() {
    invalidRequest_ = ++lastRequest_;
    waiting_.reset();
    UpdateTitle();
}

void CLiveDesign::Show(ComputedDesign computed) {
    waiting_.reset();
    droppedUpTo_ = ++lastRequest_;
    Display(std::move(computed), lastRequest_);
}

CLumenDataWindow* CLiveDesign::PlotWindow() const {
    return window_.data();
}

void CLiveDesign::Start(Waiting waiting) {
    ++started_;
    worker_ = std::thread([this, waiting = std::move(waiting)] {
        ClearUpperVectorHalves();
        std::optional<ComputedDesign> computed;
        try {
            DiscardingLog log;
            computed = ComputeDesign(waiting.job, log, Notifier());
        } catch (...) {
            // Nothing to show; pressing Design runs the same design and reports.
        }
        QMetaObject::invokeMethod(
            this,
            [this, request = waiting.request, computed = std::move(computed)]() mutable {
                Finished(request, std::move(computed));
            },
            Qt::QueuedConnection);
    });
}

void CLiveDesign::Finished(int request, std::optional<ComputedDesign> computed) {
    worker_.join();
    if (request > droppedUpTo_) {
        if (computed && computed->finite) {
            Display(std::move(*computed), request);
        } else {
            invalidRequest_ = std::max(invalidRequest_, request);
            UpdateTitle();
        }
    }
    if (waiting_) {
        Waiting next = std::move(*waiting_);
        waiting_.reset();
        Start(std::move(next));
    }
}

void CLiveDesign::Display(ComputedDesign computed, int request) {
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
    window.SetData(result.re, result.im, result.count);
    window.SetDisplaySettings(
        WholeSeriesSettings(WithLook(session_.displaySettings, result.look), result.count));
    UpdateTitle();
    if (!window.isVisible()) {
        window.show();
    }
    window.Refresh();
    if (shown_) {
        shown_(design_);
    }
}

CLumenDataWindow& CLiveDesign::WindowFor(const ComputedDesign& computed) {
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
        window_->setGeometry(place.value_or(PlaceBeside(
            dialog_.frameGeometry(), window_->sizeHint(), dialog_.screen()->availableGeometry())));
    }
    windowOffersExport_ = computed.coefficients.has_value();
    windowOffersFloat_ = !computed.floatMagnitude.empty();
    return *window_;
}

void CLiveDesign::UpdateTitle() {
    if (window_ != nullptr) {
        window_->SetStale(invalidRequest_ > shownRequest_);
    }
}

QRect PlaceBeside(const QRect& dialog, QSize wanted, const QRect& screen) {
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
    const int lastX = std::max(screen.left(), screen.right() + 1 - width);
    return {std::clamp(x, screen.left(), lastX), y, width, height};
}
