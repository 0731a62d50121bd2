/*
 * Asks for a file name and turns the answer into a clean absolute path, adding an extension when
 * the name has none. ChooseFile takes the name and filter index from the newest FileDialogScript
 * if one exists, otherwise from a QFileDialog, and both then share the extension and path steps.
 * Scripts are linked through activeScript, so they must be destroyed in the reverse order of their
 * creation.
 */
#include "ui/file_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPixmapCache>
#include <QStringList>

namespace {
FileDialogScript* activeScript = nullptr;
}

// For example "Text|*.txt;*.log|All|*.*|" becomes "Text (*.txt *.log);;All (*.*)".
QString QtFileFilter(const QString& barSeparatedFilter) {
    const QStringList parts = barSeparatedFilter.split(QLatin1Char('|'));
    QStringList entries;
    // Parts come in pairs (description, patterns); a trailing '|' leaves one
    // empty part, which pairs with nothing and is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns =
            parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        entries.append(QStringLiteral("%1 (%2)").arg(parts[i], patterns));
    }
    return entries.join(QStringLiteral(";;"));
}

QString WithDefaultExtension(const QString& path, const QString& defaultExtension) {
    QString extension = defaultExtension;
    if (extension.startsWith(QLatin1Char('.'))) {
        extension.remove(0, 1);
    }
    // A name that already has a suffix keeps it: "report.old" stays as it is even when the default
    // is "txt".
    if (extension.isEmpty() || path.isEmpty() || !QFileInfo(path).suffix().isEmpty()) {
        return path;
    }
    return path + QLatin1Char('.') + extension;
}

QString FilterExtension(const QString& barSeparatedFilter, int index) {
    const QStringList parts = barSeparatedFilter.split(QLatin1Char('|'));
    // Entry n has its patterns at part 2n + 1, so index 1 reads part 3. The index may be -1, which
    // gives an empty result.
    const qsizetype patternsAt = 2 * static_cast<qsizetype>(index) + 1;
    if (index < 0 || patternsAt >= parts.size()) {
        return {};
    }
    const QString pattern = parts[patternsAt].section(QLatin1Char(';'), 0, 0).trimmed();
    // Dropping the "*" leaves the dot and the extension, ".txt" for "*.txt". "*.*" leaves ".*",
    // which still holds a wildcard and so counts as no extension.
    const QString extension = pattern.mid(1);
    const bool concrete = pattern.startsWith(QStringLiteral("*.")) && extension.size() > 1 &&
                          !extension.contains(QLatin1Char('*')) &&
                          !extension.contains(QLatin1Char('?'));
    return concrete ? extension : QString();
}

std::optional<QString> ChooseFile(const FileDialogRequest& request, QWidget* parent) {
    QString typed;
    int filterIndex = 0;
    if (activeScript != nullptr) {
        activeScript->Take(request, typed, filterIndex);
    } else {
        QFileDialog dialog(parent, QString(), QString(), QtFileFilter(request.filter));
        const bool save = request.mode == FileDialogRequest::Mode::kSave;
        dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        // AnyFile also accepts a name that does not exist yet, even when opening, and no overwrite
        // question is asked; both cases are left to the caller.
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (!request.initialName.isEmpty()) {
            const QFileInfo initial(request.initialName);
            dialog.setDirectory(initial.absolutePath());
            dialog.selectFile(initial.fileName());
        }
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            typed = dialog.selectedFiles().constFirst();
            // Qt reports the chosen filter as text, so its index comes from searching the same
            // converted list; no match gives -1.
            filterIndex = static_cast<int>(QtFileFilter(request.filter)
                                               .split(QStringLiteral(";;"))
                                               .indexOf(dialog.selectedNameFilter()));
        }
    }
    // Every file dialog makes icons of its own, and their images stay in the
    // global pixmap cache under keys no later icon asks for again: about 17 KB
    // per dialog, up to the cache's 10 MB. Clearing it once the dialog is gone
    // drops them; whatever else was cached is drawn again when next needed.
    if (activeScript == nullptr) {
        QPixmapCache::clear();
    }
    if (typed.isEmpty()) {
        return std::nullopt;
    }
    // The chosen filter's extension replaces the default one, but only if the request has a
    // default; without one nothing is appended.
    const QString chosenExtension = FilterExtension(request.filter, filterIndex);
    const QString extension = request.defaultExtension.isEmpty() || chosenExtension.isEmpty()
                                  ? request.defaultExtension
                                  : chosenExtension;
    return QDir::cleanPath(QFileInfo(WithDefaultExtension(typed, extension)).absoluteFilePath());
}

FileDialogScript::FileDialogScript() : previous_(activeScript) {
    activeScript = this;
}

FileDialogScript::~FileDialogScript() {
    activeScript = previous_;
}

bool FileDialogScript::Take(const FileDialogRequest& request, QString& typedName,
                            int& filterIndex) {
    requests_.push_back(request);
    // With no answer left the request is still recorded and typedName stays untouched, so
    // ChooseFile sees an empty name and returns nullopt.
    if (answers_.empty()) {
        return false;
    }
    const Answer answer = answers_.front();
    answers_.pop_front();
    typedName = answer.typedName;
    filterIndex = answer.filterIndex;
    return answer.chosen;
}
