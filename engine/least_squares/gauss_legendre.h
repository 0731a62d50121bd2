#pragma once

#include <vector>

// An n-point Gauss-Legendre rule on [-1, 1]: integral of p(x) dx =
// sum weights[i] p(nodes[i]) for every polynomial p of degree below 2 n.
struct GaussLegendreRule {
    std::vector<long double> nodes;    // ascending
    std::vector<long double> weights;  // > 0, summing to 2
};

// n >= 1 points, nodes and weights to long double precision (Newton's method on
// the Legendre polynomial from the usual cosine estimates).
GaussLegendreRule MakeGaussLegendreRule(int n);

// The rule order of the shaped bands' panels, each spanning at most one turn of
// the fastest basis function: 20 points integrate such a panel's smooth
// integrand to long double precision.
inline constexpr int kShapedBandRuleOrder = 20;
