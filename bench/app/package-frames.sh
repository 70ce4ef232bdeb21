#!/bin/sh
# package-frames.sh ROUNDS BIN_DIR [BIN_DIR ...] [--window] [--empty-cache]: a whole package played
# by script (full-package.zscript) with --frame-times on the software renderer, each build in turn
# for ROUNDS rounds (builds side by side, so a change of the machine's load falls on all alike).
# Prints every run's p50, p99 and max frame work time and how many frames were over 16.7 ms, then
# the medians of each build. Headless unless --window (then run it under xvfb-run or on a desktop;
# the window draws with SDL's software renderer). The start-up cache is made once per build before
# the rounds, or made anew on every run with --empty-cache (a first start).
set -e
rounds=$1
shift || true
window=
empty=
bins=
for arg in "$@"; do
    case $arg in
    --window) window=1 ;;
    --empty-cache) empty=1 ;;
    *) [ -x "$arg/zellora" ] || { echo "no $arg/zellora" >&2; exit 2; }; bins="$bins $(cd "$arg" && pwd)" ;;
    esac
done
case $rounds in *[!0-9]* | "") bins= ;; esac
[ -n "$bins" ] || {
    echo "usage: $0 ROUNDS BIN_DIR [BIN_DIR ...] [--window] [--empty-cache]" >&2
    exit 2
}
here=$(cd "$(dirname "$0")" && pwd)
mode=--headless
[ -n "$window" ] && mode=
export SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
[ -z "$window" ] && export SDL_VIDEODRIVER=dummy
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
n=0
for bin in $bins; do
    n=$((n + 1))
    mkdir -p "$tmp/$n"
    [ -z "$empty" ] && XDG_CACHE_HOME="$tmp/$n/cache" "$bin/zellora" $mode --frames 0 --data-dir "$tmp/$n/warm" >/dev/null 2>&1
done
i=1
while [ "$i" -le "$rounds" ]; do
    n=0
    for bin in $bins; do
        n=$((n + 1))
        [ -n "$empty" ] && rm -rf "$tmp/$n/cache"
        rm -rf "$tmp/$n/data"
        XDG_CACHE_HOME="$tmp/$n/cache" "$bin/zellora" $mode --data-dir "$tmp/$n/data" \
            --frame-times "$tmp/$n/times" --script "$here/full-package.zscript" >/dev/null 2>&1 ||
            { echo "$bin: the script failed" >&2; exit 1; }
        line=$(sort -n -k2 "$tmp/$n/times" | awk '{ v[NR] = $2; if ($2 > 16.7) ++over } END { printf "%.2f %.2f %.1f %d %d", v[int(NR * 0.5) + 1], v[int(NR * 0.99) + 1], v[NR], over, NR }')
        echo "$line" >>"$tmp/$n/rows"
        echo "round $i, $bin: p50 $(echo "$line" | cut -d' ' -f1) p99 $(echo "$line" | cut -d' ' -f2) max $(echo "$line" | cut -d' ' -f3) ms, $(echo "$line" | cut -d' ' -f4) of $(echo "$line" | cut -d' ' -f5) frames over 16.7 ms"
    done
    i=$((i + 1))
done
n=0
for bin in $bins; do
    n=$((n + 1))
    echo "median, $bin: p50 $(cut -d' ' -f1 "$tmp/$n/rows" | median) p99 $(cut -d' ' -f2 "$tmp/$n/rows" | median) max $(cut -d' ' -f3 "$tmp/$n/rows" | median) ms, $(cut -d' ' -f4 "$tmp/$n/rows" | median) frames over 16.7 ms"
done
