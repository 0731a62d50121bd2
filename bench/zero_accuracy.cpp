// How accurate and how fast the zeros view's roots are, by filter length: for
// designed filters of 16 to 512 taps, the largest difference between the taps
// and the polynomial rebuilt from the zeros (relative to the largest tap), the
// largest distance of a zero from its reciprocal partner 1 / conj(z), and the
// time FilterZeros takes. Prints a Markdown table (bench/README.md).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <complex>
#include <cstdio>
#include <functional>
#include <numbers>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "analysis/polynomial_roots.h"
#include "spec/design_values.h"
#include "spec/lowpass_window_spec.h"

namespace {

using Complex = std::complex<double>;

// The taps of `spec`'s design, none when the designer refuses it.
std::optional<std::vector<double>> Taps(std::variant<RemezSpec, WindowSpec> spec) {
    DesignRequest request;
    request.spec = std::move(spec);
    Result<DesignedValues> designed = DesignValues(request);
    if (!designed) {
        return std::nullopt;
    }
    return std::move(designed->values);
}

// Equiripple, type 1 (lowpass: pass [0, 0.2], stop from 0.2 + 5 / N, about
// 80 dB) or 3 (Hilbert transformer, [0.05, 0.45]).
std::optional<std::vector<double>> Equiripple(int type, int length) {
    RemezSpec spec;
    spec.filterType = type - 1;
    spec.filterLength = length;
    spec.gridDensity = 16;
    spec.bandCount = type == 1 ? 2 : 1;
    if (type == 1) {
        spec.bands[0] = {0.0, 0.2, 1.0, 1.0};
        spec.bands[1] = {0.2 + std::min(5.0 / length, 0.1), 0.5, 0.0, 1.0};
    } else {
        spec.bands[0] = {0.05, 0.45, 1.0, 1.0};
    }
    return Taps(spec);
}

// Kaiser window, lowpass, cut-off 0.2, 60 dB (odd lengths: an even one
// designs one tap more; 0.25 would make every other tap 0, the end ones too).
std::optional<std::vector<double>> KaiserLowpass(int length) {
    WindowSpec spec = LowpassWindowSpec(WindowType::kKaiser, length | 1, 0.2);
    spec.hammingAlpha = 0.0;
    spec.kaiserAttenuation = 60.0;
    return Taps(spec);
}

// h[0] prod (z - zero) from its values at the N-th roots of unity, where each
// product is exact to a few roundings (multiplying the factors out in powers of
// z would lose more digits than the zeros carry), compared with the taps.
double RebuildError(const std::vector<double>& taps, const std::vector<Complex>& zeros) {
    const size_t n = taps.size();
    std::vector<Complex> values(n);
    for (size_t k = 0; k < n; ++k) {
        const Complex w = std::polar(1.0, 2.0 * std::numbers::pi * static_cast<double>(k) / n);
        values[k] = taps[0];
        for (const Complex& zero : zeros) {
            values[k] *= w - zero;
        }
    }
    double largestTap = 0.0;
    for (const double tap : taps) {
        largestTap = std::max(largestTap, std::fabs(tap));
    }
    double error = 0.0;
    for (size_t j = 0; j < n; ++j) {
        Complex sum = 0.0;
        for (size_t k = 0; k < n; ++k) {
            sum += values[k] *
                   std::polar(1.0, -2.0 * std::numbers::pi * static_cast<double>((j * k) % n) / n);
        }
        error = std::max(error, std::abs(sum / static_cast<double>(n) - taps[n - 1 - j]));
    }
    return error / largestTap;
}

double ReciprocalError(const std::vector<Complex>& zeros) {
    double error = 0.0;
    for (const Complex& zero : zeros) {
        if (zero == 0.0) {
            continue;
        }
        const Complex mirrored = 1.0 / std::conj(zero);
        double nearest = INFINITY;
        for (const Complex& other : zeros) {
            nearest = std::min(nearest, std::abs(other - mirrored));
        }
        error = std::max(error, nearest / std::max(1.0, std::abs(mirrored)));
    }
    return error;
}

}  // namespace

int main() {
    struct Design {
        const char* name;
        std::function<std::optional<std::vector<double>>(int)> make;
    };
    const Design designs[] = {
        {"equiripple lowpass", [](int n) { return Equiripple(1, n); }},
        {"equiripple Hilbert", [](int n) { return Equiripple(3, n); }},
        {"Kaiser lowpass", KaiserLowpass},
    };
    std::printf(
        "| taps | design | zeros | rebuilt taps: error / largest tap | reciprocal pairs "
        "| time |\n|---:|---|---:|---:|---:|---:|\n");
    for (const int length : {16, 32, 64, 128, 192, 256, 384, 512}) {
        for (const Design& design : designs) {
            const std::optional<std::vector<double>> taps = design.make(length);
            if (!taps) {
                std::printf("| %d | %s | not designed | | |\n", length, design.name);
                continue;
            }
            const auto start = std::chrono::steady_clock::now();
            const std::vector<Complex> zeros = FilterZeros(*taps);
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - start;
            // End taps below 1e-13 of the largest count as 0: the leading ones
            // lower the degree, the trailing ones are zeros at the origin. The
            // rest of the taps is the polynomial of the other zeros; the error
            // of the whole is the larger of its error and the taps left out.
            double largest = 0.0;
            for (const double tap : *taps) {
                largest = std::max(largest, std::fabs(tap));
            }
            size_t first = 0;
            size_t end = taps->size();
            while (std::fabs((*taps)[first]) <= 1e-13 * largest) {
                ++first;
            }
            while (std::fabs((*taps)[end - 1]) <= 1e-13 * largest) {
                --end;
            }
            double leftOut = 0.0;
            for (size_t i = 0; i < taps->size(); ++i) {
                if (i < first || i >= end) {
                    leftOut = std::max(leftOut, std::fabs((*taps)[i]) / largest);
                }
            }
            const std::vector<double> counted(taps->begin() + first, taps->begin() + end);
            const std::vector<Complex> others(zeros.begin() + (taps->size() - end), zeros.end());
            std::printf("| %zu | %s | %zu | %.1e | %.1e | %.1f ms |\n", taps->size(), design.name,
                        zeros.size(), std::max(RebuildError(counted, others), leftOut),
                        ReciprocalError(zeros), took.count());
        }
    }
    return 0;
}
