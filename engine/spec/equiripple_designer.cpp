/*
 * Picks the designer object for a specification and hands its ownership to the caller. The filter
 * kind decides first, then least squares, and the exchange only when neither applies. The
 * factories do not report a combination they override: a half-band kind with least squares still
 * yields the half-band designer. KindMethodError is the separate check that puts such a conflict
 * into words.
 */
#include "spec/equiripple_designer.h"

#include "least_squares/least_squares_designer.h"
#include "long/long_remez_designer.h"
#include "multirate/halfband_designer.h"
#include "multirate/nyquist_designer.h"
#include "remez/remez_alt_designer.h"
#include "remez/remez_designer.h"

// 512 taps still give kClassic, 513 give kLong; kLongMaxLength is not checked here.
EquirippleMethod AutomaticEquirippleMethod(int length) {
    return length > kExchangeMaxLength ? EquirippleMethod::kLong : EquirippleMethod::kClassic;
}

std::unique_ptr<CFirDesigner> MakeEquirippleDesigner(EquirippleMethod method,
                                                     DesignNotifier& notifier) {
    switch (method) {
        case EquirippleMethod::kAlternate:
            return std::make_unique<CRemezAltDesigner>(notifier);
        case EquirippleMethod::kLong:
            return std::make_unique<CLongRemezDesigner>();
        case EquirippleMethod::kClassic:
            break;
    }
    return std::make_unique<CRemezDesigner>();
}

std::unique_ptr<CFirDesigner> MakeFirDesigner(DesignMethod method, const FilterKind& kind,
                                              EquirippleMethod engine, DesignNotifier& notifier) {
    switch (kind.type) {
        case FilterKindType::kHalfband:
        case FilterKindType::kHalfbandHighpass:
            // The flag is true for the highpass; both half-band kinds share this designer, and
            // `method` and `engine` are ignored.
            return std::make_unique<CHalfbandDesigner>(kind.type ==
                                                       FilterKindType::kHalfbandHighpass);
        case FilterKindType::kNyquist:
            return std::make_unique<CNyquistDesigner>(kind.band, kind.rolloff);
        case FilterKindType::kGeneral:
            break;
    }
    if (method == DesignMethod::kLeastSquares) {
        return std::make_unique<CLeastSquaresDesigner>();
    }
    return MakeEquirippleDesigner(engine, notifier);
}

std::string KindMethodError(const FilterKind& kind, DesignMethod method, EquirippleMethod engine) {
    if (kind.IsGeneral()) {
        return "";
    }
    const bool nyquist = kind.type == FilterKindType::kNyquist;
    // Tested before the method, so a half-band asking for both the alternate designer and least
    // squares gets this message.
    if (engine == EquirippleMethod::kAlternate) {
        return nyquist ? "A Nyquist filter is designed by least squares, not by the alternate "
                         "designer"
                       : "A half-band filter is designed by the classic exchange, not by the "
                         "alternate designer";
    }
    // A Nyquist kind passes with either method, and kLong is accepted for both kinds.
    if (!nyquist && method == DesignMethod::kLeastSquares) {
        return "A half-band filter is an equiripple design: it takes no least-squares method";
    }
    return "";
}
