#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include "ui/file_dialog.h"
#include "ui/template_dlg.h"

// The design dialogs' tests hold the dialogs to tapforge-cli: the specification
// a dialog saves, designed or searched by the command line, must give the log
// the dialog wrote. TAPFORGE_CLI_PATH names the built program.

inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Saves the dialog's remembered specification to `path` with its Save button,
// the file dialog answered by a script.
inline void SaveSpecification(CTemplateDlg& dialog, int saveButtonId, const QString& path) {
    FileDialogScript files;
    files.Choose(path);
    dialog.Button(saveButtonId)->click();
}

struct CommandLineDesign {
    int exitCode = -1;
    QByteArray log;  // what --log wrote
    QByteArray err;  // standard error
};

// tapforge-cli with `arguments` (SPECFILE last) and its log written to `logPath`.
inline CommandLineDesign RunCommandLine(const QStringList& arguments, const QString& logPath) {
    QProcess cli;
    cli.start(QStringLiteral(TAPFORGE_CLI_PATH),
              QStringList{QStringLiteral("--log"), logPath} + arguments);
    CommandLineDesign run;
    if (cli.waitForFinished(60000)) {
        run.exitCode = cli.exitCode();
    }
    run.log = ReadAll(logPath);
    run.err = cli.readAllStandardError();
    return run;
}
