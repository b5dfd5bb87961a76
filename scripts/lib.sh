# shellcheck shell=bash
# What the scripts share: packages, the build, a virtual display and a Wine prefix.

set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build
cd "$root"

started=()  # The background processes to end on exit, newest first.
wine_started=false

clean_up() {
  local process
  for process in "${started[@]}"; do
    kill "$process" 2>/dev/null || true
    wait "$process" 2>/dev/null || true
  done
  if $wine_started; then
    stop_wine
  fi
}
trap clean_up EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

fail() {
  echo "$*" >&2
  exit 1
}

# Runs a long command so that a signal to the script is handled at once, not when the command ends.
supervise() {
  "$@" &
  started=($! "${started[@]}")
  wait $!
}

# wait_for WHAT COMMAND...: until the command succeeds, for at most 30 seconds.
wait_for() {
  local deadline=$((SECONDS + 30))
  until "${@:2}"; do
    ((SECONDS < deadline)) || fail "Gave up waiting for $1."
    sleep 0.1
  done
}

install_packages() {
  local package missing=() as_root=()
  for package in "$@"; do
    if [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null) != installed ]]; then
      missing+=("$package")
    fi
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qq --yes --no-install-recommends "${missing[@]}" >/dev/null
}

configure() {
  install_packages cmake g++-mingw-w64-x86-64-posix googletest ninja-build
  cmake -S . -B "$build" -G Ninja --toolchain cmake/mingw_w64.cmake -DCMAKE_BUILD_TYPE=Release \
    --log-level=WARNING
}

# build_targets TARGET...
build_targets() {
  configure
  cmake --build "$build" --target "$@"
}

# Lists the files with these name patterns, each ended by a null character.
list_sources() {
  local pattern
  for pattern in "$@"; do
    find . \( -name '.?*' -o -path ./build \) -prune -o -name "$pattern" -print0
  done
}

start_display() {
  install_packages xvfb
  local number=$build/display.number
  rm -f "$number"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$number" &>"$build/xvfb.log" &
  started=($! "${started[@]}")
  wait_for "the virtual display" test -s "$number"
  DISPLAY=:$(<"$number")
  export DISPLAY
}

stop_wine() {
  wineserver --kill 2>/dev/null || true
  wineserver --wait
}

# start_wine NAME: boots the project's prefix of that name, making it first if need be.
start_wine() {
  # Without the preloader, one process in several thousand fails to start: Linux puts the heap at
  # random, and now and then on an address that Wine needs.
  install_packages fonts-wine wine wine64 wine64-preloader
  export WINEPREFIX=$root/.wine/$1 WINEARCH=win64 WINEDEBUG=-all LC_ALL=C.UTF-8
  # No offers to download runtimes, and no entries in the user's menus.
  export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe='
  mkdir -p "$WINEPREFIX"

  # Whoever ends first would take the other's Wine down with it.
  exec {lock}>"$WINEPREFIX.lock"
  flock --nonblock "$lock" || fail "Another script is using $WINEPREFIX."
  wine_started=true

  # Wine's services inherit our output; a pipe that they held would never close.
  local log=$WINEPREFIX.log
  rm -f "$log"
  if [[ ! -e $WINEPREFIX/ready ]]; then
    echo "Making the Wine prefix $WINEPREFIX"
    { wine wineboot --init && wine winecfg -v win10; } &>"$log" || fail "Wine failed; see $log."
    stop_wine
    # Debian's Wine does not find its own fonts, Tahoma among them, where they are installed.
    ln -sf /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts"
    touch "$WINEPREFIX/ready"
  fi
  # An idle shell keeps Wine up between programs. Any windowed program brings up the desktop, and
  # COM needs the RPC service.
  exec {idle}> >(exec wine cmd &>"$log" {lock}>&-)
  echo "rundll32 & net start rpcss & echo booted" >&"$idle"
  wait_for "Wine to boot; see $log" grep --quiet --no-messages booted "$log"
}

# From here on, Wine gets its input from the tests alone; the library's source says why.
shut_out_x_input() {
  install_packages gcc libc6-dev libx11-dev
  gcc -shared -fPIC -Wall -Wextra -Werror -o "$build/no_x_input.so" tests/support/no_x_input.c
  # By name only, as LD_PRELOAD cannot take a path with a space in it.
  export LD_LIBRARY_PATH=$build${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH} LD_PRELOAD=no_x_input.so
}

# Wine for the tests and the benchmark: 96 DPI, a second drive T:, and a share \\server\share.
start_test_wine() {
  local prefix=$root/.wine/test
  mkdir -p "$prefix"/{dosdevices/unc/server/share,drive_c,drive_t}
  ln -sfn ../drive_c "$prefix/dosdevices/c:"
  ln -sfn ../drive_t "$prefix/dosdevices/t:"
  ln -sfn / "$prefix/dosdevices/z:"
  start_display
  shut_out_x_input
  start_wine test
  # Wine manages the windows itself. An X window manager answers late, and races with test input.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
  tests/at_dpi.sh 96 cmd /c exit  # In case a test was killed at another DPI.
}
