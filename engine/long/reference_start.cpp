#include "long/reference_start.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kUnevenLastGap = 1.5;

double Width(const LongBand& band) {
    return band.upper - band.lower;
}

// n points of band b evenly between its edges (one point: the middle).
void AddEven(const LongProblem& problem, int b, int n, Reference& out) {
    const LongBand& band = problem.bands[static_cast<size_t>(b)];
    for (int i = 0; i < n; ++i) {
        const double t = n == 1 ? 0.5 : static_cast<double>(i) / (n - 1);
        out.push_back({band.lower + t * Width(band), b});
    }
}

// How many of `count` points each band gets: shares in proportion to
// `share`, rounded so that the total is count (largest remainders first).
std::vector<int> Apportion(const std::vector<double>& share, int count) {
    double total = 0.0;
    for (double s : share) {
        total += s;
    }
    std::vector<int> counts(share.size(), 0);
    std::vector<double> remainder(share.size(), 0.0);
    int given = 0;
    for (size_t b = 0; b < share.size(); ++b) {
        const double exact = total > 0.0 ? share[b] * count / total : 0.0;
        counts[b] = static_cast<int>(std::floor(exact));
        remainder[b] = exact - counts[b];
        given += counts[b];
    }
    while (given < count) {
        const size_t b = static_cast<size_t>(std::max_element(remainder.begin(), remainder.end()) -
                                             remainder.begin());
        ++counts[b];
        remainder[b] = -1.0;
        ++given;
    }
    return counts;
}

bool AscendingDistinct(const Reference& reference) {
    for (size_t i = 1; i < reference.size(); ++i) {
        if (!(reference[i].f > reference[i - 1].f)) {
            return false;
        }
    }
    return true;
}

}  // namespace

Reference UniformReference(const LongProblem& problem, int count) {
    double total = 0.0;
    for (const LongBand& band : problem.bands) {
        total += Width(band);
    }
    Reference reference;
    size_t b = 0;
    double passed = 0.0;  // the widths of bands before b
    // The last gap is kUnevenLastGap steps wide: a specification symmetric
    // about the middle of its range (a Hilbert transformer on 0.05..0.45) would
    // otherwise get a symmetric reference, whose levelled error is 0.
    const double step = total / (count - 2 + kUnevenLastGap);
    for (int i = 0; i < count; ++i) {
        const double position = i == count - 1 ? total : step * i;
        while (b + 1 < problem.bands.size() && position > passed + Width(problem.bands[b])) {
            passed += Width(problem.bands[b]);
            ++b;
        }
        const LongBand& band = problem.bands[b];
        reference.push_back(
            {std::min(band.lower + (position - passed), band.upper), static_cast<int>(b)});
    }
    return reference;
}

Reference ScaledReference(const LongProblem& shorter, const Reference& shorterReference,
                          const LongProblem& problem, int count) {
    const size_t bands = problem.bands.size();
    std::vector<std::vector<double>> relative(bands);  // 0..1 across each band
    for (const ReferencePoint& p : shorterReference) {
        const LongBand& band = shorter.bands[static_cast<size_t>(p.band)];
        relative[static_cast<size_t>(p.band)].push_back(
            Width(band) > 0.0 ? (p.f - band.lower) / Width(band) : 0.5);
    }
    // The extrema of the optimum lie about evenly in frequency across all
    // bands, plus a few on each band's edges whose number does not grow with
    // the length. So each band keeps the points it had and the points added
    // (or removed) are shared in proportion to the bands' widths: scaling each
    // band's count instead multiplies those edge points too, and on the
    // lowpass 0..0.2 / 0.20007..0.5 it gave the pass band two points too many
    // at 65,536 taps, a start from which the exchange broke down.
    double width = 0.0;
    for (const LongBand& band : problem.bands) {
        width += Width(band);
    }
    const double added = static_cast<double>(count) - static_cast<double>(shorterReference.size());
    std::vector<double> share(bands);
    for (size_t b = 0; b < bands; ++b) {
        const double kept = static_cast<double>(relative[b].size());
        share[b] =
            width > 0.0 ? std::max(0.0, kept + added * Width(problem.bands[b]) / width) : kept;
    }
    const std::vector<int> counts = Apportion(share, count);

    Reference reference;
    for (size_t b = 0; b < bands; ++b) {
        const std::vector<double>& old = relative[b];
        const int n = counts[b];
        const LongBand& band = problem.bands[b];
        if (old.size() < 2 || n < 2) {
            AddEven(problem, static_cast<int>(b), n, reference);
            continue;
        }
        for (int i = 0; i < n; ++i) {
            const double s = static_cast<double>(i) * (old.size() - 1) / (n - 1);
            const size_t j = std::min(static_cast<size_t>(s), old.size() - 2);
            const double t = old[j] + (s - j) * (old[j + 1] - old[j]);
            reference.push_back({band.lower + t * Width(band), static_cast<int>(b)});
        }
    }
    if (!AscendingDistinct(reference)) {
        return {};
    }
    return reference;
}
