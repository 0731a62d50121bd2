/*
 * Checks the FFT against closed-form spectra, a direct sum over the definition and stored
 * reference values, then its round trip, its table reuse and its bit reversal. The transform tests
 * go through Transformed, which works on its own copy of the data, so one input can serve several
 * transforms. Random inputs come from fixed seeds, so a failure can be repeated.
 */
#include "analysis/fft.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

using Complex = std::complex<double>;

// Keeps what the transform reports, so that a test can assert that nothing was reported.
class RecordingNotifier : public DesignNotifier {
public:
    void Notify(const std::string& message) override { messages.push_back(message); }
    std::vector<std::string> messages;
};

struct Spectrum {
    std::vector<double> re;
    std::vector<double> im;
};

// Takes the data by value because the transform overwrites its arrays; the caller's input stays
// usable for a comparison or a second direction. EXPECT rather than ASSERT, since a fatal
// assertion cannot return from a function that gives back a value.
Spectrum Transformed(CFft& fft, Spectrum data, int m, int direction) {
    EXPECT_EQ(fft.Transform(data.re.data(), data.im.data(), 1 << m, m, direction), 1);
    return data;
}

// The transform as its definition writes it, one sum per bin.
std::vector<Complex> DirectDft(const Spectrum& data, int sign) {
    const int n = static_cast<int>(data.re.size());
    std::vector<Complex> result(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
        Complex sum = 0.0;
        for (int j = 0; j < n; ++j) {
            // The factor repeats every n steps, so j * k is reduced modulo n first: the angle
            // stays below one turn and loses fewer digits to rounding. For n = 8, j = 3, k = 5 the
            // product 15 becomes 7, seven eighths of a turn.
            const double angle =
                sign * 2.0 * std::numbers::pi * ((static_cast<long>(j) * k) % n) / n;
            sum += Complex(data.re[j], data.im[j]) * std::polar(1.0, angle);
        }
        result[static_cast<size_t>(k)] = sum;
    }
    return result;
}

// Real and imaginary parts are drawn alternately from one generator, so the two are unrelated and
// a mix-up between them would show.
Spectrum RandomData(int n, unsigned seed) {
    std::mt19937 generator(seed);
    std::uniform_real_distribution<double> value(-1.0, 1.0);
    Spectrum data{std::vector<double>(static_cast<size_t>(n)),
                  std::vector<double>(static_cast<size_t>(n))};
    for (int i = 0; i < n; ++i) {
        data.re[i] = value(generator);
        data.im[i] = value(generator);
    }
    return data;
}

// Transforms known in closed form, at the edges of the input: x[n] and the
// expected X[k] for N = 2^m.
struct EdgeCase {
    const char* name;
    int m;
    int direction;
    std::function<Complex(int n, int size)> input;
    std::function<Complex(int k, int size)> expected;
};

// GoogleTest finds this function by its name and prints a failing case by its text instead of its
// raw bytes.
void PrintTo(const EdgeCase& edgeCase, std::ostream* out) {
    *out << edgeCase.name;
}

class FftEdgeCaseTest : public testing::TestWithParam<EdgeCase> {};

// Each case gets a fresh CFft, so no case depends on tables that another one built.
TEST_P(FftEdgeCaseTest, GivesTheExpectedBins) {
    const EdgeCase& c = GetParam();
    const int size = 1 << c.m;
    Spectrum data{std::vector<double>(static_cast<size_t>(size)),
                  std::vector<double>(static_cast<size_t>(size))};
    for (int n = 0; n < size; ++n) {
        data.re[n] = c.input(n, size).real();
        data.im[n] = c.input(n, size).imag();
    }
    RecordingNotifier notifier;
    CFft fft(notifier);
    const Spectrum result = Transformed(fft, data, c.m, c.direction);
    for (int k = 0; k < size; ++k) {
        EXPECT_NEAR(result.re[k], c.expected(k, size).real(), 1e-12) << "bin " << k;
        EXPECT_NEAR(result.im[k], c.expected(k, size).imag(), 1e-12) << "bin " << k;
    }
    EXPECT_TRUE(notifier.messages.empty());
}

Complex Impulse(int n, int) {
    return n == 0 ? 1.0 : 0.0;
}
Complex One(int, int) {
    return 1.0;
}
// An impulse at n = 1 leaves a single factor in each bin's sum, so the sign of the exponent shows
// directly. An impulse at 0 or a constant would look the same with either sign.
Complex ShiftedImpulse(int n, int) {
    return n == 1 ? 1.0 : 0.0;
}
// One point on the unit circle: k = 8 of size 32 is a quarter turn, -i for sign -1 and +i for sign
// +1.
Complex Rotating(int k, int size, int sign) {
    return std::polar(1.0, sign * 2.0 * std::numbers::pi * k / size);
}

INSTANTIATE_TEST_SUITE_P(
    ClosedForm, FftEdgeCaseTest,
    testing::Values(
        EdgeCase{"unit impulse gives all ones", 4, 0, Impulse, One},
        EdgeCase{"constant gives N at bin 0", 4, 0, One,
                 [](int k, int size) { return k == 0 ? Complex(size) : Complex(0.0); }},
        EdgeCase{"shifted impulse turns with the negative exponent", 5, 0, ShiftedImpulse,
                 [](int k, int size) { return Rotating(k, size, -1); }},
        EdgeCase{"inverse of a shifted impulse turns positive and is scaled", 5, 1, ShiftedImpulse,
                 [](int k, int size) { return Rotating(k, size, +1) / static_cast<double>(size); }},
        EdgeCase{"direction 2 is the inverse unscaled", 5, 2, ShiftedImpulse,
                 [](int k, int size) { return Rotating(k, size, +1); }},
        EdgeCase{"a single point stays as it is", 0, 0,
                 [](int, int) { return Complex(0.75, -2.5); },
                 [](int, int) { return Complex(0.75, -2.5); }}),
    [](const testing::TestParamInfo<EdgeCase>& info) {
        // GoogleTest allows only letters, digits and underscores in the names of parameterized
        // tests, so every other character becomes an underscore. Case names must therefore still
        // differ after this replacement.
        std::string name = info.param.name;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) {
                c = '_';
            }
        }
        return name;
    });

TEST(FftTest, AgreesWithADirectDftInBothDirections) {
    RecordingNotifier notifier;
    CFft fft(notifier);
    // One CFft runs through sizes from 2 to 2048, so this also covers moving from one size to the
    // next.
    for (const int m : {1, 2, 3, 7, 11}) {
        const Spectrum data = RandomData(1 << m, 17u + static_cast<unsigned>(m));
        const Spectrum forward = Transformed(fft, data, m, 0);
        const Spectrum inverse = Transformed(fft, data, m, 1);
        const std::vector<Complex> expectedForward = DirectDft(data, -1);
        const std::vector<Complex> expectedInverse = DirectDft(data, +1);
        const double size = 1 << m;
        for (int k = 0; k < (1 << m); ++k) {
            EXPECT_NEAR(forward.re[k], expectedForward[k].real(), 1e-11)
                << "N " << size << " bin " << k;
            EXPECT_NEAR(forward.im[k], expectedForward[k].imag(), 1e-11)
                << "N " << size << " bin " << k;
            // DirectDft does not scale while direction 1 divides by N, so the sum is divided here.
            // The values shrink with N, which is why the tolerance is tighter than the forward
            // one.
            EXPECT_NEAR(inverse.re[k], expectedInverse[k].real() / size, 1e-14) << "N " << size;
            EXPECT_NEAR(inverse.im[k], expectedInverse[k].imag() / size, 1e-14) << "N " << size;
        }
    }
}

TEST(FftTest, AgreesWithNumpy) {
    // /usr/bin/python3 -c "import numpy as np
    // x=np.array([1,2,3,4,0,-1,0.5,-2])+1j*np.array([0,0.25,0,-1,2,0,0,1])
    // for v in np.fft.fft(x): print('{%.17g, %.17g},'%(v.real,v.imag))"   (numpy 1.24.2)
    const Complex numpy[] = {
        {7.5, 2.25}, {-2.3587572106361008, -9.272970773009197},
        {-2.25, 3},  {1.8838834764831849, -7.4549512883486599},
        {1.5, 1.75}, {4.3587572106361012, 0.27297077300919703},
        {-2.75, 1},  {0.11611652351681512, 8.4549512883486599},
    };
    // Complex values without symmetry, so reversed bins or swapped parts cannot pass. Bin 0 is the
    // plain sum: the real parts add up to 7.5 and the imaginary parts to 2.25.
    Spectrum data{{1, 2, 3, 4, 0, -1, 0.5, -2}, {0, 0.25, 0, -1, 2, 0, 0, 1}};
    RecordingNotifier notifier;
    CFft fft(notifier);
    const Spectrum result = Transformed(fft, data, 3, 0);
    for (int k = 0; k < 8; ++k) {
        EXPECT_NEAR(result.re[k], numpy[k].real(), 1e-14) << "bin " << k;
        EXPECT_NEAR(result.im[k], numpy[k].imag(), 1e-14) << "bin " << k;
    }
}

TEST(FftTest, ForwardThenInverseGivesTheInputBack) {
    const Spectrum data = RandomData(2048, 5u);
    RecordingNotifier notifier;
    CFft fft(notifier);
    // Direction 1 carries the factor 1/N that the forward transform lacks; with direction 2 the
    // result would be 2048 times the input.
    const Spectrum back = Transformed(fft, Transformed(fft, data, 11, 0), 11, 1);
    for (int i = 0; i < 2048; ++i) {
        EXPECT_NEAR(back.re[i], data.re[i], 1e-14);
        EXPECT_NEAR(back.im[i], data.im[i], 1e-14);
    }
}

TEST(FftTest, TablesAreBuiltOncePerSizeAndRebuiltAfterAnotherSizeOrARelease) {
    RecordingNotifier notifier;
    CFft fft(notifier);
    const Spectrum data = RandomData(16, 3u);
    Transformed(fft, data, 4, 0);
    // The other direction at the same size uses the same tables, so the count stays at 1.
    Transformed(fft, data, 4, 1);
    EXPECT_EQ(fft.TableBuildCount(), 1);
    // Only one size is held at a time: 8 points make the second build, and going back to 16 makes
    // the third.
    Transformed(fft, RandomData(8, 4u), 3, 0);
    Transformed(fft, data, 4, 0);
    EXPECT_EQ(fft.TableBuildCount(), 3);
    // Takes the number of points, not the exponent; tables already there for 16 points count as
    // success without a build.
    EXPECT_EQ(fft.PrepareTables(16), 1);
    EXPECT_EQ(fft.TableBuildCount(), 3);
    // After a release even the same size must be built again, the fourth build.
    fft.ReleaseTables();
    EXPECT_EQ(fft.PrepareTables(16), 1);
    EXPECT_EQ(fft.TableBuildCount(), 4);
}

TEST(FftTest, ReverseBitsKeepsTheLowMBitsReversed) {
    EXPECT_EQ(CFft::ReverseBits(1, 3), 4);
    // 6 is 110 in three bits, read backwards 011, which is 3.
    EXPECT_EQ(CFft::ReverseBits(6, 3), 3);
    EXPECT_EQ(CFft::ReverseBits(0b1101, 4), 0b1011);
    EXPECT_EQ(CFft::ReverseBits(0b10001, 3), 0b100);  // bits above the third are dropped
    // With no bits to keep, the result is 0 whatever the value.
    EXPECT_EQ(CFft::ReverseBits(5, 0), 0);
    EXPECT_EQ(CFft::ReverseBits(1, 11), 1024);
}

}  // namespace
