/*
 * Returns a path's extension with its dot, lowering just A to Z: "a.TXT" gives ".txt", "a" an
 * empty string.
 */
#include "report/file_extension.h"

#include <filesystem>

std::string LowerCaseExtension(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    for (char& c : extension) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return extension;
}
