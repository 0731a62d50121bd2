#!/usr/bin/env python3
"""A polyphase bank exported as JSON, checked in numpy against its taps.

    polyphase_check.py FILE.json M

Reads "taps" and "phases" with Python's json module and checks, printing "ok"
or failing with the reason:
  - there are M phases of ceil(N / M) values each;
  - read column by column the phases give the taps, then zeros only;
  - for a random input x, the decimated convolution y[n] = sum_j h[j] x[nM - j]
    computed by numpy equals the sum over the phases p of the convolution of
    phase p with the input stream x_p[k] = x[kM - p] (0 for a negative index).
"""
import json
import sys

import numpy as np

path, phases = sys.argv[1], int(sys.argv[2])
with open(path, encoding="utf-8") as file:
    data = json.load(file)
taps = np.array(data["taps"], dtype=float)
bank = np.array(data["phases"], dtype=float)
length = -(-len(taps) // phases)
assert bank.shape == (phases, length), bank.shape
interleaved = bank.T.reshape(-1)
assert np.array_equal(interleaved[: len(taps)], taps), "the phases do not interleave to the taps"
assert not interleaved[len(taps):].any(), "the padding is not zeros"

rng = np.random.default_rng(25)
x = rng.integers(-1000, 1000, size=40 * phases).astype(float)
direct = np.convolve(taps, x)[::phases][: len(x) // phases]
summed = np.zeros(len(x) // phases)
for p in range(phases):
    stream = np.concatenate((np.zeros(p), x))[::phases][: len(summed)]
    summed += np.convolve(bank[p], stream)[: len(summed)]
scale = max(1.0, np.abs(direct).max())
assert np.abs(direct - summed).max() <= 1e-12 * scale, np.abs(direct - summed).max()
print("ok")
