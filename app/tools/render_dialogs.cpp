// Renders every dialog of the program to a PNG file, for review without a
// display: render_dialogs OUTPUT_FOLDER (run with QT_QPA_PLATFORM=offscreen).
// Files are named after the template: "102-launcher.png" and so on.
#include "app/about_dlg.h"
#include "app/designer_app.h"
#include "app/main_dlg.h"
#include "app/settings_dlg.h"
#include "dialogs/calc_progress_dlg.h"
#include "ui/font_aliases.h"
#include "ui/help_viewer.h"
#include "ui/help_window.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

namespace {

// Shows the dialog, lets it paint, and saves what it shows.
bool Render(CTemplateDlg& dialog, const QDir& folder, const QString& name) {
    dialog.ShowModeless();
    QApplication::processEvents();
    const QString path =
        folder.filePath(QStringLiteral("%1-%2.png").arg(dialog.TemplateNumber()).arg(name));
    const bool saved = dialog.grab().save(path);
    dialog.Finish(kIdCancel);
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
    return saved;
}

}  // namespace

int main(int argc, char* argv[]) {
    UseFontAliases();
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: render_dialogs OUTPUT_FOLDER\n");
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "render_dialogs: cannot create %s\n", argv[1]);
        return 1;
    }
    CDesignerApp designerApp;
    designerApp.SetLogFilePath(QStringLiteral("FIRDesignLog.txt"));

    bool ok = true;
    {
        CMainDlg launcher;
        ok &= Render(launcher, folder, QStringLiteral("launcher"));
    }
    {
        CAboutDlg about;
        ok &= Render(about, folder, QStringLiteral("about"));
    }
    {
        CSettingsDlg settings;
        ok &= Render(settings, folder, QStringLiteral("settings"));
    }
    {
        CCalcProgressDlg progress;
        progress.ShowModeless();
        progress.StartAnimation();
        ok &= Render(progress, folder, QStringLiteral("calculating"));
    }
    {
        // The help viewer at the launcher's section of the document beside the program.
        CHelpWindow help;
        QUrl location = QUrl::fromLocalFile(QCoreApplication::applicationDirPath() +
                                            QStringLiteral("/tapforge.html"));
        location.setFragment(HelpAnchor(kApplicationHelpContext));
        help.ShowLocation(location);
        QApplication::processEvents();
        const QString path = folder.filePath(QStringLiteral("help-viewer.png"));
        const bool saved = !help.document()->isEmpty() && help.grab().save(path);
        std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
        ok &= saved;
    }
    return ok ? 0 : 1;
}
