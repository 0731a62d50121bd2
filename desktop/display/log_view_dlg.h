#pragma once

#include <QString>

#include "ui/template_dlg.h"

// The log viewer (template 145): the whole design log file as read-only text
// in a fixed-pitch font, so that the report's columns line up. Modeless and
// independent: each one stays until the user closes it or the program ends.
class CLogViewDlg : public CTemplateDlg {
    Q_OBJECT

public:
    CLogViewDlg();

    // Shows `text` in the text box as it is (line ends included).
    void SetText(const QString& text);
};

// Reads the file at `path` whole and shows it in a new, visible log viewer,
// which is kept until the program ends (or the user closes it, which deletes
// it). Bytes are shown as they are, one character each; a zero byte ends the
// text. Returns the viewer, or nullptr after telling the user "Cannot open
// Logfile - Change Settings" when `path` is not a regular file that can be
// read (missing, a directory, no permission). `parent`: the window the
// message belongs to.
CLogViewDlg* OpenLogViewer(const QString& path, QWidget* parent);
