// Renders the committed artwork of the program into desktop/resources/: the
// application icon at every PNG size from icon/tapforge.svg there, and the 8
// frames of the progress clip (144), drawn here. Run by the target
// tapforge_draw_artwork:
//   draw_artwork <repository>/desktop/resources
// Its output is committed, so building the program needs neither this tool nor
// the Qt SVG module.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>
#include <cmath>
#include <numbers>

namespace {

constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
constexpr int kClipFrames = 8;
constexpr int kClipSize = 32;

bool RenderIcon(const QDir& res) {
    QSvgRenderer svg(res.filePath(QStringLiteral("icon/tapforge.svg")));
    if (!svg.isValid()) {
        return false;
    }
    for (int size : kIconSizes) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter);
        painter.end();
        if (!image.save(res.filePath(QStringLiteral("icon/tapforge-%1.png").arg(size)))) {
            return false;
        }
    }
    return true;
}

// Frame k of the clip: seven taps on a baseline, their heights a sine wave
// that travels one tap to the right per frame and so loops after 8 frames.
QImage ClipFrame(int k) {
    QImage image(kClipSize, kClipSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xf4, 0xf7, 0xfa));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double baseline = 16.5;
    painter.setPen(QPen(QColor(0x9c, 0xc3, 0xe4), 1.0));
    painter.drawLine(QPointF(2.0, baseline), QPointF(30.0, baseline));
    for (int tap = 0; tap < 7; ++tap) {
        const double x = 4.0 + 4.0 * tap;
        const double phase = 2.0 * std::numbers::pi * (tap - k) / kClipFrames;
        const double y = baseline - 11.0 * std::sin(phase);
        painter.setPen(QPen(QColor(0x17, 0x33, 0x50), 1.6, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(x, baseline), QPointF(x, y));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xff, 0xaa, 0x33));
        painter.drawEllipse(QPointF(x, y), 2.2, 2.2);
    }
    return image;
}

bool DrawClip(const QDir& res) {
    if (!res.mkpath(QStringLiteral("clips/144"))) {
        return false;
    }
    for (int k = 0; k < kClipFrames; ++k) {
        // An 8-bit palette keeps the frames small.
        const QImage frame = ClipFrame(k).convertToFormat(QImage::Format_Indexed8,
                                                          Qt::AvoidDither | Qt::ThresholdDither);
        if (!frame.save(res.filePath(QStringLiteral("clips/144/frame-%1.png").arg(k)))) {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: draw_artwork <repository>/res\n";
        return 2;
    }
    const QDir res(QString::fromLocal8Bit(argv[1]));
    if (!RenderIcon(res) || !DrawClip(res)) {
        err << "draw_artwork: could not write the artwork into " << res.absolutePath() << "\n";
        return 1;
    }
    return 0;
}
