#include "spec/equiripple_designer.h"

#include "least_squares/least_squares_designer.h"
#include "long/long_remez_designer.h"
#include "remez/remez_alt_designer.h"
#include "remez/remez_designer.h"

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

std::unique_ptr<CFirDesigner> MakeFirDesigner(DesignMethod method, EquirippleMethod engine,
                                              DesignNotifier& notifier) {
    if (method == DesignMethod::kLeastSquares) {
        return std::make_unique<CLeastSquaresDesigner>();
    }
    return MakeEquirippleDesigner(engine, notifier);
}
