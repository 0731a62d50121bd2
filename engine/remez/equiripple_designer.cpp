/*
 * Picks one of two exchange designers behind the CFirDesigner interface; the caller owns the
 * object returned.
 */
#include "remez/equiripple_designer.h"

#include "remez/remez_alt_designer.h"
#include "remez/remez_designer.h"

std::unique_ptr<CFirDesigner> MakeEquirippleDesigner(bool alternate, DesignNotifier& notifier) {
    if (alternate) {
        return std::make_unique<CRemezAltDesigner>(notifier);
    }
    return std::make_unique<CRemezDesigner>();
}
