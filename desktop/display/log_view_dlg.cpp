#include "display/log_view_dlg.h"

#include <QFile>
#include <QPlainTextEdit>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "display/log_view_dialog_template.h"
#include "ui/message_box.h"
#include "ui/window_keeper.h"

namespace {

// The whole content of the regular file at `path`, or nothing when it is not
// one or cannot be read to its end. Reading runs to the end of the file rather
// than trusting a length taken beforehand, so a file that changes meanwhile
// still gives what was there.
std::optional<std::string> ReadWholeFile(const QString& path) {
    const std::string name = QFile::encodeName(path).toStdString();
    std::error_code error;
    if (!std::filesystem::is_regular_file(name, error)) {
        return std::nullopt;
    }
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(name.c_str(), "rb"),
                                                               &std::fclose);
    if (!file) {
        return std::nullopt;
    }
    std::string content;
    char chunk[65536];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file.get())) > 0) {
        content.append(chunk, got);
    }
    if (std::ferror(file.get()) != 0) {
        return std::nullopt;
    }
    return content;
}

}  // namespace

CLogViewDlg::CLogViewDlg() : CTemplateDlg(kLogViewDialogTemplate) {}

void CLogViewDlg::SetText(const QString& text) {
    SetControlText(kLogViewTextId, text);
}

CLogViewDlg* OpenLogViewer(const QString& path, QWidget* parent) {
    const std::optional<std::string> content = ReadWholeFile(path);
    if (!content) {
        ShowMessage(QStringLiteral("Cannot open Logfile - Change Settings"), parent);
        return nullptr;
    }
    auto* viewer = new CLogViewDlg;
    KeepUntilExit(viewer);
    // A closed viewer is never shown again, so it is freed at once.
    QObject::connect(viewer, &QDialog::finished, viewer, &QObject::deleteLater);
    // The text ends at the first zero byte, as a C string would.
    viewer->SetText(QString::fromLatin1(content->c_str()));
    viewer->ShowModeless();
    return viewer;
}
