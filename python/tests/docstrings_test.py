"""Every public name has a docstring with an example, and the examples
print what they say (doctest)."""

import doctest

import pytest

import temvo_kalup


@pytest.mark.parametrize("name", temvo_kalup.__all__)
def test_a_public_name_says_what_it_does_with_an_example(name):
    value = getattr(temvo_kalup, name)
    if name == "NOTES":
        return
    assert value.__doc__ and ">>>" in value.__doc__, name


@pytest.mark.parametrize("name", [n for n in temvo_kalup.__all__ if n != "NOTES"] + ["__doc__"])
def test_the_examples_print_what_they_say(name):
    value = temvo_kalup if name == "__doc__" else getattr(temvo_kalup, name)
    globs = {n: getattr(temvo_kalup, n) for n in temvo_kalup.__all__}
    finder = doctest.DocTestFinder(recurse=False)
    runner = doctest.DocTestRunner(optionflags=doctest.NORMALIZE_WHITESPACE)
    tests = finder.find(value, name, globs=globs)
    assert tests and tests[0].examples, name
    for test in tests:
        runner.run(test)
    assert runner.failures == 0, name
