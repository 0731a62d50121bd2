#pragma once

#include "ui/tests/widget_test_support.h"

#include <QDir>
#include <QFile>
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
