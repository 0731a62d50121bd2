/*
 * Checks the fast transform against two independent answers: a long double evaluation of the
 * defining sum on random data over a range of lengths, and the closed form for a shifted impulse.
 * The random test allows an error that grows with the data's norm and the logarithm of the length;
 * the impulse test runs one object twice to expose state left in its buffers.
 */
#include "window/discrete_fourier_transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

using Complex = std::complex<double>;

// The transform as its definition writes it, in long double: the oracle.
std::vector<Complex> LiteralDft(const std::vector<Complex>& z) {
    const size_t length = z.size();
    std::vector<Complex> result(length);
    for (size_t m = 0; m < length; ++m) {
        long double re = 0.0L;
        long double im = 0.0L;
        for (size_t n = 0; n < length; ++n) {
            // Whole turns are dropped in integers before the angle is formed: length 5 with n = m
            // = 4 uses 16 % 5 = 1.
            const long double angle = -2.0L * std::numbers::pi_v<long double> *
                                      static_cast<long double>((n * m) % length) / length;
            re += z[n].real() * std::cos(angle) - z[n].imag() * std::sin(angle);
            im += z[n].real() * std::sin(angle) + z[n].imag() * std::cos(angle);
        }
        result[m] = {static_cast<double>(re), static_cast<double>(im)};
    }
    return result;
}

class DiscreteFourierTransformLength : public testing::TestWithParam<int> {};

// Powers of two take the radix-2 path, every other length the chirp transform.
TEST_P(DiscreteFourierTransformLength, MatchesTheDefinitionToRounding) {
    const int length = GetParam();
    std::mt19937 random(20261215u + static_cast<unsigned>(length));
    std::uniform_real_distribution<double> value(-1.0, 1.0);
    std::vector<Complex> data(static_cast<size_t>(length));
    double norm = 0.0;
    for (Complex& z : data) {
        z = {value(random), value(random)};
        norm += std::norm(z);
    }
    // Must come before Forward, which overwrites data with the result.
    const std::vector<Complex> expected = LiteralDft(data);

    DiscreteFourierTransform transform(length);
    ASSERT_EQ(transform.Length(), length);
    transform.Forward(data);
    // norm holds the sum of squared magnitudes, hence the root. The added 1.0 keeps the tolerance
    // above zero for length 1, where log2 is 0.
    const double tolerance = 1e-14 * std::sqrt(norm) * (1.0 + std::log2(length));
    for (int m = 0; m < length; ++m) {
        EXPECT_NEAR(data[static_cast<size_t>(m)].real(), expected[static_cast<size_t>(m)].real(),
                    tolerance)
            << "bin " << m;
        EXPECT_NEAR(data[static_cast<size_t>(m)].imag(), expected[static_cast<size_t>(m)].imag(),
                    tolerance)
            << "bin " << m;
    }
}

// 1025 sits just past a power of two: its chirp needs at least 2049 points, so the inner FFT has
// 4096.
INSTANTIATE_TEST_SUITE_P(AwkwardSizes, DiscreteFourierTransformLength,
                         testing::Values(1, 2, 3, 4, 5, 7, 16, 35, 97, 128, 511, 560, 1024, 1025,
                                         2048),
                         [](const testing::TestParamInfo<int>& info) {
                             return "length_" + std::to_string(info.param);
                         });

// One object serves repeated transforms: a second run must not see the first one's work.
TEST(DiscreteFourierTransform, RepeatedTransformsAreIndependent) {
    // Six is not a power of two, so both runs share the 16-point work buffer of the chirp path.
    DiscreteFourierTransform transform(6);
    for (int run = 0; run < 2; ++run) {
        std::vector<Complex> impulse(6, Complex(0.0, 0.0));
        // An impulse at index 1 leaves one term of the sum, so bin m is exp(-2 pi i m / 6).
        impulse[1] = 1.0;
        transform.Forward(impulse);
        for (int m = 0; m < 6; ++m) {
            const double angle = -2.0 * std::numbers::pi * m / 6.0;
            EXPECT_NEAR(impulse[static_cast<size_t>(m)].real(), std::cos(angle), 1e-15);
            EXPECT_NEAR(impulse[static_cast<size_t>(m)].imag(), std::sin(angle), 1e-15);
        }
    }
}

}  // namespace
