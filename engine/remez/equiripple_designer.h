#pragma once

#include <memory>

#include "remez/fir_designer.h"

class DesignNotifier;

// The equiripple designer a specification asks for: the classic exchange, or
// with `alternate` the alternate one, which reports its notices to `notifier`
// (it must outlive the designer). The classic designer tells nobody anything.
std::unique_ptr<CFirDesigner> MakeEquirippleDesigner(bool alternate, DesignNotifier& notifier);
