#!/usr/bin/env bash
# A level killed in the middle comes back exactly: the game plays resume-before-kill.zscript in a
# fresh data folder and is killed with SIGKILL while it waits, then a second start on the same folder
# opens the level with --play and plays resume-after-kill.zscript, which checks every piece, the
# hint and the wallet.
#
# Then the daily reward: a folder where day 10's reward waits is copied for each round, the game
# collects it and is killed at a random moment around the press; the next start must show the
# reward paid once with the day marked (5 hints, the day Complete) or not paid with the day still
# waiting (3 hints), and a day still waiting pays once when collected.
# Usage: check-resume-after-kill.sh ZELLORA SCRIPTS_FOLDER ZELLORA_LEVELS [ROUNDS]
set -euo pipefail
game=$1
scripts=$2
levels=$3
rounds=${4:-24}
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

# The daily reward, killed while it is collected.
clock="2027-03-10 10:00:00"
if ! "$game" --headless --data-dir "$tmp/seed" --clock "$clock" --script "$scripts/daily-reward-seed.zscript" \
  2>"$tmp/seed.err"; then
  echo "check-resume-after-kill: the day's reward could not be made ready:" >&2
  grep -v '^\[info\]' "$tmp/seed.err" | tail -5 >&2
  exit 1
fi
rm -f "$tmp/seed/zellora.lock"
# Reads a field of a record file: the wallet's count, the day's isDailyRecive.
field() {
  "$levels" dump-record "$1" "$2" | sed -n "s/.*\"$3\":\([a-z0-9-]*\).*/\1/p"
}
paid=0
unpaid=0
during=0
for round in $(seq "$rounds"); do
  rm -rf "$tmp/round" daily-reward-ready.png
  cp -a "$tmp/seed" "$tmp/round"
  "$game" --headless --data-dir "$tmp/round" --clock "$clock" --script "$scripts/daily-reward-kill.zscript" \
    2>"$tmp/kill.err" &
  pid=$!
  for _ in $(seq 3000); do
    [ -s daily-reward-ready.png ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.01
  done
  if [ ! -s daily-reward-ready.png ]; then
    echo "check-resume-after-kill: round $round never got to the reward:" >&2
    grep -v '^\[info\]' "$tmp/kill.err" | tail -5 >&2
    exit 1
  fi
  # From just before the press to a little after the payment (a frame after it).
  sleep "0.$(printf '%03d' $((RANDOM % 120)))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=
  rm -f "$tmp/round/zellora.lock"
  # A payment begun and not ended: the kill came in the middle of it.
  if grep -q '"collecting"' "$tmp/round/daily-reward.json" 2>/dev/null; then during=$((during + 1)); fi
  if ! "$game" --headless --data-dir "$tmp/round" --clock "$clock" --script "$scripts/daily-reward-after-kill.zscript" \
    2>"$tmp/after.err"; then
    echo "check-resume-after-kill: round $round: the start after the kill failed:" >&2
    grep -v '^\[info\]' "$tmp/after.err" | tail -5 >&2
    exit 1
  fi
  hints=$(field InventoryItem "$tmp/round/InventoryItemwallet_hint.bin" count)
  marked=$(field Package+Record "$tmp/round/Package+RecordDay 10.bin" isDailyRecive)
  case "$hints $marked" in
    "5 true") paid=$((paid + 1)) ;;
    "3 false")
      unpaid=$((unpaid + 1))
      if ! "$game" --headless --data-dir "$tmp/round" --clock "$clock" \
        --script "$scripts/daily-reward-collect.zscript" 2>"$tmp/collect.err"; then
        echo "check-resume-after-kill: round $round: the day left waiting did not pay once:" >&2
        grep -v '^\[info\]' "$tmp/collect.err" | tail -5 >&2
        exit 1
      fi
      ;;
    *)
      echo "check-resume-after-kill: round $round: after the kill the wallet holds $hints hints and the day's reward is marked $marked" >&2
      exit 1
      ;;
  esac
done
echo "check-resume-after-kill: the daily reward killed $rounds times ($during in the middle of the payment):" \
  "$paid paid once, $unpaid left waiting and paid once later"
