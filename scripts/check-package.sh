#!/usr/bin/env bash
# Checks the Debian package of a build folder without installing it: unpacks it with dpkg-deb -x
# into a temporary folder and runs the unpacked programs from there, headless: their --help,
# --version and mistakes, a level of the shipped catalogue, and a designer's catalogue made with
# the unpacked zellora-levels, played with --levels and still cleared after a restart.
set -euo pipefail
build=${1:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
scripts=$root/app/scripts
deb=$(ls -t "$build"/package/zellora_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || { echo "check-package: no package in $build/package (make package)" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
dpkg-deb -x "$deb" "$tmp/root"
bin=$tmp/root/usr/bin
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
failures=0
fail() {
  echo "check-package: $*" >&2
  failures=$((failures + 1))
}

for f in usr/share/zellora/resources.list usr/share/applications/zellora.desktop \
  usr/share/icons/hicolor/16x16/apps/zellora.png usr/share/icons/hicolor/512x512/apps/zellora.png \
  usr/share/man/man6/zellora.6.gz usr/share/man/man1/zellora-levels.1.gz; do
  [ -s "$tmp/root/$f" ] || fail "the package has no /$f"
done
# The desktop entry and the software centres' metainfo beside it, as Debian's tools read them
# (scripts/setup.sh installs both); the metainfo's release is this version, its launcher the entry
# packaged and its screenshots the README's pictures.
metainfo=usr/share/metainfo/org.zellora.zellora.metainfo.xml
[ -s "$tmp/root/$metainfo" ] || fail "the package has no /$metainfo"
desktop-file-validate "$tmp/root/usr/share/applications/zellora.desktop" || fail "the desktop entry is not valid"
if [ -s "$tmp/root/$metainfo" ]; then
  appstreamcli validate --no-net --pedantic "$tmp/root/$metainfo" >"$tmp/appstream.log" 2>&1 ||
    fail "the metainfo is not valid: $(cat "$tmp/appstream.log")"
  version=$("$bin/zellora" --version | awk '{print $2}')
  grep -q "<release version=\"$version\"" "$tmp/root/$metainfo" || fail "the metainfo has no release $version"
  grep -q '<launchable type="desktop-id">zellora.desktop</launchable>' "$tmp/root/$metainfo" ||
    fail "the metainfo does not launch zellora.desktop"
  for picture in $(grep -o 'pictures/[a-z0-9-]*\.png' "$tmp/root/$metainfo"); do
    [ -s "$root/docs/$picture" ] || fail "the metainfo shows $picture, which the README's pictures do not have"
  done
fi

# Runs a program; sets `status`, `out` (stdout) and `err` (stderr) without stopping the script.
run() {
  set +e
  out=$("$@" 2>"$tmp/err")
  status=$?
  set -e
  err=$(cat "$tmp/err")
}
for program in zellora zellora-levels zellora-demo; do
  run "$bin/$program" --help
  [ $status = 0 ] && [[ $out == [Uu]sage:* ]] || fail "$program --help: status $status, \"${out%%$'\n'*}\""
  run "$bin/$program" --version
  [ $status = 0 ] && [[ $out == "$program "[0-9]* ]] || fail "$program --version: status $status, \"$out\""
  run "$bin/$program" --bogus
  [ $status = 2 ] && [ "${err%%$'\n'*}" = "$program: unknown option --bogus" ] ||
    fail "$program --bogus: status $status, \"${err%%$'\n'*}\""
done
run "$bin/zellora" --resources /nonexistent
[ $status = 2 ] && [ "${err%%$'\n'*}" = "zellora: --resources: the resource folder /nonexistent does not exist" ] ||
  fail "zellora --resources /nonexistent: status $status, \"${err%%$'\n'*}\""

# The shipped catalogue, found beside the unpacked program.
run "$bin/zellora" --headless --data-dir "$tmp/data" --script "$scripts/package.zscript"
[ $status = 0 ] || fail "the unpacked game did not play its script: $(grep -v '^\[info\]' <<<"$err" | tail -3)"

# A designer's catalogue: "More..." and a name with letters beyond ASCII.
work=$tmp/work
levels=$bin/zellora-levels
(
  set -e
  "$levels" generate --package More --count 2 --seed 3 --workdir "$work"
  "$levels" info --package More --name "More..." --desc "Two more levels" --workdir "$work"
  "$levels" generate --package "Fjäll" --count 2 --seed 4 --workdir "$work"
  "$levels" info --package "Fjäll" --name "Fjällstigen – ñandú" --desc "Über die Berge" --workdir "$work"
  "$levels" build-catalogue --normal "$work/Assets/LevelData/Level" --daily "$root/content/daily" --out "$tmp/levels"
) >"$tmp/levels.log" 2>&1 || fail "zellora-levels could not make the catalogue: $(tail -3 "$tmp/levels.log")"
for script in designer-levels designer-levels-again; do
  run "$bin/zellora" --headless --levels "$tmp/levels" --data-dir "$tmp/designer" --script "$scripts/$script.zscript"
  [ $status = 0 ] || fail "--levels, $script: $(grep -v '^\[info\]' <<<"$err" | tail -3)"
done

if [ $failures -gt 0 ]; then
  echo "check-package: $failures checks of $(basename "$deb") failed" >&2
  exit 1
fi
echo "check-package: $(basename "$deb") unpacked and played from $tmp"
