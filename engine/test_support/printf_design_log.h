#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "report/design_log.h"

// A design log whose lines the C library's vsnprintf formats: the reference that
// the log's own number formatting is held to, byte for byte.
class PrintfDesignLog : public DesignLog {
public:
    using DesignLog::DesignLog;

protected:
    void AppendFormatted(std::string& line, const char* format, va_list arguments) override {
        va_list again;
        va_copy(again, arguments);
        const int length = std::vsnprintf(nullptr, 0, format, arguments);
        std::vector<char> text(static_cast<size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), format, again);
        va_end(again);
        line.append(text.data(), static_cast<size_t>(length));
    }
};
