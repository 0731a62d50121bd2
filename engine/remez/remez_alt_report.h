#pragma once

#include "report/design_log.h"

// Writes the alternate equiripple report: the header (type, length, the tap sum
// when bitWidth > 0), the first half of the impulse response with its mirror
// indices, the separator and the coefficient lines.
// type: RemezFilterType; taps: the length taps as Design returns them (already
// quantized when bitWidth > 0).
void WriteRemezAltReport(DesignLog& log, int type, int length, int bitWidth, const double* taps);
