"""Independent reference outputs for the signal tests.

Usage: signal_reference.py MODE FILE, where FILE holds whitespace-separated
numbers: channels, then the count and values of the taps, then the
interleaved samples. Prints the reference's numbers with repr.
  convolve            numpy.convolve of every channel, cut to the input's length
  integer B P         the exact sum of integer taps and P-bit integer samples in
                      Python ints, rounded once to a double, times 2^-B 2^(1-P)
  welch M             scipy.signal.welch (Hann, M points, M/2 overlap, no
                      detrending) averaged over channels, in dB of a full-scale sine
"""
import math
import sys

import numpy as np
import scipy.signal

mode = sys.argv[1]
numbers = [float(word) for word in open(sys.argv[-1]).read().split()]
channels = int(numbers[0])
count = int(numbers[1])
taps = numbers[2:2 + count]
samples = np.array(numbers[2 + count:]).reshape(-1, channels)

if mode == "convolve":
    out = np.column_stack([np.convolve(samples[:, c], taps)[:len(samples)]
                           for c in range(channels)])
    print("\n".join(repr(float(v)) for v in out.ravel()))
elif mode == "integer":
    bits, pcm = int(sys.argv[2]), int(sys.argv[3])
    h = [int(t) for t in taps]
    x = [[int(v * 2 ** (pcm - 1)) for v in samples[:, c]] for c in range(channels)]
    out = []
    for n in range(len(samples)):
        for c in range(channels):
            total = sum(h[j] * x[c][n - j] for j in range(len(h)) if n - j >= 0)
            out.append(math.ldexp(float(total), -bits - (pcm - 1)))
    print("\n".join(repr(v) for v in out))
elif mode == "welch":
    m = int(sys.argv[2])
    power = np.mean([scipy.signal.welch(samples[:, c], window="hann", nperseg=m,
                                        noverlap=m // 2, detrend=False,
                                        scaling="spectrum")[1]
                     for c in range(channels)], axis=0)
#'spectrum' gives a sine of amplitude A the power A ^ 2 / 2 in its one - sided
#bin, doubled everywhere but at 0 and m / 2; a full - scale sine is 0 dB.
    factor = np.full(len(power), 2.0)
    factor[0] = factor[-1] = 4.0
    print("\n".join(repr(float(v)) for v in 10 * np.log10(power * factor)))
