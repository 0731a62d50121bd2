#include "ui/help_viewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>

#include "ui/message_box.h"

namespace {

HelpRequestRecorder* activeRecorder = nullptr;

// The running viewer; forgotten (and deleted) when it ends.
QPointer<QProcess> viewer;
// What the running viewer last reported.
QUrl shownLocation;

constexpr int kStartTimeoutMs = 5000;
constexpr int kEndTimeoutMs = 3000;

// Takes the viewer's "shown <URL>" lines.
void ReadReports(QProcess& process) {
    while (process.canReadLine()) {
        const QByteArray line = process.readLine().trimmed();
        static const QByteArray shown("shown ");
        if (line.startsWith(shown)) {
            shownLocation = QUrl::fromEncoded(line.mid(shown.size()));
        }
    }
}

// The running viewer, started when none runs; nullptr when it cannot start.
QProcess* RunningViewer() {
    if (!viewer.isNull()) {
        return viewer;
    }
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(process, &QProcess::readyReadStandardOutput, process,
                     [process] { ReadReports(*process); });
    QObject::connect(process, &QProcess::finished, process, [process] {
        shownLocation.clear();
        process->deleteLater();
    });
    process->start(HelpViewerProgramPath(), QStringList());
    if (!process->waitForStarted(kStartTimeoutMs)) {
        delete process;
        return nullptr;
    }
    viewer = process;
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
    if (activeRecorder != nullptr) {
        activeRecorder->Record(context);
        return true;
    }
    const QString document = HelpDocumentPath();
    QProcess* process = QFileInfo(document).isReadable() ? RunningViewer() : nullptr;
    if (process == nullptr) {
        ShowMessage(QStringLiteral("Failed to launch help."), parent);
        return false;
    }
    QUrl location = QUrl::fromLocalFile(document);
    location.setFragment(HelpAnchor(context));
    process->write(location.toEncoded() + '\n');
    return true;
}

void CloseHelp() {
    if (viewer.isNull()) {
        return;
    }
    // The end of its input tells the viewer to go.
    viewer->closeWriteChannel();
    if (!viewer->waitForFinished(kEndTimeoutMs)) {
        viewer->kill();
        viewer->waitForFinished(kEndTimeoutMs);
    }
    shownLocation.clear();
    delete viewer.data();
}

QUrl ShownHelpLocation() {
    return viewer.isNull() ? QUrl() : shownLocation;
}

HelpRequestRecorder::HelpRequestRecorder() : previous_(activeRecorder) {
    activeRecorder = this;
}

HelpRequestRecorder::~HelpRequestRecorder() {
    activeRecorder = previous_;
}
