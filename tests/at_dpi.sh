#!/usr/bin/env bash
# at_dpi.sh DPI PROGRAM [ARGUMENT...]: runs a Windows program on a screen of that DPI.
set -euo pipefail
: "${WINEPREFIX:?Run the tests through scripts/test.}"

set_dpi() {
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null
}

trap 'set_dpi 96' EXIT
set_dpi "$1"
EXPECTED_DPI=$1 wine "${@:2}"
