#!/usr/bin/env bash
# Builds SDL2, SDL2_ttf, SDL2_image (PNG), SDL2_mixer (WAV) and their zlib, libpng and freetype for
# wasm from Debian's source packages into a static prefix in the cache folder:
#   ${ZELLORA_WEB_CACHE:-${XDG_CACHE_HOME:-~/.cache}/zellora-web}/<key>/prefix
# The key covers this script, the compiler and the exact source package files, so a prefix is reused
# until one of them changes. Prints the prefix on its last line.
set -euo pipefail

sources=(libsdl2 libsdl2-ttf libsdl2-image libsdl2-mixer freetype libpng1.6 zlib)
cache_root=${ZELLORA_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zellora-web}
jobs=${JOBS:-$(nproc)}
# Debian's emscripten runs its tools with the system node, which does not look in
# /usr/share/nodejs on its own (acorn and other modules live there).
export NODE_PATH=/usr/share/nodejs

command -v emcc >/dev/null || { echo "build-web-libs: emcc not found (run scripts/setup-web.sh)" >&2; exit 1; }

# Every version of each source package the archives list; the newest one that can be fetched is built.
versions=$(for p in "${sources[@]}"; do
  apt-cache showsrc --only-source "$p" 2>/dev/null | awk -v p="$p" '/^Version:/ { print p "=" $2 }' | sort -V -r -u
done)
for p in "${sources[@]}"; do
  grep -q "^$p=" <<<"$versions" || {
    echo "build-web-libs: apt knows no source package $p (run scripts/setup-web.sh)" >&2
    exit 1
  }
done
key=$( { cat "$0"; emcc --version 2>/dev/null | head -1; echo "$versions"; } | sha256sum | cut -c1-16)
out=$cache_root/$key
prefix=$out/prefix
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

mkdir -p "$cache_root"
# One builder at a time; a second caller waits and then finds the prefix made.
exec 9>"$cache_root/.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

work=$out.work
rm -rf "$work" "$out"
mkdir -p "$work/src" "$work/build"
src=$work/src
build=$work/build
started=$(date +%s)
echo "Building the SDL2 family for wasm into $prefix (a few minutes, once)"

# A mirror may list a security update whose source files it does not carry: older versions are
# tried in turn.
for p in "${sources[@]}"; do
  fetched=0
  for pv in $(grep "^$p=" <<<"$versions"); do
    if (cd "$src" && apt-get source -qq "$pv" >>"$work/source.log" 2>&1); then
      fetched=1
      break
    fi
  done
  if [ $fetched = 0 ]; then
    echo "build-web-libs: cannot fetch the source package $p; the end of $work/source.log:" >&2
    tail -20 "$work/source.log" >&2
    exit 1
  fi
done
# Installed straight into the prefix (CMake and pkg-config files keep their paths); the marker
# file is written last, so a broken build is never taken for a finished one.
staging=$prefix
mkdir -p "$staging"

# Runs one step with its output in a log; on failure shows the log's end and fails.
step() {
  local name=$1
  shift
  if ! "$@" >"$build/$name.log" 2>&1; then
    echo "build-web-libs: $name failed; the end of $build/$name.log:" >&2
    tail -30 "$build/$name.log" >&2
    return 1
  fi
  echo "  $name ($(($(date +%s) - started)) s)"
}

one_dir() {
  local d
  for d in "$src"/$1; do
    [ -d "$d" ] && { echo "$d"; return; }
  done
  echo "build-web-libs: no source folder $1" >&2
  return 1
}

common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$staging"
  -DCMAKE_PREFIX_PATH="$staging" -DCMAKE_FIND_ROOT_PATH="$staging" -DBUILD_SHARED_LIBS=OFF)

cmake_lib() {
  local name=$1 dir=$2
  shift 2
  mkdir -p "$build/$name"
  emcmake cmake -S "$dir" -B "$build/$name" "${common[@]}" "$@" &&
    cmake --build "$build/$name" -j "$jobs" && cmake --install "$build/$name"
}

# Debian's zlib tarball leaves out a Windows resource its CMake list names: use its configure.
zlib_lib() {
  cp -a "$(one_dir 'zlib-*')" "$build/zlib-src" && cd "$build/zlib-src" &&
    emconfigure ./configure --static --prefix="$staging" && emmake make -j"$jobs" libz.a &&
    emmake make install
}

zlib_dep=(-DZLIB_LIBRARY="$staging/lib/libz.a" -DZLIB_INCLUDE_DIR="$staging/include")

sdl2=$(one_dir 'libsdl2-2*')
# SDL2's configure checks run one by one for minutes; the image libraries build beside them.
step sdl2 cmake_lib sdl2 "$sdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF &
sdl_pid=$!
step zlib zlib_lib
step libpng cmake_lib libpng "$(one_dir 'libpng1.6-*')" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
  -DPNG_EXECUTABLES=OFF "${zlib_dep[@]}"
# freetype must use this zlib: its own inflate copy clashes with libz.a at link time.
step freetype cmake_lib freetype "$(one_dir 'freetype-*')" -DFT_REQUIRE_ZLIB=ON "${zlib_dep[@]}" \
  -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
wait $sdl_pid

step sdl2_ttf cmake_lib sdl2_ttf "$(one_dir 'libsdl2-ttf-*')" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
  -DSDL2TTF_HARFBUZZ=OFF &
ttf_pid=$!
off=()
for f in AVIF BMP GIF JPG JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV; do off+=("-DSDL2IMAGE_$f=OFF"); done
step sdl2_image cmake_lib sdl2_image "$(one_dir 'libsdl2-image-*')" -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON \
  -DSDL2IMAGE_PNG_SHARED=OFF "${off[@]}" &
image_pid=$!
step sdl2_mixer cmake_lib sdl2_mixer "$(one_dir 'libsdl2-mixer-*')" -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF \
  -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON
wait $ttf_pid
wait $image_pid

# nlohmann-json is header-only: Debian's own headers and CMake files, so the build never needs
# the host's include folder.
mkdir -p "$staging/include" "$staging/share/cmake"
cp -r /usr/include/nlohmann "$staging/include/"
cp -r /usr/share/cmake/nlohmann_json "$staging/share/cmake/"

rm -rf "$work"
touch "$prefix/.complete"
echo "Built in $(($(date +%s) - started)) s"
echo "$prefix"
