#pragma once

#include <QString>
#include <QUrl>
#include <vector>

class QWidget;

// The program's help: one HTML document installed beside the program (the
// program's path with its extension replaced by ".html"), holding one section
// per help context. A section starts at an anchor named HelpAnchor(context),
// written in the document as <a name="context-100"></a>.

// The section every help request not tied to a dialog of its own opens: the
// launcher's and the application's.
inline constexpr int kApplicationHelpContext = 100;

// Absolute path of the help document of the running program.
QString HelpDocumentPath();

// Name of the anchor of a help context: "context-<number>".
QString HelpAnchor(int context);

// Shows the help document at the section of `context` in the program's help
// viewer window (opened on first use, then reused and raised). When the
// document is missing, shows "Failed to launch help." and returns false.
// While a HelpRequestRecorder exists, the context is recorded there instead and
// no window appears.
bool ShowHelp(int context, QWidget* parent = nullptr);

// Closes the help viewer if it is open; the program calls it when it ends.
void CloseHelp();

// Where the open help viewer stands (document URL with the section's anchor as
// fragment); empty when no viewer is open.
QUrl ShownHelpLocation();

// Test hook: while an object of this class exists, ShowHelp records the
// requested context and returns true without opening anything.
class HelpRequestRecorder {
public:
    HelpRequestRecorder();
    ~HelpRequestRecorder();
    HelpRequestRecorder(const HelpRequestRecorder&) = delete;
    HelpRequestRecorder& operator=(const HelpRequestRecorder&) = delete;

    const std::vector<int>& Contexts() const { return contexts_; }
    void Record(int context) { contexts_.push_back(context); }

private:
    std::vector<int> contexts_;
    HelpRequestRecorder* previous_;
};
