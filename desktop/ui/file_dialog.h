#pragma once

#include <QObject>
#include <QString>
#include <deque>
#include <optional>
#include <vector>

class QWidget;

// What a file dialog is asked for.
struct FileDialogRequest {
    enum class Mode { kOpen, kSave };
    Mode mode = Mode::kOpen;
    // Filter as "Description|pattern|Description|pattern|", patterns separated
    // by ';' (for example "Remez Filter (.fir)|*.fir|").
    QString filter;
    // Extension with or without its point (".txt"); added to a chosen name that
    // has none, unless the filter entry the user chose names one of its own
    // ("*.csv": ".csv" is added instead). Empty: nothing is added.
    QString defaultExtension;
    // File name or path shown when the dialog opens (may be empty).
    QString initialName;
};

// Shows a modal file dialog and returns the chosen file's absolute path, or
// nothing when the user cancels. Open accepts names of files that do not exist;
// Save never asks before an existing file would be replaced (the file is only
// named here, not touched). Without an initial name the dialog shows the working
// directory, which is left as it was. One dialog object per mode serves all
// requests (it goes with the QApplication); each request sets it up afresh.
// While a FileDialogScript exists, its next answer is taken instead and no
// window appears.
std::optional<QString> ChooseFile(const FileDialogRequest& request, QWidget* parent = nullptr);

// A chosen file and the filter entry (0-based) the user chose it under.
struct ChosenFile {
    QString path;
    int filterIndex = 0;
};

// ChooseFile, also saying which filter entry was chosen, for a save whose
// entries stand for formats of one extension.
std::optional<ChosenFile> ChooseFileAndFilter(const FileDialogRequest& request,
                                              QWidget* parent = nullptr);

// "Remez Filter (.fir)|*.fir|" -> "Remez Filter (.fir) (*.fir)"; several entries
// are joined with ";;", several patterns of one entry with blanks.
QString QtFileFilter(const QString& barSeparatedFilter);

// `path` with `defaultExtension` appended when its file name has no extension.
QString WithDefaultExtension(const QString& path, const QString& defaultExtension);

// The extension (".csv") that entry `index` (0-based) of a bar-separated filter
// stands for: that of its first pattern when it is "*.ext" without wildcards in
// "ext"; empty for "*.*", "*", an index out of range or a filter without entries.
QString FilterExtension(const QString& barSeparatedFilter, int index);

// Test hook: while an object of this class exists, ChooseFile takes its answers
// from this queue in order (a path, as if typed into the dialog with the filter
// entry `filterIndex` chosen, or a cancel) and records every request. An empty
// queue answers with a cancel. Scripts nest; the newest one answers. The
// running application holds it (ui/application_owned.h), so one must run.
class FileDialogScript : public QObject {
    Q_OBJECT

public:
    FileDialogScript();

    void Choose(const QString& typedName, int filterIndex = 0) {
        answers_.push_back(Answer{true, typedName, filterIndex});
    }
    void Cancel() { answers_.push_back(Answer{false, QString(), 0}); }

    const std::vector<FileDialogRequest>& Requests() const { return requests_; }

    // Records `request` and takes the next answer: true with the typed name and
    // the chosen filter entry, or false for a cancel.
    bool Take(const FileDialogRequest& request, QString& typedName, int& filterIndex);

private:
    struct Answer {
        bool chosen;
        QString typedName;
        int filterIndex;
    };
    std::deque<Answer> answers_;
    std::vector<FileDialogRequest> requests_;
};
