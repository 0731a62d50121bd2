#pragma once

#include <string>

// How the engine tells the user something in the middle of a design (the
// alternate designer's pass limit, for one). The command line writes it to
// standard error; the desktop program shows a message box on its UI thread,
// with the design waiting until the user has answered.
class DesignNotifier {
public:
    virtual ~DesignNotifier() = default;
    virtual void Notify(const std::string& message) = 0;
};
