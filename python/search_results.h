#pragma once

#include "design_result.h"
#include "length/requirement_check.h"

// Puts the searches' figures of `check` (the targets measured on the design
// found) into `design`: each target's achieved deviation as tapforge-cli
// prints it ("%.4E"; by band number, a window design's by "stop" and "pass")
// and the smallest margin to the targets, 20 lg(target / achieved) dB
// (negative: missed).
void PutSearchFigures(const RequirementCheck& check, DesignResult& design);
