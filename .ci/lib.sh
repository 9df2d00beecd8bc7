# Sourced by the scripts in .ci/ and bench/: one way to fail, and checks
# that make a script fail when it cannot check, rather than pass. Each
# script still runs alone from a fresh clone.
#   source "$(dirname "$0")/lib.sh"          (from bench/: ../.ci/lib.sh)

# Stops the script with its name and the reason on standard error.
fail() {
  echo "${0##*/}: $*" >&2
  exit 1
}

# Fails unless every command named is on PATH: a check whose tool is
# missing must not pass. Run after .ci/install-deps, it catches a package
# that does not hold what the script calls, or a PATH that hides it.
need() {  # command...
  local tool missing=()
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
  done
  ((${#missing[@]} == 0)) || fail "cannot check: not on PATH: ${missing[*]}"
}

# Fails when a list the check relies on came out empty.
nonempty() {  # what value
  [ -n "$2" ] || fail "cannot check: no $1"
}

# The project's version, from its one home: project(VERSION ...) in
# CMakeLists.txt.
project_version() {
  local version
  version=$(sed -n 's/^project([a-z_]* VERSION \([0-9.]*\).*/\1/p' "$(dirname "${BASH_SOURCE[0]}")/../CMakeLists.txt")
  nonempty "version in CMakeLists.txt" "$version"
  echo "$version"
}

# The library's public headers, one path a line (stardate/stardate.h), from
# their one home: set(STARDATE_PUBLIC_HEADERS ...) in stardate/CMakeLists.txt.
public_headers() {
  local headers
  headers=$(sed -n 's/^set(STARDATE_PUBLIC_HEADERS \([^$]*\))$/\1/p' "$(dirname "${BASH_SOURCE[0]}")/../stardate/CMakeLists.txt")
  nonempty "STARDATE_PUBLIC_HEADERS in stardate/CMakeLists.txt" "$headers"
  tr ' ' '\n' <<<"$headers"
}

# Debian's packages that the Python package's build and tests need (the
# release and python presets build it), one line; python/CMakeLists.txt
# names the one missing when a configuration lacks it.
python_packages() {
  echo python3-pybind11 python3-dev python3-build python3-setuptools python3-wheel python3-venv \
    python3-pytest python3-hypothesis python3-numpy python3-pandas python3-dask python3-distributed \
    tzdata
}

# Debian's packages that building the page needs (the web preset):
# Emscripten and Node, rsvg-convert for the site's icons, zopfli for the
# page's gzipped WebAssembly. Every script that builds the page installs
# these; the README's "In a browser" names the same.
web_page_packages() {
  echo emscripten nodejs node-terser librsvg2-bin zopfli
}

# npm, where the Node.js installed does not bring its own (Debian's does not;
# NodeSource's does, and conflicts with Debian's npm).
npm_package() {
  command -v npm >/dev/null 2>&1 || echo npm
}

# Every Debian package that any script of .ci/ and bench/ installs, one
# line: .ci/run installs them all at once and then holds each script to
# the list (STARDATE_DEPS_LISTED, read by .ci/install-deps), so that a
# package a script needs and the list lacks fails the run on a fresh
# machine rather than only on the next one.
ci_packages() {
  echo g++ cmake ninja-build libgtest-dev libbenchmark-dev tzdata valgrind \
    clang-tidy clang libclang-rt-14-dev hyperfine groff-base man-db lintian binutils dpkg-dev \
    g++-mingw-w64-x86-64 wine wine64 googletest libc++-dev libc++abi-dev faketime git unzip \
    clang-format $(web_page_packages) chromium chromium-driver python3-selenium \
    $(python_packages) mypy mmdebstrap qemu-user g++-aarch64-linux-gnu g++-i686-linux-gnu \
    g++-s390x-linux-gnu pkg-config $(npm_package)
}

# Runs a command as root: as it is when this is root, else through sudo.
run_as_root() {  # command...
  if ((EUID == 0)); then
    "$@"
  else
    command -v sudo >/dev/null || fail "$* needs root: run this as root, or install sudo"
    sudo "$@"
  fi
}

# Installs the npm package `name` at `version` from the npm registry into a
# folder of the build of its own (build/npm-tools/<name>, never globally),
# unless it is there already, and prints the package's folder.
#   axe=$(npm_tool axe-core 4.10.2)   # ... build/npm-tools/axe-core/node_modules/axe-core
npm_tool() {  # name version
  local prefix=build/npm-tools/$1 folder
  folder=$PWD/$prefix/node_modules/$1
  npm_tool_version() { node -p "require('$folder/package.json').version" 2>/dev/null; }
  if [ "$(npm_tool_version)" != "$2" ]; then
    [ -z "$(npm_package)" ] || bash .ci/install-deps npm >/dev/null
    npm install --prefix "$prefix" --no-save --no-audit --no-fund --silent "$1@$2" >&2 ||
      fail "cannot install $1@$2 from the npm registry"
  fi
  [ "$(npm_tool_version)" = "$2" ] || fail "no $1 $2 in $prefix"
  echo "$folder"
}

# The production sources, one path a line: every C++ file the programs and
# the page are built from, without the tests, fuzzers, benchmarks and their
# support. The build names them in CMakeLists.txt; the checks that read
# them (.ci/mutate, .ci/hardening) take them from git.
production_sources() {
  git -C "$(dirname "${BASH_SOURCE[0]}")/.." ls-files -- '*.cc' '*.h' ':!:testing/*' \
    ':!:proofs/*' ':!:*_test.cc' ':!:*_fuzzer.cc' ':!:*_perftest.cc' ':!:*_test_support.h'
}

# A PATH that holds every command of this one but those named: links to all
# the others in a new folder (which the caller removes), so that a check can
# be run as on a machine without them.
#   PATH=$(path_without "$work/bin" git) some-command
path_without() {  # folder command...
  local folder=$1 dir file name hidden
  shift
  hidden=" $* "
  mkdir -p "$folder"
  local IFS=:
  for dir in $PATH; do
    for file in "$dir"/*; do
      name=${file##*/}
      [ -x "$file" ] && [ ! -d "$file" ] && [ ! -e "$folder/$name" ] || continue
      [[ $hidden == *" $name "* ]] || ln -s "$file" "$folder/$name"
    done
  done
  echo "$folder"
}

# Builds stardate.html alone (the web preset without its tests, in
# build/web-page) for the packages, and prints its full path.
web_page() {
  # shellcheck disable=SC2046  # the packages are words
  bash .ci/install-deps $(web_page_packages) >/dev/null
  cmake --preset web -B build/web-page -DSTARDATE_TESTS=OFF >/dev/null
  cmake --build build/web-page --target stardate_web >/dev/null
  [ -s build/web-page/stardate.html ] || fail "no build/web-page/stardate.html"
  echo "$PWD/build/web-page/stardate.html"
}
