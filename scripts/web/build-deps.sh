#!/bin/sh
# Builds, with emcc, the libraries the browser build links, from Debian's source packages (see
# fetch-sources.sh), with only what the game uses: zlib, FreeType (no PNG, HarfBuzz), SDL2 (video,
# events, timers, render, audio; no joysticks or threads), SDL2_image (SVG alone: all the art is
# SVG), SDL2_ttf and SDL2_mixer (WAV alone: the sounds are synthesised WAV files). Installs them
# into build-web/deps/prefix; a library whose stamp is there is not built again.
set -eu
cd "$(dirname "$0")/../.."
ROOT=$(pwd)/build-web/deps
SRC=$ROOT/src
PREFIX=$ROOT/prefix
JOBS=${JOBS:-$(nproc)}
mkdir -p "$PREFIX"

./scripts/web/fetch-sources.sh "$SRC" >/dev/null

build() {  # name source-dir cmake-options...
  name=$1; dir=$2; shift 2
  stamp=$PREFIX/$name.built
  [ -f "$stamp" ] && return 0
  echo "web deps: building $name"
  rm -rf "$ROOT/work/$name"
  emcmake cmake -S "$dir" -B "$ROOT/work/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" \
    -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DBUILD_SHARED_LIBS=OFF "$@" >"$ROOT/work-$name.log" 2>&1 ||
    { cat "$ROOT/work-$name.log"; exit 1; }
  cmake --build "$ROOT/work/$name" -j "$JOBS" >>"$ROOT/work-$name.log" 2>&1 ||
    { tail -50 "$ROOT/work-$name.log"; exit 1; }
  cmake --install "$ROOT/work/$name" >>"$ROOT/work-$name.log" 2>&1
  rm -rf "$ROOT/work/$name"
  touch "$stamp"
}

# zlib for the screenshots' PNG writer: its C files as they are (Debian's source keeps no
# Windows resources, which its CMake file asks for).
if [ ! -f "$PREFIX/zlib.built" ]; then
  echo "web deps: building zlib"
  rm -rf "$ROOT/work/zlib" && mkdir -p "$ROOT/work/zlib" "$PREFIX/lib" "$PREFIX/include"
  # Compiled from a copy, beside a zconf.h as zlib's configure makes it here (<unistd.h> is
  # there, so z_off_t is off_t): the source's own generic one would be found first.
  cp "$SRC/zlib-src/"*.c "$SRC/zlib-src/"*.h "$ROOT/work/zlib/"
  sed '/^#ifdef HAVE_UNISTD_H.* may be/s/def HAVE_UNISTD_H\(.*\) may be/ 1\1 was/' \
    "$SRC/zlib-src/zconf.h.in" >"$ROOT/work/zlib/zconf.h"
  printf '%s\n' adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast \
    inflate inftrees trees uncompr zutil |
    xargs -P "$JOBS" -I{} emcc -O2 -c "$ROOT/work/zlib/{}.c" -o "$ROOT/work/zlib/{}.o"
  rm -f "$PREFIX/lib/libz.a"
  emar rcs "$PREFIX/lib/libz.a" "$ROOT/work/zlib/"*.o
  cp -p "$SRC/zlib-src/zlib.h" "$ROOT/work/zlib/zconf.h" "$PREFIX/include/"
  rm -rf "$ROOT/work/zlib"
  touch "$PREFIX/zlib.built"
fi

# With the zlib above rather than its own copy, whose symbols would clash with it.
build freetype-with-zlib "$SRC/freetype-src" \
  -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$PREFIX/lib/libz.a" -DZLIB_INCLUDE_DIR="$PREFIX/include" \
  -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
  -DFT_DISABLE_BROTLI=ON

build sdl2-audio "$SRC/libsdl2-src" \
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON \
  -DSDL_DISKAUDIO=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_POWER=OFF \
  -DSDL_SENSOR=OFF -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF \
  -DSDL_CCACHE=OFF

# Every loader off but SVG (nanosvg, built in).
build sdl2_image "$SRC/libsdl2-image-src" \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF \
  -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
  -DSDL2IMAGE_PNG=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=ON \
  -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF \
  -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2_DIR="$PREFIX/lib/cmake/SDL2"

build sdl2_ttf "$SRC/libsdl2-ttf-src" \
  -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DSDL2_DIR="$PREFIX/lib/cmake/SDL2" -DFREETYPE_INCLUDE_DIRS="$PREFIX/include/freetype2" \
  -DFREETYPE_LIBRARY="$PREFIX/lib/libfreetype.a"
# nlohmann-json, header-only, from the Debian package the desktop build uses.
# Copied once: fresh copies would rebuild every object that includes them.
if [ ! -f "$PREFIX/headers.copied" ]; then
  mkdir -p "$PREFIX/include/SDL2"
  rm -rf "$PREFIX/include/nlohmann"
  cp -rp /usr/include/nlohmann "$PREFIX/include/nlohmann"
  touch "$PREFIX/headers.copied"
fi
# The mixer with the WAV loader alone.
build sdl2_mixer "$SRC/libsdl2-mixer-src" \
  -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON \
  -DSDL2_DIR="$PREFIX/lib/cmake/SDL2"
echo "web deps in $PREFIX"
