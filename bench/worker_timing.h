#pragma once
// Timing the engine's work on the UI thread of a desktop benchmark as the
// design worker runs it.
#include <QElapsedTimer>

#include <algorithm>
#include <vector>

#include "ui/design_worker.h"

inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Milliseconds `work` takes, started with the vector registers' upper halves
// cleared as the worker clears them (see ClearUpperVectorHalves).
template <class Work>
double Milliseconds(Work work) {
    ClearUpperVectorHalves();
    QElapsedTimer clock;
    clock.start();
    work();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}
