#pragma once

#include <QString>

// The application: exactly one exists while the program runs, created in main
// after the QApplication. It holds the one setting that several dialogs read
// while the program runs, the design log file's path.
class CDesignerApp {
public:
    // Registers the object as the program's application; only one may exist.
    CDesignerApp();
    ~CDesignerApp();
    CDesignerApp(const CDesignerApp&) = delete;
    CDesignerApp& operator=(const CDesignerApp&) = delete;

    // The application object; valid while one exists.
    static CDesignerApp& Instance();

    // Start-up: reads the log file path from the settings store (its default
    // when missing or unreadable), runs the launcher until it closes, and
    // returns false: the program then ends.
    bool InitInstance();

    // Help requests that reach the application: the help at context 100.
    void WinHelp();

    // Path of the design log file; relative paths are resolved against the
    // working directory when the file is opened. Empty until InitInstance.
    const QString& LogFilePath() const { return logFilePath_; }
    void SetLogFilePath(const QString& path) { logFilePath_ = path; }

private:
    QString logFilePath_;
};
