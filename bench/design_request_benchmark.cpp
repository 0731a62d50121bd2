// Time from pressing Design in the Remez dialog to the display dialog's first
// painted plot, offscreen, split into the engine's design time (the same
// designer run alone on the same specification, its log to memory) and the
// rest (log file, progress window, worker thread, FFT, display dialog, plot).
// Prints the medians of repeated requests in one process:
//   design_request_benchmark [REPEATS]   (QT_QPA_PLATFORM=offscreen by default)
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "app/design_host.h"
#include "app/designer_app.h"
#include "spec/fir_file.h"
#include "dialogs/remez_dlg.h"
#include "spec/remez_spec_to_designer.h"
#include "display/lumen_data_window.h"
#include "display/lumen_dlg.h"
#include "remez/remez_designer.h"
#include "ui/font_aliases.h"

namespace {

// Stops the clock when the plot window has painted for the first time.
class FirstPaintClock : public CAppDesignHost {
public:
    explicit FirstPaintClock(QElapsedTimer& clock)
        : CAppDesignHost(kRemezFilterFileSetting), clock_(clock) {}
    qint64 nanoseconds = 0;

    void ShowResult(CTemplateDlg&, const DesignResult& result) override {
        CLumenDlg display;
        PrepareDisplay(display, result);
        display.ShowModeless();
        PaintWatcher watcher;
        display.PlotWindow()->installEventFilter(&watcher);
        while (!watcher.painted) {
            QApplication::processEvents();
        }
        nanoseconds = clock_.nsecsElapsed();
        display.Finish(kIdCancel);
    }

private:
    struct PaintWatcher : QObject {
        bool painted = false;
        bool eventFilter(QObject*, QEvent* event) override {
            painted |= event->type() == QEvent::Paint;
            return false;
        }
    };
    QElapsedTimer& clock_;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Milliseconds of the designer alone: specified, validated, designed to memory.
double EngineMilliseconds(const RemezSpec& spec) {
    QElapsedTimer clock;
    clock.start();
    CRemezDesigner designer;
    PassSpecToDesigner(spec, designer);
    designer.Validate(1);
    std::ostringstream out;
    DesignLog log(out);
    designer.Design(log, spec.bitWidth);
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// Milliseconds from Design pressed to the first painted plot.
double RequestMilliseconds(const RemezSpec& spec) {
    CRemezDlg::RememberedSpec() = spec;
    QElapsedTimer clock;
    FirstPaintClock host(clock);
    CRemezDlg dialog(host);
    dialog.ShowModeless();
    QApplication::processEvents();
    clock.start();
    dialog.Button(kIdOk)->click();
    dialog.Finish(kIdCancel);
    return static_cast<double>(host.nanoseconds) / 1e6;
}

void Report(const char* name, const RemezSpec& spec, int repeats) {
    std::vector<double> request, engine;
    for (int i = 0; i < repeats; ++i) {
        request.push_back(RequestMilliseconds(spec));
        engine.push_back(EngineMilliseconds(spec));
    }
    const double total = Median(request);
    const double design = Median(engine);
    std::printf("%-28s repeats %3d  total %9.2f ms  engine %9.2f ms  rest %7.2f ms\n", name,
                repeats, total, design, total - design);
}

RemezSpec TenBands512Density64() {
    RemezSpec spec;
    spec.filterLength = 512;
    spec.gridDensity = 64;
    spec.bandCount = 10;
    for (int b = 0; b < RemezSpec::kBandSlots; ++b) {
        spec.bands[b] = {b * 0.051, b * 0.051 + 0.041, b % 2 == 0 ? 1.0 : 0.0, 1.0};
    }
    return spec;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    UseFontAliases();
    QApplication application(argc, argv);
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    QTemporaryDir folder;
    CDesignerApp designerApp;
    designerApp.SetLogFilePath(folder.filePath(QStringLiteral("FIRDesignLog.txt")));

    RemezSpec lowpass;
    std::ifstream file(TAPFORGE_SOURCE_DIR "/examples/lowpass.fir", std::ios::binary);
    ReadFirFile(file, lowpass);
    Report("examples/lowpass.fir", lowpass, repeats);
    Report("512 taps, 10 bands, grid 64", TenBands512Density64(), std::max(1, repeats / 4));
    return 0;
}
