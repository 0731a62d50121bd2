// tapforge-help, the help viewer of the desktop program, started by it on the
// first help request. A process of its own, so that the program's modal dialogs
// never block the help.
//
// Requests come on standard input, one document URL per line (the fragment
// names the section): the window shows it and comes to the front. Whenever the
// window's location changes (a request, a followed link) it prints
// "shown <URL>" on standard output. It ends when standard input ends (the
// program quit or went away), and only then: closing the window hides it until
// the next request. A viewer that ended with its window would still be tearing
// down while the program, which has not yet seen it go, writes it the next
// request, and that request would be lost. "--version" prints the version
// instead.
#include "ui/help_window.h"
#include "ui/version_option.h"

#include <QApplication>
#include <QByteArray>
#include <QSocketNotifier>
#include <QUrl>

#include <unistd.h>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (AnswerVersionRequest("tapforge-help", argc, argv)) {
        return 0;
    }
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    CHelpWindow window;
    QObject::connect(&window, &CHelpWindow::locationShown, [](const QUrl& location) {
        std::printf("shown %s\n", location.toString(QUrl::FullyEncoded).toUtf8().constData());
        std::fflush(stdout);
    });

    QByteArray pending;
    QSocketNotifier requests(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&requests, &QSocketNotifier::activated, [&] {
        char chunk[4096];
        const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (got <= 0) {
            requests.setEnabled(false);
            QApplication::quit();
            return;
        }
        pending.append(chunk, got);
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QByteArray line = pending.left(end).trimmed();
            pending.remove(0, end + 1);
            if (!line.isEmpty()) {
                window.ShowLocation(QUrl::fromEncoded(line));
            }
        }
    });
    return QApplication::exec();
}
