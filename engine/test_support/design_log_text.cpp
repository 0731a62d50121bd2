/*
 * Reads files and picks design logs apart for tests, working on raw bytes so that CR LF line ends
 * stay visible until CoefficientLines strips them.
 */
#include "test_support/design_log_text.h"

#include <fstream>
#include <iterator>
#include <sstream>

std::string ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int CountOccurrences(std::string_view text, std::string_view piece) {
    int count = 0;
    // The search resumes one byte after each hit, not after the whole piece, so "aa" is found
    // twice in "aaa".
    for (size_t at = text.find(piece); at != std::string_view::npos;
         at = text.find(piece, at + 1)) {
        ++count;
    }
    return count;
}

std::vector<std::string> CoefficientLines(const std::string& log) {
    static constexpr std::string_view kSeparator =
        ";###############################################\r\n;\r\n";
    const size_t start = log.find(kSeparator);
    if (start == std::string::npos) {
        return {};
    }
    std::vector<std::string> lines;
    std::istringstream in(log.substr(start + kSeparator.size()));
    for (std::string line; std::getline(in, line);) {
        // std::getline removes the line feed but leaves the CR in front of it.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}
