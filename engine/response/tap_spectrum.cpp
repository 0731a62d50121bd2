#include "response/tap_spectrum.h"

#include <cmath>
#include <cstddef>
#include <numbers>

ComplexSeries TapSpectrum(std::span<const double> values, int bins, int transformSize) {
    // Every exponent n k is taken modulo the transform size and read from one
    // table, so each term is exact to rounding whatever n k reaches.
    const auto size = static_cast<std::size_t>(transformSize);
    std::vector<double> cosine(size);
    std::vector<double> sine(size);
    for (std::size_t m = 0; m < size; ++m) {
        const double angle = 2.0 * std::numbers::pi * static_cast<double>(m) / transformSize;
        cosine[m] = std::cos(angle);
        sine[m] = std::sin(angle);
    }
    ComplexSeries spectrum{std::vector<double>(static_cast<std::size_t>(bins), 0.0),
                           std::vector<double>(static_cast<std::size_t>(bins), 0.0)};
    for (std::size_t k = 0; k < spectrum.re.size(); ++k) {
        double re = 0.0;
        double im = 0.0;
        std::size_t m = 0;  // n k modulo the size
        for (const double value : values) {
            re += value * cosine[m];
            im -= value * sine[m];
            m += k;  // k < size, so one subtraction wraps it
            if (m >= size) {
                m -= size;
            }
        }
        spectrum.re[k] = re;
        spectrum.im[k] = im;
    }
    return spectrum;
}
