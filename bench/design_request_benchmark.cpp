// Time from pressing Design or Shortest in the Remez dialog to the display
// dialog's first painted plot, offscreen, split into the engine's share and the
// rest. The engine's share of Design is the same designer run alone on the same
// specification (its log to memory); that of Shortest is the same search run
// alone on the same request. The rest is the log file, the progress window, the
// worker thread, for Shortest the final design, the FFT, the display dialog and
// its plot. The shares run on the main thread of the same process, after the
// QApplication is made: the request's worker thread starts with the main
// thread's vector register state, whose dirty upper halves slow the engine's
// calls into the maths library (see README.md), so both run alike.
// Prints the medians of repeated presses in one process:
//   design_request_benchmark [REPEATS]   (QT_QPA_PLATFORM=offscreen by default)
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/design_host.h"
#include "app/designer_app.h"
#include "benchmark_specs.h"
#include "dialogs/remez_dialog_template.h"
#include "dialogs/remez_dlg.h"
#include "display/lumen_data_window.h"
#include "display/lumen_dlg.h"
#include "length/equiripple_minimum_length.h"
#include "spec/design_values.h"
#include "spec/fir_file.h"
#include "ui/design_worker.h"
#include "ui/font_aliases.h"
#include "worker_timing.h"

namespace {

// Stops the clock when the plot window has painted for the first time.
class FirstPaintClock : public CAppDesignHost {
public:
    FirstPaintClock(DesignSession& session, QElapsedTimer& clock)
        : CAppDesignHost(session, kRemezFilterFileSetting), clock_(clock) {}
    qint64 nanoseconds = 0;

    void ShowResult(CTemplateDlg&, const DesignResult& result) override {
        CLumenDlg display(Session());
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

// The designer alone, through the engine's value interface: specified,
// validated, designed with its report written to memory.
double DesignMilliseconds(const RemezSpec& spec) {
    DesignRequest request;
    request.spec = spec;
    request.bitWidth = spec.bitWidth;
    return Milliseconds([&] {
        std::ostringstream out;
        request.log = &out;
        static_cast<void>(DesignValues(request));
    });
}

// The search alone, on the request the dialog makes of the same specification.
double SearchMilliseconds(const EquirippleLengthRequest& request) {
    return Milliseconds([&] { FindEquirippleMinimumLength(request); });
}

EquirippleLengthRequest RequestOf(const RemezSpec& spec) {
    std::string error;
    return EquirippleLengthRequestOf(spec, error).value();
}

struct PressResult {
    double milliseconds;
    int filterLength;  // as the press left the dialog (Shortest: the length found)
};

// `buttonId` pressed in a new Remez dialog that shows `spec`, to the first
// painted plot. The remembered specification is set afresh first, since
// Shortest replaces its length and weights.
PressResult Press(DesignSession& session, const RemezSpec& spec, int buttonId) {
    session.RememberedSpec<RemezSpec>() = spec;
    QElapsedTimer clock;
    FirstPaintClock host(session, clock);
    CRemezDlg dialog(host);
    dialog.ShowModeless();
    QApplication::processEvents();
    clock.start();
    dialog.Button(buttonId)->click();
    dialog.Finish(kIdCancel);
    return {static_cast<double>(host.nanoseconds) / 1e6,
            session.RememberedSpec<RemezSpec>().filterLength};
}

struct Case {
    const char* name;
    RemezSpec spec;
    int buttonId;
    const char* shareName;  // what the engine's share is
    std::function<double()> engineMilliseconds;
    int repeats;
};

void Report(const Case& c, DesignSession& session) {
    std::vector<double> press, engine;
    int taps = 0;
    for (int i = 0; i < c.repeats; ++i) {
        const PressResult pressed = Press(session, c.spec, c.buttonId);
        press.push_back(pressed.milliseconds);
        taps = pressed.filterLength;
        engine.push_back(c.engineMilliseconds());
    }
    const double total = Median(press);
    const double share = Median(engine);
    std::printf("%-34s taps %3d  repeats %3d  total %8.2f ms  %-6s %8.2f ms  rest %7.2f ms\n",
                c.name, taps, c.repeats, total, c.shareName, share, total - share);
}

// The worked example: the lowpass with its stopband from 0.25, 0.1 dB ripple in
// the passband and 60 dB in the stopband.
RemezSpec TargetedLowpass() {
    RemezSpec spec = Lowpass();
    spec.bands[1].lowerEdge = 0.25;
    spec.targets[0] = "0.1dB";
    spec.targets[1] = "60dB";
    return spec;
}

// The ten bands at the program's starting length, passbands 0.5 dB, stopbands 40 dB.
RemezSpec TargetedTenBands() {
    RemezSpec spec = TenBands(35, 16);
    for (int b = 0; b < RemezSpec::kBandSlots; ++b) {
        spec.targets[b] = b % 2 == 0 ? "0.5dB" : "40dB";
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

    const RemezSpec lowpass = Lowpass();
    const RemezSpec tenBands = TenBands(512, 64);
    const RemezSpec targetedLowpass = TargetedLowpass();
    const RemezSpec targetedTenBands = TargetedTenBands();
    const Case cases[] = {
        {"R1 Design, examples/lowpass.fir", lowpass, kIdOk, "engine",
         [&] { return DesignMilliseconds(lowpass); }, repeats},
        {"R2 Design, 10 bands, grid 64", tenBands, kIdOk, "engine",
         [&] { return DesignMilliseconds(tenBands); }, std::max(1, repeats / 4)},
        {"S1 Shortest, lowpass example", targetedLowpass, kRemezShortestButtonId, "search",
         [request = RequestOf(targetedLowpass)] { return SearchMilliseconds(request); }, repeats},
        {"S2 Shortest, 10 bands, grid 16", targetedTenBands, kRemezShortestButtonId, "search",
         [request = RequestOf(targetedTenBands)] { return SearchMilliseconds(request); }, repeats},
    };
    for (const Case& c : cases) {
        Report(c, designerApp.Session());
    }
    return 0;
}
