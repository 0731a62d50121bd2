/*
 * Renders the plot into memory first, as SVG text or as an encoded PNG, and only then touches the
 * target file. The extension picks the renderer, both renderers run the same painting callback on
 * a canvas of their own, and both results go through one write that ends in a commit. An image
 * that cannot be made or encoded is thus given up before the file is opened.
 */
#include "display/plot_picture_file.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <string>

#include "display/painter_canvas.h"
#include "files/file_extension.h"
#include "files/replacing_file.h"
#include "plot/svg_canvas.h"

namespace {

std::string SvgDocument(const PlotPainting& paint, const PlotGeometry& geometry) {
    SvgCanvas canvas(geometry.clientWidth, geometry.clientHeight);
    paint(canvas);
    return canvas.Document();
}

// Empty when the image cannot be made or encoded (a size too large for memory).
QByteArray PngImage(const PlotPainting& paint, const PlotGeometry& geometry) {
    QImage image(geometry.clientWidth, geometry.clientHeight, QImage::Format_RGB32);
    // A width or height of zero or less gives a null image as well, so it ends here too.
    if (image.isNull()) {
        return {};
    }
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is encoded; the canvas, declared after
        // the painter it refers to, goes first.
        QPainter painter(&image);
        PainterCanvas canvas(painter);
        paint(canvas);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        return {};
    }
    return bytes;
}

bool WriteWhole(const std::string& path, const char* bytes, std::size_t size) {
    ReplacingFile file(path);
    if (!file.Open()) {
        return false;
    }
    file.Stream().write(bytes, static_cast<std::streamsize>(size));
    return file.Commit();
}

}  // namespace

PictureWriteResult WritePlotPicture(const PlotPainting& paint, const PlotGeometry& geometry,
                                    const QString& path) {
    // Encoded once, so that the extension test and the write see the same bytes.
    const std::string localPath = QFile::encodeName(path).toStdString();
    const std::string extension = LowerCaseExtension(localPath);
    if (extension == ".svg") {
        const std::string document = SvgDocument(paint, geometry);
        return WriteWhole(localPath, document.data(), document.size())
                   ? PictureWriteResult::kWritten
                   : PictureWriteResult::kNotWritten;
    }
    if (extension == ".png") {
        const QByteArray image = PngImage(paint, geometry);
        if (image.isEmpty()) {
            return PictureWriteResult::kNotWritten;
        }
        return WriteWhole(localPath, image.constData(), static_cast<std::size_t>(image.size()))
                   ? PictureWriteResult::kWritten
                   : PictureWriteResult::kNotWritten;
    }
    return PictureWriteResult::kUnknownFormat;
}
