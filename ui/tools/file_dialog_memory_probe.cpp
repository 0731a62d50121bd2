// Opens and cancels the real save dialog (ChooseFile) many times and prints how
// much the resident memory grew, so that growth per dialog can be measured and
// kept in check. Runs on any Qt platform (QT_QPA_PLATFORM=offscreen is enough).
//   file_dialog_memory_probe CYCLES [LIMIT_KB]
// Prints "<growth KB> KB after <CYCLES> cycles (<KB per cycle>)"; with LIMIT_KB
// exits with 1 when the growth exceeds it. The first ten cycles warm up the
// caches every program fills once and are not counted.
#include "ui/file_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// Resident memory of this process in KB, from /proc (0 where there is none).
long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return 0;
}

// Cancels the dialog once it has listed its folder and drawn its icons, as a
// user sees it before pressing Cancel.
void OpenAndCancelTheSaveDialog() {
    QTimer::singleShot(30, [] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            dialog->repaint();
            dialog->reject();
        }
    });
    ChooseFile({FileDialogRequest::Mode::kSave, QStringLiteral("FIR Design Logfile (.txt)|*.txt|"),
                QStringLiteral(".txt"), QStringLiteral("FIRDesignLog.txt")});
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: file_dialog_memory_probe CYCLES [LIMIT_KB]\n");
        return 2;
    }
    const int cycles = std::atoi(argv[1]);
    for (int warmUp = 0; warmUp < 10; ++warmUp) {
        OpenAndCancelTheSaveDialog();
    }
    const long before = ResidentKilobytes();
    for (int cycle = 0; cycle < cycles; ++cycle) {
        OpenAndCancelTheSaveDialog();
    }
    const long growth = ResidentKilobytes() - before;
    std::printf("%ld KB after %d cycles (%.1f KB per cycle)\n", growth, cycles,
                cycles > 0 ? static_cast<double>(growth) / cycles : 0.0);
    return argc == 3 && growth > std::atol(argv[2]) ? 1 : 0;
}
