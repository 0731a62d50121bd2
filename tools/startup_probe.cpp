// Starts the program as main does and reports, once the launcher has painted
// itself for the first time, how long that took and how much memory the process
// holds, then closes the launcher. Used by scripts/bench-startup:
//   TAPFORGE_START_NS=<CLOCK_REALTIME in ns just before exec> startup_probe
// prints "startup_ms=<ms> rss_kb=<resident> hwm_kb=<peak resident>".
#include "app/designer_app.h"
#include "app/main_dlg.h"
#include "ui/font_aliases.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace {

long long NowNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// A "VmRSS:" style line of /proc/self/status, in kB; -1 when absent.
long StatusKilobytes(const QByteArray& status, const QByteArray& field) {
    for (const QByteArray& line : status.split('\n')) {
        if (line.startsWith(field)) {
            return line.mid(field.size()).trimmed().split(' ').front().toLong();
        }
    }
    return -1;
}

class FirstPaintReporter final : public QObject {
public:
    explicit FirstPaintReporter(long long startNanoseconds) : start_(startNanoseconds) {}

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        auto* launcher = qobject_cast<CMainDlg*>(target);
        if (event->type() != QEvent::Paint || launcher == nullptr || reported_) {
            return false;
        }
        reported_ = true;
        const double milliseconds = (NowNanoseconds() - start_) / 1e6;
        QFile statusFile(QStringLiteral("/proc/self/status"));
        statusFile.open(QIODevice::ReadOnly);
        const QByteArray status = statusFile.readAll();
        std::printf("startup_ms=%.1f rss_kb=%ld hwm_kb=%ld\n", milliseconds,
                    StatusKilobytes(status, "VmRSS:"), StatusKilobytes(status, "VmHWM:"));
        std::fflush(stdout);
        QTimer::singleShot(0, launcher, [launcher] { launcher->Finish(kIdOk); });
        return false;
    }

private:
    long long start_;
    bool reported_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    const QByteArray start = qgetenv("TAPFORGE_START_NS");
    UseFontAliases();
    QApplication application(argc, argv);
    FirstPaintReporter reporter(start.isEmpty() ? NowNanoseconds() : start.toLongLong());
    application.installEventFilter(&reporter);
    CDesignerApp designerApp;
    designerApp.InitInstance();
    return 0;
}
