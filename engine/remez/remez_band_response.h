#pragma once

#include "remez/band_shape.h"
#include "remez/band_spec.h"

// The desired response and the error weight of one band at a grid frequency,
// shared by both equiripple designers.
//
// type: RemezFilterType; frequency: normalised, 0 to 0.5 (above 0 for a
// differentiator band, whose grid never holds frequency 0).

// For a differentiator the band's value is a slope: value x frequency.
// Every other type: the band's value.
double DesiredResponse(int type, const BandSpec& band, double frequency);

// The desired response of a band under its shape, the one both equiripple
// designers and every measurement of a design read: DesiredResponse for a
// differentiator (which takes no shape) and for a flat band, else
// ShapedValue(shape, band, frequency), frequency inside the band.
double ShapedDesiredResponse(int type, const BandSpec& band, const BandShape& shape,
                             double frequency);

// For a differentiator band with a value of 0.0001 or more, weight / frequency,
// so that the error is weighted relative to the rising response; otherwise the
// band's weight.
double WeightFunction(int type, const BandSpec& band, double frequency);

// The factor c(f) in front of the cosine series that an amplitude response of
// this symmetry and length parity is: 1 (symmetric, odd length), cos(pi f)
// (symmetric, even), sin(2 pi f) (antisymmetric, odd), sin(pi f) (antisymmetric,
// even). f: normalised frequency, 0 to 0.5.
double CosineSeriesFactor(bool symmetric, int length, double f);
