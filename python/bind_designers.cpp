// remez(), firls(), window_design(), halfband() and nyquist(): the taps of one
// design, called as scipy's functions are, without a log.
#include <pybind11/numpy.h>

#include <algorithm>
#include <string>
#include <vector>

#include "arguments.h"
#include "bindings.h"
#include "run_design.h"
#include "spec_arguments.h"

namespace py = pybind11;

namespace {

// The defaults named in this text live in two places: most in the argument list of BindDesigners,
// but that of fs in Remez, because the binding passes None for an omitted fs. A change to either
// has to be made here too.
constexpr const char* kRemezDoc = R"doc(Equiripple FIR filter design: scipy.signal.remez's call.

Parameters
----------
numtaps : int
    The filter's length, 3 to 512 for the classic and alternate designers,
    up to 65536 for the long one.
bands : array_like
    Band edges in the units of `fs`, ascending, two per band (at most 10
    bands), 0 to fs/2.
desired : array_like
    Each band's desired amplitude (a differentiator: its slope).
weight : array_like, optional
    Each band's weight, 0 or above (0: a band that does not count); all 1
    when None.
Hz : float, optional
    scipy's older name of `fs`.
type : {'bandpass', 'differentiator', 'hilbert'}, optional
maxiter : int or None, optional
    The exchange passes the designer may make, at least 1; a design that
    has not converged by then raises DesignError (unless
    `allow_unconverged`). None (the default): the designer's own limit, as
    tapforge-cli has it: 25 for the classic one (scipy's default, so that a
    call written for scipy designs the same), 100 for the alternate one,
    200 for the long one from its scaled start (50 for its other exchanges),
    whose multiband designs of thousands of taps may need more than 25
    passes.
grid_density : int, optional
    Dense-grid points per extremal (default 16).
fs : float, optional
    The sampling frequency the bands are given in (default 1.0).
engine : {'auto', 'classic', 'alternate', 'long'}, optional
    'auto': the classic designer up to 512 taps, the long one above.
shapes : dict, optional
    Band number (1-based) to a shape text: 'linear V2', 'invsinc C P' or
    'cic R M N'.
allow_unconverged : bool, optional
    Return the taps of a design that did not converge instead of raising.

Returns
-------
numpy.ndarray of float64
    `numtaps` taps.

Raises
------
DesignError
    The designer's message when it refuses the specification, or
    "Design did not converge: ..." with its figures.
ValueError, TypeError
    For bad arguments, the message starting with the argument's name.

Notes
-----
Where scipy and this module differ:

- band 1 and band 2 of the same desired value, and a negative desired
  value, which scipy designs: the designer's message (DesignError);
- one band for ``type='bandpass'`` and bands that touch, on which scipy
  fails to converge: the designer's message (DesignError);
- more than 10 bands (ValueError ``bands:``), and a ``grid_density``
  outside 2 to 64 (DesignError), which scipy designs;
- more than 512 taps with ``engine='classic'`` or ``'alternate'``
  (DesignError); ``'auto'`` designs them with the long designer;
- a design that ends at its pass limit raises DesignError with its figures
  (scipy returns its taps silently) unless ``allow_unconverged=True``;
- `maxiter` defaults to None, each designer's own pass limit (the classic
  one's is scipy's 25); a number limits every designer, the alternate and
  the long one too.

Examples
--------
>>> import tapforge
>>> taps = tapforge.remez(35, [0, 0.1, 0.2, 0.5], [1, 0])
>>> taps.shape, taps.dtype
((35,), dtype('float64'))
>>> bool(abs(taps[0] - taps[-1]) < 1e-15)
True
>>> tapforge.remez(35, [0, 0.1, 0.2], [1, 0])
Traceback (most recent call last):
    ...
ValueError: bands: expected an even number of edges, two per band, got 3
)doc";

// The default of 2.0 for fs is set in Firls, not in the binding, which passes None. With it an
// edge of 0.3 means 0.15 of the sampling rate, where remez would take the same number as 0.3.
constexpr const char* kFirlsDoc = R"doc(Least-squares FIR filter design: scipy.signal.firls's call.

Parameters
----------
numtaps : int
    The filter's length; odd or even.
bands : array_like
    Band edges in the units of `fs`, ascending, two per band (bands may
    touch), 0 to fs/2.
desired : array_like
    The desired amplitude at each band edge: linear between a band's two.
weight : array_like, optional
    Each band's weight, 0 or above (0: a band that does not count); all 1
    when None.
nyq : float, optional
    scipy's older half of `fs`.
fs : float, optional
    The sampling frequency the bands are given in (default 2.0, scipy's).
type : {'bandpass', 'differentiator', 'hilbert'}, optional
    'bandpass' symmetric taps; the others antisymmetric.

Returns
-------
numpy.ndarray of float64

Raises
------
DesignError
    The designer's message when it refuses the specification.

Notes
-----
Unlike scipy, even lengths and the antisymmetric types are designed. A band
whose two desired values differ is a 'linear' shaped band. A differentiator
designs slope x f in each band: its two values must lie on a line through
0 (``[0, 0.8], [0, 0.8 * pi]``), 0 or above, else ValueError ``desired:``;
a Hilbert transformer takes flat and sloped bands, 0 or above.

Where scipy and this module differ: a negative desired value gets the
designer's message (DesignError), as scipy refuses it too; more than 10
bands: ValueError ``bands:``.

Examples
--------
>>> import tapforge
>>> taps = tapforge.firls(41, [0, 0.3, 0.5, 1.0], [1, 1, 0, 0])
>>> taps.shape, bool(abs(sum(taps) - 1) < 0.01)
((41,), True)
)doc";

// The numeric defaults listed here do not appear in the binding: an omitted number arrives as None
// and is passed on as such to WindowSpecOfArguments.
constexpr const char* kWindowDoc = R"doc(Window-method FIR filter design.

Parameters
----------
numtaps : int
    The window's length (a lowpass or highpass of even length gets one tap
    more).
kind : {'lowpass', 'highpass', 'bandpass', 'bandstop'}
cutoff : float, optional
    Lowpass and highpass cut-off, normalised frequency 0 to 0.5 (default 0.25).
low, high : float, optional
    Bandpass and bandstop edges (defaults 0.1 and 0.3).
window : {'rectangle', 'triangle', 'hamming', 'generalized-hamming', 'hanning', 'kaiser', 'chebyshev'}
alpha : float, optional
    The generalized Hamming window's alpha (default 0.5).
attenuation : float, optional
    The Kaiser window's attenuation in dB (default 30).
ripple, transition : float, optional
    The Chebyshev window's ripple in dB and transition width (defaults 30
    and 0.05).

Returns
-------
numpy.ndarray of float64

Examples
--------
>>> import tapforge
>>> taps = tapforge.window_design(31, 'lowpass', cutoff=0.2, window='kaiser', attenuation=50)
>>> taps.shape, bool(abs(sum(taps) - 1) < 0.01)
((31,), True)
)doc";

// In the example the centre of 31 taps is index 15, and index 13 lies at the even distance 2,
// hence the exact 0.
constexpr const char* kHalfbandDoc = R"doc(Equiripple half-band lowpass.

Parameters
----------
numtaps : int
    4K - 1, 3 to 511.
passband_edge : float
    The pass band's upper edge in the units of `fs`; the stop band starts at
    fs/2 - passband_edge.
fs : float, optional
    Default 1.0.

Returns
-------
numpy.ndarray of float64
    Every tap at an even nonzero distance from the centre is 0, the centre 0.5.

Examples
--------
>>> import tapforge
>>> taps = tapforge.halfband(31, passband_edge=0.2)
>>> float(taps[15]), float(taps[13])
(0.5, 0.0)
)doc";

// In the example the centre of 61 taps is index 30 with the value 1 / L = 0.25, and index 34 lies
// L = 4 taps away, hence the 0.
constexpr const char* kNyquistDoc = R"doc(Least-squares Nyquist (L-th band) lowpass.

Parameters
----------
numtaps : int
    Odd, 3 to 65535.
L : int
    The band, 3 to 16: every L-th tap from the centre is 0.
rolloff : float
    Strictly between 0 and 1: pass band to (1 - r) / (2L), stop band from
    (1 + r) / (2L), normalised frequency.

Returns
-------
numpy.ndarray of float64

Examples
--------
>>> import tapforge
>>> taps = tapforge.nyquist(61, 4, rolloff=0.2)
>>> bool(abs(taps[30] - 0.25) < 1e-12), float(taps[34])
(True, 0.0)
)doc";

// Fills a RemezSpec step by step, wraps it in a request and returns the taps as a new array. The
// parameters up to fs stand in the order of scipy's call, since they may be given by position.
// spec.method is not set here, so the function relies on RemezSpec's own default being the
// equiripple method.
py::array_t<double> Remez(const py::handle& numtaps, const py::handle& bands,
                          const py::handle& desired, const py::handle& weight, const py::handle& hz,
                          const std::string& type, const py::handle& maxiter,
                          const py::handle& gridDensity, const py::handle& fs,
                          const std::string& engine, const py::handle& shapes,
                          bool allowUnconverged) {
    RemezSpec spec;
    // Only the lower bound of 1 is enforced here: 0 is a ValueError that names numtaps, while a
    // length of 2 goes on to the designer, whose refusal is a DesignError.
    spec.filterLength = WholeNumber(numtaps, "numtaps", 1);
    spec.filterType = FilterTypeOfText(type);
    spec.gridDensity = WholeNumber(gridDensity, "grid_density", 1);
    // The edges arrive in the units of fs, so the rate has to be known when the bands are stored:
    // at fs = 48000 an edge of 4800 means 0.1 of the rate. Hz is the same quantity under another
    // name. kPerBand expects one desired value for two edges, so four edges go with two values.
    PutBands(spec, bands, desired, weight, SamplingFrequency(fs, hz, "Hz", 1.0, 1.0),
             DesiredValues::kPerBand);
    // The shapes are keyed by band number, so they follow once the bands are in the specification.
    PutShapes(spec, shapes);
    DesignRequest request;
    request.method = EngineOfText(engine, spec.filterLength);
    request.passLimit = PassLimitArgument(maxiter);
    request.spec = spec;
    return NumpyArray(DesignedTaps(std::move(request), allowUnconverged));
}

// The same path as Remez with the least-squares method and desired values per edge instead of per
// band. No engine and no pass limit go into the request, because both belong to the equiripple
// designers.
py::array_t<double> Firls(const py::handle& numtaps, const py::handle& bands,
                          const py::handle& desired, const py::handle& weight,
                          const py::handle& nyq, const py::handle& fs, const std::string& type) {
    RemezSpec spec;
    spec.method = DesignMethod::kLeastSquares;
    spec.filterLength = WholeNumber(numtaps, "numtaps", 1);
    spec.filterType = FilterTypeOfText(type);
    // nyq is half the sampling frequency, so nyq = 24000 stands for fs = 48000. A differentiator's
    // two values in a band must share one slope through 0: edges 0.2 and 0.4 with values 0.2 and
    // 0.4 do (slope 1), with 0.2 and 0.5 they do not (slopes 1 and 1.25).
    PutBands(
        spec, bands, desired, weight, SamplingFrequency(fs, nyq, "nyq", 2.0, 2.0),
        type == "differentiator" ? DesiredValues::kPerEdgeProportional : DesiredValues::kPerEdge);
    // A Hilbert transformer's amplitude is designed as given, flat or linear,
    // but only from 0 up: the designer would name the band's value instead.
    if (type == "hilbert") {
        // Runs after PutBands, so its complaints about the bands and values come first. The
        // message quotes the first negative value; -0.0 does not count as negative, since it
        // compares equal to 0.
        const std::vector<double> levels = FiniteValues(desired, "desired");
        if (const auto negative = std::ranges::find_if(levels, [](double v) { return v < 0.0; });
            negative != levels.end()) {
            ThrowArgumentError("desired",
                               "a Hilbert transformer's values must be 0 or above, got " +
                                   std::string(py::repr(py::float_(*negative))));
        }
    }
    DesignRequest request;
    request.spec = spec;
    return NumpyArray(DesignedTaps(std::move(request), false));
}

// Takes the arguments as one struct because there are too many handles of the same type to pass
// safely by position through another call. Unconverged designs are not offered as an option, hence
// the false.
py::array_t<double> WindowDesign(const WindowArguments& arguments) {
    DesignRequest request;
    request.spec = WindowSpecOfArguments(arguments);
    return NumpyArray(DesignedTaps(std::move(request), false));
}

// Derives the whole band layout from one edge by mirroring it about fs/4: with fs = 48000 and an
// edge of 10000 the pass band is 0 to 10000 and the stop band 14000 to 24000. The bands share one
// width, as the half-band symmetry needs.
py::array_t<double> Halfband(const py::handle& numtaps, const py::handle& passbandEdge,
                             const py::handle& fs) {
    RemezSpec spec;
    spec.filterLength = WholeNumber(numtaps, "numtaps", 1);
    spec.kind = "halfband";
    // There is no second name for the rate in this call, so None takes the place that Hz and nyq
    // have in the others.
    const double rate = SamplingFrequency(fs, py::none(), "fs", 1.0, 1.0);
    const double edge = FiniteNumber(passbandEdge, "passband_edge");
    // At fs/4 the edge meets its own mirror image and no transition band is left: with fs = 1, an
    // edge of 0.25 would also start the stop band at 0.25. Both sides of the test are in the units
    // of fs, so the rate must be worked out first.
    if (edge <= 0.0 || edge >= rate / 4.0) {
        ThrowArgumentError("passband_edge", "must lie between 0 and fs/4, got " +
                                                std::string(py::repr(py::float_(edge))));
    }
    PutBands(spec, {0.0, edge, rate / 2.0 - edge, rate / 2.0}, {1.0, 0.0}, std::nullopt, rate,
             DesiredValues::kPerBand);
    DesignRequest request;
    request.spec = spec;
    return NumpyArray(DesignedTaps(std::move(request), false));
}

// Works out both bands from L and the rolloff, with the transition centred on 1 / (2L), and
// designs them by least squares. The frequencies are normalised from the start; there is no fs
// argument, so PutBands gets a rate of 1.
py::array_t<double> Nyquist(const py::handle& numtaps, const py::handle& band,
                            const py::handle& rolloff) {
    RemezSpec spec;
    spec.method = DesignMethod::kLeastSquares;
    spec.filterLength = WholeNumber(numtaps, "numtaps", 1);
    // The lower bound of 1 also keeps twoL, the divisor of the band edges, from being 0.
    const int l = WholeNumber(band, "L", 1);
    const double r = FiniteNumber(rolloff, "rolloff");
    // Both ends are excluded because a band would vanish: at 0 the pass and stop edges meet at 1 /
    // (2L), and at 1 the pass band shrinks to zero width.
    if (r <= 0.0 || r >= 1.0) {
        ThrowArgumentError("rolloff", "must lie strictly between 0 and 1, got " +
                                          std::string(py::repr(py::float_(r))));
    }
    // The kind carries L and the rolloff as text, for example "nyquist 4 0.2". Python's repr
    // writes the shortest digits that read back as the same double, so the text agrees with the
    // value the edges are computed from; std::to_string would cut it to 6 decimals.
    spec.kind = "nyquist " + std::to_string(l) + " " + std::string(py::repr(py::float_(r)));
    const double twoL = 2.0 * l;
    // With L = 4 and r = 0.2 the edges are 0.8 / 8 = 0.1 and 1.2 / 8 = 0.15, on either side of 1 /
    // (2L) = 0.125.
    PutBands(spec, {0.0, (1.0 - r) / twoL, (1.0 + r) / twoL, 0.5}, {1.0, 0.0}, std::nullopt, 1.0,
             DesiredValues::kPerBand);
    DesignRequest request;
    request.spec = spec;
    return NumpyArray(DesignedTaps(std::move(request), false));
}

}  // namespace

// Makes the five functions callable from Python. Arguments before py::kw_only() may be given by
// position, so their order is part of the interface; those after it can be moved freely. The
// numbers are bound as handles, so the functions above check them and word the errors.
void BindDesigners(py::module_& module) {
    // Hz and fs default to None rather than to a number, so that an omitted rate can be told from
    // a given one. The three arguments after py::kw_only() are not part of scipy's call, and by
    // name they cannot be confused with its positional ones.
    module.def("remez", &Remez, py::arg("numtaps"), py::arg("bands"), py::arg("desired"),
               py::arg("weight") = py::none(), py::arg("Hz") = py::none(),
               py::arg("type") = "bandpass", py::arg("maxiter") = py::none(),
               py::arg("grid_density") = 16, py::arg("fs") = py::none(), py::kw_only(),
               py::arg("engine") = "auto", py::arg("shapes") = py::none(),
               py::arg("allow_unconverged") = false, kRemezDoc);
    module.def("firls", &Firls, py::arg("numtaps"), py::arg("bands"), py::arg("desired"),
               py::arg("weight") = py::none(), py::arg("nyq") = py::none(),
               py::arg("fs") = py::none(), py::kw_only(), py::arg("type") = "bandpass", kFirlsDoc);
    module.def(
        "window_design",
        [](const py::handle& numtaps, const std::string& kind, const py::handle& cutoff,
           const py::handle& low, const py::handle& high, const std::string& window,
           const py::handle& alpha, const py::handle& attenuation, const py::handle& ripple,
           const py::handle& transition) {
            // The struct is filled by position, and its order is not that of the parameters: kind
            // and window come last. Swapping two handles would still compile and silently
            // exchange, say, low and high. The None fills a field for which this function has no
            // argument; the temporary lives until the return expression is complete, which covers
            // the whole call.
            return WindowDesign(WindowArguments{numtaps, cutoff, low, high, alpha, attenuation,
                                                ripple, transition, py::none(), kind, window});
        },
        py::arg("numtaps"), py::arg("kind"), py::kw_only(), py::arg("cutoff") = py::none(),
        py::arg("low") = py::none(), py::arg("high") = py::none(), py::arg("window") = "hamming",
        py::arg("alpha") = py::none(), py::arg("attenuation") = py::none(),
        py::arg("ripple") = py::none(), py::arg("transition") = py::none(), kWindowDoc);
    // passband_edge has no default but stands after py::kw_only(), so it must be given, and by
    // name. The same holds for the rolloff of nyquist.
    module.def("halfband", &Halfband, py::arg("numtaps"), py::kw_only(), py::arg("passband_edge"),
               py::arg("fs") = 1.0, kHalfbandDoc);
    module.def("nyquist", &Nyquist, py::arg("numtaps"), py::arg("L"), py::kw_only(),
               py::arg("rolloff"), kNyquistDoc);
}
