# The package holds a built extension module (temvo_kalup/_core*.so), so
# its wheel is one of this Python and this platform, not a pure one.
from setuptools import setup
from setuptools.dist import Distribution


class BinaryDistribution(Distribution):
    def has_ext_modules(self):
        return True


setup(distclass=BinaryDistribution)
