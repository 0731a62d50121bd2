// The least-squares designer's CPU time on the lowpass 0-0.2 / 0.21-0.5
// (values 1 and 0, weights 1) by length, one design per length and run, on
// the calling thread. Prints, per length, the CPU seconds of the design, its
// iterations and objective:
//   least_squares_benchmark LENGTH...
// compare_least_squares.py runs it beside scipy.signal.firls.
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "least_squares/least_squares_designer.h"
#include "report/discarding_log.h"

namespace {

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const int length = std::atoi(argv[i]);
        CLeastSquaresDesigner designer;
        designer.SetParameters(kBandpass, length, 2, 16);
        designer.SetBand(1, 0.0, 0.2, 1.0, 1.0);
        designer.SetBand(2, 0.21, 0.5, 0.0, 1.0);
        for (int band = 3; band <= 10; ++band) {
            designer.SetBand(band, 0.0, 0.0, 0.0, 0.0);
        }
        if (designer.Validate(1) != 1) {
            std::fprintf(stderr, "%d: %s\n", length, designer.GetErrorText().c_str());
            return 1;
        }
        DiscardingLog log;
        const double start = CpuSeconds();
        designer.Design(log, 0);
        const double seconds = CpuSeconds() - start;
        std::printf("%d %.6f %d %.6e %d\n", length, seconds, designer.Iterations(),
                    designer.Objective(), designer.ConvergenceFailure() ? 0 : 1);
    }
    return 0;
}
