// What the Xvfb tests need beyond xdotool, on the display named by DISPLAY:
//   x_window_tool close WINDOW_ID   asks the window to close as its close box
//                                   does (WM_DELETE_WINDOW); Xvfb runs no
//                                   window manager that would send it
//   x_window_tool screenshot FILE   saves the whole screen as a PNG file
//   x_window_tool differ FILE FILE  prints how many pixels of two screenshots
//                                   differ (a blinking caret is a few dozen;
//                                   a scrolled view or a new plot thousands)
// Exit status 0 on success, 1 on failure, 2 on a usage error.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <X11/Xlib.h>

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

int Screenshot(int argc, char* argv[], const char* file) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication application(argc, argv);
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr && screen->grabWindow(0).save(QString::fromLocal8Bit(file)) ? 0 : 1;
}

// Pictures of different sizes differ in every pixel of the larger one.
int Differ(const char* fileA, const char* fileB) {
    const QImage a = QImage(QString::fromLocal8Bit(fileA)).convertToFormat(QImage::Format_RGB32);
    const QImage b = QImage(QString::fromLocal8Bit(fileB)).convertToFormat(QImage::Format_RGB32);
    if (a.isNull() || b.isNull()) {
        std::fprintf(stderr, "x_window_tool: cannot read both pictures\n");
        return 1;
    }
    long long differing = 0;
    if (a.size() != b.size()) {
        differing = static_cast<long long>(qMax(a.width(), b.width())) * qMax(a.height(), b.height());
    } else {
        for (int y = 0; y < a.height(); ++y) {
            const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
            const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
            for (int x = 0; x < a.width(); ++x) {
                differing += lineA[x] != lineB[x] ? 1 : 0;
            }
        }
    }
    std::printf("%lld\n", differing);
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc == 3 && std::strcmp(argv[1], "close") == 0) {
        return CloseWindow(argv[2]);
    }
    if (argc == 3 && std::strcmp(argv[1], "screenshot") == 0) {
        return Screenshot(argc, argv, argv[2]);
    }
    if (argc == 4 && std::strcmp(argv[1], "differ") == 0) {
        return Differ(argv[2], argv[3]);
    }
    std::fprintf(stderr,
                 "usage: x_window_tool close WINDOW_ID | screenshot FILE | differ FILE FILE\n");
    return 2;
}
