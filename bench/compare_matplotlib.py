#!/usr/bin/env python3
"""Our display's recompute and repaint against matplotlib redrawing the same plot.

Both sides in one run, alternating round by round so that they see the same
machine load:
  - ours: build/release/bench/display_benchmark (ComputeDisplay of 1024 bins,
    "Absolute" in dB and "Corrected Phase", then one full paint at 1000 x 700
    into an image);
  - matplotlib (Agg): an existing 1000 x 700 figure with two panels, grids and
    tick labels, as a Python filter tool redraws its plot after new data:
    set_ydata on both lines, autoscale, canvas.draw() (no file written).
Prints the medians in milliseconds and their ratio; the target is a ratio of
at most 1/10.

  /usr/bin/python3 bench/compare_matplotlib.py --build-dir build/release [--rounds 5] [--runs 200]
"""
import argparse
import os
import statistics
import subprocess
import time

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402


def lowpass_response():
    """1024 bins of a 51-tap Hamming-window lowpass, cut-off 0.1, as dB and unwrapped phase."""
    n = np.arange(51) - 25
    taps = 2 * 0.1 * np.sinc(2 * 0.1 * n) * np.hamming(51)
    spectrum = np.fft.fft(taps, 2048)[:1024]
    return 20 * np.log10(np.abs(spectrum) + 1e-12), np.unwrap(np.angle(spectrum))


def matplotlib_redraws(runs):
    magnitude, phase = lowpass_response()
    frequency = np.arange(1024) / 2048
    figure, (upper, lower) = plt.subplots(2, 1, figsize=(10, 7), dpi=100, sharex=True)
    magnitude_line, = upper.plot(frequency, magnitude, color="black", linewidth=1)
    phase_line, = lower.plot(frequency, phase, color="black", linewidth=1)
    for axes in (upper, lower):
        axes.grid(True)
    figure.canvas.draw()
    data_sets = [(magnitude, phase), (magnitude - 1.0, phase + 0.5)]
    times = []
    for run in range(runs):
        new_magnitude, new_phase = data_sets[run % 2]
        start = time.perf_counter()
        magnitude_line.set_ydata(new_magnitude)
        phase_line.set_ydata(new_phase)
        for axes in (upper, lower):
            axes.relim()
            axes.autoscale_view()
        figure.canvas.draw()
        times.append((time.perf_counter() - start) * 1000.0)
    plt.close(figure)
    return statistics.median(times)


def ours(build_dir, runs):
    program = os.path.join(build_dir, "bench", "display_benchmark")
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    output = subprocess.run([program, str(runs)], check=True, capture_output=True, text=True,
                            env=environment).stdout
    return float(output.split()[2])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build-dir", default="build/release")
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--runs", type=int, default=200)
    arguments = parser.parse_args()
    our_medians, their_medians = [], []
    for _ in range(arguments.rounds):
        our_medians.append(ours(arguments.build_dir, arguments.runs))
        their_medians.append(matplotlib_redraws(arguments.runs))
    our_ms = statistics.median(our_medians)
    their_ms = statistics.median(their_medians)
    print(f"ours (recompute + paint 1000x700): {our_ms:.3f} ms median")
    print(f"matplotlib {matplotlib.__version__} Agg redraw:      {their_ms:.3f} ms median")
    print(f"ratio ours/matplotlib: {our_ms / their_ms:.4f} (target <= 0.1)")


if __name__ == "__main__":
    main()
