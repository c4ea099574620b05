#!/bin/sh
# Installs what building and testing need, from Debian 12 packages, when any of it is missing.
# `setup.sh play` stops at what the desktop game needs: the browser build's compiler, browser and
# library sources are for the tests only.
set -eu
MODE=${1:-test}

PACKAGES="build-essential cmake ninja-build pkg-config git \
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev zlib1g-dev \
  nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev \
  clang libclang-rt-14-dev lld fonts-noto-cjk strace"
[ "$MODE" = play ] || PACKAGES="$PACKAGES emscripten chromium python3-fonttools dpkg-dev"

missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
# Node and npm for the browser test: Debian's, unless a node is installed already.
if [ "$MODE" != play ]; then
  command -v node >/dev/null 2>&1 || missing="$missing nodejs"
  command -v npm >/dev/null 2>&1 || missing="$missing npm"
fi

if [ -n "$missing" ]; then
  echo "Installing:$missing"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then SUDO="sudo"; else
      echo "Need root or sudo to install:$missing" >&2; exit 1
    fi
  fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  # shellcheck disable=SC2086
  $SUDO apt-get install -y -q --no-install-recommends $missing
fi

# The browser build: Debian's sources of the libraries it compiles with emcc (deb-src lines are
# added when apt has none), and the browser test's npm packages, at the committed lock file's
# versions. Both are kept once fetched.
[ "$MODE" = play ] && exit 0
cd "$(dirname "$0")/.."
./scripts/web/fetch-sources.sh build-web/deps/src >/dev/null
if [ ! -f web/test/node_modules/.package-lock.json ] ||
   [ web/test/package-lock.json -nt web/test/node_modules/.package-lock.json ]; then
  (cd web/test && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi
