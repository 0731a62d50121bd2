#pragma once

#include <QString>

#include <functional>
#include <iosfwd>

class CTemplateDlg;
class DesignDialogHost;

// The Load and Save buttons of both design dialogs, around the dialog's own file
// format. Both first offer the file last chosen (the host's default file name,
// read afresh), and store the path chosen before the file is touched ("Failure
// creating registry key" when that fails; the command goes on). The working
// directory stays as it was.

// The file dialogs' filter ("Remez Filter (.fir)|*.fir|") and the extension
// Save adds to a name typed without one (".fir").
struct SpecFileKind {
    const char* filter;
    const char* defaultExtension;
};

// Save: asks for a file and writes it with `write` (binary, bytes as given). The
// file is replaced only once it has been written completely: "Could not open
// File" when it cannot be created, "Could not write File" when a write or the
// close fails; either way the old file stays as it was.
void SaveSpecFile(CTemplateDlg& dialog, DesignDialogHost& host, const SpecFileKind& kind,
                  const std::function<void(std::ostream&)>& write);

// Load: asks for a file and reads it with `read` (binary). Returns false when the
// user cancelled or the file could not be opened ("Could not open File").
bool LoadSpecFile(CTemplateDlg& dialog, DesignDialogHost& host, const SpecFileKind& kind,
                  const std::function<void(std::istream&)>& read);
