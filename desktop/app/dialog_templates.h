#pragma once

#include "ui/dialog_template.h"

#include <span>

// Every dialog template of the program, in the order of their numbers. A new
// dialog adds its template here (one line in dialog_templates.cpp); the layout
// check in app/tests/dialog_templates_test.cpp then builds it and compares each
// control with its row.
std::span<const DialogTemplate* const> AllDialogTemplates();
