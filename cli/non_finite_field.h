#pragma once

#include <string>

#include "dialogs/remez_spec.h"
#include "dialogs/window_spec.h"

// A specification file may hold a number too large for a double (1e999), which
// reads as infinite. The dialog's field would show such a number as a text it then
// refuses with "Please enter a number."; the command line refuses it the same way.
//
// Each returns the name of the first field holding a number that is not finite,
// in the order the dialog reads its fields, or "" when every number is finite.
// Remez fields are named by row and column ("Band 03 Weight"), window fields by
// their captions ("Kaiser Attenuation (dB)").
std::string FirstNonFiniteField(const RemezSpec& spec);
std::string FirstNonFiniteField(const WindowSpec& spec);
