#pragma once

#include <string>

#include "report/design_log.h"
#include "report/design_notifier.h"

// A design log that keeps nothing, for a design whose report nobody reads (the
// float twin beside integer taps, a redesign while the user edits, a design
// from Python). Nothing is formatted; the designer computes its taps exactly
// as it does for a file, so they are the same bit for bit.
class DiscardingLog : public DesignLog {
public:
    DiscardingLog() = default;
};

// A notifier that tells nobody: for designs that must not stop to ask the user.
class SilentNotifier : public DesignNotifier {
public:
    void Notify(const std::string&) override {}
};
