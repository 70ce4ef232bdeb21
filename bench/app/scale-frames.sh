#!/bin/sh
# scale-frames.sh BIN_DIR LEVELS_DIR [ROUNDS]: the frames a player sees with the catalogue of
# LEVELS_DIR (zellora --levels; make one with bench/core/make-scale-catalogues.sh), headless, in a
# fresh data folder each round. package-page-frames.zscript is played with --frame-times and the
# slowest frame of each part is printed (frame numbers are those of the script's steps: the
# consent tap at 61-135, the package page's entry at 136-227, idle 228-287, the swipes up to the
# last 40 frames, the arrow keys in them), with the run's p50, p99 and max; then the start: wall
# time and peak resident memory of `--frames 0`. The medians over ROUNDS (default 3) close it.
set -e
bin=$1
levels=$2
rounds=${3:-3}
[ -x "$bin/zellora" ] && [ -f "$levels/level" ] || { echo "usage: $0 BIN_DIR LEVELS_DIR [ROUNDS]" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
resources=$(cd "$bin/../resources" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_CACHE_HOME="$tmp/cache"
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
i=1
while [ "$i" -le "$rounds" ]; do
    rm -rf "$tmp/data"
    "$bin/zellora" --resources "$resources" --headless --data-dir "$tmp/data" --levels "$levels" \
        --frame-times "$tmp/times" --script "$here/package-page-frames.zscript" >/dev/null
    line=$(awk '
        { t[NR] = $2; f[NR] = $1 }
        function most(a, b,   m, k) { m = 0; for (k = 1; k <= NR; ++k) if (f[k] >= a && f[k] <= b && t[k] > m) m = t[k]; return m }
        END {
            n = NR
            printf "consent %.1f entry %.1f idle %.2f swipe %.2f arrow %.2f", most(61, 135), most(136, 227), most(228, 287), most(288, n - 40), most(n - 39, n)
        }' "$tmp/times")
    dist=$(sort -n -k2 "$tmp/times" | awk '{ v[NR] = $2 } END { printf "p50 %.2f p99 %.2f max %.1f", v[int(NR * 0.5) + 1], v[int(NR * 0.99) + 1], v[NR] }')
    rm -rf "$tmp/data"
    /usr/bin/time -o "$tmp/start" -f '%e %M' "$bin/zellora" --resources "$resources" --headless \
        --data-dir "$tmp/data" --levels "$levels" --frames 0 >/dev/null 2>&1
    start=$(tail -n 1 "$tmp/start")
    wall=$(echo "$start" | awk '{ printf "%.0f", $1 * 1000 }')
    rss=$(echo "$start" | awk '{ printf "%.1f", $2 / 1024 }')
    echo "round $i: $line (ms); all frames $dist; start $wall ms, peak $rss MB"
    echo "$line" | awk '{ print $2 }' >>"$tmp/consent"
    echo "$line" | awk '{ print $4 }' >>"$tmp/entry"
    echo "$line" | awk '{ print $6 }' >>"$tmp/idle"
    echo "$line" | awk '{ print $8 }' >>"$tmp/swipe"
    echo "$line" | awk '{ print $10 }' >>"$tmp/arrow"
    echo "$wall" >>"$tmp/wall"
    echo "$rss" >>"$tmp/rss"
    i=$((i + 1))
done
echo "median: consent $(median <"$tmp/consent") entry $(median <"$tmp/entry") idle $(median <"$tmp/idle") swipe $(median <"$tmp/swipe") arrow $(median <"$tmp/arrow") ms; start $(median <"$tmp/wall") ms, peak $(median <"$tmp/rss") MB"
