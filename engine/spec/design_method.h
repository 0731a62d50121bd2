#pragma once

// How a band specification is approximated: by the equiripple exchange (the
// largest weighted error minimised) or by weighted least squares (the
// integral of the weighted squared error minimised).
enum class DesignMethod { kEquiripple, kLeastSquares };
