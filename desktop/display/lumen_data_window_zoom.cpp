// The plot window's zoom and read-out: mouse and keys turn into display
// settings and read-out texts computed by plot/plot_zoom.h and
// plot/plot_readout.h; this file only places them.
#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "display/lumen_data_window.h"
#include "plot/plot_layout.h"
#include "plot/plot_readout.h"
#include "plot/plot_zoom.h"
#include "plot/zeros_painter.h"

namespace {

constexpr double kWheelNotch = 120.0;  // angle delta of one wheel step
// The factor is raised to the number of notches, so two notches in leave 0.8 * 0.8 = 0.64 of the
// range, and one notch out widens it by 1 / 0.8 = 1.25. Equal turns in opposite directions
// therefore cancel.
constexpr double kWheelZoomIn = 0.8;   // the range's factor per step away from the user
constexpr double kKeyZoomIn = 0.5;     // + halves the range, - doubles it

}  // namespace

// Only stores the rate; a read-out already on screen keeps its text until ReadPoint builds the
// next one.
void CLumenDataWindow::SetSampleRate(double rateHz) {
    sampleRate_ = rateHz;
}

// The common end of every zoom made by wheel, keys, drag or double click. A drag or a marked range
// belongs to the old scale, so both are dropped before the repaint.
void CLumenDataWindow::ApplyZoom(const DisplaySettings& settings) {
    SetDisplaySettings(settings);
    dragFrom_.reset();
    dragTo_.reset();
    markedFrom_.reset();
    if (readoutPoint_) {
        // Keeps the read-out inside the new range: point 700 becomes 500 after a zoom to 100..500.
        // The clamp needs xMin <= xMax.
        readoutPoint_ = std::clamp(*readoutPoint_, settings.xMin, settings.xMax);
    }
    repaint();
    if (readoutPoint_) {
        ReadPoint(*readoutPoint_);
    }
    // Sent last, when the window already shows the new settings, so a receiver has only to copy
    // them and need not push them back.
    emit DisplayZoomed(settings);
}

void CLumenDataWindow::ZoomOut() {
    if (display_.PointCount() > 0) {
        ApplyZoom(ZoomedOut(settings_, display_.PointCount()));
    }
}

// The number of items the current view can read out; valid points run from 0 to one less. Outside
// the response view, a count above 0 also means that design_ is set, which ReadAt and ReadPoint
// rely on when they dereference it.
int CLumenDataWindow::ReadoutCount() {
    switch (view_) {
        case PlotView::kResponse:
            return display_.PointCount();
        case PlotView::kImpulse:
        case PlotView::kStep:
            return design_ ? static_cast<int>(design_->Design().taps.size()) : 0;
        case PlotView::kGroupDelay:
            return design_ ? kViewBins : 0;
        case PlotView::kZeros:
            return design_ ? static_cast<int>(design_->Zeros().size()) : 0;
    }
    return 0;
}

// The read-out of the point (the zero) under `position`, or none off the panels.
void CLumenDataWindow::ReadAt(QPoint position) {
    const PlotGeometry geometry = Geometry();
    std::optional<int> point;
    if (ReadoutCount() == 0 || PlotTooSmall(geometry)) {
        // Nothing to read.
    } else if (view_ == PlotView::kResponse) {
        if (PanelAt(display_, geometry, position.x(), position.y())) {
            point = PointAt(display_, geometry, position.x());
        }
    } else if (view_ == PlotView::kZeros) {
        const std::vector<ZeroGroup>& zeros = design_->Zeros();
        // With a reference design both sets of zeros are passed in, while the read-out index
        // counts in the design's own list.
        const std::optional<ZeroGroup> zero =
            ZeroNear(zeros, reference_ ? reference_->Zeros() : std::vector<ZeroGroup>{}, geometry,
                     position.x(), position.y());
        if (zero) {
            point = static_cast<int>(std::find_if(zeros.begin(), zeros.end(),
                                                  [&](const ZeroGroup& group) {
                                                      return group.position == zero->position;
                                                  }) -
                                     zeros.begin());
        }
    } else {
        const PlotLayout layout = LayOutPlot(geometry);
        const bool overPlot =
            position.x() >= layout.left && position.x() <= layout.width - layout.left &&
            position.y() >= layout.inset && position.y() <= layout.plotHeight - layout.inset;
        if (overPlot) {
            const int count = ReadoutCount();
            int xMax = kViewBins - 1;
            if (view_ != PlotView::kGroupDelay) {
                // A longer reference stretches the shared axis: 33 taps beside a reference of 65
                // give xMax 65, while count stays 33, the design's own taps.
                const int referenceCount =
                    reference_ ? static_cast<int>(reference_->Design().taps.size()) : 0;
                xMax = std::max(count, referenceCount);
            }
            point = LinearIndexAt(geometry, xMax, count, position.x());
        }
    }
    if (point) {
        // ReadPoint sets the point and its text together; the branch below clears them together,
        // and only when a text is showing, so moving outside the panels causes no needless
        // repaints.
        ReadPoint(*point);
    } else if (!readout_.isEmpty()) {
        readoutPoint_.reset();
        readout_.clear();
        update();
    }
}

// Shared by mouse, keys and ApplyZoom. With nothing to read it returns early, leaving the previous
// point and text in place, because the clamp below needs at least one item.
void CLumenDataWindow::ReadPoint(int point) {
    const int count = ReadoutCount();
    if (count == 0) {
        return;
    }
    // Lets callers step past either end: Left at point 0 asks for -1 and stays at 0. The bound is
    // the whole series, not the zoomed range.
    point = std::clamp(point, 0, count - 1);
    readoutPoint_ = point;
    std::string text;
    switch (view_) {
        case PlotView::kResponse:
            text = ResponseReadout(display_, point, sampleRate_);
            break;
        case PlotView::kImpulse:
        case PlotView::kStep:
            // Impulse and step views share the taps; the last argument tells the read-out which of
            // the two is shown.
            text = TapReadout(design_->Design().taps, point, view_ == PlotView::kStep);
            break;
        case PlotView::kGroupDelay:
            text = DelayReadout(design_->Delay()[static_cast<size_t>(point)], point, kViewBins,
                                sampleRate_);
            break;
        case PlotView::kZeros:
            text = ZeroReadout(design_->Zeros()[static_cast<size_t>(point)], sampleRate_);
            break;
    }
    readout_ = QString::fromStdString(text);
    update();
}

void CLumenDataWindow::PaintOverlay(QPainter& painter) {
    const PlotGeometry geometry = Geometry();
    if (PlotTooSmall(geometry)) {
        return;
    }
    const PlotLayout layout = LayOutPlot(geometry);
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    // The mouse rectangle takes precedence over the key-driven range. A drag may run up or to the
    // left, so the rectangle is normalised before it is drawn.
    if (dragFrom_ && dragTo_) {
        painter.drawRect(QRect(*dragFrom_, *dragTo_).normalized());
    } else if (markedFrom_ && readoutPoint_ && view_ == PlotView::kResponse) {
        // The key-driven range across the panels' height.
        const auto columnOf = [&](int point) {
            // Columns are counted from the first visible index: with XMin 100, a scale of 2 and
            // left 40, point 110 lands on column 40 + 20 = 60.
            const double scale = IndexScale(display_, layout);
            return layout.left + static_cast<int>((point - display_.XMin()) * scale);
        };
        const int a = columnOf(*markedFrom_);
        const int b = columnOf(*readoutPoint_);
        painter.drawRect(QRect(QPoint(std::min(a, b), layout.inset),
                               QPoint(std::max(a, b), layout.plotHeight - layout.inset)));
    }
    if (readout_.isEmpty()) {
        return;
    }
    // Under the last panel's index labels (and verdict), within the window.
    const QFontMetrics metrics(font());
    // With plotHeight 400, inset 20 and fontHeight 12 the text starts at 400 - 20 + 24 + 2 = 406;
    // a verdict line moves it down by 13 to 419.
    int top = layout.plotHeight - layout.inset + 2 * layout.fontHeight + 2;
    if (!display_.Mask().verdict.empty() && view_ == PlotView::kResponse) {
        top += layout.fontHeight + 1;
    }
    // In a low window the box moves up over the labels rather than being cut off at the bottom
    // edge.
    top = std::min(top, height() - metrics.height() - 1);
    // The 6 extra pixels leave a margin of 3 on each side of the text, which is drawn 3 pixels in.
    const QRect box(layout.left, top, metrics.horizontalAdvance(readout_) + 6, metrics.height());
    painter.setPen(Qt::black);
    painter.fillRect(box, Qt::white);
    painter.drawText(box.adjusted(3, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, readout_);
}

void CLumenDataWindow::mousePressEvent(QMouseEvent* event) {
    // A drag starts only inside a response panel; dragFrom_ being set is what tells the move and
    // release handlers that one is running.
    if (event->button() == Qt::LeftButton && view_ == PlotView::kResponse &&
        PanelAt(display_, Geometry(), event->position().toPoint().x(),
                event->position().toPoint().y())) {
        dragFrom_ = event->position().toPoint();
        // Both ends are set at once because the overlay needs both; the rectangle starts without
        // extent. A new drag also replaces a range marked by keys.
        dragTo_ = dragFrom_;
        markedFrom_.reset();
    }
    CFrameWindow::mousePressEvent(event);
}

void CLumenDataWindow::mouseMoveEvent(QMouseEvent* event) {
    const QPoint position = event->position().toPoint();
    if (dragFrom_) {
        dragTo_ = position;
        update();
    }
    // The read-out follows the mouse during a drag too.
    ReadAt(position);
    CFrameWindow::mouseMoveEvent(event);
}

void CLumenDataWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && dragFrom_) {
        const QPoint from = *dragFrom_;
        const QPoint to = event->position().toPoint();
        // Ends the drag before the zoom is worked out, so the rectangle disappears even when no
        // zoom results; the local copies keep its corners.
        dragFrom_.reset();
        dragTo_.reset();
        if (const std::optional<DisplaySettings> zoomed = ZoomedToRectangle(
                settings_, display_, Geometry(), {from.x(), from.y()}, {to.x(), to.y()})) {
            ApplyZoom(*zoomed);
        } else {
            update();
        }
    }
    CFrameWindow::mouseReleaseEvent(event);
}

// QWidget's default handler would treat a double click as another press. Not passing it on keeps a
// second drag from starting, so the release that follows finds dragFrom_ empty.
void CLumenDataWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && view_ == PlotView::kResponse) {
        ZoomOut();
    }
}

void CLumenDataWindow::wheelEvent(QWheelEvent* event) {
    // Fractional for fine-grained wheels and touchpads: a delta of 60 is half a notch. A purely
    // horizontal scroll gives 0 and is left to the parent by the ignore below.
    const double notches = event->angleDelta().y() / kWheelNotch;
    const QPoint position = event->position().toPoint();
    if (view_ != PlotView::kResponse || notches == 0.0 || display_.PointCount() < 2 ||
        !PanelAt(display_, Geometry(), position.x(), position.y())) {
        event->ignore();
        return;
    }
    // Toward the screen (a positive delta) zooms in.
    const double centre = PointAt(display_, Geometry(), position.x());
    // The point under the mouse is the centre of the zoom. One notch towards the user gives 0.8 to
    // the power -1 = 1.25, which widens the range.
    ApplyZoom(
        ZoomedAbout(settings_, display_.PointCount(), centre, std::pow(kWheelZoomIn, notches)));
    event->accept();
}

void CLumenDataWindow::keyPressEvent(QKeyEvent* event) {
    const int count = ReadoutCount();
    // Marking and zooming need at least two points; plain stepping with the arrow keys works in
    // every view that has something to read.
    const bool response = view_ == PlotView::kResponse && display_.PointCount() >= 2;
    // Starting point for the keys while nothing is read out: the middle of the visible range in
    // the response view, so 100..500 gives 300, otherwise the middle item.
    const int middle =
        view_ == PlotView::kResponse ? (display_.XMin() + display_.XMax()) / 2 : count / 2;
    const int point = readoutPoint_.value_or(middle);
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right: {
            if (count == 0) {
                break;
            }
            const bool marking = response && (event->modifiers() & Qt::ShiftModifier);
            // The first Shift+arrow fixes one end of the range at the current point, and later
            // ones leave it there while the read-out point moves as the other end. An arrow
            // without Shift drops the mark.
            if (marking && !markedFrom_) {
                markedFrom_ = point;
            } else if (!marking) {
                markedFrom_.reset();
            }
            const int step = event->key() == Qt::Key_Left ? -1 : 1;
            // The first arrow press only shows the starting point; stepping begins with the
            // second. From 300, Right twice reads 300 and then 301.
            ReadPoint(readoutPoint_ ? point + step : point);
            return;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (response && markedFrom_ && readoutPoint_) {
                ApplyZoom(
                    ZoomedToPoints(settings_, display_.PointCount(), *markedFrom_, *readoutPoint_));
                return;
            }
            break;
        case Qt::Key_Plus:
        case Qt::Key_Equal:
        case Qt::Key_Minus:
            if (response) {
                // Minus doubles the range (1 / 0.5 = 2) and plus halves it, both about the
                // read-out point. Key_Equal counts as plus because the two share a key on many
                // keyboards.
                const double factor = event->key() == Qt::Key_Minus ? 1.0 / kKeyZoomIn : kKeyZoomIn;
                ApplyZoom(ZoomedAbout(settings_, display_.PointCount(), point, factor));
                return;
            }
            break;
        case Qt::Key_Escape:
            // Escape works in two stages: it first drops a marked range, and only without one
            // zooms out.
            if (markedFrom_) {
                markedFrom_.reset();
                update();
                return;
            }
            if (response) {
                ZoomOut();
                return;
            }
            break;
        default:
            break;
    }
    CFrameWindow::keyPressEvent(event);
}

void CLumenDataWindow::leaveEvent(QEvent* event) {
    // A running drag or a marked range survives the mouse leaving; the read-out point is the
    // marked range's moving end and must stay with it.
    if (!dragFrom_ && !markedFrom_) {
        readoutPoint_.reset();
        readout_.clear();
        update();
    }
    CFrameWindow::leaveEvent(event);
}
