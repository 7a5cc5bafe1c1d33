#!/usr/bin/env bash
# cpack -G DEB: the package holds the programs and the desktop files, and its
# dependencies come from the programs' shared libraries.
# usage: package_test.sh BUILD_DIR VERSION
set -u
build=$1 version=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >/dev/null || { echo "FAIL: cpack"; exit 1; }
deb=$(ls "$out"/*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { echo "FAIL: no .deb made"; exit 1; }
contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/stepwright ./usr/bin/stepwright-cli ./usr/bin/stepwright-cli-export ./usr/bin/stepwright-cli-analyze \
    ./usr/share/applications/stepwright.desktop ./usr/share/mime/packages/stepwright-ptn.xml \
    ./usr/share/thumbnailers/stepwright.thumbnailer ./usr/share/icons/hicolor/scalable/apps/stepwright.svg \
    ./usr/share/icons/hicolor/48x48/apps/stepwright.png \
    ./usr/share/icons/hicolor/scalable/mimetypes/application-x-stepwright-ptn.svg \
    ./usr/share/icons/hicolor/48x48/mimetypes/application-x-stepwright-ptn.png; do
  grep -q " $file\$" <<<"$contents" || fail "package lacks $file"
done
[ "$(dpkg-deb -f "$deb" Package)" = stepwright ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
for library in qt6-qpa-plugins libqt6widgets6 libqt6gui6 libqt6printsupport6 libsdl2 libsndfile1 librubberband2 libpng16-16 libc6; do
  grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done
echo "package: $(basename "$deb"), $(du -k "$deb" | cut -f1) KB; Depends: $depends"
exit $((failures > 0))
