#!/usr/bin/env bash
# Builds the game for the browser with Debian's emscripten: index.html, .js, .wasm and .data in
# build-web/ (or the folder given as the first argument).
#
# SDL2 and SDL2_mixer come from Debian's source packages, built once as static libraries into
# build-web/deps; emscripten's own ports would download them instead. Text is drawn by
# stb_truetype, one header from Debian's libstb-dev.
set -euo pipefail

web_dir=$(cd "$(dirname "$0")" && pwd)
repo=$(dirname "$web_dir")
build_dir=$(realpath -m "${1:-$repo/build-web}")
# KENO_WEB_DEPS puts them elsewhere (scripts/test.sh keeps them in the user's cache), where
# builds of several trees share them, one at a time.
deps=$(realpath -m "${KENO_WEB_DEPS:-$build_dir/deps}")
prefix=$deps/prefix
# The machines this is built on share two cores between several jobs.
jobs=${KENO_WEB_JOBS:-2}
# SDL's configure runs some 160 compile checks through emcc (minutes); their results are kept here.
sdl_checks=$web_dir/sdl-checks.cmake

. "$web_dir/packages.sh"
install_packages emscripten dpkg-dev nodejs cmake ninja-build libsimpleini-dev fonts-lato \
  fonts-bebas-neue fonttools g++ libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libstb-dev patch \
  libfmt-dev pngquant zopfli imagemagick
enable_source_packages

# emcc runs node scripts that need Debian's node modules (acorn and friends).
export NODE_PATH=/usr/share/nodejs

# The closure compiler minifies the script; Debian's emscripten leaves it out, so it comes from
# npm at the version this emscripten was made with (web/closure/package-lock.json).
command -v npm >/dev/null || install_packages npm
npm_install "$web_dir/closure"
# esbuild bundles the page's script (web/finish-build.mjs), from web/tools/package-lock.json.
npm_install "$web_dir/tools"

# build_library SOURCE_PACKAGE CMAKE_OPTION...: unpacks the source package (downloaded once)
# and builds and installs it into $prefix unless it was built before with the same options and
# patches. web/patches/SOURCE_PACKAGE/*.patch are applied to the source, in order.
# Every library is built for size: most of a phone's wait for the first frame is the download.
build_library() {
  local package=$1
  shift
  local stamp=$deps/stamps/$package
  local patches=$web_dir/patches/$package
  local compiler
  compiler=$(emcc --version | head -1)
  # The tree's own path is left out, so that trees at other paths share the libraries.
  local wanted="$package $compiler -DCMAKE_C_FLAGS_RELEASE=-Oz ${*//$web_dir/web}"
  if [ -f "$sdl_checks" ]; then wanted+=" checks $(sha256sum <"$sdl_checks" | cut -c1-16)"; fi
  if [ -d "$patches" ]; then
    wanted+=" patches $(cd "$patches" && find . -type f | sort | xargs sha256sum | sha256sum)"
  fi
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$wanted" ]; then return 0; fi

  echo "== $package"
  local source=$deps/src/$package
  if ! ls "$deps/download/$package"/*.dsc >/dev/null 2>&1; then
    mkdir -p "$deps/download/$package"
    (cd "$deps/download/$package" && apt-get source --download-only -qq "$package" 2>/dev/null)
  fi
  # Unpacked afresh each build, so that the patches meet the source as it was released.
  rm -rf "$source"
  mkdir -p "$deps/src"
  local dsc
  dsc=$(find "$deps/download/$package" -maxdepth 1 -name '*.dsc' | sort -V | tail -1)
  # apt has checked the files against the suite's signed index already.
  dpkg-source --no-check -x "$dsc" "$source" >/dev/null
  if [ -d "$patches" ]; then
    local patch
    for patch in "$patches"/*.patch; do
      patch -d "$source" -p1 --quiet --forward <"$patch" || {
        echo "web/build.sh: $patch does not apply to $package" >&2
        exit 1
      }
    done
  fi
  rm -rf "$deps/build/$package"
  emcmake cmake -S "$source" -B "$deps/build/$package" -G Ninja -Wno-dev \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_C_FLAGS_RELEASE="-Oz -DNDEBUG" -DBUILD_SHARED_LIBS=OFF "$@" \
    >"$deps/build-$package.log"
  cmake --build "$deps/build/$package" -j"$jobs" >>"$deps/build-$package.log"
  cmake --install "$deps/build/$package" >>"$deps/build-$package.log"
  mkdir -p "$deps/stamps"
  echo "$wanted" >"$stamp"
}

# The parts of SDL the game does not use are left out: game controllers, haptics, sensors,
# power, locales, loading libraries, the dummy drivers, desktop OpenGL (the page draws through
# WebGL, SDL's GLES2 renderer), and the C library's iconv with its tables of Asian character
# sets (SDL's own covers UTF-8 and UTF-16).
sdl_options=(-DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF
  -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF
  -DSDL_LOCALE=OFF -DSDL_MISC=OFF -DSDL_LOADSO=OFF -DSDL_FILESYSTEM=OFF -DSDL_SYSTEM_ICONV=OFF
  -DSDL_DISKAUDIO=OFF -DSDL_DUMMYAUDIO=OFF -DSDL_DUMMYVIDEO=OFF -DSDL_OFFSCREEN=OFF
  -DSDL_OPENGL=OFF
  # SDL's lean build: no software renderer, no blitters but the copy and the generic one, no
  # RLE and no YUV. The page renders through GLES2 and converts no surface on a blended blit.
  # No resampler either (web/patches/libsdl2/resampler-optional.patch): the mixer takes the
  # device's rate and the game makes its sounds at the mixer's.
  "-DCMAKE_C_FLAGS=-DSDL_LEAN_AND_MEAN=1 -DSDL_HAVE_RESAMPLER=0")
# One build at a time builds or reads the libraries where several trees share them.
mkdir -p "$deps"
exec 9>"$deps/.lock"
flock 9
if [ -f "$sdl_checks" ]; then
  build_library libsdl2 -C "$sdl_checks" "${sdl_options[@]}"
else
  build_library libsdl2 "${sdl_options[@]}"
  {
    echo "# SDL's configure results under Debian's emscripten, recorded by web/build.sh."
    echo "# Delete this file to record them anew (after an emscripten or SDL upgrade)."
    grep -E '^(HAVE_|LIBC_IS_|STDC_HEADERS)[A-Za-z0-9_]*:[A-Z]+=' "$deps/build/libsdl2/CMakeCache.txt" |
      sed -E 's/^([^:]+):([A-Z]+)=(.*)$/set(\1 "\3" CACHE INTERNAL "")/'
  } >"$sdl_checks"
  echo "Recorded SDL's configure results in $sdl_checks"
fi
build_library libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS= -DSDL2MIXER_WAVE=OFF

# The app's icons are painted by the game's art code, built for this machine from the
# desktop's layers.
echo "== icons"
if [ ! -f "$build_dir/icons/build.ninja" ]; then
  cmake -S "$repo" -B "$build_dir/icons" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKENO_TESTS=OFF \
    -DKENO_BENCH=OFF >/dev/null
fi
cmake --build "$build_dir/icons" -j"$jobs" --target keno_web_icons
"$build_dir/icons/keno_web_icons" "$build_dir"
# The service worker fetches the icons after the first frame: each is cut to a palette of at
# most 256 colours, half dithered (the art stays: 41 dB and more against the painting, and no
# banding on the spot's shading as without dithering), given back the painting's own alpha (the
# palette's would leave pixels of the plate a little see-through), and packed by zopfli: under
# two fifths of its painted size. A painting that did not change keeps its packed file.
quantize=(--quality 85-100 --floyd=0.5 --speed 1 --strip)
pack_icon() {
  local painted=$build_dir/$1 kept=$build_dir/icons/packed/$1
  if [ -f "$kept" ] && cmp -s "$kept" "$painted"; then return 0; fi  # packed already
  local sum; sum="$(sha256sum <"$painted" | cut -c1-64) ${quantize[*]} alpha"
  if [ ! -f "$kept.sum" ] || [ "$(cat "$kept.sum")" != "$sum" ]; then
    mkdir -p "$(dirname "$kept")"
    pngquant "${quantize[@]}" --force --output "$kept.q.png" "$painted" ||
      cp "$painted" "$kept.q.png"  # too many colours to keep the art: packed as painted
    convert "$kept.q.png" "$painted" -compose CopyOpacity -composite "PNG32:$kept.a.png"
    zopflipng -y "$kept.a.png" "$kept" >/dev/null
    rm -f "$kept.q.png" "$kept.a.png"
    echo "$sum" >"$kept.sum"
  fi
  cp "$kept" "$painted"
}
packing=()
for icon in icon-48.png icon-192.png icon-512.png icon-maskable-512.png; do
  pack_icon "$icon" &
  packing+=($!)
done
for job in "${packing[@]}"; do wait "$job"; done

echo "== game"
if [ ! -f "$build_dir/build.ninja" ]; then
  emcmake cmake -S "$web_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix"
fi
cmake --build "$build_dir" -j"$jobs"
echo "Built $build_dir/index.html"
