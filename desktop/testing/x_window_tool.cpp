// What the Xvfb tests need beyond xdotool, on the display named by DISPLAY:
//   x_window_tool close WINDOW_ID   asks the window to close as its close box
//                                   does (WM_DELETE_WINDOW); Xvfb runs no
//                                   window manager that would send it
//   x_window_tool screenshot FILE   saves the whole screen as a PNG file
//   x_window_tool differ FILE FILE  prints how many pixels of two screenshots
//                                   differ (a blinking caret is a few dozen;
//                                   a scrolled view or a new plot thousands)
//   x_window_tool settle FILE SECONDS CARET_PIXELS
//                                   waits until two screen grabs in a row differ
//                                   by CARET_PIXELS at most, saves the last
//   x_window_tool change BEFORE FILE SECONDS CARET_PIXELS
//                                   waits until the screen differs from the
//                                   picture BEFORE by more, then as settle
// The waiting ones give up after SECONDS each.
// Exit status 0 on success, 1 on failure, 2 on a usage error.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int CloseWindow(const char* windowId) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "x_window_tool: cannot open the display\n");
        return 1;
    }
    const Window window = std::strtoul(windowId, nullptr, 0);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const Status sent = XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    XCloseDisplay(display);
    return sent != 0 ? 0 : 1;
}

// The whole screen now; a null image when it cannot be grabbed.
QImage GrabScreen() {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32)
                             : QImage();
}

// Pixels in which two pictures differ; pictures of different sizes differ in
// every pixel of the larger one.
long long DifferingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return static_cast<long long>(qMax(a.width(), b.width())) * qMax(a.height(), b.height());
    }
    long long differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            differing += lineA[x] != lineB[x] ? 1 : 0;
        }
    }
    return differing;
}

QImage ReadPicture(const char* file) {
    return QImage(QString::fromLocal8Bit(file)).convertToFormat(QImage::Format_RGB32);
}

int Differ(const char* fileA, const char* fileB) {
    const QImage a = ReadPicture(fileA);
    const QImage b = ReadPicture(fileB);
    if (a.isNull() || b.isNull()) {
        std::fprintf(stderr, "x_window_tool: cannot read both pictures\n");
        return 1;
    }
    std::printf("%lld\n", DifferingPixels(a, b));
    return 0;
}

// Grabs the screen every 50 ms until `done(grab)` holds or `timeout` passes;
// returns the last grab, null on time-out.
template <typename Done>
QImage GrabUntil(std::chrono::milliseconds timeout, Done done) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const QImage grab = GrabScreen();
        if (!grab.isNull() && done(grab)) {
            return grab;
        }
        if (clock.hasExpired(timeout.count())) {
            return QImage();
        }
        QThread::msleep(50);
    }
}

// Waits until the screen differs from BEFORE (when given) by more than
// `caretPixels`, then until two grabs in a row are alike, and saves the last.
int Settle(const char* before, const char* file, int timeoutSeconds, long long caretPixels) {
    const std::chrono::milliseconds timeout(1000LL * timeoutSeconds);
    if (before != nullptr) {
        const QImage old = ReadPicture(before);
        const QImage changed = GrabUntil(
            timeout, [&](const QImage& grab) { return DifferingPixels(old, grab) > caretPixels; });
        if (changed.isNull()) {
            std::fprintf(stderr, "x_window_tool: the screen did not change from %s\n", before);
            return 1;
        }
    }
    QImage previous;
    const QImage settled = GrabUntil(timeout, [&](const QImage& grab) {
        const bool alike = !previous.isNull() && DifferingPixels(previous, grab) <= caretPixels;
        previous = grab;
        return alike;
    });
    if (settled.isNull()) {
        std::fprintf(stderr, "x_window_tool: the screen kept changing\n");
        return 1;
    }
    return settled.save(QString::fromLocal8Bit(file)) ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 3 && std::strcmp(argv[1], "close") == 0) {
        return CloseWindow(argv[2]);
    }
    if (argc == 4 && std::strcmp(argv[1], "differ") == 0) {
        return Differ(argv[2], argv[3]);
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "screenshot") == 0) {
        return GrabScreen().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    }
    if (argc == 5 && std::strcmp(argv[1], "settle") == 0) {
        return Settle(nullptr, argv[2], std::atoi(argv[3]), std::atoll(argv[4]));
    }
    if (argc == 6 && std::strcmp(argv[1], "change") == 0) {
        return Settle(argv[2], argv[3], std::atoi(argv[4]), std::atoll(argv[5]));
    }
    std::fprintf(stderr,
                 "usage: x_window_tool close WINDOW_ID | screenshot FILE | differ FILE FILE |\n"
                 "       settle FILE SECONDS CARET_PIXELS |\n"
                 "       change BEFORE FILE SECONDS CARET_PIXELS\n");
    return 2;
}
