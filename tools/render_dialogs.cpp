// Renders every dialog of the program to a PNG file, for review without a
// display: render_dialogs OUTPUT_FOLDER (run with QT_QPA_PLATFORM=offscreen).
// Files are named after the template: "102-launcher.png" and so on.
#include "app/about_dlg.h"
#include "app/design_host.h"
#include "app/designer_app.h"
#include "app/main_dlg.h"
#include "app/settings_dlg.h"
#include "dialogs/calc_progress_dlg.h"
#include "dialogs/live_design.h"
#include "dialogs/remez_dialog_template.h"
#include "dialogs/remez_dlg.h"
#include "dialogs/window_dialog_template.h"
#include "dialogs/window_dlg.h"
#include "display/export_options_dlg.h"
#include "display/log_view_dlg.h"
#include "display/lumen_data_window.h"
#include "display/lumen_dialog_template.h"
#include "display/lumen_dlg.h"
#include "display/signal_progress_dlg.h"
#include "lowpass_response.h"
#include "spec/fir_file.h"
#include "spec/wfir_file.h"
#include "ui/file_dialog.h"
#include "ui/font_aliases.h"
#include "ui/help_viewer.h"
#include "ui/help_window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <sstream>
#include <string>

namespace {

// Shows the dialog, lets it paint, and saves what it shows.
bool Save(QWidget& window, const QString& path) {
    QApplication::processEvents();
    const bool saved = window.grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
    return saved;
}

QString PathOf(const CTemplateDlg& dialog, const QDir& folder, const QString& name) {
    return folder.filePath(QStringLiteral("%1-%2.png").arg(dialog.TemplateNumber()).arg(name));
}

bool Render(CTemplateDlg& dialog, const QDir& folder, const QString& name) {
    dialog.ShowModeless();
    const bool saved = Save(dialog, PathOf(dialog, folder, name));
    dialog.Finish(kIdCancel);
    return saved;
}

// A four-band specification (stop, pass, stop, pass) as a .fir file holds it.
const char* const kFourBandFile =
    "T#1\nL#73\nG#16\nB#4\n"
    "Band  1#  0  0.08  0  10\n"
    "Band  2#  0.12  0.2  1  1\n"
    "Band  3#  0.25  0.32  0  10\n"
    "Band  4#  0.37  0.5  1  1\n";

// Renders the display dialog and its plot window as a design leaves them,
// instead of running them modally.
class RenderingHost : public CAppDesignHost {
public:
    RenderingHost(DesignSession& session, const SettingLocation& filterFile, const QDir& folder,
                  bool& ok)
        : CAppDesignHost(session, filterFile), folder_(folder), ok_(ok) {}

    // The name of the next plot picture, without the display dialog and menu
    // that the first design is rendered with; with `linear` its magnitude on a
    // linear axis instead of the design's decibels.
    void NamePlotOnly(const QString& name, bool linear = false) {
        plotOnly_ = name;
        linear_ = linear;
    }

    void ShowResult(CTemplateDlg&, const DesignResult& result) override {
        CLumenDlg display(Session());
        PrepareDisplay(display, result);
        if (linear_) {
            display.SetDisplay1(static_cast<int>(result.look.display1), 0);
        }
        display.ShowModeless();
        QApplication::processEvents();
        if (!plotOnly_.isEmpty()) {
            display.PlotWindow()->resize(800, 600);
            ok_ &= Save(*display.PlotWindow(),
                        folder_.filePath(QStringLiteral("131-plot-%1.png").arg(plotOnly_)));
            display.Finish(kIdCancel);
            return;
        }
        ok_ &= Save(*display.PlotWindow(),
                    folder_.filePath(QStringLiteral("131-display-plot-after-design.png")));
        // The plot window's right-button menu, with the design's export.
        QMenu menu;
        menu.addActions(display.PlotWindow()->actions());
        menu.popup(display.PlotWindow()->mapToGlobal(QPoint(200, 200)));
        ok_ &= Save(menu, folder_.filePath(QStringLiteral("131-plot-menu-after-design.png")));
        ok_ &= Render(display, folder_, QStringLiteral("display-after-design"));
    }

private:
    QDir folder_;
    bool& ok_;
    QString plotOnly_;
    bool linear_ = false;
};

// A mouse event of `type` at `at` on `plot`, with the left button when `button`.
void SendMouse(CLumenDataWindow& plot, QEvent::Type type, QPoint at, bool button) {
    const Qt::MouseButton which = button ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, QPointF(at), plot.mapToGlobal(QPointF(at)), which,
                      type == QEvent::MouseButtonPress ? which : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&plot, &event);
}

// The plot of a design at 48 kHz (Samp.-Freq. half of it) zoomed with the
// mouse onto the transition band, with the read-out of the point under the
// mouse, and the display dialog showing the zoom's values.
bool RenderZoomedPlot(const QDir& folder, CLumenDlg& display, CLumenDataWindow& plot) {
    plot.SetSampleRate(48000.0);
    display.Edit(kLumenSamplingFrequencyId)->setText(QStringLiteral("24000"));
    SendMouse(plot, QEvent::MouseButtonPress, {150, 25}, true);
    SendMouse(plot, QEvent::MouseMove, {330, 220}, false);
    SendMouse(plot, QEvent::MouseButtonRelease, {330, 220}, true);
    SendMouse(plot, QEvent::MouseMove, {420, 120}, false);
    bool ok = Save(plot, folder.filePath(QStringLiteral("plot-zoomed-readout.png")));
    ok &= Save(display, folder.filePath(QStringLiteral("131-display-after-zoom.png")));
    plot.actions().last()->trigger();  // "Zoom Out"
    display.Edit(kLumenSamplingFrequencyId)->setText(QStringLiteral("0.5"));
    plot.SetSampleRate(0.0);
    return ok;
}

// The display dialog after a design of a lowpass, its plot window (at the
// size of the command line's pictures) and the log viewer on that design's log.
bool RenderDisplay(const QDir& folder, DesignSession& session) {
    const QString logPath = folder.filePath(QStringLiteral("lowpass-log.txt"));
    const LowpassResponse response =
        DesignLowpassResponse(QFile::encodeName(logPath).toStdString());
    CLumenDlg display(session);
    display.SetData(response.re.data(), response.im.data(), static_cast<int>(response.re.size()));
    session.logFilePath = logPath;
    display.SetDisplay1(0, 1);
    display.SetDisplay2(3, 0);
    display.SetGlobalMode(0);
    display.ShowModeless();
    bool ok = Save(display, PathOf(display, folder, QStringLiteral("display")));
    CLumenDataWindow* plot = display.PlotWindow();
    plot->resize(800, 600);
    ok &= Save(*plot, folder.filePath(QStringLiteral("plot-lowpass.png")));
    ok &= RenderZoomedPlot(folder, display, *plot);
    display.Button(kLumenMoreId)->click();
    if (CLogViewDlg* viewer = display.LatestLogViewer()) {
        ok &= Save(*viewer, PathOf(*viewer, folder, QStringLiteral("log-viewer")));
        viewer->Finish(kIdCancel);
    } else {
        ok = false;
    }
    display.Button(kIdCancel)->click();
    return ok;
}

// A host that hands the plot window of each design, as the display leaves it
// and at the size of the command line's pictures, to `look`.
class PlotLookingHost : public CAppDesignHost {
public:
    PlotLookingHost(DesignSession& session, std::function<void(CLumenDataWindow&)> look)
        : CAppDesignHost(session, kRemezFilterFileSetting), look_(std::move(look)) {}

    void ShowResult(CTemplateDlg&, const DesignResult& result) override {
        CLumenDlg display(Session());
        PrepareDisplay(display, result);
        display.ShowModeless();
        QApplication::processEvents();
        display.PlotWindow()->resize(800, 600);
        look_(*display.PlotWindow());
        display.Finish(kIdCancel);
    }

private:
    std::function<void(CLumenDataWindow&)> look_;
};

QAction* PlotMenuEntry(const CLumenDataWindow& plot, const QString& text) {
    for (QAction* action : plot.actions()) {
        if (action->text().startsWith(text)) {
            return action;
        }
    }
    return nullptr;
}

// The plot views of a 35-tap lowpass, each picked in the plot window's View
// submenu (rendered open too), its taps also as 12-bit integers; then that
// design held as the reference under the same lowpass at 51 taps, in four views.
bool RenderPlotViews(const QDir& folder, CDesignerApp& designerApp) {
    DesignSession& session = designerApp.Session();
    const RemezSpec remembered = session.RememberedSpec<RemezSpec>();
    const QTemporaryDir logFolder;
    designerApp.SetLogFilePath(logFolder.filePath(QStringLiteral("FIRDesignLog.txt")));
    bool ok = true;
    const auto design = [&](int length, int bitWidth,
                            const std::function<void(CLumenDataWindow&)>& look) {
        std::istringstream file("T#1\nL#" + std::to_string(length) +
                                "\nG#16\nB#2\nBand  1#  0  0.2  1  1\nBand  2#  0.3  0.5  0  1\n");
        ReadFirFile(file, session.RememberedSpec<RemezSpec>());
        session.RememberedSpec<RemezSpec>().bitWidth = bitWidth;
        PlotLookingHost host(session, look);
        CRemezDlg remez(host);
        remez.ShowModeless();
        remez.Button(kIdOk)->click();
        remez.Finish(kIdCancel);
    };
    const auto show = [&](CLumenDataWindow& plot, PlotView view, const QString& name) {
        QAction* entry = PlotMenuEntry(plot, QStringLiteral("View"));
        if (entry == nullptr) {
            std::printf("FAILED: no View menu on the plot\n");
            ok = false;
            return;
        }
        for (QAction* item : entry->menu()->actions()) {
            if (item->data().toInt() == static_cast<int>(view)) {
                item->trigger();
            }
        }
        ok &= Save(plot, folder.filePath(QStringLiteral("131-plot-%1.png").arg(name)));
    };
    design(35, 12, [&](CLumenDataWindow& plot) {
        show(plot, PlotView::kImpulse, QStringLiteral("view-impulse-12-bits"));
    });
    design(35, 0, [&](CLumenDataWindow& plot) {
        for (const PlotView view :
             {PlotView::kImpulse, PlotView::kStep, PlotView::kZeros, PlotView::kGroupDelay}) {
            show(plot, view, QStringLiteral("view-%1").arg(PlotViewName(view).data()));
        }
        if (QAction* entry = PlotMenuEntry(plot, QStringLiteral("View"))) {
            entry->menu()->popup(plot.mapToGlobal(QPoint(200, 200)));
            ok &= Save(*entry->menu(), folder.filePath(QStringLiteral("131-plot-view-menu.png")));
            entry->menu()->hide();
        }
        if (QAction* hold = PlotMenuEntry(plot, QStringLiteral("Hold as Reference"))) {
            hold->trigger();
        }
    });
    design(51, 0, [&](CLumenDataWindow& plot) {
        for (const PlotView view :
             {PlotView::kResponse, PlotView::kImpulse, PlotView::kZeros, PlotView::kGroupDelay}) {
            show(plot, view, QStringLiteral("reference-%1").arg(PlotViewName(view).data()));
        }
        QMenu menu;
        menu.addActions(plot.actions());
        menu.popup(plot.mapToGlobal(QPoint(200, 200)));
        ok &= Save(menu, folder.filePath(QStringLiteral("131-plot-menu-holding.png")));
    });
    session.plotChoices = PlotChoices{};
    session.RememberedSpec<RemezSpec>() = remembered;
    return ok;
}

// A signal through a 51-tap lowpass with floating-point taps: two tones, one in
// the pass band and one in the stop band, over a little noise; the plot with
// the spectra before and after the filter.
bool RenderFilteredSignal(const QDir& folder, CDesignerApp& designerApp) {
    DesignSession& session = designerApp.Session();
    const RemezSpec remembered = session.RememberedSpec<RemezSpec>();
    const QTemporaryDir work;
    designerApp.SetLogFilePath(work.filePath(QStringLiteral("FIRDesignLog.txt")));
    const QString input = work.filePath(QStringLiteral("tones.csv"));
    {
        QFile file(input);
        if (!file.open(QIODevice::WriteOnly)) {
            return false;
        }
        unsigned noise = 1;
        for (int n = 0; n < 48000; ++n) {
            noise = noise * 1103515245u + 12345u;
            const double x = 0.5 * std::sin(2.0 * std::numbers::pi * 0.05 * n) +
                             0.3 * std::sin(2.0 * std::numbers::pi * 0.4 * n) +
                             1e-3 * (static_cast<int>((noise >> 16) & 0x7fff) / 16384.0 - 1.0);
            file.write(QByteArray::number(x, 'g', 17) + '\n');
        }
    }
    std::istringstream spec(
        "T#1\nL#51\nG#16\nB#2\nBand  1#  0  0.2  1  1\nBand  2#  0.3  0.5  0  1\n");
    session.RememberedSpec<RemezSpec>() = RemezSpec{};
    ReadFirFile(spec, session.RememberedSpec<RemezSpec>());
    bool ok = true;
    PlotLookingHost host(session, [&](CLumenDataWindow& plot) {
        FileDialogScript files;
        files.Choose(input);
        files.Choose(work.filePath(QStringLiteral("tones-filtered.csv")), 3);
        plot.FilterSignal();
        ok &= Save(plot, folder.filePath(QStringLiteral("131-plot-signal-spectra.png")));
    });
    CRemezDlg remez(host);
    remez.ShowModeless();
    remez.Button(kIdOk)->click();
    remez.Finish(kIdCancel);
    session.RememberedSpec<RemezSpec>() = remembered;
    {
        // The run's window, halfway through.
        std::stop_source cancel;
        CSignalProgressDlg progress(cancel, nullptr);
        progress.ShowModeless();
        progress.ShowProgress(48, 96);
        ok &= Render(progress, folder, QStringLiteral("filtering-signal"));
    }
    return ok;
}

// Designs to requirements: the four-band design against targets it misses, then
// Shortest's answer, in the Remez dialog and on the plot; the Window dialog after
// Shortest found its Kaiser lowpass; both dialogs after Fewest bits on those.
bool RenderRequirements(const QDir& folder, CDesignerApp& designerApp) {
    DesignSession& session = designerApp.Session();
    const QTemporaryDir logFolder;
    designerApp.SetLogFilePath(logFolder.filePath(QStringLiteral("FIRDesignLog.txt")));
    bool ok = true;
    {
        std::istringstream file(
            std::string(kFourBandFile) +
            "#Target 1 70dB\n#Target 2 0.5dB\n#Target 3 60dB\n#Target 4 0.5dB\n");
        ReadFirFile(file, session.RememberedSpec<RemezSpec>());
        RenderingHost host(session, kRemezFilterFileSetting, folder, ok);
        CRemezDlg remez(host);
        remez.ShowModeless();
        host.NamePlotOnly(QStringLiteral("mask-missed"));
        remez.Button(kIdOk)->click();
        ok &= Save(remez, PathOf(remez, folder, QStringLiteral("remez-targets-missed")));
        host.NamePlotOnly(QStringLiteral("mask-met"));
        remez.Button(kRemezShortestButtonId)->click();
        ok &= Save(remez, PathOf(remez, folder, QStringLiteral("remez-after-shortest")));
        host.NamePlotOnly(QStringLiteral("mask-fewest-bits"));
        remez.Button(kRemezFewestBitsButtonId)->click();
        ok &= Save(remez, PathOf(remez, folder, QStringLiteral("remez-after-fewest-bits")));
        remez.Finish(kIdCancel);
    }
    {
        std::istringstream file(
            "T#1\nL#35\nW#6\nC#0.25\nK#30\n#Target transition 0.05\n#Target stop 60dB\n");
        ReadWfirFile(file, session.RememberedSpec<WindowSpec>());
        RenderingHost host(session, kWindowFilterFileSetting, folder, ok);
        CWindowDlg window(host);
        window.ShowModeless();
        host.NamePlotOnly(QStringLiteral("mask-window-met"));
        window.Button(kWindowShortestButtonId)->click();
        ok &= Save(window, PathOf(window, folder, QStringLiteral("window-after-shortest")));
        host.NamePlotOnly(QStringLiteral("mask-window-fewest-bits"));
        window.Button(kWindowFewestBitsButtonId)->click();
        ok &= Save(window, PathOf(window, folder, QStringLiteral("window-after-fewest-bits")));
        window.Finish(kIdCancel);
    }
    return ok;
}

// The four-band design with 10-bit integer taps: the plot with the float design
// beside them (the gap is what the truncation cost), and the dialog whose
// Achieved cells carry the float design's figures as tooltips.
bool RenderFloatDesign(const QDir& folder, CDesignerApp& designerApp) {
    DesignSession& session = designerApp.Session();
    const QTemporaryDir logFolder;
    designerApp.SetLogFilePath(logFolder.filePath(QStringLiteral("FIRDesignLog.txt")));
    std::istringstream file(std::string(kFourBandFile) +
                            "#Target 1 60dB\n#Target 2 0.5dB\n#Target 3 50dB\n#Target 4 0.5dB\n");
    ReadFirFile(file, session.RememberedSpec<RemezSpec>());
    session.RememberedSpec<RemezSpec>().bitWidth = 10;
    bool ok = true;
    RenderingHost host(session, kRemezFilterFileSetting, folder, ok);
    CRemezDlg remez(host);
    remez.ShowModeless();
    host.NamePlotOnly(QStringLiteral("float-design"));
    remez.Button(kIdOk)->click();
    ok &= Save(remez, PathOf(remez, folder, QStringLiteral("remez-float-design")));
    remez.Finish(kIdCancel);
    return ok;
}

// A CIC compensator: a lowpass whose pass band undoes the droop of a CIC
// decimator (rate change 8, differential delay 1, 4 stages), against targets,
// designed by the equiripple method and then by least squares; the dialog
// after each design and the plot with the mask that follows the droop.
bool RenderShapedBands(const QDir& folder, CDesignerApp& designerApp) {
    DesignSession& session = designerApp.Session();
    const QTemporaryDir logFolder;
    designerApp.SetLogFilePath(logFolder.filePath(QStringLiteral("FIRDesignLog.txt")));
    std::istringstream file(
        "T#1\nL#61\nG#16\nB#2\nBand  1#  0  0.2  1  1\n"
        "Band  2#  0.3  0.5  0  10\n#Target 1 0.1dB\n#Target 2 60dB\n");
    RemezSpec& remembered = session.RememberedSpec<RemezSpec>();
    const RemezSpec before = remembered;
    remembered = RemezSpec{};
    ReadFirFile(file, remembered);
    remembered.shapes[0] = "cic 8 1 4";
    bool ok = true;
    RenderingHost host(session, kRemezFilterFileSetting, folder, ok);
    CRemezDlg remez(host);
    remez.ShowModeless();
    host.NamePlotOnly(QStringLiteral("mask-cic-compensator"));
    remez.Button(kIdOk)->click();
    ok &= Save(remez, PathOf(remez, folder, QStringLiteral("remez-cic-compensator")));
    // On a linear axis the pass band's rise to 1.30 at 0.2, and the mask's, show.
    host.NamePlotOnly(QStringLiteral("mask-cic-compensator-linear"), true);
    remez.Button(kIdOk)->click();
    remez.List(kRemezMethodListId)->setCurrentIndex(static_cast<int>(DesignMethod::kLeastSquares));
    host.NamePlotOnly(QStringLiteral("mask-cic-least-squares-linear"), true);
    remez.Button(kIdOk)->click();
    ok &= Save(remez, PathOf(remez, folder, QStringLiteral("remez-cic-least-squares")));
    remez.Finish(kIdCancel);
    remembered = before;
    return ok;
}

// A host whose dialogs open with Live checked, leaving the stored choice alone.
class LiveHost : public CAppDesignHost {
public:
    using CAppDesignHost::CAppDesignHost;
    bool LiveChosen() const override { return true; }
    void StoreLiveChosen(bool) override {}
};

// The live plot of `dialog` once it shows a design; nullptr after 10 s without.
CLumenDataWindow* LivePlotOf(const QWidget& dialog) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 10000) {
        CLumenDataWindow* plot = dialog.findChild<CLumenDataWindow*>();
        if (plot != nullptr && plot->isVisible()) {
            QApplication::processEvents();
            return plot;
        }
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }
    return nullptr;
}

// Both design dialogs with Live checked, and the Remez dialog with its live
// plot beside it as they stand on a 1280 x 1024 screen (the offscreen screen
// is smaller): the dialog at the top left, the plot where PlaceBeside puts it.
bool RenderLive(const QDir& folder, DesignSession& session) {
    bool ok = true;
    {
        std::istringstream file(kFourBandFile);
        ReadFirFile(file, session.RememberedSpec<RemezSpec>());
        LiveHost host(session, kRemezFilterFileSetting);
        CRemezDlg remez(host);
        remez.ShowModeless();
        CLumenDataWindow* plot = LivePlotOf(remez);
        if (plot == nullptr) {
            std::printf("FAILED: no live plot beside the Remez dialog\n");
            return false;
        }
        ok &= Save(remez, PathOf(remez, folder, QStringLiteral("remez-live")));
        const QRect dialogPlace(QPoint(0, 0), remez.frameGeometry().size());
        const QRect plotPlace = PlaceBeside(dialogPlace, plot->sizeHint(), QRect(0, 0, 1280, 1024));
        plot->resize(plotPlace.size());
        QApplication::processEvents();
        QImage screen(dialogPlace.united(plotPlace).size(), QImage::Format_RGB32);
        screen.fill(QColor(58, 110, 165));
        QPainter painter(&screen);
        painter.drawPixmap(dialogPlace.topLeft(), remez.grab());
        painter.drawPixmap(plotPlace.topLeft(), plot->grab());
        painter.end();
        const QString path = folder.filePath(QStringLiteral("129-remez-live-plot-beside.png"));
        const bool saved = screen.save(path);
        std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
        ok &= saved;
        remez.Finish(kIdCancel);
    }
    {
        LiveHost host(session, kWindowFilterFileSetting);
        CWindowDlg window(host);
        window.ShowModeless();
        ok &= LivePlotOf(window) != nullptr;
        ok &= Save(window, PathOf(window, folder, QStringLiteral("window-live")));
        window.Finish(kIdCancel);
    }
    return ok;
}

}  // namespace

int main(int argc, char* argv[]) {
    UseFontAliases();
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_dialogs OUTPUT_FOLDER\n");
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "render_dialogs: cannot create %s\n", argv[1]);
        return 1;
    }
    CDesignerApp designerApp;
    designerApp.SetLogFilePath(QStringLiteral("FIRDesignLog.txt"));
    DesignSession& session = designerApp.Session();

    bool ok = true;
    {
        CMainDlg launcher(designerApp);
        ok &= Render(launcher, folder, QStringLiteral("launcher"));
    }
    {
        CAboutDlg about;
        ok &= Render(about, folder, QStringLiteral("about"));
    }
    {
        CSettingsDlg settings(session);
        ok &= Render(settings, folder, QStringLiteral("settings"));
    }
    {
        // The export's options for a coefficient file and, with a decimator
        // chosen, for a Verilog file.
        CExportOptionsDlg bank(CoefficientFormat::kCsv, 35, ExportChoices{});
        ok &= Render(bank, folder, QStringLiteral("export-options-csv"));
        ExportChoices decimator;
        decimator.rate = ExportChoices::Rate::kDecimator;
        CExportOptionsDlg hdl(CoefficientFormat::kVerilog, 35, decimator);
        ok &= Render(hdl, folder, QStringLiteral("export-options-verilog-decimator"));
    }
    {
        CCalcProgressDlg progress;
        progress.ShowModeless();
        progress.StartAnimation();
        ok &= Render(progress, folder, QStringLiteral("calculating"));
    }
    {
        std::stop_source cancel;
        CCalcProgressDlg search(cancel);
        search.ShowModeless();
        search.StartAnimation();
        ok &= Render(search, folder, QStringLiteral("searching"));
    }
    {
        // The long designer's window at its 12th pass.
        std::stop_source cancel;
        CCalcProgressDlg longDesign(cancel, CCalcProgressDlg::Cancellable::kLongDesign);
        longDesign.ShowModeless();
        longDesign.StartAnimation();
        longDesign.ShowProgress({DesignStage::kExchange, 12, 100, 3.14e-3});
        ok &= Render(longDesign, folder, QStringLiteral("calculating-long"));
    }
    {
        // The help viewer at the launcher's section of the document beside the program.
        CHelpWindow help;
        QUrl location = QUrl::fromLocalFile(QCoreApplication::applicationDirPath() +
                                            QStringLiteral("/tapforge.html"));
        location.setFragment(HelpAnchor(kApplicationHelpContext));
        help.ShowLocation(location);
        QApplication::processEvents();
        const QString path = folder.filePath(QStringLiteral("help-viewer.png"));
        const bool saved = !help.document()->isEmpty() && help.grab().save(path);
        std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
        ok &= saved;
    }
    {
        RenderingHost host(session, kRemezFilterFileSetting, folder, ok);
        CRemezDlg remez(host);
        ok &= Render(remez, folder, QStringLiteral("remez-first-opening"));
        std::istringstream file(kFourBandFile);
        ReadFirFile(file, session.RememberedSpec<RemezSpec>());
        CRemezDlg fourBands(host);
        ok &= Render(fourBands, folder, QStringLiteral("remez-four-bands"));
        // The same bands at a sampling rate of 48 kHz: the edges in kHz.
        session.RememberedSpec<RemezSpec>().sampleRate = 48000.0;
        CRemezDlg fourBandsInKilohertz(host);
        ok &= Render(fourBandsInKilohertz, folder, QStringLiteral("remez-four-bands-khz"));
        session.RememberedSpec<RemezSpec>().sampleRate = 0.0;
        // 4096 typed into the length's box: Long checked, the slider at its end.
        CRemezDlg typedLong(host);
        typedLong.ShowModeless();
        typedLong.Edit(kRemezFilterLengthBoxId)->setText(QStringLiteral("4096"));
        ok &= Save(typedLong, PathOf(typedLong, folder, QStringLiteral("remez-long-4096")));
        typedLong.Finish(kIdCancel);
        // The kinds chosen in the list, each filling the two-band lowpass table:
        // a half-band from a pass edge of 0.21, a Nyquist filter of L 5 with
        // its roll-off typed.
        const RemezSpec fourBandSpec = session.RememberedSpec<RemezSpec>();
        session.RememberedSpec<RemezSpec>() = RemezSpec{};
        CRemezDlg kinds(host);
        kinds.ShowModeless();
        kinds.Edit(RemezBandFieldId(0, 1))->setText(QStringLiteral("0.21"));
        kinds.List(kRemezKindListId)->setCurrentIndex(static_cast<int>(FilterKindType::kHalfband));
        kinds.Edit(kRemezFilterLengthBoxId)->setText(QStringLiteral("23"));
        ok &= Save(kinds, PathOf(kinds, folder, QStringLiteral("remez-halfband")));
        kinds.List(kRemezKindListId)->setCurrentIndex(static_cast<int>(FilterKindType::kNyquist));
        kinds.Edit(kRemezNyquistBandBoxId)->setText(QStringLiteral("5"));
        kinds.Edit(kRemezRolloffBoxId)->setText(QStringLiteral("0.25"));
        kinds.Edit(kRemezFilterLengthBoxId)->setText(QStringLiteral("61"));
        ok &= Save(kinds, PathOf(kinds, folder, QStringLiteral("remez-nyquist")));
        kinds.Finish(kIdCancel);
        session.RememberedSpec<RemezSpec>() = fourBandSpec;
    }
    {
        RenderingHost host(session, kWindowFilterFileSetting, folder, ok);
        CWindowDlg window(host);
        ok &= Render(window, folder, QStringLiteral("window-first-opening"));
        std::istringstream file("T#3\nL#61\nW#6\nO#0.15\nH#0.3\nK#60\n");
        ReadWfirFile(file, session.RememberedSpec<WindowSpec>());
        CWindowDlg kaiser(host);
        ok &= Render(kaiser, folder, QStringLiteral("window-kaiser-bandpass"));
        // The same band at a sampling rate of 48 kHz: frequencies and captions in kHz.
        session.RememberedSpec<WindowSpec>().sampleRate = 48000.0;
        CWindowDlg kaiserInKilohertz(host);
        ok &= Render(kaiserInKilohertz, folder, QStringLiteral("window-kaiser-bandpass-khz"));
        session.RememberedSpec<WindowSpec>().sampleRate = 0.0;
    }
    {
        // The response of the four-band design, as the display shows it.
        const QTemporaryDir logFolder;
        designerApp.SetLogFilePath(logFolder.filePath(QStringLiteral("FIRDesignLog.txt")));
        RenderingHost host(session, kRemezFilterFileSetting, folder, ok);
        CRemezDlg remez(host);
        remez.ShowModeless();
        remez.Button(kIdOk)->click();
        remez.Finish(kIdCancel);
    }
    ok &= RenderRequirements(folder, designerApp);
    ok &= RenderFloatDesign(folder, designerApp);
    ok &= RenderShapedBands(folder, designerApp);
    ok &= RenderPlotViews(folder, designerApp);
    ok &= RenderFilteredSignal(folder, designerApp);
    ok &= RenderDisplay(folder, session);
    ok &= RenderLive(folder, session);
    return ok ? 0 : 1;
}
