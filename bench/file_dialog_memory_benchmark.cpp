// Opens and cancels the real save dialog (ChooseFile) many times and prints how
// much the process grew: resident memory (what a user sees) and the bytes the
// C library's allocator has handed out and not got back (live heap). The two
// differ by what the allocator keeps for reuse, so a growing resident figure
// over a flat live heap is the allocator, not a leak.
//   file_dialog_memory_benchmark [CYCLES]   (default 200; offscreen by default)
// The first ten cycles fill the caches every program fills once and are not
// counted. The dialog's own settings go to a temporary folder, so the user's
// file dialog history is left alone.
#include "ui/file_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

struct MemoryKilobytes {
    long resident;  // VmRSS of /proc/self/status (0 where there is none)
    long liveHeap;  // allocated and not freed, all arenas and mmap'd blocks
};

MemoryKilobytes Measure() {
    MemoryKilobytes memory{0, 0};
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            memory.resident = std::stol(line.substr(6));
        }
    }
    const struct mallinfo2 heap = mallinfo2();
    memory.liveHeap = static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
    return memory;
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
    if (argc > 2) {
        std::fprintf(stderr, "usage: file_dialog_memory_benchmark [CYCLES]\n");
        return 2;
    }
    const int cycles = argc == 2 ? std::atoi(argv[1]) : 200;
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    for (int warmUp = 0; warmUp < 10; ++warmUp) {
        OpenAndCancelTheSaveDialog();
    }
    const MemoryKilobytes before = Measure();
    for (int cycle = 0; cycle < cycles; ++cycle) {
        OpenAndCancelTheSaveDialog();
    }
    const MemoryKilobytes after = Measure();
    const double perCycle = cycles > 0 ? 1.0 / cycles : 0.0;
    const long resident = after.resident - before.resident;
    const long liveHeap = after.liveHeap - before.liveHeap;
    std::printf(
        "after %d cycles: resident %+ld KB (%.1f KB per cycle), live heap %+ld KB "
        "(%.1f KB per cycle)\n",
        cycles, resident, resident * perCycle, liveHeap, liveHeap * perCycle);
    return 0;
}
