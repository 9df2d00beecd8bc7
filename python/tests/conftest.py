"""Holds what the tests share: the built programs, named by the build (TEMVO,
KALUP), and the hypothesis settings of a run."""

import os
import subprocess

import hypothesis
import pytest

hypothesis.settings.register_profile("build", deadline=None, print_blob=True)
hypothesis.settings.load_profile("build")


def _program(name):
    path = os.environ.get(name.upper())
    if not path or not os.access(path, os.X_OK):
        raise RuntimeError(f"{name.upper()} must name the built {name} (run_tests.cmake sets it)")
    return path


@pytest.fixture(scope="session")
def run():
    """Runs a built program with its arguments: its standard output and exit status."""
    programs = {name: _program(name) for name in ("temvo", "kalup")}

    def run(name, *arguments):
        done = subprocess.run([programs[name], *arguments], capture_output=True, text=True,
                              check=False)
        return done.stdout, done.returncode

    return run
