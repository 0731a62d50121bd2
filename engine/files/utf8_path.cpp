/*
 * Copies code units through std::u8string, because std::filesystem takes char8_t text as UTF-8 on
 * every platform.
 */
#include "files/utf8_path.h"

std::filesystem::path PathFromUtf8(const std::string& name) {
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

std::string Utf8FromPath(const std::filesystem::path& path) {
    const std::u8string name = path.u8string();
    return std::string(name.begin(), name.end());
}
