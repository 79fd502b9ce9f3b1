#!/usr/bin/env bash
# Builds Lexigrove for 64-bit Windows on Debian 12, tests it under Wine and packs
# Lexigrove-1.0-win64.zip and Lexigrove-1.0-win64-setup.exe.
#
#   tools/build-windows.sh [STEP...]       steps: deps qt build test package (default: all, in order)
#   tools/build-windows.sh ci              deps, then the other steps when Qt for Windows is cached or
#                                          can be built here; else one line saying why they are skipped
#   tools/build-windows.sh qt-ready        exits 0 when Qt for Windows is already built (after deps)
#
# Qt 6.4.2 (qtbase, qtsvg, qtshadertools, qtmultimedia) is cross-built from
# Debian's sources once and kept outside the clone; later runs reuse it.
#
# Environment:
#   LEXIGROVE_WINDOWS_CACHE  where Qt for Windows is built and kept
#                            (default: ${XDG_CACHE_HOME:-$HOME/.cache}/lexigrove-windows)
#   LEXIGROVE_QTSVG_SOURCE   qtsvg-everywhere-src-6.4.2.tar.gz, or the folder holding it
#                            (default: ../shared/third-party beside the clone)
#   LEXIGROVE_WINDOWS_BUILD  Lexigrove's Windows build folder (default: build/windows)
#   LEXIGROVE_QT_JOBS        parallel jobs for Qt (default: 8)
#   LEXIGROVE_JOBS           parallel jobs for Lexigrove and its tests (default: 6)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
qt_version=6.4.2
qtsvg_tarball=qtsvg-everywhere-src-${qt_version}.tar.gz
qtsvg_sha256=603dd64692978d60e3e5b3cd37c27bf95a2fce7e2b1a14248f555cbbd9a2d94b
cache=${LEXIGROVE_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lexigrove-windows}
build=${LEXIGROVE_WINDOWS_BUILD:-$root/build/windows}
qt_jobs=${LEXIGROVE_QT_JOBS:-8}
jobs=${LEXIGROVE_JOBS:-6}
mingw=x86_64-w64-mingw32
mingw_lib=/usr/$mingw/lib
# Bump when the way Qt is configured changes, so that an old cache is rebuilt.
qt_recipe=1

say() { echo "build-windows: $*" >&2; }
die() { say "$*"; exit 1; }

# --- deps: Debian packages and the source entries for Qt's sources -----------
# Beside the Linux build's packages (tools/install-deps.sh), which Qt for Windows
# is built with, the tests' X server runs on and the package step's Linux
# lexigrove-cli is built with.
windows_packages=(
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools
  wine64 wine fonts-wine nsis
  qt6-base-dev-tools qt6-shadertools-dev qt6-shader-baker
  xz-utils unzip
)

as_root() {
  if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi
}

# A deb-src entry beside each deb entry of the machine's apt sources, so that
# `apt-get source` finds Debian's Qt sources.
add_deb_src_entries() {
  if grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    return 1
  fi
  local entries=/etc/apt/sources.list.d/lexigrove-deb-src
  if compgen -G '/etc/apt/sources.list.d/*.sources' >/dev/null; then
    sed -n 's/^Types: deb$/Types: deb-src/; /^#/!p' /etc/apt/sources.list.d/*.sources | as_root tee "$entries.sources" >/dev/null
  fi
  if [[ -f /etc/apt/sources.list ]] && grep -q '^deb ' /etc/apt/sources.list; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | as_root tee "$entries.list" >/dev/null
  fi
  say "added deb-src entries for Debian's Qt sources ($entries.*)"
}

step_deps() {
  "$root/tools/install-deps.sh" "${windows_packages[@]}"
  if add_deb_src_entries; then as_root apt-get update -q; fi
  # The installer is a 64-bit program, so that it runs under wine64 alone; its
  # stub is the one of the compressor packaging/windows/CMakeLists.txt names (/SOLID lzma).
  [[ -f /usr/share/nsis/Stubs/lzma_solid-amd64-unicode ]] || die "Debian's nsis has no lzma_solid-amd64-unicode stub"
}

# --- qt: Qt for Windows in the cache ---------------------------------------------
qt_prefix=$cache/qt-$qt_version-$mingw
qt_stamp=$qt_prefix/lexigrove-qt.stamp

# The qtsvg source: a file named by LEXIGROVE_QTSVG_SOURCE, or the tarball in
# the folder it names (default ../shared/third-party); Qt's own archive calls
# the same source qtsvg-everywhere-src-6.4.2.tar.xz.
find_qtsvg_tarball() {
  local given=${LEXIGROVE_QTSVG_SOURCE:-$root/../shared/third-party} name
  if [[ -d "$given" ]]; then
    for name in "$qtsvg_tarball" "${qtsvg_tarball%.gz}.xz"; do
      [[ -f "$given/$name" ]] && { echo "$given/$name"; return 0; }
    done
    return 1
  fi
  [[ -f "$given" ]] || return 1
  echo "$given"
}

# What the cached Qt was built from: versions of the sources, the compiler and this recipe.
qt_key() {
  echo "qt $qt_version recipe $qt_recipe"
  "$mingw-g++-posix" --version | head -1
  sha256sum "$root/cmake/mingw-w64-x86_64.cmake" | cut -d' ' -f1
  echo "qtsvg $qtsvg_sha256"
  dpkg-query -W -f='${Version}\n' qt6-base-dev
}

# Unpacks Debian's source of PACKAGE (with Debian's patches) and prints the folder.
debian_source() {
  local package=$1 dir=$cache/src/$1
  if [[ ! -f "$dir/.unpacked" ]]; then
    rm -rf "$dir" && mkdir -p "$dir"
    (cd "$dir" && apt-get source -q --download-only "$package" >&2 && dpkg-source -x ./*.dsc tree >&2)
    touch "$dir/.unpacked"
  fi
  echo "$dir/tree"
}

# Configures, builds and installs one Qt module from SOURCE into the prefix.
build_qt_module() {
  local name=$1 source=$2; shift 2
  local dir=$cache/build/$name
  say "Qt for Windows: $name"
  rm -rf "$dir"
  "$qt_prefix/bin/qt-cmake" -S "$source" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >"$dir.log" 2>&1 ||
    { tail -30 "$dir.log" >&2; die "configuring $name failed (log: $dir.log)"; }
  cmake --build "$dir" --parallel "$qt_jobs" >>"$dir.log" 2>&1 ||
    { tail -30 "$dir.log" >&2; die "building $name failed (log: $dir.log)"; }
  cmake --install "$dir" >>"$dir.log" 2>&1 || die "installing $name failed (log: $dir.log)"
  rm -rf "$dir"
}

# Qt Multimedia names Windows headers with capitals that MinGW spells in lower case.
mingw_header_aliases() {
  local dir=$cache/build/mingw-header-aliases header real
  mkdir -p "$dir"
  for header in Mferror.h Mfidl.h Mfreadwrite.h Wmcodecdsp.h Dbt.h InitGuid.h Functiondiscoverykeys_devpkey.h; do
    real=/usr/$mingw/include/${header,,}
    [[ -f "$real" ]] || die "missing MinGW header $real"
    ln -sf "$real" "$dir/$header"
  done
  ln -sf "$qt_prefix/include/QtCore/qurl.h" "$dir/QUrl.h"
  echo "$dir"
}

step_qt-ready() {
  [[ -f "$qt_stamp" && "$(cat "$qt_stamp")" == "$(qt_key 2>/dev/null)" ]]
}

step_qt() {
  local svg key
  if step_qt-ready; then
    say "Qt $qt_version for Windows is in $qt_prefix"
    return
  fi
  svg=$(find_qtsvg_tarball) || {
    say "the qtsvg source $qtsvg_tarball is missing: set LEXIGROVE_QTSVG_SOURCE to it or its folder (see the README's Windows section)"
    exit 1
  }
  # The copy beside the clone is checked; another one the user chose is taken as theirs.
  if ! echo "$qtsvg_sha256  $svg" | sha256sum --check --quiet - 2>/dev/null; then
    [[ $(basename "$svg") != "$qtsvg_tarball" ]] || die "$svg is not the expected $qtsvg_tarball (sha256 differs)"
    say "using $svg as the qtsvg $qt_version source (not the checked $qtsvg_tarball)"
  fi
  key=$(qt_key)
  say "building Qt $qt_version for Windows into $qt_prefix (once; with 8 jobs, 26.5 minutes on a busy 16-core machine)"
  rm -rf "$qt_prefix" "$cache/build"
  mkdir -p "$cache/build" "$qt_prefix"
  # Qt's own toolchain file refers to this one: the copy keeps the cache independent of the clone.
  cp "$root/cmake/mingw-w64-x86_64.cmake" "$qt_prefix/mingw-w64-x86_64.cmake"

  local base=$cache/build/qtbase
  say "Qt for Windows: qtbase"
  cmake -S "$(debian_source qt6-base)" -B "$base" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/mingw-w64-x86_64.cmake" \
    -DCMAKE_INSTALL_PREFIX="$qt_prefix" -DCMAKE_BUILD_TYPE=Release \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_dbus=OFF \
    -DFEATURE_tabletevent=OFF >"$base.log" 2>&1 ||
    { tail -30 "$base.log" >&2; die "configuring qtbase failed (log: $base.log)"; }
  cmake --build "$base" --parallel "$qt_jobs" >>"$base.log" 2>&1 ||
    { tail -30 "$base.log" >&2; die "building qtbase failed (log: $base.log)"; }
  cmake --install "$base" >>"$base.log" 2>&1 || die "installing qtbase failed (log: $base.log)"
  rm -rf "$base"

  mkdir -p "$cache/src/qtsvg"
  tar -xaf "$svg" -C "$cache/src/qtsvg" --strip-components=1
  build_qt_module qtsvg "$cache/src/qtsvg"
  build_qt_module qtshadertools "$(debian_source qt6-shadertools)"
  local aliases
  aliases=$(mingw_header_aliases)
  build_qt_module qtmultimedia "$(debian_source qt6-multimedia)" \
    -DCMAKE_CXX_FLAGS="-I$aliases" \
    -DWMF_MF_LIBRARY="$mingw_lib/libmf.a" -DWMF_MFUUID_LIBRARY="$mingw_lib/libmfuuid.a" \
    -DWMF_MFPLAT_LIBRARY="$mingw_lib/libmfplat.a" -DWMF_MFCORE_LIBRARY="$mingw_lib/libmfcore.a" \
    -DWMF_PROPSYS_LIBRARY="$mingw_lib/libpropsys.a"
  echo "$key" >"$qt_stamp"
  say "Qt $qt_version for Windows is in $qt_prefix ($(du -sh "$qt_prefix" | cut -f1))"
}

# --- build: Lexigrove for Windows, warnings as errors ---------------------------
step_build() {
  [[ -f "$qt_stamp" ]] || die "Qt for Windows is not built yet: run tools/build-windows.sh qt"
  "$qt_prefix/bin/qt-cmake" -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DLEXIGROVE_WERROR=ON -DLEXIGROVE_BENCHMARKS=OFF
  cmake --build "$build" --parallel "$jobs"
}

# --- test: the test suite under Wine ---------------------------------------------
# The window tests need real activation and focus: they run on an X server of
# their own under openbox, which Wine's windows appear on.
step_test() {
  local results=$build/wine-tests.xml status=0
  "$root/tools/with-x-server.sh" ctest --test-dir "$build" --parallel "$jobs" --output-on-failure --no-tests=error --timeout 600 \
    --test-output-size-passed 4000000 --test-output-size-failed 4000000 --output-junit "$results" || status=$?
  # What the test programs counted, and why each skipped test did not run here.
  grep -o 'Totals: [0-9]* passed, [0-9]* failed, [0-9]* skipped' "$results" |
    awk '{p += $2; f += $4; s += $6} END {printf "build-windows: test functions under Wine: %d passed, %d failed, %d skipped\n", p, f, s}' >&2
  grep -o 'SKIP \{0,3\}: .*' "$results" | sed 's/^SKIP *: /build-windows: skipped /' >&2 || true
  return "$status"
}

# --- package: the zip and the installer, and the installer tried under Wine ------
step_package() {
  (cd "$build" && cpack -C Release)
  # The Linux lexigrove-cli of this source, to compare puzzles with.
  say "building the Linux lexigrove-cli (build/ci)"
  (cd "$root" && cmake --preset ci >/dev/null && cmake --build --preset ci --target lexigrove-cli)
  cmake -S "$root/packaging/windows/installer-test" -B "$build/installer-test" \
    -DSETUP="$build/Lexigrove-1.0-win64-setup.exe" -DZIP="$build/Lexigrove-1.0-win64.zip" \
    -DLINUX_CLI="$root/build/ci/lexigrove-cli" >/dev/null
  ctest --test-dir "$build/installer-test" --output-on-failure --no-tests=error
  say "made $build/Lexigrove-1.0-win64.zip and $build/Lexigrove-1.0-win64-setup.exe"
}

# --- ci: what .ci/run builds for Windows ------------------------------------------
# Qt for Windows is built only once it is known to fit here: cached already, or
# 8 cores and the qtsvg source at hand. Decided after deps, since the cache's
# key names the cross compiler's version.
step_ci() {
  step_deps
  if ! step_qt-ready; then
    if [[ $(nproc) -lt 8 ]]; then
      echo "Windows build skipped: Qt for Windows is not in its cache and this machine has $(nproc) cores, fewer than the 8 that building it needs"
      return
    fi
    if ! find_qtsvg_tarball >/dev/null; then
      echo "Windows build skipped: Qt for Windows is not in its cache and the qtsvg source to build it is not beside the clone (../shared/third-party) nor named by LEXIGROVE_QTSVG_SOURCE"
      return
    fi
  fi
  step_qt
  step_build
  step_test
  step_package
}

# Runs the steps named, in order.
steps=("$@")
[[ ${#steps[@]} -gt 0 ]] || steps=(deps qt build test package)
for step in "${steps[@]}"; do
  case $step in
    deps|qt|qt-ready|build|test|package|ci) "step_$step" ;;
    *) die "unknown step '$step' (steps: deps qt build test package, or ci)" ;;
  esac
done
