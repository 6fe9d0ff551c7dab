# Installs the Debian packages given as arguments that are not installed yet.
# Sourced by the play and test commands; needs root (apt-get) only when something is missing.
ensure_packages() {
  local missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# What building the game needs.
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config nlohmann-json3-dev libcurl4-openssl-dev libsqlite3-dev libcpp-httplib-dev
  libssl-dev libbox2d-dev)
# What the tests and benchmarks need on top: the other compiler with its sanitizer runtime, and
# simdjson, the save reader's reference in its benchmark.
TEST_PACKAGES=(clang libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev libsimdjson-dev)
# The window: SDL2 with its font and image libraries, and a font with the CJK letters.
PLAY_PACKAGES=(libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev fonts-wqy-microhei)
# The window's tests run under a virtual display.
TEST_PACKAGES+=(xvfb xauth)
