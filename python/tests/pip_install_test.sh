#!/usr/bin/env bash
# pip install --no-build-isolation from a copy of the source tree into a fresh
# virtual environment that sees Debian's packages (numpy, setuptools), with
# every package index shut off: the module must build from the tree and
# Debian's packages alone, and import from the environment.
# Usage: pip_install_test.sh SOURCE_DIR PYTHON
set -euo pipefail
source_dir=$1 python=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A copy without build folders, so that nothing built before is reused.
mkdir "$work/src"
tar -C "$source_dir" --exclude=./build --exclude='./build-*' --exclude=./.git -cf - . |
  tar -C "$work/src" -xf -

"$python" -m venv --system-site-packages "$work/venv"
PIP_NO_INDEX=1 PIP_DISABLE_PIP_VERSION_CHECK=1 CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-4} \
  "$work/venv/bin/python" -m pip install --no-build-isolation --quiet "$work/src"

# From another folder, so that the import cannot come from the source tree.
cd "$work"
"$work/venv/bin/python" - "$work/venv" <<'PY'
import sys
import tapforge
venv = sys.argv[1]
assert tapforge.__file__.startswith(venv), f"imported from {tapforge.__file__}, not {venv}"
print("tapforge", tapforge.__version__, "from", tapforge.__file__)
PY
echo "PASS: pip install from the source tree"
