#!/usr/bin/env bash
# A level killed in the middle comes back exactly: the game plays resume-before-kill.zscript in a
# fresh data folder and is killed with SIGKILL while it waits, then a second start on the same folder
# opens the level with --play and plays resume-after-kill.zscript, which checks every piece, the
# hint and the wallet.
# Usage: check-resume-after-kill.sh ZELLORA SCRIPTS_FOLDER
set -euo pipefail
game=$1
scripts=$2
tmp=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ]; then kill -KILL "$pid" 2>/dev/null || true; fi
  rm -rf "$tmp"
}
trap cleanup EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# The screenshots land in the temporary folder.
cd "$tmp"
"$game" --headless --data-dir "$tmp/data" --script "$scripts/resume-before-kill.zscript" 2>"$tmp/first.err" &
pid=$!
# The first script takes its screenshot once the board is as it should be, then waits.
for _ in $(seq 600); do
  [ -s resume-killed.png ] && break
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "check-resume-after-kill: the first run ended before its board was ready:" >&2
    grep -v '^\[info\]' "$tmp/first.err" | tail -5 >&2
    exit 1
  fi
  sleep 0.1
done
[ -s resume-killed.png ] || { echo "check-resume-after-kill: the first run never got its board ready" >&2; exit 1; }
# Half a second more, so the kill lands in the wait and not in the screenshot's last frame.
sleep 0.5
kill -0 "$pid" 2>/dev/null || { echo "check-resume-after-kill: the first run ended by itself, before the kill" >&2; exit 1; }
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true
pid=
[ -s "$tmp/data/resume.json" ] || { echo "check-resume-after-kill: no resume.json after the kill" >&2; exit 1; }
# The level comes back however it is opened: here from the command line.
if ! "$game" --headless --data-dir "$tmp/data" --play rotate02 6 --script "$scripts/resume-after-kill.zscript" \
  2>"$tmp/second.err"; then
  echo "check-resume-after-kill: the level did not come back as it was killed:" >&2
  grep -v '^\[info\]' "$tmp/second.err" | tail -5 >&2
  exit 1
fi
