#!/usr/bin/env bash
# One check of the Windows packages under Wine (see CMakeLists.txt):
#   check-packages.sh install | installed_puzzles_match_linux | wsp_association | zip_runs_anywhere | uninstall
# SETUP, ZIP and LINUX_CLI name the installer, the zip and the Linux lexigrove-cli,
# WINE64 and WINESERVER Wine's programs; WORK is a scratch folder, which holds the
# Wine prefix the checks share.
set -euo pipefail

export WINEPREFIX=$WORK/wine WINEDEBUG=-all
# Nothing of the build may help the packaged programs find their DLLs.
unset WINEPATH
programs="$WINEPREFIX/drive_c/Program Files/Lexigrove"
start_menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Lexigrove"
uninstall_entry='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Lexigrove'
passes=0 failures=0

pass() { echo "PASS: $*"; passes=$((passes + 1)); }
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
expect_file() { if [[ -e "$1" ]]; then pass "${1#"$WINEPREFIX/"}"; else fail "missing ${1#"$WINEPREFIX/"}"; fi; }
expect_no_file() { if [[ ! -e "$1" ]]; then pass "gone: ${1#"$WINEPREFIX/"}"; else fail "left behind: ${1#"$WINEPREFIX/"}"; fi; }
finish() {
  echo "$passes passed, $failures failed"
  [[ $failures -eq 0 ]]
}

run_wine() { "$WINE64" "$@"; }
# Waits until every program of the prefix has ended (installers start children).
settle() { "$WINESERVER" --wait; }
# Makes the Wine prefix the checks share, as fresh as a new Windows machine.
make_prefix() {
  mkdir -p "$WORK"
  run_wine wineboot --init >/dev/null 2>&1 || fail "wineboot could not make the Wine prefix $WINEPREFIX"
  settle
}
registry_key_exists() { run_wine reg query "$1" >/dev/null 2>&1; }
registry_value() { run_wine reg query "$1" /ve 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_SZ[[:space:]]*//p'; }

# The puzzles compared: seed, width, height, how many words of the list, and
# further options of make.
puzzle_cases=(
  "7 10 10 10"
  "1 5 5 3 --directions E,S"
  "42 15 20 10 --title ANIMALS"
  "2026 50 50 10 --strategy dense"
  "99 20 20 10 --unique"
  "123456 12 8 6 --directions N,NE,SW"
)
words=(CAT DOG OWL EMU YAK HORSE ZEBRA OTTER LYNX TIGER)

# Makes every case with the Windows lexigrove-cli.exe at $1 and with the Linux one, in $2.
compare_puzzles() {
  local cli=$1 dir=$2 case seed width height count options
  mkdir -p "$dir"
  for case in "${puzzle_cases[@]}"; do
    read -r seed width height count options <<<"$case"
    local name="seed $seed, $width x $height, $count words${options:+, $options}"
    printf '%s\r\n' "${words[@]:0:count}" >"$dir/words.txt"
    # Headless, as the Linux tests run it.
    # shellcheck disable=SC2086
    env -u DISPLAY QT_QPA_PLATFORM=offscreen "$LINUX_CLI" make --words "$dir/words.txt" --width "$width" --height "$height" \
      --seed "$seed" $options -o "$dir/linux.wsp" 2>/dev/null || { fail "$name: the Linux build made no puzzle"; continue; }
    rm -f "$dir/windows.wsp"
    # shellcheck disable=SC2086
    (cd "$dir" && run_wine "$cli" make --words words.txt --width "$width" --height "$height" --seed "$seed" $options -o windows.wsp) ||
      { fail "$name: lexigrove-cli.exe failed"; continue; }
    if cmp -s "$dir/linux.wsp" "$dir/windows.wsp"; then pass "$name: the same bytes"; else fail "$name: the puzzles differ"; fi
  done
}

# lexigrove.exe --check-data, run from a folder without data, finds everything in the folder $1.
check_data_found_in() {
  local folder output expected
  # A failure shows as the mismatch below.
  folder=$(run_wine winepath -w "$1" | tr -d '\r') || true
  output=$(cd "$WORK" && run_wine "$1/lexigrove.exe" --check-data | tr -d '\r') ||
    { fail "lexigrove.exe --check-data failed: $output"; return; }
  expected=$(printf 'Sounds: %s\nHelp: %s\nAds: %s' "$folder\\Sounds" "$folder\\Lexigrove.html" "$folder\\Ads")
  # Windows paths: letter case and the kind of slash do not matter.
  if [[ "$(normal_path "$output")" == "$(normal_path "$expected")" ]]; then
    pass "lexigrove.exe finds its sounds, help and house ads in $folder"
  else
    fail "lexigrove.exe --check-data printed '$output', not '$expected'"
  fi
}
normal_path() { echo "$1" | tr '\\[:upper:]' '/[:lower:]'; }

case ${1:-} in
  install)
    rm -rf "$WORK"
    make_prefix
    run_wine "$SETUP" /S || fail "the installer exited with $?"
    settle
    for file in lexigrove.exe lexigrove-cli.exe libadspace.dll Lexigrove.html "Sounds/Time Out.wav" Ads/banner-drag.bmp \
                Qt6Core.dll Qt6Multimedia.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll libstdc++-6.dll Uninstall.exe; do
      expect_file "$programs/$file"
    done
    expect_file "$start_menu/Lexigrove.lnk"
    expect_file "$start_menu/Lexigrove Help.lnk"
    expect_file "$start_menu/Uninstall.lnk"
    registry_key_exists "$uninstall_entry" && pass "listed under Add or Remove Programs" ||
      fail "not listed under Add or Remove Programs"
    check_data_found_in "$programs"
    ;;
  installed_puzzles_match_linux)
    compare_puzzles "$programs/lexigrove-cli.exe" "$WORK/puzzles"
    ;;
  wsp_association)
    # A missing key is reported with the others, not a stop.
    type=$(registry_value 'HKCR\.wsp') || true
    [[ "$type" == Lexigrove.Puzzle ]] && pass ".wsp is a Lexigrove.Puzzle" || fail ".wsp is '$type'"
    command=$(registry_value 'HKCR\Lexigrove.Puzzle\shell\open\command') || true
    expected='"C:\Program Files\Lexigrove\lexigrove.exe" "%1"'
    [[ "$command" == "$expected" ]] && pass "a .wsp file opens with $expected" || fail "the open command is '$command'"
    ;;
  zip_runs_anywhere)
    unpacked="$WORK/unpacked here"
    rm -rf "$unpacked" && mkdir -p "$unpacked"
    [[ -d "$WINEPREFIX" ]] || make_prefix
    unzip -q "$ZIP" -d "$unpacked"
    folder="$unpacked/$(basename "$ZIP" .zip)"
    expect_file "$folder/lexigrove.exe"
    check_data_found_in "$folder"
    compare_puzzles "$folder/lexigrove-cli.exe" "$WORK/zip-puzzles"
    ;;
  uninstall)
    run_wine "$programs/Uninstall.exe" /S || fail "the uninstaller exited with $?"
    settle
    expect_no_file "$programs"
    expect_no_file "$start_menu"
    [[ -z "$(registry_value 'HKCR\Lexigrove.Puzzle')" && -z "$(registry_value 'HKCR\.wsp')" ]] &&
      pass "the .wsp association is gone" || fail "the .wsp association is left"
    ! registry_key_exists "$uninstall_entry" && pass "gone from Add or Remove Programs" ||
      fail "still listed under Add or Remove Programs"
    ;;
  *)
    echo "usage: $0 install|installed_puzzles_match_linux|wsp_association|zip_runs_anywhere|uninstall" >&2
    exit 2
    ;;
esac
finish
