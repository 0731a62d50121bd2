#pragma once

// For tests alone (GoogleTest): header-only, so that builds without tests
// never compile it.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

// Standard output of a shell command; the calling test fails when the command
// exits non-zero or cannot be started.
inline std::string RunCommand(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buffer[65536];
    size_t read = 0;
    while (pipe != nullptr && (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        out.append(buffer, read);
    }
    EXPECT_EQ(pipe == nullptr ? -1 : pclose(pipe), 0) << command;
    return out;
}

// The whitespace-separated numbers of `text`, each read with strtod.
inline std::vector<double> Numbers(const std::string& text) {
    std::istringstream in(text);
    std::vector<double> values;
    for (std::string word; in >> word;) {
        values.push_back(std::strtod(word.c_str(), nullptr));
    }
    return values;
}
