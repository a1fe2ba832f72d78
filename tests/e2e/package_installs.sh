#!/usr/bin/env bash
# Builds the Debian package from the build folder, unpacks it into a
# temporary root (dpkg -x) and starts the unpacked program under an X server
# of its own: the package must hold everything the desktop and the player
# need, and lintian must find no error in it.
#
# Usage: package_installs.sh <build folder>
# Exit 77 (skipped) when the packaging or X tools are not installed.
set -uo pipefail

build=$1
check=e2e_package_installs
# shellcheck source=common.sh
. "$(dirname "$0")/common.sh"

require_tools cpack dpkg-deb dpkg-shlibdeps gzip Xvfb xdotool xprop

step "building the package"
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/pkg") \
  >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack failed"; }
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
deb="$work/pkg/quintaro_${version}_amd64.deb"
[ -f "$deb" ] || fail "no $(basename "$deb") in $(ls "$work/pkg")"

step "what the package says of itself"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6sql6 libqt6sql6-sqlite fonts-liberation2; do
  grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
[ "$(dpkg-deb -f "$deb" Architecture)" = amd64 ] || fail "not an amd64 package"

step "unpacking into a temporary root"
root="$work/root"
dpkg -x "$deb" "$root" || fail "dpkg -x failed"
for f in \
  usr/games/quintaro usr/bin/quintaro-odds \
  usr/lib/quintaro/quintaro usr/lib/quintaro/qtaro.qch usr/lib/quintaro/deal.wav \
  usr/share/applications/org.quintaro.Quintaro.desktop \
  usr/share/metainfo/org.quintaro.Quintaro.metainfo.xml \
  usr/share/icons/hicolor/scalable/apps/org.quintaro.Quintaro.svg \
  usr/share/man/man6/quintaro.6.gz usr/share/man/man1/quintaro-odds.1.gz \
  usr/share/doc/quintaro/copyright usr/share/doc/quintaro/changelog.gz; do
  [ -e "$root/$f" ] || fail "the package has no /$f"
done
[ -z "$(find "$root" -path '*/usr/local*' -print -quit)" ] || fail "the package installs under /usr/local"
"$root/usr/bin/quintaro-odds" return >/dev/null || fail "the unpacked quintaro-odds does not run"

if command -v lintian >/dev/null; then
  step "lintian"
  # Errors fail the check; the warnings left are explained where the
  # package is configured (cmake/packaging.cmake).
  lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 || {
    cat "$work/lintian.log"
    fail "lintian found errors"
  }
  cat "$work/lintian.log"
else
  echo "(lintian is not installed: the package was not checked by it)"
fi

start_x
fresh_user
program="$root/usr/games/quintaro"

step "starting the unpacked program"
start_program "$work/game.log"
game_pid=$!
roster=$(wait_window '^Quintaro Players$' 60) || fail "the roster window did not open"
wm_class=$(xprop -id "$roster" WM_CLASS)
grep -q '"org.quintaro.Quintaro"' <<<"$wm_class" ||
  fail "the window class is not the desktop id: $wm_class"
grep -q "$(sed -n 's/^StartupWMClass=//p' "$root/usr/share/applications/org.quintaro.Quintaro.desktop")" \
  <<<"$wm_class" || fail "StartupWMClass does not match $wm_class"
[ -d "$XDG_DATA_HOME/Quintaro" ] || fail "no data folder made"

echo "PASS: $(basename "$deb") unpacks and starts"
