// The plot window: a frame window that stays when asked to close, repaints
// whole after a resize, paints through the QPainter canvas, and saves its
// picture as SVG or PNG.
#include <QAction>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cmath>
#include <cstddef>
#include <vector>

#include "display/lumen_data_window.h"
#include "display/painter_canvas.h"
#include "testing/widget_test_support.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"

namespace {

// Records the rectangle of every paint event of the watched window.
class PaintWatcher : public QObject {
public:
    // Returns false so that the event still reaches the window; watching does not suppress the
    // painting.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            rects.append(static_cast<QPaintEvent*>(event)->rect());
        }
        return false;
    }
    QList<QRect> rects;
};

// Counts the <line> and <text> elements of an SVG document.
struct SvgCounts {
    int lines = 0;
    int texts = 0;
};
// A parse error sets both counts back to 0, so a malformed document fails the callers' lower
// bounds instead of passing on the elements read before the error.
SvgCounts CountSvgElements(const QByteArray& document) {
    SvgCounts counts;
    QXmlStreamReader reader(document);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement) {
            counts.lines += reader.name() == QLatin1String("line");
            counts.texts += reader.name() == QLatin1String("text");
        }
    }
    return reader.hasError() ? SvgCounts{} : counts;
}

// The window's menu entry whose text starts with `text`, or nullptr.
QAction* MenuEntry(const QWidget& window, const QString& text) {
    // Matching the start is enough where the text goes on: "Release Reference" finds "Release
    // Reference (5 taps, first)". The first match wins.
    for (QAction* action : window.actions()) {
        if (action->text().startsWith(text)) {
            return action;
        }
    }
    return nullptr;
}

// Looks for one pixel of exactly the ink's colour. That works because the canvas draws lines
// without antialiasing, so their pixels are not blended with the background. grab() renders the
// window as it is now, so no paint event has to be awaited.
bool ShowsInk(QWidget& window, PlotInk ink) {
    const QImage image = window.grab().toImage();
    const QColor colour = QColor::fromRgb(PlotInkRgb(ink));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour) {
                return true;
            }
        }
    }
    return false;
}

// Sets only the taps and the summary; the other fields keep their defaults.
ExportedDesign SmallDesign(std::vector<double> taps, const std::string& summary) {
    ExportedDesign design;
    design.taps = std::move(taps);
    design.summary = summary;
    return design;
}

}  // namespace

// The windows of a test all share the fixture's PlotChoices, so a choice made in one shows in the
// next, as it does within one run of the program. Tests that save script the file dialog's answer
// before they trigger the save, because the dialog is asked for during that call. Those that care
// about messages set up their interceptor beforehand for the same reason.
class LumenDataWindowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder_;
    // The windows write to this object as well as read it: tests look here for the view, the held
    // design and the float choice after using a menu entry.
    PlotChoices choices_;
    // Filled by Prepare, with the same values each time. As members they outlive the windows,
    // which are given pointers to them.
    std::vector<double> re_ = std::vector<double>(1024);
    std::vector<double> im_ = std::vector<double>(1024, 0.0);

    // A plot of a decaying magnitude and its phase, 600 x 400, computed and
    // then shown, as the display dialog does it.
    void Prepare(CLumenDataWindow& window) {
        // Value i has magnitude 1 / (1 + i) and phase 0.01 i radians. The magnitude falls from 1
        // to 1/1024, about 60 dB, while the phase grows to 10.23 radians, beyond a full turn.
        for (std::size_t i = 0; i < re_.size(); ++i) {
            re_[i] = std::cos(0.01 * static_cast<double>(i)) / (1.0 + static_cast<double>(i));
            im_[i] = std::sin(0.01 * static_cast<double>(i)) / (1.0 + static_cast<double>(i));
        }
        window.SetData(re_.data(), im_.data(), 1024);
        window.SetDisplaySettings(0, 0.5, 0, 3, 0, 1, 0, 0, 1023, 0, 0, 0, 0);
        window.Refresh();
        window.resize(600, 400);
        window.show();
        // A failure here returns from Prepare only; the test is marked as failed, but its
        // remaining lines still run.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

private slots:
    void initTestCase() { UseTestEnvironment(folder_); }
    // Each test's windows start from the choices of a fresh program.
    void init() { choices_ = PlotChoices{}; }

    void isAFrameWindowThatStaysWhenAskedToClose() {
        CLumenDataWindow window(choices_);
        Prepare(window);
        QCOMPARE(window.windowTitle(), QStringLiteral("Lumen Data"));
        const Qt::WindowFlags flags = window.windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowMaximizeButtonHint);
        QVERIFY(!(flags & Qt::WindowCloseButtonHint));
        // close() returns false when the window refuses the close event, and the window must then
        // still be visible.
        QVERIFY(!window.close());
        QVERIFY(window.isVisible());
    }

    void repaintsWholeAfterAResize() {
        CLumenDataWindow window(choices_);
        Prepare(window);
        PaintWatcher watcher;
        // Installed after Prepare, so the paint events of the first showing are not recorded and
        // the list starts with the resize.
        window.installEventFilter(&watcher);
        window.resize(700, 500);
        // The repaint arrives through the event loop, so it is waited for. Had only the newly
        // uncovered strips been repainted, the rectangle would be smaller than the window.
        QTRY_VERIFY(!watcher.rects.isEmpty());
        QCOMPARE(watcher.rects.last(), window.rect());
    }

    void refreshPaintsAndWritesTheAutomaticRangesBack() {
        CLumenDataWindow window(choices_);
        Prepare(window);
        const DisplayChannel& magnitude = window.Display().Channel(1);
        QVERIFY(magnitude.yMax > magnitude.yMin);
        // The range in use ends exactly at the largest value found in the data, so the automatic
        // range has been written back to the channel.
        QCOMPARE(magnitude.yMax, magnitude.extentMax);
    }

    // Lines are black, one pixel wide, both ends included, without
    // antialiasing; labels stand on opaque white boxes from their top-left corner.
    void canvasDrawsCrispLinesAndBoxedLabels() {
        QImage image(60, 40, QImage::Format_RGB32);
        image.fill(Qt::gray);
        // Kept outside the block because the canvas that measures the text is gone by the time the
        // pixels are read.
        PlotTextSize box;
        {
            QPainter painter(&image);
            PainterCanvas canvas(painter);
            canvas.Line(2, 3, 10, 3);
            // A line whose two ends coincide must still set its one pixel.
            canvas.Line(5, 30, 5, 30);
            canvas.SetFont({"Times New Roman", 8, 7});
            canvas.Text(20, 10, "0.25");
            box = canvas.TextExtent("0.25");
        }
        // Columns 2 to 10 are nine black pixels. The grey pixels checked at columns 1 and 11 and
        // in the row below show that the line is neither longer nor thicker.
        for (int x = 2; x <= 10; ++x) {
            QCOMPARE(image.pixelColor(x, 3), QColor(Qt::black));
        }
        QCOMPARE(image.pixelColor(1, 3), QColor(Qt::gray));
        QCOMPARE(image.pixelColor(11, 3), QColor(Qt::gray));
        QCOMPARE(image.pixelColor(2, 4), QColor(Qt::gray));
        QCOMPARE(image.pixelColor(5, 30), QColor(Qt::black));
        QCOMPARE(box.height, 8);
        // The box covers columns 20 to 20 + box.width - 1. Its corner is white because the box is
        // opaque, and the columns just outside stay grey, so the box drawn is no wider than
        // TextExtent reports.
        QCOMPARE(image.pixelColor(20, 10), QColor(Qt::white));
        QCOMPARE(image.pixelColor(19, 10), QColor(Qt::gray));
        QCOMPARE(image.pixelColor(20 + box.width, 10), QColor(Qt::gray));
    }

    // The label font asks for "Times New Roman" by cell height and average
    // character width; the desktop gives Liberation Serif at those sizes.
    void labelFontHasTheCellAndWidthAskedFor_data() {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("width");
        QTest::newRow("window 800 wide: 8 and 7") << 8 << 7;
        QTest::newRow("window 100 wide: 1 and 1") << 1 << 1;
        QTest::newRow("larger font: 20 and 12") << 20 << 12;
    }
    void labelFontHasTheCellAndWidthAskedFor() {
        QFETCH(int, height);
        QFETCH(int, width);
        const QFont font = PainterCanvas::QtFont({"Times New Roman", height, width});
        // QFontInfo names the family the system really supplies for the request, not the name
        // asked for.
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Serif"));
        const QFontMetricsF metrics(font);
        // For a cell of height 1 only the family is checked: the tolerance of one pixel would be
        // as large as the cell itself.
        if (height >= 8) {
            QVERIFY2(std::abs(metrics.ascent() + metrics.descent() - height) <= 1.0,
                     qPrintable(QString::number(metrics.ascent() + metrics.descent())));
            QVERIFY2(std::abs(metrics.averageCharWidth() - width) <= 1.0,
                     qPrintable(QString::number(metrics.averageCharWidth())));
        }
    }

    void savesThePictureByExtension_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("svg");
        QTest::newRow("SVG") << "plot.svg" << true;
        QTest::newRow("PNG") << "plot.png" << false;
        QTest::newRow("upper-case extension") << "PLOT.PNG" << false;
        QTest::newRow("mixed-case extension") << "Plot.Svg" << true;
        QTest::newRow("no extension takes PNG") << "plot" << false;
    }
    void savesThePictureByExtension() {
        QFETCH(QString, name);
        QFETCH(bool, svg);
        CLumenDataWindow window(choices_);
        Prepare(window);
        const QString path = folder_.filePath(name);
        // A name without an extension is expected to get ".png", so "plot" is looked for as
        // plot.png, while "PLOT.PNG" keeps its spelling.
        const QString written = QFileInfo(path).suffix().isEmpty() ? path + ".png" : path;
        // Two rows end up at plot.png. Without the removal, the file of the earlier row could pass
        // for the result of the later one.
        QFile::remove(written);
        FileDialogScript files;
        files.Choose(path);
        MessageBoxInterceptor messages;
        window.SavePictureAs();
        QVERIFY(messages.Texts().isEmpty());
        QFile file(written);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        if (svg) {
            const SvgCounts counts = CountSvgElements(bytes);
            // Two traces of 1024 segments each, plus axes and grids; labels of
            // both value grids and of the nine index positions.
            QVERIFY2(counts.lines > 2048, qPrintable(QString::number(counts.lines)));
            QVERIFY2(counts.texts > 9, qPrintable(QString::number(counts.texts)));
        } else {
            // The format is named, so bytes that are not a PNG give a null image, whose size
            // differs from the window's.
            const QImage image = QImage::fromData(bytes, "PNG");
            QCOMPARE(image.size(), window.size());
            // The top right corner lies outside the plot's lines and labels, so it shows the
            // background.
            QCOMPARE(image.pixelColor(window.width() - 1, 0), QColor(Qt::white));
        }
    }

    void unwritablePictureIsReportedAndTheOldFileKept_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing folder") << "missing/plot.svg"
                                        << "Cannot write the picture to %1";
        QTest::newRow("unknown extension") << "plot.jpg"
                                           << "Pictures are saved as .png or .svg files, not as %1";
        QTest::newRow("a directory in the way") << "taken.png"
                                                << "Cannot write the picture to %1";
    }
    void unwritablePictureIsReportedAndTheOldFileKept() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        // Makes the obstacle for the third row: a directory where the picture should go. It is
        // made for the other rows too, and mkpath accepts one that exists.
        QDir(folder_.path()).mkpath(QStringLiteral("taken.png"));
        CLumenDataWindow window(choices_);
        Prepare(window);
        const QString path = folder_.filePath(name);
        FileDialogScript files;
        files.Choose(path);
        MessageBoxInterceptor messages;
        window.SavePictureAs();
        // Comparing the whole list also requires that there is exactly one message. arg() puts the
        // full path in place of %1.
        QCOMPARE(messages.Texts(), QStringList{message.arg(path)});
        // isFile() is false for a directory too, so the check also holds where taken.png stands in
        // the way.
        QVERIFY(!QFileInfo(path).isFile());
    }

    void saveIsTheFirstMenuEntryAndCtrlS() {
        CLumenDataWindow window(choices_);
        Prepare(window);
        QCOMPARE(window.contextMenuPolicy(), Qt::ActionsContextMenu);
        // value(0) gives nullptr for an empty list, where operator[] would be out of range.
        QAction* save = window.actions().value(0);
        QVERIFY(save != nullptr);
        QCOMPARE(save->text(), QStringLiteral("Save Picture As..."));
        window.activateWindow();
        // A shortcut takes effect only in the active window, so activation is waited for before
        // the key is sent.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        FileDialogScript files;
        // The dialog is cancelled, because the test needs only the request it records: one save
        // dialog proves that Ctrl+S reached the menu entry.
        files.Cancel();
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(files.Requests().size(), std::size_t{1});
        QCOMPARE(files.Requests()[0].mode, FileDialogRequest::Mode::kSave);
    }

    // The file Save Picture As writes of the window's picture, as SVG.
    QByteArray SavedSvg(CLumenDataWindow& window) {
        // Each call writes to the same path, so the bytes are read back before returning; an
        // earlier result stays valid when the next call replaces the file.
        const QString path = folder_.filePath(QStringLiteral("picture.svg"));
        FileDialogScript files;
        files.Choose(path);
        window.SavePictureAs();
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // "View" exists once a design is offered; its exclusive items decide what
    // the window paints and saves, and the last choice is the next window's.
    void viewMenuChoosesWhatTheWindowPaintsAndSaves() {
        CLumenDataWindow plain(choices_);
        Prepare(plain);
        QVERIFY(MenuEntry(plain, QStringLiteral("View")) == nullptr);

        CLumenDataWindow window(choices_);
        Prepare(window);
        window.OfferCoefficientExport(SmallDesign({1.0, -1.0, 0.5, -1.0, 1.0}, "5 taps"));
        QAction* view = MenuEntry(window, QStringLiteral("View"));
        QVERIFY(view != nullptr && view->menu() != nullptr);
        const QList<QAction*> items = view->menu()->actions();
        QStringList texts;
        for (QAction* item : items) {
            texts << item->text();
            QVERIFY(item->isCheckable());
        }
        QCOMPARE(texts, (QStringList{"Response", "Impulse", "Step", "Zeros", "Group delay"}));
        QVERIFY(items[0]->isChecked());
        // Kept as the picture that the Zeros view must differ from.
        const QImage response = window.grab().toImage();
        // The angle brackets tie the match to the complete text of an element, so a longer label
        // that merely contains these words does not count.
        QVERIFY(!SavedSvg(window).contains(">Zeros in the z-plane<"));

        // Item 3 is "Zeros" in the order just checked. Triggering it must also uncheck "Response",
        // as the items exclude each other.
        items[3]->trigger();
        QVERIFY(items[3]->isChecked());
        QVERIFY(!items[0]->isChecked());
        QCOMPARE(window.View(), PlotView::kZeros);
        QCOMPARE(choices_.chosenView, PlotView::kZeros);
        QVERIFY(window.grab().toImage() != response);
        QVERIFY(SavedSvg(window).contains(">Zeros in the z-plane<"));

        // The new window is never told which view to take. It starts with Zeros because the
        // trigger above stored the choice in choices_.
        CLumenDataWindow next(choices_);
        Prepare(next);
        next.OfferCoefficientExport(SmallDesign({1.0, 2.0, 1.0}, "3 taps"));
        QCOMPARE(next.View(), PlotView::kZeros);
        QVERIFY(MenuEntry(next, QStringLiteral("View"))->menu()->actions()[3]->isChecked());
    }

    // Zeros offered with a design (computed beside it on a worker thread) are
    // what the Zeros view draws: the window takes them instead of its own. A
    // lowpass offered with a highpass's zeros looks like the highpass.
    void zerosViewDrawsTheZerosOfferedWithTheDesign() {
        const ExportedDesign lowpass = SmallDesign({1.0, 2.0, 1.0}, "3 taps");    // zeros at -1
        const ExportedDesign highpass = SmallDesign({1.0, -2.0, 1.0}, "3 taps");  // zeros at +1
        CLumenDataWindow offered(choices_);
        Prepare(offered);
        // The taps are the lowpass's, the zeros the highpass's; only a window that draws the zeros
        // it was handed can come to look like `own`.
        offered.OfferCoefficientExport(lowpass, GroupedZeros(highpass.taps));
        // This stores the view in choices_, so the two windows made below start in the Zeros view
        // without a trigger of their own.
        MenuEntry(offered, QStringLiteral("View"))->menu()->actions()[3]->trigger();  // Zeros
        CLumenDataWindow own(choices_);
        Prepare(own);
        own.OfferCoefficientExport(highpass);
        CLumenDataWindow computed(choices_);
        Prepare(computed);
        computed.OfferCoefficientExport(lowpass);
        // The windows have equal size, data and summary, so whole images can be compared. The last
        // check guards the first: with its own zeros the lowpass looks different, so the equality
        // is not simply two pictures that could never differ.
        QCOMPARE(offered.grab().toImage(), own.grab().toImage());
        QVERIFY(computed.grab().toImage() != own.grab().toImage());
    }

    // "Hold as Reference" keeps the design for every later window, in every
    // view, until the same item, now "Release Reference (...)", lets it go.
    void holdDrawsTheDesignUnderLaterOnesUntilReleased() {
        CLumenDataWindow first(choices_);
        Prepare(first);
        first.OfferCoefficientExport(SmallDesign({1.0, 2.0, 3.0, 2.0, 1.0}, "5 taps, first"));
        QAction* hold = MenuEntry(first, QStringLiteral("Hold as Reference"));
        QVERIFY(hold != nullptr);
        QVERIFY(!SavedSvg(first).contains("class=\"reference\""));
        hold->trigger();
        // The same action is relabelled, so the pointer found before the trigger stays usable. The
        // summary in the brackets tells which design is held.
        QCOMPARE(hold->text(), QStringLiteral("Release Reference (5 taps, first)"));
        QVERIFY(choices_.heldDesign != nullptr);

        CLumenDataWindow second(choices_);
        Prepare(second);
        second.OfferCoefficientExport(SmallDesign({0.5, 1.0, 0.5}, "3 taps, second"));
        // The second window was not asked to hold anything; it draws the first design because that
        // is kept in choices_. The screen is checked by colour, the saved file by class name and
        // label.
        QVERIFY(ShowsInk(second, PlotInk::kReference));
        const QByteArray held = SavedSvg(second);
        QVERIFY(held.contains("<line class=\"reference\""));
        QVERIFY(held.contains(">Reference: 5 taps, first<"));
        // The reference must survive a change of view, so the same checks are made again with the
        // impulse response.
        MenuEntry(second, QStringLiteral("View"))->menu()->actions()[1]->trigger();  // Impulse
        QVERIFY(ShowsInk(second, PlotInk::kReference));
        QVERIFY(SavedSvg(second).contains(">Reference: 5 taps, first<"));

        QAction* release = MenuEntry(second, QStringLiteral("Release Reference"));
        QVERIFY(release != nullptr);
        release->trigger();
        QCOMPARE(release->text(), QStringLiteral("Hold as Reference"));
        QVERIFY(!ShowsInk(second, PlotInk::kReference));
        // The search is case-sensitive: "reference" is the class name of the lines, while the
        // label begins with a capital R.
        QVERIFY(!SavedSvg(second).contains("reference"));

        // Releasing in the second window must also hold for windows made afterwards, since they
        // read the same choices.
        CLumenDataWindow third(choices_);
        Prepare(third);
        third.OfferCoefficientExport(SmallDesign({1.0, 1.0}, "2 taps"));
        QVERIFY(!SavedSvg(third).contains("reference"));
    }

    // A held design's response lies on the bins of the design it is drawn
    // under: the 8192 bins of a 513-tap design's 16,384-point transform.
    void heldReferenceLiesOnTheBinsOfALongDesign() {
        // Neither window is shown or given data by Prepare; the test reads only what the display
        // holds once a design is offered.
        CLumenDataWindow first(choices_);
        first.OfferCoefficientExport(SmallDesign({1.0, 2.0, 1.0}, "3 taps"));
        MenuEntry(first, QStringLiteral("Hold as Reference"))->trigger();
        CLumenDataWindow second(choices_);
        // The value of the taps does not matter here, only their number, which sets the length of
        // the transform and so the bins.
        second.OfferCoefficientExport(SmallDesign(std::vector<double>(513, 0.001), "513 taps"));
        // With bins 1/16,384 apart, bin 4096 stands at 4096 / 16,384 = 0.25 of the sampling rate,
        // where the held taps 1, 2, 1 have the simple response worked out below.
        const PlotReference& reference = second.Display().Reference();
        QCOMPARE(reference.re.size(), std::size_t{8192});
        // Bin 4096 lies at f = 0.25: 1 + 2 e^(-i pi / 2) + e^(-i pi) = -2i.
        QVERIFY(std::abs(reference.re[4096]) < 1e-12);
        QVERIFY(std::abs(reference.im[4096] + 2.0) < 1e-12);
    }

    // "Float design" exists only once a float design is offered, starts checked,
    // and its check decides what the window and its saved picture show; the
    // choice carries over to the next window.
    void floatDesignEntryTogglesTheFloatTraceEverywhere() {
        // Compares the whole text and gives nullptr when the entry does not exist, which is the
        // expected answer before a float design is offered.
        const auto entry = [](const CLumenDataWindow& window) -> QAction* {
            for (QAction* action : window.actions()) {
                if (action->text() == QStringLiteral("Float design")) {
                    return action;
                }
            }
            return nullptr;
        };
        const QColor floatInk = QColor::fromRgb(PlotInkRgb(PlotInk::kFloat));
        // True once a single pixel has exactly the float ink; as lines are not antialiased, one
        // that is visible leaves such pixels.
        const auto shows = [&](CLumenDataWindow& window) {
            const QImage image = window.grab().toImage();
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (image.pixelColor(x, y) == floatInk) {
                        return true;
                    }
                }
            }
            return false;
        };
        const auto savedSvg = [&](CLumenDataWindow& window) {
            const QString path = folder_.filePath(QStringLiteral("float.svg"));
            FileDialogScript files;
            files.Choose(path);
            window.SavePictureAs();
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };

        CLumenDataWindow plain(choices_);
        Prepare(plain);
        QVERIFY(entry(plain) == nullptr);
        // The picture of a window that never had a float design, kept to compare with one whose
        // float trace has been switched off.
        const QByteArray plainSvg = savedSvg(plain);

        CLumenDataWindow window(choices_);
        Prepare(window);
        std::vector<double> magnitude(1024);
        for (std::size_t i = 0; i < magnitude.size(); ++i) {
            magnitude[i] = 0.5 * std::hypot(re_[i], im_[i]);  // 6 dB under the trace
        }
        window.OfferFloatDesign(magnitude);
        QAction* floatDesign = entry(window);
        QVERIFY(floatDesign != nullptr);
        QVERIFY(floatDesign->isCheckable());
        QVERIFY(floatDesign->isChecked());
        // The display holds the offered values unchanged, one for each of the 1024 bins.
        QCOMPARE(window.Display().FloatMagnitude(), magnitude);
        QVERIFY(shows(window));
        const QByteArray withFloat = savedSvg(window);
        QVERIFY(withFloat.contains("<line class=\"float\""));

        // Triggering a checkable action flips its check, so the trace that started visible is now
        // hidden.
        floatDesign->trigger();
        QVERIFY(!floatDesign->isChecked());
        QVERIFY(!choices_.floatDesignShown);
        // Hiding is done by leaving the display without float values, not by painting over the
        // trace.
        QVERIFY(window.Display().FloatMagnitude().empty());
        QVERIFY(!shows(window));
        // The files must agree byte for byte, so switching the trace off leaves no trace of it in
        // lines, labels or scales.
        QCOMPARE(savedSvg(window), plainSvg);

        CLumenDataWindow next(choices_);
        Prepare(next);
        next.OfferFloatDesign(magnitude);
        // The entry exists, since a float design was offered, but takes its check from the choice
        // made in the previous window instead of starting checked.
        QVERIFY(!entry(next)->isChecked());
        QVERIFY(!shows(next));
    }
};

TAPFORGE_WIDGET_TEST_MAIN(LumenDataWindowTest)
#include "lumen_data_window_test.moc"
