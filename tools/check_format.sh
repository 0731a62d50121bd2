#!/usr/bin/env bash
# Fails, naming each file, when a C++ file of the tree differs from what
# .clang-format makes of it. One pinned clang-format (scripts/install-deps
# installs it): another version lays some constructs out differently.
# Usage: check_format.sh SOURCE_DIR
set -euo pipefail
cd "$1"
formatter=clang-format-14
git ls-files -z '*.cpp' '*.h' | xargs -0 "$formatter" --dry-run -Werror
