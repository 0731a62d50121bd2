#pragma once

class QWidget;

// Keeps top-level windows that outlive the dialog that opened them (the log
// viewers) until the program ends, and keeps them usable meanwhile.
//
// A kept window has no parent. Whenever a modal dialog would block it, it is
// attached to that dialog instead (it then stays above it), so the user can
// still read, scroll and close it while dialogs run modally. Kept windows are
// deleted when the QApplication is destroyed, before Qt shuts its windowing
// down, so none leaks or outlives the platform it draws on. A window deleted
// earlier by anyone (for instance when the user closes it) is simply
// forgotten.
// `window`: a top-level window without a parent; the keeper owns it.
void KeepUntilExit(QWidget* window);

// Number of kept windows that still exist.
int KeptWindowCount();
