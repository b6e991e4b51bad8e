# The Debian packages that building, running and testing need; sourced by ./run and ./test.
# What building needs is debian/control's Build-Depends (g++ comes with build-essential);
# the test needs of the tests that dh_auto_test runs are there too, marked <!nocheck>.
QUORVEL_BUILD_PACKAGES=(
  cmake ninja-build g++
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev libgl1-mesa-dev
  qt6-tools-dev qt6-l10n-tools
)
QUORVEL_TEST_PACKAGES=(
  clang libclang-rt-14-dev
  libgtest-dev libbenchmark-dev libsqlite3-dev
  qt6-translations-l10n hunspell hunspell-de-de hunspell-nl hunspell-fr hunspell-es libqt6sql6-sqlite
  xvfb xauth xdotool imagemagick x11-utils fonts-liberation2
  binutils-mingw-w64-x86-64 desktop-file-utils librsvg2-bin python3
  libx11-dev libxdamage-dev openbox at-spi2-core python3-pyatspi dbus-x11
  dpkg-dev file lintian appstream man-db debhelper devscripts
  poppler-utils
)
QUORVEL_PACKAGES=("${QUORVEL_BUILD_PACKAGES[@]}" "${QUORVEL_TEST_PACKAGES[@]}")

install_missing_packages() {
  local missing=()
  local p
  for p in "${QUORVEL_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y "${missing[@]}"
}
