/*
 * Finds a starting reference for one length by recursively designing about half of it, then runs
 * the exchange in double precision. Each level scales the converged extremals of the level below,
 * and falls back to an evenly spread reference when the shorter design, the scaling or the scaled
 * exchange fails. A stop request skips that fallback and ends the outer levels too.
 */
#include "long/long_design_run.h"

#include <algorithm>

#include "long/reference_start.h"

int HalfLength(int length) {
    const int half = length / 2;
    // Halving can flip the parity, so the last bit is forced: 101 gives 50, then 51; 102 gives 51,
    // then 50.
    return length % 2 == 1 ? (half | 1) : (half & ~1);
}

LongRun DesignInDouble(const RemezParameters& parameters, std::span<const BandSpec> bands,
                       std::span<const BandShape> shapes, int length,
                       const LongRunSettings& settings, const DesignControl& control,
                       const std::function<void(const ExchangePass&)>& onPass) {
    const LongProblem problem = WithLength(parameters, bands, shapes, length);
    const int count = problem.r + 1;
    const auto exchange = [&](Reference start, int passLimit) {
        return RunExchange<double>(problem, std::move(start), passLimit, settings.tolerance,
                                   settings.threads, control, onPass);
    };
    LongRun run;
    if (problem.r > kEvenStartCoefficients) {
        // A start needs no more than the shape of the shorter optimum.
        LongRunSettings startSettings = settings;
        // A looser tolerance from the caller is kept: 0.05 stays, while 1e-6 becomes 1e-2.
        startSettings.tolerance = std::max(settings.tolerance, kStartTolerance);
        const LongRun shorter = DesignInDouble(parameters, bands, shapes, HalfLength(length),
                                               startSettings, control, [](const ExchangePass&) {});
        if (shorter.outcome.stopped) {
            run.outcome.stopped = true;
            return run;
        }
        if (shorter.outcome.converged) {
            const LongProblem shorterProblem =
                WithLength(parameters, bands, shapes, HalfLength(length));
            Reference start =
                ScaledReference(shorterProblem, shorter.outcome.extremals, problem, count);
            if (!start.empty()) {
                run.outcome = exchange(std::move(start), settings.scaledPassLimit);
                run.referenceScaled = true;
                if (run.outcome.converged || run.outcome.stopped) {
                    return run;
                }
            }
        }
    }
    // Also reached after a scaled exchange that did not converge; its outcome is replaced whole,
    // so referenceScaled must be reset.
    run.outcome = exchange(UniformReference(problem, count), settings.passLimit);
    run.referenceScaled = false;
    return run;
}
