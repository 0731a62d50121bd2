/*
 * Draws a plot's lines and texts through a QPainter that the caller owns and must keep alive. The
 * constructor sets up a thin black pen and remembers the painter's font; SetInk and SetFont then
 * change the painter's state for the calls that follow. Text measures with the current font, so
 * SetFont has to come before Text or TextExtent.
 */
#include "display/painter_canvas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace {

// Size at which a face is measured before it is scaled to the size asked for.
constexpr int kProbePixelSize = 100;

QString Latin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

PainterCanvas::PainterCanvas(QPainter& painter) : painter_(painter), defaultFont_(painter.font()) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    QPen pen(Qt::black);
    pen.setWidth(1);
    // A cosmetic pen stays one device pixel wide under any painter scaling.
    pen.setCosmetic(true);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
}

void PainterCanvas::Line(int x1, int y1, int x2, int y2) {
    painter_.drawLine(x1, y1, x2, y2);
    // Both end points belong to the line, also for a line of no length.
    painter_.drawPoint(x2, y2);
}

void PainterCanvas::SetInk(PlotInk ink) {
    // Changes a copy of the current pen, so its width and cosmetic flag survive the new colour.
    QPen pen = painter_.pen();
    pen.setColor(QColor::fromRgb(PlotInkRgb(ink)));
    painter_.setPen(pen);
}

QFont PainterCanvas::QtFont(const PlotFont& font) {
    QFont qtFont(QString::fromStdString(font.face));
    qtFont.setPixelSize(kProbePixelSize);
    const QFontMetricsF probe(qtFont);
    const double cell = probe.ascent() + probe.descent();
    // The height covers ascent plus descent, not the pixel size. If the face measures 115 at 100
    // pixels, a height of 16 gives 1600 / 115, rounded to 14.
    const int pixelSize =
        std::max(1, static_cast<int>(std::lround(font.height * kProbePixelSize / cell)));
    qtFont.setPixelSize(pixelSize);
    if (font.averageWidth > 0) {
        const double natural = QFontMetricsF(qtFont).averageCharWidth();
        if (natural > 0.0) {
            // An average width of 7 wanted against a natural 6 gives a stretch of 117 percent; the
            // clamp keeps to the range Qt accepts.
            const long stretch = std::lround(100.0 * font.averageWidth / natural);
            qtFont.setStretch(static_cast<int>(std::clamp(stretch, 1L, 4000L)));
        }
    }
    return qtFont;
}

void PainterCanvas::SetFont(const PlotFont& font) {
    font_ = font;
    // An empty face brings back the font the painter had at construction.
    painter_.setFont(font.face.empty() ? defaultFont_ : QtFont(font));
}

void PainterCanvas::Text(int x, int y, const std::string& text) {
    const PlotTextSize size = TextExtent(text);
    const QRect box(x, y, size.width, size.height);
    // The white box hides lines already drawn beneath the text, so drawing order matters.
    painter_.fillRect(box, Qt::white);
    const QPen linePen = painter_.pen();  // texts are black whatever the ink
    painter_.setPen(QPen(Qt::black));
    painter_.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, Latin1(text));
    painter_.setPen(linePen);
}

PlotTextSize PainterCanvas::TextExtent(const std::string& text) const {
    const QFontMetrics metrics = painter_.fontMetrics();
    return {metrics.horizontalAdvance(Latin1(text)), metrics.ascent() + metrics.descent()};
}
