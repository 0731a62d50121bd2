#pragma once

#include <string>

// The extension of the last name in `path`, with its point, in lower case
// (".CSV" and ".Csv" give ".csv"), so that a file's kind does not depend on how
// the user typed its name. Empty when that name has none: "taps", a name that
// only starts with a point (".profile"), or a path ending in a folder separator;
// a point in a folder's name ("out.d/taps") is no extension. Only ASCII letters
// change case; bytes of other characters are kept as they are.
std::string LowerCaseExtension(const std::string& path);
