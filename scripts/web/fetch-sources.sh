#!/bin/sh
# Fetches Debian's source packages of the libraries the browser build compiles with emcc, at the
# versions the desktop build links, into DIR (default build-web/deps/src). Adds deb-src lines for
# the configured Debian suites first when apt has none. Kept once fetched.
set -eu
DIR=${1:-build-web/deps/src}
mkdir -p "$DIR"
cd "$DIR"

# source package : binary package whose installed version must match
PACKAGES="libsdl2:libsdl2-dev libsdl2-image:libsdl2-image-dev libsdl2-ttf:libsdl2-ttf-dev \
  libsdl2-mixer:libsdl2-mixer-dev freetype:libfreetype-dev zlib:zlib1g-dev"

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"

need_update=""
if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  src=/etc/apt/sources.list.d/escape-deb-src.sources
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    sed 's/^Types:.*/Types: deb-src/' "$f"
    echo
  done | $SUDO tee "$src" >/dev/null
  # A machine with one-line sources (sources.list) instead: the same lines as deb-src.
  if [ ! -s "$src" ]; then
    $SUDO rm -f "$src"
    cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null | sed -n 's/^deb /deb-src /p' |
      $SUDO tee /etc/apt/sources.list.d/escape-deb-src.list >/dev/null
  fi
  need_update=yes
fi
[ -n "$need_update" ] && $SUDO apt-get update -q

for pair in $PACKAGES; do
  source=${pair%%:*}
  binary=${pair#*:}
  version=$(dpkg-query -W -f='${Version}' "$binary")
  upstream=${version#*:}
  upstream=${upstream%-*}
  stamp="$source-$version.fetched"
  [ -f "$stamp" ] && continue
  rm -rf "$source"-src
  apt-get source --download-only -q "$source=$version" >/dev/null
  dsc=$(ls "${source}_"*.dsc | head -1)
  dpkg-source -x --no-check "$dsc" "$source-src" >/dev/null
  touch "$stamp"
done
echo "sources in $DIR"
