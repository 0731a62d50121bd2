/*
 * Parses the path as UTF-8 and lowers only A to Z by arithmetic, independent of the locale.
 */
#include "files/file_extension.h"

#include "files/utf8_path.h"

std::string LowerCaseExtension(const std::string& path) {
    std::string extension = Utf8FromPath(PathFromUtf8(path).extension());
    for (char& c : extension) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return extension;
}
