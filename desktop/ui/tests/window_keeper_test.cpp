// The windows kept until the program ends go with the application object that
// holds them: they are deleted while it still exists (when widgets can still
// be deleted), and a later application object starts with none and keeps its
// own. Each application lives in this main, one after the other, since a QtTest
// case cannot end the application it runs in.
#include <QApplication>
#include <QWidget>

#include <cstdio>

#include "ui/window_keeper.h"

namespace {

// One application's life with `kept` windows kept; prints and counts the faults.
int FaultsOfOneApplication(int argc, char** argv, int kept) {
    int faults = 0;
    const auto fault = [&faults](const char* what) {
        std::printf("FAIL: %s\n", what);
        ++faults;
    };
    int deletedWhileTheApplicationLived = 0;
    {
        QApplication application(argc, argv);
        if (KeptWindowCount() != 0) {
            fault("a new application starts with windows kept");
        }
        for (int i = 0; i < kept; ++i) {
            auto* window = new QWidget;
            QObject::connect(window, &QObject::destroyed, [&deletedWhileTheApplicationLived] {
                deletedWhileTheApplicationLived += QCoreApplication::instance() != nullptr ? 1 : 0;
            });
            KeepUntilExit(window);
        }
        if (KeptWindowCount() != kept) {
            fault("the kept windows are not counted");
        }
    }
    if (deletedWhileTheApplicationLived != kept) {
        fault("the kept windows were not deleted while the application lived");
    }
    return faults;
}

}  // namespace

int main(int argc, char** argv) {
    const int faults =
        FaultsOfOneApplication(argc, argv, 2) + FaultsOfOneApplication(argc, argv, 1);
    std::printf("%s\n", faults == 0 ? "PASS" : "FAILED");
    return faults == 0 ? 0 : 1;
}
