#pragma once

#include "long/long_problem.h"
#include "long/long_reference.h"

// Starting references for the exchange of a problem with r + 1 reference points.

// count >= 2 points spread evenly over the bands' joined frequency range, the
// first on the lowest edge and the last on the highest, the last gap a little
// wider than the others. Requires bands of some width.
Reference UniformReference(const LongProblem& problem, int count);

// The final reference of a shorter design of the same specification, scaled
// band by band: a band of width w that held k' of the r' + 1 points gets
// about k' + (r - r') w / W (W: the bands' total width), placed by
// piecewise-linear interpolation of the
// shorter design's points across the band (positions relative to the band's
// edges), so that the points keep the distribution the shorter optimum had and
// the new ones fill in between. Bands with fewer than two points get theirs
// evenly. Returns count = r + 1 ascending distinct points, or an empty
// reference when that is not possible.
Reference ScaledReference(const LongProblem& shorter, const Reference& shorterReference,
                          const LongProblem& problem, int count);
