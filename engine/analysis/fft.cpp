#include "analysis/fft.h"

#include <cmath>
#include <new>
#include <utility>

CFft::CFft(DesignNotifier& notifier) : notifier_(notifier) {}

CFft::~CFft() = default;

int CFft::ReverseBits(int index, int m) {
    unsigned int a = static_cast<unsigned int>(index);
    unsigned int r = 0;
    for (int bit = 0; bit < m; ++bit) {
        r = 2 * r + (a & 1u);
        a >>= 1;
    }
    return static_cast<int>(r);
}

void CFft::ReleaseTables() {
    sineTable_.reset();
    cosineTable_.reset();
    cachedSize_ = 0;
}

int CFft::PrepareTables(int n) {
    if (n == cachedSize_) {
        return 1;
    }
    ReleaseTables();
    const int h = n / 2;
    std::unique_ptr<double[]> sine(new (std::nothrow) double[static_cast<size_t>(h)]);
    std::unique_ptr<double[]> cosine(new (std::nothrow) double[static_cast<size_t>(h)]);
    if (!sine || !cosine) {
        return 0;
    }
    // The angles in extended precision, so every entry is the double nearest
    // to the true value even for large N.
    const long double twoPi = 8.0L * std::atan(1.0L);
    for (int i = 0; i < h; ++i) {
        const long double theta = static_cast<long double>(i) * twoPi / static_cast<long double>(n);
        sine[i] = static_cast<double>(std::sin(theta));
        cosine[i] = static_cast<double>(std::cos(theta));
    }
    sineTable_ = std::move(sine);
    cosineTable_ = std::move(cosine);
    cachedSize_ = n;
    ++tableBuildCount_;
    return 1;
}

int CFft::Transform(double* real, double* imag, int n, int m, int direction) {
    if (!PrepareTables(n)) {
        notifier_.Notify("Could not allocate memory for table");
        return 0;
    }
    const double* sine = sineTable_.get();
    const double* cosine = cosineTable_.get();
    const bool forward = direction == 0;
    // Butterflies on the data in natural order, spans N/2, N/4, ..., 1; block
    // b / (2h) of a stage turns by the twiddle of its bit-reversed number, which
    // leaves the result in bit-reversed order for the reordering below. Every
    // k of a block has k / h = b / h, so the block's twiddle is found once.
    int h = n / 2;
    // h stays at least 1 while n = 2^m, as callers pass; the bound keeps a
    // wrong n from dividing by zero.
    for (int stage = 0; stage < m && h >= 1; ++stage) {
        for (int b = 0; b < n; b += 2 * h) {
            const int r = ReverseBits(b / h, m);
            const double c = cosine[r];
            const double s = sine[r];
            for (int k = b; k < b + h; ++k) {
                const double x = real[k + h];
                const double y = imag[k + h];
                const double tr = forward ? c * x + s * y : c * x - s * y;
                const double ti = forward ? c * y - s * x : c * y + s * x;
                real[k + h] = real[k] - tr;
                imag[k + h] = imag[k] - ti;
                real[k] += tr;
                imag[k] += ti;
            }
        }
        h /= 2;
    }
    for (int i = 0; i < n; ++i) {
        const int j = ReverseBits(i, m);
        if (j > i) {
            std::swap(real[i], real[j]);
            std::swap(imag[i], imag[j]);
        }
    }
    if (direction == 1) {
        for (int i = 0; i < n; ++i) {
            real[i] /= n;
            imag[i] /= n;
        }
    }
    return 1;
}
