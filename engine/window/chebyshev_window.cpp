#include "window/chebyshev_window.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "window/discrete_fourier_transform.h"

ChebyshevValues ChebyshevParameters(int length, double transitionWidth) {
    const double pi = std::numbers::pi;
    const double growth = std::acosh(1.0 / std::cos(pi * transitionWidth));
    const double twoPiCos = std::cos(2.0 * pi * transitionWidth);
    return {1.0 / (std::cosh((length - 1) * growth) - 1.0), (3.0 - twoPiCos) / (1.0 + twoPiCos)};
}

std::vector<double> ChebyshevWindow(const HalfArrayShape& shape, double x0) {
    const int length = shape.length;
    const double pi = std::numbers::pi;
    // The response sample at F is T_order(X), which is largest at F = 0, where
    // X = x0: cosh(order * acosh(x0)) overflows for long, wide windows. Every
    // sample is therefore taken relative to that peak (the normalisation to the
    // centre value removes any common factor), with the cosh ratio written in
    // decaying exponentials only.
    const double order = (length - 1) / 2.0;
    const double peakExponent = order * std::acosh(x0);
    const double peakTail = 1.0 + std::exp(-2.0 * peakExponent);
    const double cosineScale = 2.0 * std::exp(-peakExponent) / peakTail;

    std::vector<std::complex<double>> samples(static_cast<size_t>(length));
    for (int j = 0; j < length; ++j) {
        const double frequency = static_cast<double>(j) / length;
        // At F = 0.5 the exact X is -1; rounding may put it just below, outside arccos.
        const double x =
            std::max(-1.0, (x0 + 1.0) / 2.0 * std::cos(2.0 * pi * frequency) + (x0 - 1.0) / 2.0);
        double sample;
        if (x > 1.0) {
            const double exponent = order * std::acosh(x);
            sample =
                std::exp(exponent - peakExponent) * (1.0 + std::exp(-2.0 * exponent)) / peakTail;
        } else {
            sample = std::cos(order * std::acos(x)) * cosineScale;
        }
        if (shape.parity == 1) {
            samples[static_cast<size_t>(j)] = sample;
        } else {
            // Even length: a half-sample delay puts the centre between two taps;
            // the upper half of the spectrum takes the sign of the folded lower half.
            const double sign = j > length / 2 ? -1.0 : 1.0;
            samples[static_cast<size_t>(j)] =
                sign * sample *
                std::complex<double>(std::cos(pi * frequency), -std::sin(pi * frequency));
        }
    }

    // W(i) = sum_j Re(j) cos(2 pi j i / NF) + Im(j) sin(2 pi j i / NF), the real
    // part of the forward DFT.
    DiscreteFourierTransform(length).Forward(samples);
    std::vector<double> window(static_cast<size_t>(shape.half));
    const double centre = samples[0].real();
    for (int i = 0; i < shape.half; ++i) {
        window[static_cast<size_t>(i)] = samples[static_cast<size_t>(i)].real() / centre;
    }
    return window;
}
