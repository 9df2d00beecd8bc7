# Runs the package's tests as a user of the wheel would: a fresh venv that
# sees Debian's test packages (--system-site-packages) and has only the
# wheel installed, pytest from there, the built programs named for the
# tests that compare with them.
#   cmake -DPYTHON=python3 -DDIST=<dir> -DVENV=<dir> -DTESTS=<dir> -DTEMVO=temvo -DKALUP=kalup
#         -P run_tests.cmake
file(GLOB wheels "${DIST}/temvo_kalup-*.whl")
list(LENGTH wheels count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one wheel in ${DIST}, found ${count}")
endif()
file(REMOVE_RECURSE "${VENV}")
execute_process(COMMAND "${PYTHON}" -m venv --system-site-packages "${VENV}" COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND "${VENV}/bin/pip" install --quiet --no-index --no-deps ${wheels}
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -E env TEMVO=${TEMVO} KALUP=${KALUP}
                        "${VENV}/bin/python" -m pytest -q -p no:cacheprovider --import-mode=importlib
                        "${TESTS}"
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the Python package's tests failed")
endif()
