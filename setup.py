"""Builds the tapforge module for pip: CMake configures this source tree with
the module alone (no desktop program, tests or benchmarks) for the Python that
runs pip, builds its one target, and the extension goes beside the package's
Python files."""

import os
import re
import shutil
import subprocess
import sys
from pathlib import Path

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

SOURCE = Path(__file__).resolve().parent


def project_version():
    """The version of project() in CMakeLists.txt, the one the programs print."""
    text = (SOURCE / "CMakeLists.txt").read_text()
    return re.search(r"project\(Tapforge VERSION ([0-9.]+)", text).group(1)


class CMakeExtension(Extension):
    def __init__(self, name):
        super().__init__(name, sources=[])


class CMakeBuild(build_ext):
    def build_extension(self, ext):
        build = Path(self.build_temp).resolve() / "cmake"
        configure = [
            "cmake", "-S", str(SOURCE), "-B", str(build), "-G", "Ninja",
            "-DCMAKE_BUILD_TYPE=Release",
            "-DTAPFORGE_GUI=OFF", "-DTAPFORGE_TESTS=OFF", "-DTAPFORGE_BENCH=OFF",
            "-DTAPFORGE_PYTHON=ON", f"-DPython3_EXECUTABLE={sys.executable}",
        ]
        subprocess.run(configure, check=True)
        jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL", str(min(os.cpu_count() or 1, 6)))
        subprocess.run(["cmake", "--build", str(build), "--target", "_tapforge", "-j", jobs],
                       check=True)
        built = next((build / "python" / "tapforge").glob("_tapforge*.so"))
        target = Path(self.get_ext_fullpath(ext.name))
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(built, target)


setup(
    version=project_version(),
    packages=["tapforge"],
    package_dir={"tapforge": "python/tapforge"},
    package_data={"tapforge": ["*.pyi", "py.typed"]},
    ext_modules=[CMakeExtension("tapforge._tapforge")],
    cmdclass={"build_ext": CMakeBuild},
    zip_safe=False,
)
