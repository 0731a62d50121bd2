#pragma once

#include <memory>

#include "remez/fir_designer.h"
#include "spec/design_method.h"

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

// The designer of `method`: the least-squares designer, or for the equiripple
// method the one `engine` names (as MakeEquirippleDesigner).
std::unique_ptr<CFirDesigner> MakeFirDesigner(DesignMethod method, EquirippleMethod engine,
                                              DesignNotifier& notifier);
