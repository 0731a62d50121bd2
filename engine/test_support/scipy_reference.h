#pragma once

#include <string>
#include <vector>

#include "remez/band_spec.h"

// The corpus of equiripple designs by scipy.signal.remez that the classic
// designer is checked against (remez/tests/golden/classic_scipy_reference.txt,
// written by make_classic_scipy_reference.py), for every designer's tests.

struct EquirippleSpecification {
    std::string name;
    int type = 1;  // RemezFilterType
    int length = 0;
    int density = 16;
    std::vector<BandSpec> bands;
};

struct ScipyReferenceDesign {
    EquirippleSpecification spec;
    double tolerance = 0.0;    // of the classic's taps against scipy's
    std::vector<double> taps;  // empty when scipy gave up
    int failureIteration = 0;  // the pass at which scipy's deviation test stopped it
};

// The designs of the corpus file at `path`, in file order; empty when it cannot be read.
std::vector<ScipyReferenceDesign> LoadScipyReference(const std::string& path);

// The corpus in the source tree.
std::vector<ScipyReferenceDesign> LoadClassicScipyReference();
