#pragma once

#include <cstdarg>
#include <ostream>
#include <string>
#include <string_view>

// The design log: a printf-style writer over a byte stream. Every "\r\n" of a
// format reaches the stream unchanged, so the stream must be binary (or a
// string stream); nothing is translated or appended.
class DesignLog {
public:
    explicit DesignLog(std::ostream& out) : out_(&out) {}
    virtual ~DesignLog() = default;
    DesignLog(const DesignLog&) = delete;
    DesignLog& operator=(const DesignLog&) = delete;

    // Writes `format` with its arguments, byte for byte as printf would. The
    // conversions are those the logs use: "%%" and
    // "%[-][width][.precision]<conversion>" with d, ld, lld (int, long, long long),
    // e, E, f, F, g, G (double) or s (a C string, without precision), width up to
    // kMaxWidth, precision up to kMaxPrecision (report/number_format.h). Any other
    // conversion throws std::invalid_argument before anything of the line is
    // written.
    void Printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void Write(std::string_view text);

    // False for a log nobody reads (DiscardingLog): Printf and Write then
    // return at once, and a designer may leave out what only its report needs.
    bool Reads() const { return out_ != nullptr; }

protected:
    // A log that keeps nothing and formats nothing.
    DesignLog() = default;

    // Appends `format` with `arguments` to `line`; every number goes through
    // FormatNumber. Virtual so that the C library's vsnprintf can stand in as
    // the reference these bytes are checked against.
    virtual void AppendFormatted(std::string& line, const char* format, va_list arguments);

private:
    std::ostream* out_ = nullptr;
    std::string line_;  // kept between calls so that its storage is reused
};
