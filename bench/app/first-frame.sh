#!/bin/sh
# first-frame.sh BUILD_BIN [ROUNDS] [--window] [--empty-cache]: the game and the bare SDL window
# started in turn for ROUNDS rounds (default 9), each printing "First frame on screen after N ms" at
# verbose level; prints the medians and their ratio. Headless unless --window (then run it under
# xvfb-run or on a desktop). Each round has a new data folder; the game's start-up cache is made
# once before the rounds, or made anew on every round with --empty-cache (a first start).
set -e
bin=$1
shift || true
rounds=9
window=
empty=
for arg in "$@"; do
    case $arg in
    --window) window=1 ;;
    --empty-cache) empty=1 ;;
    *[!0-9]* | "")
        echo "usage: $0 BUILD_BIN [ROUNDS] [--window] [--empty-cache]" >&2
        exit 2
        ;;
    *) rounds=$arg ;;
    esac
done
[ -x "$bin/zellora" ] && [ -x "$bin/bench_bare_window" ] || {
    echo "usage: $0 BUILD_BIN [ROUNDS] [--window] [--empty-cache]" >&2
    exit 2
}
mode=--headless
[ -n "$window" ] && mode=
firstFrame() { sed -n 's/.*First frame on screen after \([0-9]*\) ms.*/\1/p'; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_CACHE_HOME="$tmp/cache"
[ -z "$empty" ] && "$bin/zellora" $mode --frames 0 --data-dir "$tmp/warm" >/dev/null 2>&1
i=1
while [ "$i" -le "$rounds" ]; do
    [ -n "$empty" ] && rm -rf "$XDG_CACHE_HOME"
    a=$("$bin/zellora" $mode --frames 0 --verbose --data-dir "$tmp/data$i" 2>&1 | firstFrame)
    b=$("$bin/bench_bare_window" $mode --verbose | firstFrame)
    echo "round $i: game $a ms, bare window $b ms"
    echo "$a" >>"$tmp/game"
    echo "$b" >>"$tmp/bare"
    i=$((i + 1))
done
a=$(median <"$tmp/game")
b=$(median <"$tmp/bare")
echo "median first frame: game $a ms, bare window $b ms: $(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.1f", a / (b > 0 ? b : 1) }')x"
