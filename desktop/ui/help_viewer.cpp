/*
 * Runs the help viewer as a separate process and talks to it over its pipes. ShowHelp writes one
 * URL per line to its standard input; the viewer's reports come back on standard output, where
 * ReadReports stores the latest as a property of the process object. That object hangs from the
 * application under a fixed name, by which later calls find the running viewer again.
 */
#include "ui/help_viewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "ui/application_owned.h"
#include "ui/message_box.h"

namespace {

// The running viewer is the application's child of this name, deleted when it
// ends; what it last reported is its property of this name (a QUrl).
const QString kViewerName = QStringLiteral("tapforge-help-viewer");
constexpr const char* kShownLocationProperty = "shownLocation";

QProcess* Viewer() {
    return NewestApplicationChild<QProcess>(kViewerName);
}

constexpr int kStartTimeoutMs = 5000;
// CloseHelp may wait this long twice, after closing the input and after killing, so up to 6
// seconds.
constexpr int kEndTimeoutMs = 3000;

// Takes the viewer's "shown <URL>" lines.
void ReadReports(QProcess& process) {
    // Only whole lines are taken; a line that has arrived in part stays buffered until its end
    // comes.
    while (process.canReadLine()) {
        const QByteArray line = process.readLine().trimmed();
        static const QByteArray shown("shown ");
        if (line.startsWith(shown)) {
            process.setProperty(kShownLocationProperty, QUrl::fromEncoded(line.mid(shown.size())));
        }
    }
}

// The running viewer, started when none runs; nullptr when it cannot start.
QProcess* RunningViewer() {
    if (QProcess* running = Viewer()) {
        return running;
    }
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(process, &QProcess::readyReadStandardOutput, process,
                     [process] { ReadReports(*process); });
    QObject::connect(process, &QProcess::finished, process, [process] {
        // The object outlives the process until the deferred deletion runs, so the location is
        // cleared at once.
        process->setProperty(kShownLocationProperty, QUrl());
        process->deleteLater();
    });
    process->start(HelpViewerProgramPath(), QStringList());
    if (!process->waitForStarted(kStartTimeoutMs)) {
        // A process that failed to start emits no finished signal, so the handler above would not
        // delete it.
        delete process;
        return nullptr;
    }
    // Named only after a successful start, so that Viewer() does not find one that failed.
    process->setObjectName(kViewerName);
    return process;
}

}  // namespace

QString HelpDocumentPath() {
    const QFileInfo program(QCoreApplication::applicationFilePath());
    const QString name = program.completeBaseName() + QStringLiteral(".html");
    const QDir folder = program.absoluteDir();
    const QString beside = folder.filePath(name);
    const QString installed =
        QDir::cleanPath(folder.filePath(QStringLiteral(TAPFORGE_HELP_FROM_PROGRAMS "/") + name));
    return QFileInfo::exists(beside) || !QFileInfo::exists(installed) ? beside : installed;
}

QString HelpViewerProgramPath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/tapforge-help");
}

QString HelpAnchor(int context) {
    return QStringLiteral("context-%1").arg(context);
}

bool ShowHelp(int context, QWidget* parent) {
    if (auto* recorder = NewestApplicationChild<HelpRequestRecorder>()) {
        recorder->Record(context);
        return true;
    }
    const QString document = HelpDocumentPath();
    // An unreadable document starts no viewer; both failures end in the same message.
    QProcess* process = QFileInfo(document).isReadable() ? RunningViewer() : nullptr;
    if (process == nullptr) {
        ShowMessage(QStringLiteral("Failed to launch help."), parent);
        return false;
    }
    QUrl location = QUrl::fromLocalFile(document);
    location.setFragment(HelpAnchor(context));
    // The encoded URL holds no raw line break, so the newline ends exactly one request.
    process->write(location.toEncoded() + '\n');
    return true;
}

void CloseHelp() {
    QProcess* viewer = Viewer();
    if (viewer == nullptr) {
        return;
    }
    // The end of its input tells the viewer to go.
    viewer->closeWriteChannel();
    if (!viewer->waitForFinished(kEndTimeoutMs)) {
        viewer->kill();
        viewer->waitForFinished(kEndTimeoutMs);
    }
    // Also drops the deleteLater that the finished handler may have queued, so no event loop is
    // needed.
    delete viewer;
}

QUrl ShownHelpLocation() {
    const QProcess* viewer = Viewer();
    return viewer != nullptr ? viewer->property(kShownLocationProperty).toUrl() : QUrl();
}

HelpRequestRecorder::HelpRequestRecorder() : QObject(QCoreApplication::instance()) {}
