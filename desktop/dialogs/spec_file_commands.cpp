/*
 * Carries out a dialog's Save and Load commands: asks for a path, opens the file, hands its stream
 * to the caller's function and reports failures in message boxes. Both share one chooser, which
 * goes through the host for the remembered name. Saving ends with a commit, while loading reads a
 * plain stream.
 */
#include "dialogs/spec_file_commands.h"

#include <QFile>

#include <fstream>
#include <optional>

#include "dialogs/design_dialog_host.h"
#include "files/replacing_file.h"
#include "ui/file_dialog.h"
#include "ui/message_box.h"
#include "ui/template_dlg.h"

namespace {

// Takes `request` by value so that it can fill in the initial name. On cancel the result is empty
// and the stored name is left alone.
std::optional<QString> ChooseSpecFile(CTemplateDlg& dialog, DesignDialogHost& host,
                                      FileDialogRequest request) {
    request.initialName = host.LoadDefaultFileName();
    const std::optional<QString> chosen = ChooseFile(request, &dialog);
    if (chosen && !host.StoreDefaultFileName(*chosen)) {
        ShowMessage(QStringLiteral("Failure creating registry key"), &dialog);
    }
    return chosen;
}

std::string LocalPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

}  // namespace

void SaveSpecFile(CTemplateDlg& dialog, DesignDialogHost& host, const SpecFileKind& kind,
                  const std::function<void(std::ostream&)>& write) {
    const std::optional<QString> chosen =
        ChooseSpecFile(dialog, host,
                       {FileDialogRequest::Mode::kSave, QString::fromLatin1(kind.filter),
                        QString::fromLatin1(kind.defaultExtension), QString()});
    if (!chosen) {
        return;
    }
    ReplacingFile file(LocalPath(*chosen));
    if (!file.Open()) {
        ShowMessage(QStringLiteral("Could not open File"), &dialog);
        return;
    }
    // `write` returns nothing, so a failed write is reported through the result of Commit.
    write(file.Stream());
    if (!file.Commit()) {
        ShowMessage(QStringLiteral("Could not write File"), &dialog);
    }
}

bool LoadSpecFile(CTemplateDlg& dialog, DesignDialogHost& host, const SpecFileKind& kind,
                  const std::function<void(std::istream&)>& read) {
    const std::optional<QString> chosen = ChooseSpecFile(
        dialog, host,
        {FileDialogRequest::Mode::kOpen, QString::fromLatin1(kind.filter), QString(), QString()});
    if (!chosen) {
        return false;
    }
    std::ifstream in(LocalPath(*chosen), std::ios::binary);
    if (!in.is_open()) {
        ShowMessage(QStringLiteral("Could not open File"), &dialog);
        return false;
    }
    // `read` has no result either: true means the file was opened, not that its content was valid.
    read(in);
    return true;
}
