#pragma once

// For the signal tests: the reference outputs of signal_reference.py (numpy,
// scipy, Python ints), and fixed-seed test signals.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "test_support/shell_command.h"

// signal_reference.py `mode` (with its `arguments`) of the taps and the
// interleaved samples of `channels` channels; each number is written as the
// shortest text that reads back to it.
inline std::vector<double> SignalReference(const std::string& mode, const std::string& arguments,
                                           int channels, const std::vector<double>& taps,
                                           const std::vector<double>& samples) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("tapforge_signal_" + std::to_string(::getpid()) + ".txt");
    {
        std::ofstream out(file);
        out.precision(17);
        out << channels << ' ' << taps.size() << '\n';
        for (double tap : taps) {
            out << tap << '\n';
        }
        for (double sample : samples) {
            out << sample << '\n';
        }
    }
    const std::string script = TAPFORGE_SOURCE_DIR "/engine/signal/tests/signal_reference.py";
    const std::vector<double> reference = Numbers(RunCommand(
        "/usr/bin/python3 " + script + " " + mode + " " + arguments + " " + file.string()));
    std::filesystem::remove(file);
    return reference;
}

// `count` values uniform in [-1, 1) from a fixed seed.
inline std::vector<double> RandomValues(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    std::vector<double> values(count);
    for (double& value : values) {
        value = uniform(random);
    }
    return values;
}
