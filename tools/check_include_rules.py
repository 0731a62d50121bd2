#!/usr/bin/env python3
"""Checks that every #include of the tree follows the layering of the two wings.

The folder libraries link only what they may use, so most forbidden uses do not
link; this check also catches the ones that would (header-only code, a test that
reaches above the code it tests) and any Qt header in code that must not have one.

Usage: check_include_rules.py SOURCE_DIR   (exit 1 and one line per broken rule)
"""
import pathlib
import re
import sys

ENGINE = ["base", "files", "quantization", "report", "remez", "window", "long", "least_squares", "multirate", "spec",
          "analysis", "plot", "length", "export", "pipeline", "signal"]

# What each folder's code may include, by the first component of the include path.
# A folder may always include itself; bare names ("design_run.h", generated .moc
# files) are the folder's own.
MAY_USE = {
    "engine/base": [],
    "engine/files": [],
    "engine/quantization": [],
    "engine/report": ["base", "quantization"],
    "engine/remez": ["base", "quantization", "report"],
    "engine/window": ["base", "quantization", "report"],
    "engine/long": ["base", "quantization", "report", "remez", "analysis"],
    "engine/least_squares": ["base", "quantization", "report", "remez", "analysis", "long"],
    "engine/multirate": ["base", "quantization", "report", "remez", "analysis", "long", "least_squares"],
    "engine/spec": ["base", "quantization", "report", "remez", "window", "long", "least_squares",
                    "multirate"],
    "engine/analysis": ["base", "quantization", "report"],
    "engine/plot": ["base", "quantization", "report", "analysis"],
    "engine/length": ["base", "quantization", "report", "remez", "window", "long", "least_squares", "multirate", "spec",
                      "analysis", "plot"],
    "engine/export": ["base", "files", "quantization", "report", "remez", "window", "long",
                      "least_squares", "multirate", "spec",
                      "analysis", "plot", "length"],
    "engine/pipeline": ["base", "files", "quantization", "report", "remez", "window", "long",
                        "least_squares", "multirate", "spec",
                        "analysis", "plot", "length", "export"],
    "engine/signal": ["base", "files"],
    "engine/test_support": ["base", "quantization", "report", "remez"],
    "desktop/settings": [],
    "desktop/session": ENGINE,
    "desktop/ui": ENGINE,
    "desktop/display": ENGINE + ["audio", "session", "ui"],
    "desktop/dialogs": ENGINE + ["audio", "session", "ui", "display"],
    "desktop/app": ENGINE + ["audio", "settings", "session", "ui", "display", "dialogs"],
    "desktop/testing": ENGINE + ["ui"],
    "audio": ENGINE,
    "cli": ENGINE + ["audio"],
    "python": ENGINE + ["audio"],
    "fuzz": ENGINE,
}
# Tests may also use the test helpers of their wing.
TEST_HELPERS = {"engine": ["test_support"], "desktop": ["testing", "test_support"],
                "cli": ["test_support"]}
NO_QT = ("engine/", "audio/", "cli/", "fuzz/", "python/")
# Eigen finds the zeros of a filter and the long designer's extrema, fits
# the taps of its designs the precision limits and transforms a signal's
# blocks and spectra, in these files; everywhere
# else the engine keeps to the standard library.
EIGEN_USERS = (
    "engine/analysis/polynomial_roots.cpp",
    "engine/long/chebyshev_extrema.cpp",
    "engine/long/least_squares_coefficients.cpp",
    "engine/signal/fft_fir_filter.cpp",
    "engine/signal/welch_spectrum.cpp",
)
EIGEN = re.compile(r"(unsupported/)?Eigen/")

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)


def folder_of(relative):
    parts = relative.parts
    key = "/".join(parts[:2]) if parts[0] in ("engine", "desktop") else parts[0]
    return key if key in MAY_USE else None


def broken_rules(root):
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".h", ".cpp") or "build" in path.relative_to(root).parts[:1]:
            continue
        relative = path.relative_to(root)
        folder = folder_of(relative)
        if folder is None:
            continue
        own = folder.split("/")[-1]
        allowed = set(MAY_USE[folder]) | {own}
        if "tests" in relative.parts:
            allowed |= set(TEST_HELPERS.get(relative.parts[0], []))
        for bracket, name in INCLUDE.findall(path.read_text(encoding="utf-8")):
            if bracket == "<":
                if str(relative).startswith(NO_QT) and re.match(r"Q[A-Za-z]|qt", name):
                    yield f"{relative}: includes the Qt header <{name}>"
                if EIGEN.match(name) and relative.as_posix() not in EIGEN_USERS:
                    yield (f"{relative}: includes the Eigen header <{name}>, which only "
                           + " and ".join(EIGEN_USERS) + " may")
                continue
            first = name.split("/")[0]
            if "/" in name and first not in allowed:
                yield f"{relative}: includes {name}, but {folder}/ may use only " + (
                    ", ".join(sorted(allowed)))


def main():
    problems = list(broken_rules(pathlib.Path(sys.argv[1])))
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
