#pragma once

#include <QString>

#include "session/design_session.h"

// The application, created in main after the QApplication. It owns the session
// of the run (what outlives a request: the design log file's path, the display
// settings, the plot windows' choices, the dialogs' remembered specifications),
// which it hands to the dialogs it opens.
class CDesignerApp {
public:
    CDesignerApp() = default;
    CDesignerApp(const CDesignerApp&) = delete;
    CDesignerApp& operator=(const CDesignerApp&) = delete;

    // Start-up: reads the log file path from the settings store (its default
    // when missing or unreadable), runs the launcher until it closes, and
    // returns false: the program then ends.
    bool InitInstance();

    // Help requests that reach the application: the help at context 100.
    void WinHelp();

    // Path of the design log file; relative paths are resolved against the
    // working directory when the file is opened. Empty until InitInstance.
    const QString& LogFilePath() const { return session_.logFilePath; }
    void SetLogFilePath(const QString& path) { session_.logFilePath = path; }

    // The session of this run, for the dialogs the application opens.
    DesignSession& Session() { return session_; }

private:
    DesignSession session_;
};
