#!/usr/bin/env bash
# cmake --install into a temporary prefix: every file a desktop needs is
# there and valid, and the installed programs work from there.
# usage: install_test.sh BUILD_DIR VERSION
set -u
build=$1 version=$2
prefix=$(mktemp -d) work=$(mktemp -d)
trap 'rm -rf "$prefix" "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install"
for file in bin/stepwright bin/stepwright-cli bin/stepwright-cli-export bin/stepwright-cli-analyze \
    share/applications/stepwright.desktop share/mime/packages/stepwright-ptn.xml \
    share/thumbnailers/stepwright.thumbnailer share/icons/hicolor/scalable/apps/stepwright.svg \
    share/icons/hicolor/scalable/mimetypes/application-x-stepwright-ptn.svg; do
  [ -f "$prefix/$file" ] || fail "missing $file"
done
for size in 16 22 24 32 48 64 128 256; do
  for icon in apps/stepwright mimetypes/application-x-stepwright-ptn; do
    png="$prefix/share/icons/hicolor/${size}x${size}/$icon.png"
    file -b "$png" 2>/dev/null | grep -q "PNG image data, $size x $size" || fail "$icon ${size}x${size}: $(file -b "$png" 2>&1)"
  done
done
# .ptn files show the program's icon: the MIME type names it, and it is the
# application icon's picture.
cmp -s "$prefix/share/icons/hicolor/scalable/apps/stepwright.svg" \
  "$prefix/share/icons/hicolor/scalable/mimetypes/application-x-stepwright-ptn.svg" || fail "the MIME icon is not the program's"
desktop-file-validate "$prefix/share/applications/stepwright.desktop" || fail "desktop-file-validate"
grep -q '^MimeType=application/x-stepwright-ptn;$' "$prefix/share/applications/stepwright.desktop" || fail "desktop MimeType"
xmllint --noout "$prefix/share/mime/packages/stepwright-ptn.xml" || fail "xmllint on the MIME file"
grep -q 'pattern="\*.ptn"' "$prefix/share/mime/packages/stepwright-ptn.xml" || fail "MIME glob"
# The MIME database takes the type and finds a chart by its name.
mkdir -p "$work/mime/packages" && cp "$prefix/share/mime/packages/stepwright-ptn.xml" "$work/mime/packages/"
update-mime-database "$work/mime" >/dev/null 2>&1 || fail "update-mime-database"
grep -q 'application/x-stepwright-ptn:\*\.ptn' "$work/mime/globs" || fail "the MIME database's globs lack *.ptn"
grep -qx 'application/x-stepwright-ptn:application-x-stepwright-ptn' "$work/mime/icons" ||
  fail "the MIME database gives .ptn files no icon of their own: $(cat "$work/mime/icons" 2>&1)"
grep -qx 'application/x-stepwright-ptn:text-x-generic' "$work/mime/generic-icons" ||
  fail "the MIME database lost the generic icon"
grep -q '^Exec=stepwright-cli thumbnail %i %o %s$' "$prefix/share/thumbnailers/stepwright.thumbnailer" || fail "thumbnailer Exec"

[ "$("$prefix/bin/stepwright" --version)" = "stepwright $version" ] || fail "stepwright --version"
[ "$("$prefix/bin/stepwright-cli" --version)" = "stepwright-cli $version" ] || fail "stepwright-cli --version"
"$prefix/bin/stepwright" --help | grep -q '^usage: stepwright' || fail "stepwright --help"

# The thumbnailer's command, as a file manager runs it, from the install.
{
  printf '#TITLE:long;\r\n#PLAYER:DOUBLE;\r\n#BPM:150;\r\n#STEP:\r\n'
  for ((i = 0; i < 20000; i++)); do
    case $((i % 4)) in 0) printf '1000000001000\r\n' ;; 2) printf '0010010000000\r\n' ;; *) printf '0000000000000\r\n' ;; esac
  done
} >"$work/long.ptn"
"$prefix/bin/stepwright-cli" thumbnail "$work/long.ptn" "$work/long.png" 128 || fail "thumbnail of a long chart"
file -b "$work/long.png" | grep -q "PNG image data, 128 x 128" || fail "thumbnail size: $(file -b "$work/long.png" 2>&1)"
printf 'not a chart\n' >"$work/bad.ptn"
"$prefix/bin/stepwright-cli" thumbnail "$work/bad.ptn" "$work/bad.png" 128 2>/dev/null
[ $? -eq 1 ] || fail "an invalid chart's thumbnail should end with status 1"
[ ! -e "$work/bad.png" ] || fail "an invalid chart left a thumbnail"
"$prefix/bin/stepwright-cli" thumbnail "$work/long.ptn" "$work/zero.png" 0 2>/dev/null
[ $? -eq 2 ] || fail "size 0 is bad usage"

[ $failures -eq 0 ] && echo "install: all checks passed"
exit $((failures > 0))
