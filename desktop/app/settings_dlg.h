#pragma once

#include "ui/template_dlg.h"

class DesignSession;

// The Settings dialog (template 146): shows the design log file's path, and
// its "Log-Path" button chooses another one, which takes effect at once: it is
// stored for later starts and handed to the session. There is nothing to
// cancel, so "OK", Enter, Escape and the close box all just close it.
class CSettingsDlg : public CTemplateDlg {
    Q_OBJECT

public:
    // `session` holds the log file path shown and chosen; it must outlive the
    // dialog.
    explicit CSettingsDlg(DesignSession& session);

protected:
    bool OnInitDialog() override;
    void OnClicked(int id) override;

private:
    // Asks for a new log file path with the save dialog and stores it. The
    // working directory is the same afterwards, so relative paths keep their
    // meaning.
    void OnLogPath();

    DesignSession& session_;
};
