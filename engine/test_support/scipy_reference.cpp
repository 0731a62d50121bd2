/*
 * Reads a text corpus word by word, where a keyword decides how the values after it are taken. A
 * "case" opens a new design, and "taps" or "failure_iteration" fill in the latest one, so they
 * must follow their case.
 */
#include "test_support/scipy_reference.h"

#include <fstream>

std::vector<ScipyReferenceDesign> LoadScipyReference(const std::string& path) {
    std::ifstream in(path);
    std::vector<ScipyReferenceDesign> designs;
    std::string word;
    while (in >> word) {
        if (word == "#") {
            // The rest of the comment line goes into word merely to be dropped; the next read
            // overwrites it.
            std::getline(in, word);
        } else if (word == "case") {
            ScipyReferenceDesign d;
            int bandCount = 0;
            in >> d.spec.name >> d.spec.type >> d.spec.length >> d.spec.density >> d.tolerance >>
                bandCount;
            // The count precedes the rows, so sizing the vector first makes the loop read exactly
            // that many.
            d.spec.bands.resize(static_cast<size_t>(bandCount));
            for (BandSpec& b : d.spec.bands) {
                in >> b.lowerEdge >> b.upperEdge >> b.value >> b.weight;
            }
            designs.push_back(d);
        } else if (word == "taps") {
            int count = 0;
            in >> count;
            designs.back().taps.resize(static_cast<size_t>(count));
            for (double& tap : designs.back().taps) {
                in >> tap;
            }
        } else if (word == "failure_iteration") {
            in >> designs.back().failureIteration;
        }
    }
    return designs;
}

std::vector<ScipyReferenceDesign> LoadClassicScipyReference() {
    return LoadScipyReference(std::string(TAPFORGE_SOURCE_DIR) +
                              "/engine/remez/tests/golden/classic_scipy_reference.txt");
}
