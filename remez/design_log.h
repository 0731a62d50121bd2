#pragma once

#include <ostream>

// The design log: a printf-style writer over a byte stream. Every "\r\n" of a
// format reaches the stream unchanged, so the stream must be binary (or a
// string stream); nothing is translated or appended.
class DesignLog {
public:
    explicit DesignLog(std::ostream& out) : out_(out) {}

    void Printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void Write(const char* text);

private:
    std::ostream& out_;
};
