"""tapforge's Python module beside scipy.signal, both in this process, so that
neither pays a process start. Prints a table of median times and their ratio.

    PYTHONPATH=build/release/python /usr/bin/python3 bench/compare_python_module.py
"""

import statistics
import time
import warnings

import scipy.signal

import tapforge

# (label, numtaps, bands, desired, weight): the lowpass and the four-band B2 of
# bench/README.md, and a long lowpass scipy does not converge on.
REMEZ_CASES = [
    ("remez 35", 35, [0, 0.2, 0.3, 0.5], [1, 0], None),
    ("remez 101", 101, [0, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.5], [0, 1, 0, 1], [10, 1, 10, 1]),
    ("remez 2001", 2001, [0, 0.2, 0.205, 0.5], [1, 0], None),
]
FIRLS_CASE = ("firls 4001", 4001, [0, 0.2, 0.21, 0.5], [1, 1, 0, 0])


def median_seconds(call, repeats):
    times = []
    for _ in range(repeats):
        start = time.perf_counter()
        call()
        times.append(time.perf_counter() - start)
    return statistics.median(times)


def scipy_converges(call):
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        try:
            call()
            return True
        except (ValueError, RuntimeWarning, UserWarning):
            return False


def main():
    print(f"{'case':<12} {'tapforge s':>11} {'scipy s':>10} {'ratio':>7}  scipy")
    for label, numtaps, bands, desired, weight in REMEZ_CASES:
        repeats = 3 if numtaps > 1000 else 50
        ours = median_seconds(lambda: tapforge.remez(numtaps, bands, desired, weight,
                                                     allow_unconverged=True), repeats)
        theirs_call = lambda: scipy.signal.remez(numtaps, bands, desired, weight=weight, fs=1.0)
        converged = scipy_converges(theirs_call)
        if not converged:  # scipy raises: there is no time of a result to compare
            print(f"{label:<12} {ours:11.5f} {'-':>10} {'-':>7}  does not converge")
            continue
        theirs = median_seconds(theirs_call, repeats)
        print(f"{label:<12} {ours:11.5f} {theirs:10.5f} {ours / theirs:7.3f}  converges")
    label, numtaps, bands, desired = FIRLS_CASE
    ours = median_seconds(lambda: tapforge.firls(numtaps, bands, desired, fs=1.0), 5)
    theirs = median_seconds(lambda: scipy.signal.firls(numtaps, bands, desired, fs=1.0), 3)
    print(f"{label:<12} {ours:11.5f} {theirs:10.5f} {ours / theirs:7.4f}")


if __name__ == "__main__":
    main()
