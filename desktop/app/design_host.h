#pragma once

#include "dialogs/design_dialog_host.h"
#include "settings/settings_store.h"

class CLumenDlg;

// What the application gives a design dialog: the session of the run, the
// dialog's last specification file, its unit and the Live choice in the settings store,
// and the display dialog for its results.
class CAppDesignHost : public DesignDialogHost {
public:
    // `session` must outlive the host. `filterFile`: kRemezFilterFileSetting or
    // kWindowFilterFileSetting.
    CAppDesignHost(DesignSession& session, const SettingLocation& filterFile)
        : session_(session), filterFile_(filterFile) {}

    DesignSession& Session() override { return session_; }
    QString LoadDefaultFileName() const override;
    bool StoreDefaultFileName(const QString& path) override;
    bool LiveChosen() const override;
    void StoreLiveChosen(bool live) override;
    // The unit beside the dialog's last specification file, as its name ("kHz").
    std::optional<FrequencyUnit> RememberedUnit() const override;
    void StoreUnit(FrequencyUnit unit) override;
    // Runs a CLumenDlg on the result with `caller` hidden meanwhile.
    void ShowResult(CTemplateDlg& caller, const DesignResult& result) override;

    // Hands `result` to a display dialog not yet shown.
    void PrepareDisplay(CLumenDlg& display, const DesignResult& result);

private:
    // Where the dialog's unit is kept: beside its last specification file.
    SettingLocation UnitSetting() const;

    DesignSession& session_;
    const SettingLocation& filterFile_;
};
