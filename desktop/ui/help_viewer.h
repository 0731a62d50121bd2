#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <vector>

class QWidget;

// The program's help: one HTML document named after the program (its name with
// ".html" for the extension), holding one section per help context. It lies
// beside the program in the build tree, and in share/tapforge/ of the
// installation's prefix when installed (a program in /usr/bin reads
// /usr/share/tapforge/tapforge.html). A section starts at an anchor named HelpAnchor(context),
// written in the document as <a name="context-100"></a>.
//
// The document is shown by the help viewer, a program of its own installed
// beside the program (tapforge-help, see app/help_main.cpp), so that modal
// dialogs never block it. One viewer serves the whole run: it is started on the
// first request, then reused and raised, also after its window was closed; it
// ends when CloseHelp ends its input.

// The section every help request not tied to a dialog of its own opens: the
// launcher's and the application's.
inline constexpr int kApplicationHelpContext = 100;

// Absolute path of the help document of the running program: beside it when
// there is one there, else in the installation's folder when there is one
// there, else beside it (where ShowHelp then reports it missing).
QString HelpDocumentPath();

// Absolute path of the help viewer program beside the running program.
QString HelpViewerProgramPath();

// Name of the anchor of a help context: "context-<number>".
QString HelpAnchor(int context);

// Shows the help document at the section of `context` in the help viewer
// (started when none runs). When the document is missing or the viewer cannot
// be started, shows "Failed to launch help." over `parent` and returns false.
// While a HelpRequestRecorder exists, the context is recorded there instead and
// nothing is started.
bool ShowHelp(int context, QWidget* parent = nullptr);

// Ends the help viewer if it runs; the program calls it when it ends.
void CloseHelp();

// Where the running help viewer stands, as it last reported (document URL with
// the section's anchor as fragment, or another section after a followed link);
// empty when no viewer runs or it has not reported yet.
QUrl ShownHelpLocation();

// Test hook: while an object of this class exists, ShowHelp records the
// requested context and returns true without opening anything. Recorders
// nest; the newest one records. The running application holds it
// (ui/application_owned.h), so one must run.
class HelpRequestRecorder : public QObject {
    Q_OBJECT

public:
    HelpRequestRecorder();

    const std::vector<int>& Contexts() const { return contexts_; }
    void Record(int context) { contexts_.push_back(context); }

private:
    std::vector<int> contexts_;
};
