// Opens the display dialog on the response of a known lowpass design, the way
// a design dialog does after a design, for a test that drives the real windows
// with synthetic input on an X server:
//   lumen_probe LOG_PATH
// Writes the design log to LOG_PATH (for "More..."). Once the dialog is on the
// screen it prints the screen position of the centre of each button and edit
// ("control ID X Y") and of the plot window ("plot X Y"), then "ready". When
// the dialog has ended it prints what a test needs to judge the run and exits.
#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <cstdio>

#include "display/log_view_dlg.h"
#include "display/lumen_data_window.h"
#include "display/lumen_dlg.h"
#include "display/tools/lowpass_response.h"
#include "res/log_view_dialog_template.h"
#include "ui/font_aliases.h"
#include "ui/window_keeper.h"

namespace {

void PrintCentre(const char* what, const QWidget& widget) {
    const QPoint centre = widget.mapToGlobal(widget.rect().center());
    std::printf("%s %d %d\n", what, centre.x(), centre.y());
}

}  // namespace

int main(int argc, char* argv[]) {
    UseFontAliases();
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: lumen_probe LOG_PATH\n");
        return 2;
    }
    const LowpassResponse response = DesignLowpassResponse(argv[1]);

    CLumenDlg display;
    display.SetData(response.re.data(), response.im.data(), static_cast<int>(response.re.size()));
    display.SetLogFilePath(QString::fromLocal8Bit(argv[1]));
    display.SetDisplay1(0, 1);
    display.SetDisplay2(3, 0);
    display.SetGlobalMode(0);

    QPointer<CLumenDataWindow> plot;
    QTimer::singleShot(500, &display, [&] {
        plot = display.PlotWindow();
        for (const int id : {1, 2, 1000, 1029, 1030}) {
            PrintCentre(qPrintable(QStringLiteral("control %1").arg(id)), *display.Control(id));
        }
        PrintCentre("plot", *plot);
        std::printf("ready\n");
        std::fflush(stdout);
    });
    display.DoModal();

    const LumenSettings& saved = CLumenDlg::SavedSettings();
    std::printf("plot window %s\n", plot.isNull() ? "destroyed" : "alive");
    std::printf("saved xMin %d xMax %d\n", saved.xMin, saved.xMax);
    std::printf("kept viewers %d\n", KeptWindowCount());
    if (CLogViewDlg* viewer = display.LatestLogViewer()) {
        const QPlainTextEdit* text = viewer->TextBox(kLogViewTextId);
        std::printf("viewer %s, %lld characters, cursor at %d\n",
                    viewer->isVisible() ? "visible" : "hidden",
                    static_cast<long long>(text->toPlainText().size()),
                    text->textCursor().position());
    }
    std::fflush(stdout);
    return 0;
}
