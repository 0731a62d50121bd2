#!/usr/bin/env python3
"""Independent reference taps for the golden window designs, from scipy.signal.

Run from this folder with Debian's python3-scipy (1.10):  /usr/bin/python3 scipy_reference.py
It writes <case>.scipy: one tap per line, "%.17g". scipy's firwin takes cut-offs
relative to the Nyquist frequency, hence every frequency doubled; scale=False
keeps the plain windowed ideal response. The rows here must match the cases of
window_golden_test.cpp.
"""
import math

import numpy as np
from scipy import signal


def kaiser_beta(attenuation_db):
    # The designer's mapping (threshold 20.96 dB); scipy.signal.kaiser_beta uses 21 dB.
    if attenuation_db > 50:
        return 0.1102 * (attenuation_db - 8.7)
    if attenuation_db < 20.96:
        return 0.0
    return 0.58417 * (attenuation_db - 20.96) ** 0.4 + 0.07886 * (attenuation_db - 20.96)


def chebyshev_attenuation_db(length, transition_width):
    # Mainlobe to sidelobe ratio of the designer's Chebyshev window, in dB.
    return 20 * math.log10(math.cosh((length - 1) * math.acosh(1 / math.cos(math.pi * transition_width))))


CASES = {
    "rectangle_lowpass_3_bits16": lambda: signal.firwin(3, 0.5, window="boxcar", scale=False),
    "triangle_highpass_21": lambda: signal.firwin(21, 0.4, window="triang", pass_zero=False, scale=False),
    "hamming_lowpass_35": lambda: signal.firwin(35, 0.5, window="hamming", scale=False),
    "hamming_lowpass_35_window": lambda: signal.get_window("hamming", 35, fftbins=False),
    "hamming_bandpass_34": lambda: signal.firwin(34, [0.2, 0.6], window="hamming", pass_zero=False, scale=False),
    "general_hamming_bandstop_41": lambda: signal.firwin(41, [0.3, 0.7], window=("general_hamming", 0.6), scale=False),
    # The Hanning window is taken two samples longer, its zero ends dropped; the
    # requested 34 taps become 35 for a highpass.
    "hanning_highpass_34": lambda: signal.firwin(35, 0.6, window="boxcar", pass_zero=False, scale=False)
    * signal.get_window("hann", 37, fftbins=False)[1:-1],
    "kaiser_lowpass_35_30db": lambda: signal.firwin(35, 0.5, window=("kaiser", kaiser_beta(30)), scale=False),
    "kaiser_bandstop_35_bits16": lambda: signal.firwin(35, [0.2, 0.6], window=("kaiser", kaiser_beta(60)), scale=False),
    "chebyshev_bandpass_34": lambda: signal.firwin(
        34, [0.2, 0.6], window=("chebwin", chebyshev_attenuation_db(34, 0.05)), pass_zero=False, scale=False),
}

for name, make in CASES.items():
    np.savetxt(name + ".scipy", make(), fmt="%.17g")
