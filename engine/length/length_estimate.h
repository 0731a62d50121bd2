#pragma once

// Published length estimates, the starting points of the verified searches.
// Frequencies are normalised to the sampling rate (0 to 0.5); lengths are
// numbers of taps, not orders.

// Herrmann, Rabiner and Chan's estimate for an equiripple lowpass with linear
// deviations d1, d2 > 0 (either order: the larger is taken as the passband's)
// and transition width df > 0. A real number; callers round it up.
double HerrmannLength(double d1, double d2, double df);

// Kaiser's window estimate for a stopband attenuation of attenuationDb and a
// transition width df > 0: (A - 7.95) / (2.285 * 2 pi df) + 1, a real number.
// (2.285 * 2 pi = 14.357, the 14.36 of the published formula.)
double KaiserLength(double attenuationDb, double df);

// Kaiser's shape parameter for attenuationDb: 0.1102 (A - 8.7) above 50 dB,
// 0.5842 (A - 21)^0.4 + 0.07886 (A - 21) from 21 to 50 dB, 0 below 21 dB.
double KaiserEstimateBeta(double attenuationDb);
