#pragma once

// Qt hands the user's locale to the C library when the QApplication starts. The
// design log, the specification files and the numbers shown in edits are written
// with printf-style formats that other programs read back, so the decimal point
// must stay "." whatever the desktop's language: call this right after the
// QApplication is created.
void KeepCNumberFormatting();
