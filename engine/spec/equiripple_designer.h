#pragma once

#include <memory>
#include <string>

#include "remez/fir_designer.h"
#include "spec/design_method.h"
#include "spec/filter_kind.h"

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

// The designer of a specification: for a half-band or Nyquist `kind` that
// kind's designer (which fixes its own method), else the least-squares
// designer for `method` least squares, or for the equiripple method the one
// `engine` names (as MakeEquirippleDesigner).
std::unique_ptr<CFirDesigner> MakeFirDesigner(DesignMethod method, const FilterKind& kind,
                                              EquirippleMethod engine, DesignNotifier& notifier);

// Why a kind cannot be designed with the method and designer asked for, "" when
// it can: a half-band is the classic exchange's (not least squares, not the
// alternate designer), a Nyquist filter is designed by least squares (not the
// alternate designer). The general filter takes any.
std::string KindMethodError(const FilterKind& kind, DesignMethod method, EquirippleMethod engine);
