#pragma once

#include <memory>

#include "remez/fir_designer.h"

class DesignNotifier;

// Which exchange designs an equiripple specification: CRemezDesigner,
// CRemezAltDesigner, or CLongRemezDesigner.
enum class EquirippleMethod { kClassic, kAlternate, kLong };

// The longest filter the classic and the alternate designer take, and the
// longest the long designer takes.
inline constexpr int kExchangeMaxLength = 512;
inline constexpr int kLongMaxLength = 65536;

// The designer a length gets when its user names none: the classic one up to
// kExchangeMaxLength taps, the long one above.
EquirippleMethod AutomaticEquirippleMethod(int length);

// The designer of `method`; the alternate one reports its notices to
// `notifier` (it must outlive the designer). The others tell nobody anything.
std::unique_ptr<CFirDesigner> MakeEquirippleDesigner(EquirippleMethod method,
                                                     DesignNotifier& notifier);
