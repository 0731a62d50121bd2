/*
 * Runs shell commands for the tests and converts signed 128-bit values to and from text.
 * RunCommand does the work for two others: Succeeding adds a test expectation on its status, and
 * HaveTool looks at the status alone. Bits and FromBits undo each other for a value that fits the
 * width.
 */
#include "hdl_test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

std::string RunCommand(const std::string& command, int* status) {
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    std::string out;
    char buffer[4096];
    size_t read = 0;
    // With no pipe the loop is skipped, which leaves empty output and a status of -1.
    while (pipe != nullptr && (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        out.append(buffer, read);
    }
    *status = pipe == nullptr ? -1 : pclose(pipe);
    return out;
}

std::string Succeeding(const std::string& command) {
    int status = 0;
    std::string out = RunCommand(command, &status);
    EXPECT_EQ(status, 0) << command << "\n" << out;
    return out;
}

bool HaveTool(const std::string& tool) {
    int status = 0;
    RunCommand("command -v " + tool, &status);
    return status == 0;
}

bool InContinuousIntegration() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && std::string_view(ci) == "true";
}

std::string Bits(__int128 value, int bits) {
    std::string text;
    for (int i = bits - 1; i >= 0; --i) {
        text += ((value >> i) & 1) != 0 ? '1' : '0';
    }
    return text;
}

__int128 FromBits(const std::string& text) {
    __int128 value = 0;
    for (const char c : text) {
        value = value * 2 + (c == '1' ? 1 : 0);
    }
    // The top bit weighs minus 2^(n-1): "101" adds up to 5, and taking off 8 gives -3.
    if (!text.empty() && text.front() == '1') {
        value -= static_cast<__int128>(1) << text.size();
    }
    return value;
}

std::string Text(__int128 value) {
    std::string digits;
    // The test on empty digits lets 0 through once, giving "0".
    for (__int128 rest = value; digits.empty() || rest != 0; rest /= 10) {
        const int digit = static_cast<int>(rest % 10);
        // The remainder has the sign of the value, so the digit is negated and not the value,
        // whose lowest case has no positive counterpart.
        digits.insert(digits.begin(), static_cast<char>('0' + (digit < 0 ? -digit : digit)));
    }
    return value < 0 ? "-" + digits : digits;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
