#include "long/long_design_run.h"

#include "long/reference_start.h"

int HalfLength(int length) {
    const int half = length / 2;
    return length % 2 == 1 ? (half | 1) : (half & ~1);
}

LongRun DesignInDouble(const RemezParameters& parameters, std::span<const BandSpec> bands,
                       int length, const LongRunSettings& settings, const DesignControl& control,
                       const std::function<void(const ExchangePass&)>& onPass) {
    const LongProblem problem = WithLength(parameters, bands, length);
    const int count = problem.r + 1;
    const auto exchange = [&](Reference start) {
        return RunExchange<double>(problem, std::move(start), settings.passLimit,
                                   settings.tolerance, settings.threads, control, onPass);
    };
    LongRun run;
    if (problem.r > kEvenStartCoefficients) {
        const LongRun shorter = DesignInDouble(parameters, bands, HalfLength(length), settings,
                                               control, [](const ExchangePass&) {});
        if (shorter.outcome.stopped) {
            run.outcome.stopped = true;
            return run;
        }
        if (shorter.outcome.converged) {
            const LongProblem shorterProblem = WithLength(parameters, bands, HalfLength(length));
            Reference start =
                ScaledReference(shorterProblem, shorter.outcome.extremals, problem, count);
            if (!start.empty()) {
                run.outcome = exchange(std::move(start));
                run.referenceScaled = true;
                if (run.outcome.converged || run.outcome.stopped) {
                    return run;
                }
            }
        }
    }
    run.outcome = exchange(UniformReference(problem, count));
    run.referenceScaled = false;
    return run;
}
