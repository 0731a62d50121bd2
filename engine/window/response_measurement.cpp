#include "window/response_measurement.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "window/discrete_fourier_transform.h"

int ResponseGridSize(int length) {
    return std::min(8 * length, 2048);
}

std::vector<double> AmplitudeResponse(const HalfArrayShape& shape, const std::vector<double>& g) {
    const int gridSize = ResponseGridSize(shape.length);
    // With c[n] the cosine coefficients (g doubled, the odd centre once), A(w) is
    // Re sum_n c[n] e^(-i (n + offset) w) at w = pi k / NR: the real part of a
    // DFT of 2 NR points, turned by e^(-i w / 2) when the centre falls between
    // two taps (offset 1/2).
    std::vector<std::complex<double>> spectrum(static_cast<size_t>(2 * gridSize));
    for (int i = 0; i < shape.half; ++i) {
        spectrum[static_cast<size_t>(i)] = 2.0 * g[static_cast<size_t>(i)];
    }
    if (shape.parity == 1) {
        spectrum[0] = g[0];
    }
    DiscreteFourierTransform(2 * gridSize).Forward(spectrum);

    std::vector<double> amplitude(static_cast<size_t>(gridSize));
    for (int k = 0; k < gridSize; ++k) {
        const std::complex<double> value = spectrum[static_cast<size_t>(k)];
        if (shape.parity == 1) {
            amplitude[static_cast<size_t>(k)] = value.real();
        } else {
            const double halfStep = std::numbers::pi * k / (2.0 * gridSize);
            amplitude[static_cast<size_t>(k)] =
                value.real() * std::cos(halfStep) + value.imag() * std::sin(halfStep);
        }
    }
    return amplitude;
}

BandMeasurement MeasureBand(const std::vector<double>& a, double desired, double lowerFrequency,
                            double upperFrequency) {
    const int gridSize = static_cast<int>(a.size());
    // Grid points are numbered from 1 in this routine (the index rules of A to E count so):
    // point k lies at f(k) = (k - 1) / (2 NR). Point 0, left of zero frequency,
    // mirrors point 2: the response is even in frequency.
    const auto amplitude = [&a](int k) { return a[static_cast<size_t>(k == 0 ? 1 : k - 1)]; };
    const auto frequency = [gridSize](int k) { return (k - 1) / (2.0 * gridSize); };
    const auto error = [&](int k) { return std::abs(amplitude(k) - desired); };

    // A. The grid points nearest the band's ends, ties to the higher one; every
    //    examined point keeps a right neighbour.
    const int first = static_cast<int>(2.0 * gridSize * lowerFrequency + 1.5);
    const int last =
        std::min(static_cast<int>(2.0 * gridSize * upperFrequency + 1.5), gridSize - 1);
    if (first > last) {
        // Only a band starting within 0.75 / NR of 0.5 holds no grid point: nothing measured.
        return {lowerFrequency, upperFrequency, 20.0 * std::log10(desired)};
    }

    // B. The largest local maximum above and the smallest local minimum below the desired value.
    double highest = desired;
    double lowest = desired;
    for (int k = first; k <= last; ++k) {
        const double value = amplitude(k);
        if (value > highest && value >= amplitude(k - 1) && value >= amplitude(k + 1)) {
            highest = value;
        }
        if (value < lowest && value <= amplitude(k - 1) && value <= amplitude(k + 1)) {
            lowest = value;
        }
    }

    // C. The deviation.
    const double deviation =
        highest - desired > desired - lowest ? highest - desired : desired - lowest;

    // Where the error, linear between grid point k and its neighbour, equals the
    // deviation; at k itself when both errors are equal.
    const auto crossing = [&](int neighbour, int k) {
        const double rise = error(k) - error(neighbour);
        if (rise == 0.0) {
            return frequency(k);
        }
        return frequency(neighbour) +
               (frequency(k) - frequency(neighbour)) * (deviation - error(neighbour)) / rise;
    };

    // D. Lower edge: the first point from below within the deviation.
    double lowerEdge = 0.0;
    if (lowerFrequency != 0.0) {
        int k = first;
        while (k <= last && error(k) > deviation) {
            ++k;
        }
        lowerEdge = crossing(k - 1, k);
    }

    // E. Upper edge: the first point from above within the deviation.
    double upperEdge = 0.5;
    if (upperFrequency != 0.5) {
        int k = last;
        while (k >= first && error(k) > deviation) {
            --k;
        }
        k = std::max(k, first);
        upperEdge = crossing(k + 1, k);
    }

    // F. Ripple in dB.
    return {lowerEdge, upperEdge, 20.0 * std::log10(deviation + desired)};
}

namespace {

constexpr const char* kPassbandEdge = ";\r\n;PASSBAND CUTOFF = %f\r\n;RIPPLE = %f DB\r\n";
constexpr const char* kStopbandEdge = ";\r\n;STOPBAND CUTOFF = %f\r\n;RIPPLE = %f DB\r\n";
constexpr const char* kPassbandEdges = ";\r\n;PASSBAND CUTOFF = %f / %f\r\n;RIPPLE = %f DB\r\n";
constexpr const char* kStopbandEdges = ";\r\n;STOPBAND CUTOFF = %f / %f\r\n;RIPPLE = %f DB\r\n";

}  // namespace

void MeasureResponse(DesignLog& log, const HalfArrayShape& shape, const std::vector<double>& g,
                     WindowFilterType filterType, double cutOffFrequency, double lowFrequency,
                     double highFrequency) {
    const std::vector<double> a = AmplitudeResponse(shape, g);
    const double fc = cutOffFrequency;
    const double fl = lowFrequency;
    const double fh = highFrequency;
    // Each band reports the edge that faces its neighbour and its own ripple.
    switch (filterType) {
        case WindowFilterType::kLowpass: {
            const BandMeasurement pass = MeasureBand(a, 1.0, 0.0, fc);
            log.Printf(kPassbandEdge, pass.upperEdge, pass.rippleDb);
            const BandMeasurement stop = MeasureBand(a, 0.0, fc, 0.5);
            log.Printf(kStopbandEdge, stop.lowerEdge, stop.rippleDb);
            break;
        }
        case WindowFilterType::kHighpass: {
            const BandMeasurement stop = MeasureBand(a, 0.0, 0.0, fc);
            log.Printf(kStopbandEdge, stop.upperEdge, stop.rippleDb);
            const BandMeasurement pass = MeasureBand(a, 1.0, fc, 0.5);
            log.Printf(kPassbandEdge, pass.lowerEdge, pass.rippleDb);
            break;
        }
        case WindowFilterType::kBandpass: {
            const BandMeasurement lowStop = MeasureBand(a, 0.0, 0.0, fl);
            log.Printf(kStopbandEdge, lowStop.upperEdge, lowStop.rippleDb);
            const BandMeasurement pass = MeasureBand(a, 1.0, fl, fh);
            log.Printf(kPassbandEdges, pass.lowerEdge, pass.upperEdge, pass.rippleDb);
            const BandMeasurement highStop = MeasureBand(a, 0.0, fh, 0.5);
            log.Printf(kStopbandEdge, highStop.lowerEdge, highStop.rippleDb);
            break;
        }
        case WindowFilterType::kBandstop: {
            const BandMeasurement lowPass = MeasureBand(a, 1.0, 0.0, fl);
            log.Printf(kPassbandEdge, lowPass.upperEdge, lowPass.rippleDb);
            const BandMeasurement stop = MeasureBand(a, 0.0, fl, fh);
            log.Printf(kStopbandEdges, stop.lowerEdge, stop.upperEdge, stop.rippleDb);
            const BandMeasurement highPass = MeasureBand(a, 1.0, fh, 0.5);
            log.Printf(kPassbandEdge, highPass.lowerEdge, highPass.rippleDb);
            break;
        }
    }
}
