#!/usr/bin/env bash
# The install smoke test: builds the Debian package, installs it and starts the installed game
# from another directory, as a player would: it prints its version and draws the menu.
#   bash tools/install-smoke.sh           installs into a scratch root (dpkg-deb -x): no root needed
#   bash tools/install-smoke.sh --system  installs into the system with apt (as root), then removes it
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake --preset package >/dev/null
cmake --build --preset package
cpack --preset package >/dev/null
deb=$(ls -t "$PWD"/build/package/nail-salon_*.deb | head -1)
echo "Package: $deb"
dpkg-deb -I "$deb" | sed -n 's/^ \(Package\|Version\|Depends\):/  \1:/p'

work=$(mktemp -d)
cleanup() { rm -rf "$work"; }
trap cleanup EXIT
if [ "${1:-}" = "--system" ]; then
  if [ "$(id -u)" -ne 0 ]; then sudo=sudo; else sudo=; fi
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "$deb" >/dev/null
  trap 'DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y nail-salon >/dev/null; cleanup' EXIT
  exe=$(command -v nail-salon)
  prefix=/usr
else
  dpkg-deb -x "$deb" "$work/root"
  exe="$work/root/usr/bin/nail-salon"
  prefix="$work/root/usr"
fi

# The desktop entry and the AppStream metainfo, checked by the desktop's own tools when present.
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$prefix"/share/applications/com.nailsalonstudio.NailSalon.desktop; fi
if command -v appstreamcli >/dev/null; then appstreamcli validate --no-net --explain "$prefix"/share/metainfo/com.nailsalonstudio.NailSalon.metainfo.xml; fi
test -s "$prefix/share/icons/hicolor/scalable/apps/com.nailsalonstudio.NailSalon.svg"
test -s "$prefix/share/icons/hicolor/48x48/apps/com.nailsalonstudio.NailSalon.png"

# From another directory, with nothing pointing at the source tree.
cd "$work"
unset NAIL_SALON_DATA
"$exe" --version | grep -q '^nail-salon [0-9]'
SDL_VIDEODRIVER=offscreen "$exe" --verbose --frames 60 --data-dir "$work/data" --screenshot menu.png 2>"$work/run.log"
# A menu drawn from the installed files: its own font, every sprite found, and a picture with
# the whole menu in it (a screen without its art compresses to a few kilobytes).
if grep -E "not found|Text is not drawn" "$work/run.log"; then echo "The installed game is missing files" >&2; exit 1; fi
grep -q "the game's own Comfortaa" "$work/run.log" || { cat "$work/run.log" >&2; echo "The bundled font was not used" >&2; exit 1; }
size=$(stat -c %s menu.png)
if [ "$size" -lt 40000 ]; then echo "menu.png is $size bytes: the menu was not drawn" >&2; exit 1; fi
echo "Installed game: version $("$exe" --version), menu drawn ($size bytes)"
