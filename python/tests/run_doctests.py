"""Runs the examples in the compiled module's docstrings.

pytest's collection does not reach the docstrings of an extension module, so
ctest runs this script. It fails when an example fails or when none was found
(a module whose docstrings went missing must not pass).
"""

import doctest
import sys

import tapforge


def main():
    result = doctest.testmod(tapforge, optionflags=doctest.ELLIPSIS, verbose=False)
    print(f"{result.attempted} examples, {result.failed} failed")
    return 1 if result.failed or not result.attempted else 0


if __name__ == "__main__":
    sys.exit(main())
