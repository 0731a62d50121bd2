#pragma once

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtGlobal>

// Points the per-user settings store of this process, and of the processes it
// starts, at an empty folder of its own, so tests never touch the user's
// settings and never see each other's. Create it before anything reads a setting.
class TemporarySettings {
public:
    TemporarySettings() {
        qputenv("XDG_CONFIG_HOME", folder_.path().toLocal8Bit());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder_.path());
    }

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
