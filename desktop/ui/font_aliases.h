#pragma once

// Makes the font names the dialogs ask for ("MS Sans Serif", "Times New Roman",
// "Courier New") resolve to Liberation Sans, Serif and Mono through fontconfig,
// on top of the system's own configuration. Must run before the QApplication is
// created; the program's main and every widget test call it first.
void UseFontAliases();
