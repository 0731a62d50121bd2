#pragma once

#include "testing/widget_test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

// Points the per-user settings store of this process, and of the processes it
// starts, at an empty folder of its own, so tests never touch the user's
// settings and never see each other's. Create it before anything reads a setting.
class TemporarySettings {
public:
    TemporarySettings() { UseTestEnvironment(folder_); }

    // Where the store keeps its file.
    QString FilePath() const { return folder_.path() + QStringLiteral("/Mossgate/Tapforge.ini"); }

    // Forgets every setting, as on a machine where the program never ran.
    void Clear() const {
        QFile::remove(FilePath());
        QDir(FilePath()).removeRecursively();
    }

private:
    QTemporaryDir folder_;
};

// What a fresh start of the program finds in the store: runs the settings probe
// (a second process) with `arguments` and returns the line it prints.
inline QString AskAFreshStart(const QStringList& arguments) {
    QProcess probe;
    probe.start(QStringLiteral(SETTINGS_PROBE_PATH), arguments);
    if (!probe.waitForFinished(10000)) {
        return QStringLiteral("probe did not finish");
    }
    return QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
}
