#pragma once

#include <ostream>
#include <streambuf>
#include <string>

#include "report/design_log.h"
#include "report/design_notifier.h"

// A design log that keeps nothing, for a design whose report nobody reads (the
// float twin beside integer taps, a redesign while the user edits). The report
// is still formatted, so the designer runs exactly as it does for a file.
class DiscardingLog : public DesignLog {
public:
    DiscardingLog() : DesignLog(stream_) {}

private:
    // Takes every character and keeps none, without setting the stream's
    // badbit the way a null buffer would.
    class DiscardingBuffer : public std::streambuf {
    protected:
        int_type overflow(int_type c) override { return traits_type::not_eof(c); }
        std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
    };

    DiscardingBuffer buffer_;
    std::ostream stream_{&buffer_};
};

// A notifier that tells nobody: for designs that must not stop to ask the user.
class SilentNotifier : public DesignNotifier {
public:
    void Notify(const std::string&) override {}
};
