#pragma once

#include <span>
#include <vector>

#include "remez/band_shape.h"
#include "remez/band_spec.h"
#include "remez/remez_validation.h"

// The continuous weighted least-squares problem on the N taps h[0..N-1] of a
// linear-phase filter whose amplitude is
//   A(f) = sum h[n] cos(2 pi f (n - M))   (symmetric taps),
//   A(f) = sum h[n] sin(2 pi f (M - n))   (antisymmetric taps),   M = (N - 1) / 2:
//   J(h) = sum over bands of weight x integral (A(f) - D(f))^2 df
//        = h' G h - 2 d' h + c,
// with G the symmetric Toeplitz matrix G[n][m] = g(n - m),
//   g(k) = sum over bands of weight x integral cos(2 pi k f) df,
// (the cross terms cancel for taps of either symmetry), d[n] = sum over bands
// of weight x integral D(f) x (the basis function of tap n) df and c = sum
// over bands of weight x integral D(f)^2 df. D is the band's value (flat), its
// shape (ShapedValue) or value x f for a differentiator. Flat, linear and
// differentiator bands are integrated in closed form; the inverse-sinc and CIC
// shapes by Gauss-Legendre panels fine enough for the fastest basis function.
// Everything is formed in long double, with the angles pi k f reduced exactly.
struct NormalEquations {
    std::vector<long double> kernel;   // g(0..N-1)
    std::vector<long double> rhs;      // d[0..N-1], symmetric or antisymmetric as the taps
    long double desiredEnergy = 0.0L;  // c >= 0
};

// For a specification CLeastSquaresDesigner::Validate accepts; bands of weight
// 0 are left out. shapes: the ten band slots' shapes.
NormalEquations MakeNormalEquations(const RemezParameters& parameters,
                                    std::span<const BandSpec> bands,
                                    std::span<const BandShape> shapes);

// sin(pi k f) and cos(pi k f) for a whole number k and a double f, in long
// double, with k f reduced modulo 2 exactly so that large k lose nothing.
struct SineCosine {
    long double sine = 0.0L;
    long double cosine = 0.0L;
};
SineCosine SineCosinePi(long long k, double f);
