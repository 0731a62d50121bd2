#pragma once

#include <QTextBrowser>
#include <QUrl>

// The help viewer's window: the help document at a requested section, with
// its links followed inside the window (other documents' links open in the
// desktop's browser). It runs in a process of its own (tapforge-help), so that
// no modal dialog of the program blocks it: the help can be scrolled, followed
// and closed while any dialog is open.
class CHelpWindow : public QTextBrowser {
    Q_OBJECT

public:
    CHelpWindow();

    // Shows `location` (a document URL whose fragment names the section) and
    // brings the window to the front.
    void ShowLocation(const QUrl& location);

signals:
    // Where the window stands after a request or a followed link.
    void locationShown(const QUrl& location);
};
