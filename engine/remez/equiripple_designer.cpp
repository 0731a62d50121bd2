/*
 * Chooses between two exchange designers and afterwards reports a failure to converge in one
 * common form, although each type records it differently.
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

std::optional<NonConvergence> NonConvergenceOf(const CFirDesigner& designer) {
    if (const auto* classic = dynamic_cast<const CRemezDesigner*>(&designer)) {
        if (classic->Converged()) {
            return std::nullopt;
        }
        return NonConvergence{"classic", classic->Passes(), classic->Deviation()};
    }
    // A cast to a reference throws std::bad_cast on a mismatch, so a further designer type needs
    // its own branch before this line.
    const auto& alternate = dynamic_cast<const CRemezAltDesigner&>(designer);
    if (!alternate.ReachedPassLimit()) {
        return std::nullopt;
    }
    return NonConvergence{"alternate", CRemezAltDesigner::kMaxPasses, alternate.Deviation()};
}
