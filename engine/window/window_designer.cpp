/*
 * Designs symmetric FIR filters by the window method. SetParameters stores the request, Validate
 * checks it and Design does the work, so they are meant to run in that order. Design samples an
 * ideal lowpass or bandpass impulse response, multiplies it by the window from ComputeWindow, and
 * turns the product into a highpass or bandstop where asked. It works on half-arrays, centre value
 * first, and expands them to the full length only for the taps. The listing goes to the log as the
 * steps run, so their order is also the order of the text.
 */
#include "window/window_designer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "report/coefficient_trailer.h"
#include "window/chebyshev_window.h"
#include "window/half_array.h"
#include "window/response_measurement.h"
#include "window/window_functions.h"
#include "window/window_types.h"

namespace {

// The window falls from 1 at the centre to 2 alpha - 1 at the ends: 0.08 for 0.54, but exactly 0
// for 0.5, which is why the Hanning case needs a longer window.
constexpr double kHammingAlpha = 0.54;
constexpr double kHanningAlpha = 0.5;

// True where one cut-off frequency describes the filter, false where the low and high edges do.
// Values outside the enumeration also give false, so Validate has to reject them separately.
bool UsesCutOff(WindowFilterType type) {
    return type == WindowFilterType::kLowpass || type == WindowFilterType::kHighpass;
}

// The lowpass (types 1 and 2) or bandpass (types 3 and 4) prototype: the ideal
// impulse response sampled at the half-array's distances from the centre.
std::vector<double> IdealPrototype(const HalfArrayShape& shape, WindowFilterType type,
                                   double cutOff, double low, double high) {
    const double pi = std::numbers::pi;
    std::vector<double> g(static_cast<size_t>(shape.half));
    int i = 0;
    // For an odd length the first distance is 0 and the general formula would be 0 / 0, so its
    // limit is stored instead: 2 * 0.25 = 0.5 for a cut-off of 0.25. Even lengths start half a
    // sample from the centre and need no special case.
    if (shape.parity == 1) {
        g[0] = 2.0 * (UsesCutOff(type) ? cutOff : high - low);
        i = 1;
    }
    for (; i < shape.half; ++i) {
        const double n = shape.Distance(i);
        // The band formula is the difference of two lowpasses, sin(2 pi high n) - sin(2 pi low n)
        // over pi n, written as a product. With a cut-off of 0.25, the lowpass value at n = 1 is
        // sin(pi / 2) / pi = 0.3183.
        g[static_cast<size_t>(i)] = UsesCutOff(type)
                                        ? std::sin(2.0 * pi * cutOff * n) / (pi * n)
                                        : 2.0 * std::cos(pi * n * (high + low)) *
                                              std::sin(pi * n * (high - low)) / (pi * n);
    }
    return g;
}

}  // namespace

void CWindowDesigner::SetParameters(int filterType, int length, int windowType,
                                    double cutOffFrequency, double lowFrequency,
                                    double highFrequency, double /*chebyshevRippleDb*/,
                                    double chebyshevTransitionWidth, double hammingAlpha,
                                    double kaiserAttenuationDb) {
    // Values are stored unchecked, and the types stay plain integers so that Validate can still
    // see one that is out of range. The ripple argument is ignored: Design derives the ripple from
    // the length and the transition width.
    filterType_ = filterType;
    length_ = length;
    windowType_ = windowType;
    cutOffFrequency_ = cutOffFrequency;
    lowFrequency_ = lowFrequency;
    highFrequency_ = highFrequency;
    chebyshevTransitionWidth_ = chebyshevTransitionWidth;
    hammingAlpha_ = hammingAlpha;
    kaiserAttenuationDb_ = kaiserAttenuationDb;
}

bool CWindowDesigner::Validate(bool storeMessage) {
    const char* message = nullptr;
    const bool cutOffFilter = UsesCutOff(static_cast<WindowFilterType>(filterType_));
    const bool bandFilter = !cutOffFilter;
    // Comparisons are written so that a NaN from a file breaks the rule.
    if (filterType_ < 1 || filterType_ > 4) {
        message = "Filter-Type must be between 1...4";
    } else if (length_ < 3 || length_ > 1024) {
        message = "Length must be between 3...1024";
    } else if (windowType_ < 1 || windowType_ > 7) {
        message = "Window-Type must be between 1...7";
    } else if (cutOffFilter && !(cutOffFrequency_ >= 0.0 && cutOffFrequency_ <= 0.5)) {
        message = "Cut-Off Frequency must be between 0...0.5";
    } else if (bandFilter && !(lowFrequency_ >= 0.0 && lowFrequency_ < highFrequency_)) {
        // Past this test low < high is certain, so the next one can fail only on the limit of 0.5.
        // A NaN as the high frequency is already caught here.
        message = "Low Frequency must be between 0...High Frequncy";
    } else if (bandFilter && !(highFrequency_ > lowFrequency_ && highFrequency_ <= 0.5)) {
        message = "High Frequency must be between Low Frequency...0.5";
    } else if (static_cast<WindowType>(windowType_) == WindowType::kChebyshev &&
               !(chebyshevTransitionWidth_ >= 0.02 && chebyshevTransitionWidth_ <= 0.47)) {
        message = "Transition Width must be between 0.02...0.47";
    }
    if (message == nullptr) {
        return true;
    }
    // Without storeMessage a failed check leaves the earlier error text in place, and so does a
    // successful one.
    if (storeMessage) {
        errorText_ = message;
    }
    return false;
}

// Expects parameters that Validate accepts: an unknown window type would yield an empty window,
// which the multiplication below indexes. The result points into taps_, so it holds only until
// that array is reassigned, as the next call does.
double* CWindowDesigner::Design(DesignLog& log, int bitWidth) {
    const auto filterType = static_cast<WindowFilterType>(filterType_);
    const auto windowType = static_cast<WindowType>(windowType_);
    quantizer_ = TapQuantizer(bitWidth);
    // Zeroed before the first stop check, so a stopped design returns zeros and stopped_ tells it
    // from a finished one. The spare places hold the extra tap when an even length grows, such as
    // 1024 to 1025.
    taps_.assign(static_cast<size_t>(length_) + 5, 0.0);
    stopped_ = control_.StopRequested();
    if (stopped_) {
        return taps_.data();
    }

    // The Chebyshev ripple belongs to the length as requested, the window to the final one.
    const ChebyshevValues chebyshev = windowType == WindowType::kChebyshev
                                          ? ChebyshevParameters(length_, chebyshevTransitionWidth_)
                                          : ChebyshevValues{0.0, 0.0};

    // An even symmetric filter has a zero at 0.5, useless for a highpass, and no
    // centre tap for the unit impulse that turns a lowpass into one.
    int length = length_;
    if (length % 2 == 0 && UsesCutOff(filterType)) {
        log.Write(";ORDER MUST BE ODD FOR HIGHPASS OR LOWPASS FILTERS\r\n");
        log.Write(";--> BEING INCREASED BY 1\r\n;\r\n");
        ++length;
    }
    const HalfArrayShape shape(length);

    std::vector<double> g =
        IdealPrototype(shape, filterType, cutOffFrequency_, lowFrequency_, highFrequency_);

    // ComputeWindow also logs the window's heading, so it has to run before the value listing
    // below.
    const std::vector<double> window = ComputeWindow(log, shape, chebyshev);
    for (int i = 0; i < shape.half; ++i) {
        g[static_cast<size_t>(i)] *= window[static_cast<size_t>(i)];
    }

    log.Write(";********* WINDOW VALUES **********\r\n");
    WriteHalfArrayListing(log, ";W(%3d) = %13E = W(%3d)\r\n", shape, window);
    WriteFilterLines(log);

    // Highpass and bandstop: a unit impulse at the centre minus the windowed
    // prototype (for an even bandstop the value nearest the centre takes its place).
    if (filterType == WindowFilterType::kHighpass || filterType == WindowFilterType::kBandstop) {
        // The centre becomes 1 - g[0] and the other values change sign: {0.5, 0.3183} turns into
        // {0.5, -0.3183}. This must follow the windowing, since the impulse itself is not
        // windowed.
        g[0] = 1.0 - g[0];
        for (int i = 1; i < shape.half; ++i) {
            g[static_cast<size_t>(i)] = -g[static_cast<size_t>(i)];
        }
    }

    log.Write(";\r\n;******** IMPULSE RESPONSE ********\r\n");
    WriteHalfArrayListing(log, ";H(%3d) = %13E = H(%3d)\r\n", shape, g);

    // The measurement is the costly step of a long design.
    control_.Report(DesignStage::kWindowDesign, 1, 2);
    // Nothing has been written to taps_ yet, so stopping here still returns zeros, although the
    // log already holds the listings.
    if (control_.StopRequested()) {
        stopped_ = true;
        return taps_.data();
    }
    // The triangle's response is not measured.
    if (windowType != WindowType::kTriangle) {
        MeasureResponse(log, shape, g, filterType, cutOffFrequency_, lowFrequency_, highFrequency_);
    }

    // Mirrors the half-array about its centre: {0.5, 0.3183} becomes {0.3183, 0.5, 0.3183}. Only
    // these taps are quantized; the listing and the measurement above use the unrounded values.
    const std::vector<double> response = ExpandHalfArray(shape, g);
    for (int k = 0; k < length; ++k) {
        taps_[static_cast<size_t>(k)] = QuantizeTap(response[static_cast<size_t>(k)]);
    }
    WriteCoefficientTrailer(log, kWindowTrailer, bitWidth, taps_.data(), length);
    control_.Report(DesignStage::kWindowDesign, 2, 2);

    // Replaces the filter taps with the unquantized window. It has to come after the trailer,
    // which reads the filter coefficients from the same array.
    if (returnWindow_) {
        const std::vector<double> fullWindow = ExpandHalfArray(shape, window);
        std::copy(fullWindow.begin(), fullWindow.end(), taps_.begin());
    }
    return taps_.data();
}

// Returns shape.half values, centre first, and logs the window's name and parameters on the way.
// The shape carries the final length, which may be one more than length_.
std::vector<double> CWindowDesigner::ComputeWindow(DesignLog& log, const HalfArrayShape& shape,
                                                   const ChebyshevValues& chebyshev) const {
    switch (static_cast<WindowType>(windowType_)) {
        case WindowType::kRectangle:
            log.Printf(";RECTANGULAR WINDOW: LENGTH = %d\r\n;\r\n", shape.length);
            return std::vector<double>(static_cast<size_t>(shape.half), 1.0);
        case WindowType::kTriangle:
            log.Printf(";TRIANGULAR WINDOW: LENGTH = %d\r\n;\r\n", shape.length);
            return TriangularWindow(shape);
        case WindowType::kHamming:
            log.Printf(";HAMMING WINDOW: LENGTH = %d\r\n", shape.length);
            log.Printf(";ALPHA = %f\r\n;\r\n", kHammingAlpha);
            return HammingWindow(shape, kHammingAlpha);
        case WindowType::kGeneralizedHamming:
            log.Printf(";GENERALIZED HAMMING WINDOW: LENGTH = %d\r\n;\r\n", shape.length);
            log.Printf(";ALPHA = %f\r\n;\r\n", hammingAlpha_);
            return HammingWindow(shape, hammingAlpha_);
        case WindowType::kHanning: {
            log.Printf(";HANNING WINDOW: LENGTH = %d\r\n;\r\n", shape.length);
            log.Printf(";ALPHA = %f\r\n;\r\n", kHanningAlpha);
            // Two samples longer, so that the zero end points fall outside the filter.
            std::vector<double> window =
                HammingWindow(HalfArrayShape(shape.length + 2), kHanningAlpha);
            // Adding two samples keeps the parity, so the distances from the centre still match
            // and only the outer zero is cut off. For length 5 the 7-sample window {1, 0.75, 0.25,
            // 0} becomes {1, 0.75, 0.25}.
            window.resize(static_cast<size_t>(shape.half));
            return window;
        }
        case WindowType::kKaiser: {
            const double beta = KaiserBeta(kaiserAttenuationDb_);
            log.Printf(";KAISER WINDOW: LENGTH = %d\r\n", shape.length);
            log.Printf(";ATTENUATION = %f BETA = %f\r\n;\r\n", kaiserAttenuationDb_, beta);
            return KaiserWindow(shape, beta);
        }
        case WindowType::kChebyshev:
            log.Printf(";CHEBYSHEV WINDOW: LENGTH = %d\r\n", shape.length);
            log.Printf(";RIPPLE = %f TRANSITION WIDTH = %f\r\n;\r\n", chebyshev.ripple,
                       chebyshevTransitionWidth_);
            // Only x0 shapes the window; the ripple is just logged. For a lowpass requested with
            // 34 taps, x0 comes from 34 while the window has 35 samples.
            return ChebyshevWindow(shape, chebyshev.x0);
    }
    return {};  // not reached: Validate admits window types 1 to 7 only
}

// Lowpass and highpass print their single cut-off and return, while the band types break out of
// the switch to share the lines with both edges.
void CWindowDesigner::WriteFilterLines(DesignLog& log) const {
    switch (static_cast<WindowFilterType>(filterType_)) {
        case WindowFilterType::kLowpass:
            log.Write(";\r\n;\r\n;***** LOWPASS FILTER DESIGN *****\r\n");
            log.Printf(";\r\n;IDEAL LOWPASS CUTOFF = %f\r\n;\r\n", cutOffFrequency_);
            return;
        case WindowFilterType::kHighpass:
            log.Write(";\r\n;\r\n;***** HIGHPASS FILTER DESIGN *****\r\n");
            log.Printf(";\r\n;IDEAL HIGHPASS CUTOFF = %f\r\n;\r\n", cutOffFrequency_);
            return;
        case WindowFilterType::kBandpass:
            log.Write(";\r\n;\r\n;***** BANDPASS FILTER DESIGN *****\r\n");
            break;
        case WindowFilterType::kBandstop:
            log.Write(";\r\n;\r\n;***** BANDSTOP FILTER DESIGN *****\r\n");
            break;
    }
    log.Write(";\r\n;IDEAL CUTOFF FREQUENCIES:\r\n");
    log.Printf(";LOW = %f / HIGH = %f\r\n;\r\n", lowFrequency_, highFrequency_);
}
