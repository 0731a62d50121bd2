"""Shared fixtures: the source tree and the command-line program to compare with."""

import os
import pathlib
import subprocess

import pytest

SOURCE_DIR = pathlib.Path(__file__).resolve().parents[2]


@pytest.fixture(scope="session")
def cli():
    """Runs tapforge-cli (TAPFORGE_CLI) with the arguments and returns its result."""
    program = os.environ.get("TAPFORGE_CLI")
    if not program:
        pytest.skip("TAPFORGE_CLI names no tapforge-cli")

    def run(*arguments):
        return subprocess.run([program, *map(str, arguments)], capture_output=True, check=False)

    return run
