#pragma once

#include <ostream>
#include <string>

#include "report/design_notifier.h"

// Passes what the engine has to tell the user during a design to a stream
// (standard error on the command line), as it is.
class StreamNotifier : public DesignNotifier {
public:
    explicit StreamNotifier(std::ostream& out) : out_(out) {}
    void Notify(const std::string& message) override { out_ << message << std::flush; }

private:
    std::ostream& out_;
};
