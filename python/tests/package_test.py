"""Tests the package as installed: the wheel's module, its names and its version."""

import importlib.metadata
import pathlib
import sys

import temvo_kalup


def test_it_is_the_installed_wheel():
    assert pathlib.Path(temvo_kalup.__file__).is_relative_to(sys.prefix)
    assert temvo_kalup.__version__ == importlib.metadata.version("temvo-kalup")


def test_every_name_of_all_is_there():
    for name in temvo_kalup.__all__:
        assert getattr(temvo_kalup, name) is not None, name
