/*
 * Loads help pages into a browser window and reports each source change that QTextBrowser signals,
 * so requests and followed links share one path.
 */
#include "ui/help_window.h"

#include "ui/app_icon.h"
#include "ui/message_box.h"

CHelpWindow::CHelpWindow() {
    setWindowTitle(ProgramName());
    setWindowIcon(ApplicationIcon());
    setOpenExternalLinks(true);
    resize(640, 560);
    connect(this, &QTextBrowser::sourceChanged, this, [this](const QUrl& location) {
        // The document's own title names the window once it is loaded.
        if (!documentTitle().isEmpty()) {
            // A document without a title leaves the previous caption standing.
            setWindowTitle(documentTitle());
        }
        emit locationShown(location);
    });
}

void CHelpWindow::ShowLocation(const QUrl& location) {
    setSource(location);
    show();
    raise();
    activateWindow();
}
