# Shared by ./run and ./test: installs the Debian packages the build needs
# (only those missing) and builds the program. Sourced, not run.

STEPWRIGHT_PACKAGES="cmake ninja-build g++ clang libclang-rt-14-dev pkg-config \
qt6-base-dev libboost-regex-dev libsdl2-dev libsndfile1-dev libpng-dev \
libgtest-dev libbenchmark-dev fonts-nanum librubberband-dev \
qt6-svg-dev desktop-file-utils libxml2-utils dpkg-dev file libaubio-dev sox time \
python3 fluidsynth timgm6mb-soundfont qt6-translations-l10n \
qt6-tools-dev qt6-l10n-tools"

install_missing_packages() {
    local missing=() pkg
    for pkg in $STEPWRIGHT_PACKAGES; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq >/dev/null
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

build_stepwright() {
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build -j"$(nproc)"
}
