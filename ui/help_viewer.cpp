/*
 * Opens the program's HTML help at the section of a given context, in a browser window that is
 * created on demand and reused until closed. A request goes to the newest HelpRequestRecorder if
 * there is one, otherwise to the window once the document proves readable. Recorders restore their
 * predecessor, so they must be destroyed in reverse order of creation.
 */
#include "ui/help_viewer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>

#include "ui/app_icon.h"
#include "ui/message_box.h"

namespace {

HelpRequestRecorder* activeRecorder = nullptr;

// The one viewer window of the process; QPointer forgets it when it is closed
// (it deletes itself on close).
QPointer<QTextBrowser> viewer;

QTextBrowser* Viewer() {
    if (viewer.isNull()) {
        viewer = new QTextBrowser;
        viewer->setAttribute(Qt::WA_DeleteOnClose);
        viewer->setWindowTitle(ProgramName());
        // The document's own title names the window once it is loaded.
        QObject::connect(viewer, &QTextBrowser::sourceChanged, viewer, [browser = viewer.data()] {
            // A document without a title leaves the program's name in the caption.
            if (!browser->documentTitle().isEmpty()) {
                browser->setWindowTitle(browser->documentTitle());
            }
        });
        viewer->setWindowIcon(ApplicationIcon());
        viewer->setOpenExternalLinks(true);
        viewer->resize(640, 560);
    }
    return viewer;
}

}  // namespace

QString HelpDocumentPath() {
    const QFileInfo program(QCoreApplication::applicationFilePath());
    // completeBaseName drops only the last suffix, so a program file "tool.v2.bin" leads to
    // "tool.v2.html".
    return program.absolutePath() + QLatin1Char('/') + program.completeBaseName() +
           QStringLiteral(".html");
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
    if (!QFileInfo(document).isReadable()) {
        ShowMessage(QStringLiteral("Failed to launch help."), parent);
        return false;
    }
    QUrl location = QUrl::fromLocalFile(document);
    location.setFragment(HelpAnchor(context));
    QTextBrowser* browser = Viewer();
    browser->setSource(location);
    // A viewer that is already open may lie behind other windows, so showing it is not enough.
    browser->show();
    browser->raise();
    browser->activateWindow();
    return true;
}

void CloseHelp() {
    if (!viewer.isNull()) {
        // The window is deleted later by the event loop, so ShownHelpLocation can still report it
        // right after this call.
        viewer->close();
    }
}

QUrl ShownHelpLocation() {
    return viewer.isNull() ? QUrl() : viewer->source();
}

HelpRequestRecorder::HelpRequestRecorder() : previous_(activeRecorder) {
    activeRecorder = this;
}

HelpRequestRecorder::~HelpRequestRecorder() {
    activeRecorder = previous_;
}
