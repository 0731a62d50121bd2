/*
 * Keeps the log file path in step in three places: the stored setting, the session and the text in
 * the dialog. The dialog opens with the session's path. A newly chosen one goes to the store first
 * and reaches the text and the session only once it is written, so a failed write leaves both on
 * the old path.
 */
#include "app/settings_dlg.h"

#include "app/settings_dialog_template.h"
#include "session/design_session.h"
#include "settings/settings_store.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"

#include <QDir>

CSettingsDlg::CSettingsDlg(DesignSession& session)
    : CTemplateDlg(kSettingsDialogTemplate), session_(session) {}

bool CSettingsDlg::OnInitDialog() {
    SetControlText(kSettingsLogPathTextId, session_.logFilePath);
    return CTemplateDlg::OnInitDialog();
}

void CSettingsDlg::OnClicked(int id) {
    if (id == kSettingsLogPathButtonId) {
        OnLogPath();
    } else {
        CTemplateDlg::OnClicked(id);
    }
}

void CSettingsDlg::OnLogPath() {
    const QString workingDirectory = QDir::currentPath();
    const std::optional<QString> chosen = ChooseFile(
        {FileDialogRequest::Mode::kSave, QStringLiteral("FIR Design Logfile (.txt)|*.txt|"),
         QStringLiteral(".txt"), session_.logFilePath},
        this);
    // Restored before the check for a cancelled choice, so that way out keeps it too.
    QDir::setCurrent(workingDirectory);
    if (!chosen) {
        return;
    }
    switch (WriteSetting(kLogFileNameSetting, *chosen)) {
        case SettingWriteResult::KeyNotCreated:
        case SettingWriteResult::NotStored:
            // The user can only mend what the message names.
            ShowMessage(QStringLiteral("Failure creating key\n\n") + DescribeStoreFault(), this);
            return;
        case SettingWriteResult::KeyNotOpened:
            return;
        case SettingWriteResult::Written:
            break;
    }
    SetControlText(kSettingsLogPathTextId, *chosen);
    session_.logFilePath = *chosen;
}
