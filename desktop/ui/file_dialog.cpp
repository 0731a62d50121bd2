#include "ui/file_dialog.h"

#include <QCompleter>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QIdentityProxyModel>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <utility>

#include "ui/application_owned.h"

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
    if (extension.isEmpty() || path.isEmpty() || !QFileInfo(path).suffix().isEmpty()) {
        return path;
    }
    return path + QLatin1Char('.') + extension;
}

QString FilterExtension(const QString& barSeparatedFilter, int index) {
    const QStringList parts = barSeparatedFilter.split(QLatin1Char('|'));
    const qsizetype patternsAt = 2 * static_cast<qsizetype>(index) + 1;
    if (index < 0 || patternsAt >= parts.size()) {
        return {};
    }
    const QString pattern = parts[patternsAt].section(QLatin1Char(';'), 0, 0).trimmed();
    const QString extension = pattern.mid(1);
    const bool concrete = pattern.startsWith(QStringLiteral("*.")) && extension.size() > 1 &&
                          !extension.contains(QLatin1Char('*')) &&
                          !extension.contains(QLatin1Char('?'));
    return concrete ? extension : QString();
}

namespace {

// QFileSystemModel answers the name column's header icon (a blank image that
// lines the caption up with the names) with a new image on every call, so each
// paint of a file dialog's header put another image into Qt's global pixmap
// cache under a new key. This model hands the views one icon made from the
// first such image instead; everything else passes through unchanged.
class SteadyHeaderIconModel : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        const QVariant data = QIdentityProxyModel::headerData(section, orientation, role);
        if (role != Qt::DecorationRole || data.typeId() != QMetaType::QImage) {
            return data;
        }
        if (headerIcon_.isNull()) {
            headerIcon_ = QIcon(QPixmap::fromImage(data.value<QImage>()));
        }
        return headerIcon_;
    }

private:
    mutable QIcon headerIcon_;
};

// One dialog per kind (open, save) serves every request: a dialog makes its
// tool button, side bar and file icons once, and whatever Qt's global state keeps
// of them (icon images, pixmap cache keys) stays that size instead of growing
// with every dialog shown. The application object holds them, and they go
// before it does.
class SharedFileDialogs : public QObject {
    Q_OBJECT

public:
    SharedFileDialogs() : QObject(QCoreApplication::instance()) {}
    ~SharedFileDialogs() override {
        for (QPointer<QFileDialog>& dialog : dialogs) {
            delete dialog;
        }
    }

    QPointer<QFileDialog> dialogs[2];  // open, save
};

void ReleaseSharedDialogs() {
    delete NewestApplicationChild<SharedFileDialogs>();
}

// The application's shared dialogs, made on first use.
SharedFileDialogs& SharedDialogs() {
    if (auto* held = NewestApplicationChild<SharedFileDialogs>()) {
        return *held;
    }
    // Called first thing in the application object's destructor, while widgets
    // can still be deleted.
    qAddPostRoutine(ReleaseSharedDialogs);
    return *new SharedFileDialogs;
}

// The kind's shared dialog, made on first use; a new one of the caller's own
// when the shared one is already showing (a request made while it runs).
QFileDialog* DialogFor(FileDialogRequest::Mode mode, std::unique_ptr<QFileDialog>& ownDialog) {
    QPointer<QFileDialog>& shared =
        SharedDialogs().dialogs[mode == FileDialogRequest::Mode::kSave ? 1 : 0];
    if (shared.isNull()) {
        shared = new QFileDialog;
        shared->setProxyModel(new SteadyHeaderIconModel(shared));
    }
    if (!shared->isVisible()) {
        return shared;
    }
    ownDialog = std::make_unique<QFileDialog>();
    ownDialog->setProxyModel(new SteadyHeaderIconModel(ownDialog.get()));
    return ownDialog.get();
}

QLineEdit* NameField(const QFileDialog& dialog) {
    return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// The name field's completion list is a popup window of its own: it stays on
// the screen when the dialog closes, and the completer shows it again when the
// listing of a typed folder arrives after the dialog has gone. A popup takes
// every click, so the caller's window would lose the user's next one. Between
// requests the dialog's completer is therefore off the name field (which hides
// the list and leaves the completer nothing to show it for).
void AttachNameCompletion(QFileDialog& dialog, bool attach) {
    if (QLineEdit* name = NameField(dialog)) {
        name->setCompleter(
            attach ? dialog.findChild<QCompleter*>(QString(), Qt::FindDirectChildrenOnly)
                   : nullptr);
    }
}

// Sets everything a request decides, so that nothing the user did in an earlier
// request (folder, typed name, chosen filter) carries over. Without an initial
// name the dialog shows the working directory.
void Prepare(QFileDialog& dialog, const FileDialogRequest& request, QWidget* parent) {
    dialog.setParent(parent, dialog.windowFlags());
    const bool save = request.mode == FileDialogRequest::Mode::kSave;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(QString());
    dialog.setNameFilter(QtFileFilter(request.filter));
    if (request.initialName.isEmpty()) {
        dialog.setDirectory(QDir::currentPath());
        // selectFile ignores an empty name, so the one typed last time is
        // cleared in the dialog's own name field.
        if (QLineEdit* typedName = NameField(dialog)) {
            typedName->clear();
        }
    } else {
        const QFileInfo initial(request.initialName);
        dialog.setDirectory(initial.absolutePath());
        dialog.selectFile(initial.fileName());
    }
    AttachNameCompletion(dialog, true);
    // The name the request starts from is selected, so that typing replaces it.
    // After a request that ended on the same file, the reused dialog showed the
    // name unselected with the cursor after it, and a path typed then was added
    // to it ("a.fir/tmp/b.fir"). So it is selected once the dialog is up.
    if (QLineEdit* name = NameField(dialog)) {
        QTimer::singleShot(0, name, &QLineEdit::selectAll);
    }
}

// What the user chose in a dialog: the name (empty for a cancel) and the index
// (0-based) of the file-type entry selected, -1 when it matches none.
struct Choice {
    QString name;
    int filterIndex = 0;
};

// Shows the dialog modally and returns the user's choice.
Choice RunFileDialog(const FileDialogRequest& request, QWidget* parent) {
    std::unique_ptr<QFileDialog> ownDialog;
    const QPointer<QFileDialog> dialog = DialogFor(request.mode, ownDialog);
    Prepare(*dialog, request, parent);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    if (dialog.isNull()) {
        // Deleted with its parent while it ran: nothing left to delete or ask.
        static_cast<void>(ownDialog.release());
        return {};
    }
    AttachNameCompletion(*dialog, false);
    // Detached, so that the caller's window can go without taking it along.
    dialog->setParent(nullptr, dialog->windowFlags());
    const QStringList chosen = dialog->selectedFiles();
    if (!accepted || chosen.isEmpty()) {
        return {};
    }
    const QStringList filters = QtFileFilter(request.filter).split(QStringLiteral(";;"));
    return {chosen.constFirst(), static_cast<int>(filters.indexOf(dialog->selectedNameFilter()))};
}

}  // namespace

std::optional<QString> ChooseFile(const FileDialogRequest& request, QWidget* parent) {
    std::optional<ChosenFile> chosen = ChooseFileAndFilter(request, parent);
    if (!chosen) {
        return std::nullopt;
    }
    return std::move(chosen->path);
}

std::optional<ChosenFile> ChooseFileAndFilter(const FileDialogRequest& request, QWidget* parent) {
    QString typed;
    int filterIndex = 0;
    if (auto* script = NewestApplicationChild<FileDialogScript>()) {
        script->Take(request, typed, filterIndex);
    } else {
        const Choice choice = RunFileDialog(request, parent);
        typed = choice.name;
        filterIndex = choice.filterIndex;
    }
    if (typed.isEmpty()) {
        return std::nullopt;
    }
    const QString chosenExtension = FilterExtension(request.filter, filterIndex);
    const QString extension = request.defaultExtension.isEmpty() || chosenExtension.isEmpty()
                                  ? request.defaultExtension
                                  : chosenExtension;
    return ChosenFile{
        QDir::cleanPath(QFileInfo(WithDefaultExtension(typed, extension)).absoluteFilePath()),
        filterIndex};
}

FileDialogScript::FileDialogScript() : QObject(QCoreApplication::instance()) {}

bool FileDialogScript::Take(const FileDialogRequest& request, QString& typedName,
                            int& filterIndex) {
    requests_.push_back(request);
    if (answers_.empty()) {
        return false;
    }
    const Answer answer = answers_.front();
    answers_.pop_front();
    typedName = answer.typedName;
    filterIndex = answer.filterIndex;
    return answer.chosen;
}

#include "file_dialog.moc"
