// Renders every dialog of the program to a PNG file, for review without a
// display: render_dialogs OUTPUT_FOLDER (run with QT_QPA_PLATFORM=offscreen).
// Files are named after the template: "102-launcher.png" and so on.
#include "app/about_dlg.h"
#include "app/designer_app.h"
#include "app/main_dlg.h"
#include "app/settings_dlg.h"
#include "dialogs/calc_progress_dlg.h"
#include "display/log_view_dlg.h"
#include "display/lumen_data_window.h"
#include "display/lumen_dlg.h"
#include "display/tools/lowpass_response.h"
#include "res/lumen_dialog_template.h"
#include "ui/font_aliases.h"
#include "ui/help_viewer.h"
#include "ui/help_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>

#include <cstdio>

namespace {

// Shows the dialog, lets it paint, and saves what it shows.
bool Save(QWidget& window, const QString& path) {
    QApplication::processEvents();
    const bool saved = window.grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
    return saved;
}

QString PathOf(const CTemplateDlg& dialog, const QDir& folder, const QString& name) {
    return folder.filePath(QStringLiteral("%1-%2.png").arg(dialog.TemplateNumber()).arg(name));
}

bool Render(CTemplateDlg& dialog, const QDir& folder, const QString& name) {
    dialog.ShowModeless();
    const bool saved = Save(dialog, PathOf(dialog, folder, name));
    dialog.Finish(kIdCancel);
    return saved;
}

// The display dialog after a design of a lowpass, its plot window (at the
// size of the command line's pictures) and the log viewer on that design's log.
bool RenderDisplay(const QDir& folder) {
    const QString logPath = folder.filePath(QStringLiteral("lowpass-log.txt"));
    const LowpassResponse response = DesignLowpassResponse(QFile::encodeName(logPath).toStdString());
    CLumenDlg display;
    display.SetData(response.re.data(), response.im.data(), static_cast<int>(response.re.size()));
    display.SetLogFilePath(logPath);
    display.SetDisplay1(0, 1);
    display.SetDisplay2(3, 0);
    display.SetGlobalMode(0);
    display.ShowModeless();
    bool ok = Save(display, PathOf(display, folder, QStringLiteral("display")));
    CLumenDataWindow* plot = display.PlotWindow();
    plot->resize(800, 600);
    ok &= Save(*plot, folder.filePath(QStringLiteral("plot-lowpass.png")));
    display.Button(kLumenMoreId)->click();
    if (CLogViewDlg* viewer = display.LatestLogViewer()) {
        ok &= Save(*viewer, PathOf(*viewer, folder, QStringLiteral("log-viewer")));
        viewer->Finish(kIdCancel);
    } else {
        ok = false;
    }
    display.Button(kIdCancel)->click();
    return ok;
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
    ok &= RenderDisplay(folder);
    return ok ? 0 : 1;
}
