#pragma once

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

// What every fuzz target of a specification file checks besides the sanitizers:
// a specification read from any bytes, once saved, reads back to the same saved
// bytes. Numbers survive the 6 significant digits of a save only when they are
// finite and not subnormal (infinity saves as "INF", which reads as 0; a subnormal
// has fewer significant bits than 6 digits need), so the check skips the others.
template <class Spec>
void CheckSaveReadsBack(const Spec& spec, const std::vector<double>& numbers,
                        void (*read)(std::istream&, Spec&),
                        void (*write)(std::ostream&, const Spec&)) {
    for (const double number : numbers) {
        if (!std::isfinite(number) || (number != 0.0 && std::fabs(number) < DBL_MIN)) {
            return;
        }
    }
    std::ostringstream saved(std::ios::binary);
    write(saved, spec);
    Spec reloaded;
    std::istringstream in(saved.str(), std::ios::binary);
    read(in, reloaded);
    std::ostringstream savedAgain(std::ios::binary);
    write(savedAgain, reloaded);
    if (savedAgain.str() != saved.str()) {
        std::abort();
    }
}
