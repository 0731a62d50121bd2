#pragma once

#include <optional>
#include <string_view>

// How a band specification is approximated: by the equiripple exchange (the
// largest weighted error minimised) or by weighted least squares (the
// integral of the weighted squared error minimised).
enum class DesignMethod { kEquiripple, kLeastSquares };

// The word a method is written as in a .fir's "#Method" line and given to
// tapforge-cli's --method: "equiripple", "least-squares".
std::string_view DesignMethodName(DesignMethod method);

// The method a word names exactly (as DesignMethodName writes it), or nothing.
std::optional<DesignMethod> DesignMethodNamed(std::string_view name);
