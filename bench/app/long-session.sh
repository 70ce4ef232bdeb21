#!/bin/sh
# long-session.sh BIN_DIR [ROUNDS]: 105 levels of the shipped Normal packages played headless by
# script, each round in a fresh data folder, with the resident memory sampled every quarter second.
# Each round prints the floor of resident memory (its lowest sample) in each tenth of the run (the
# program's ending left out) and the slope of those floors after the first package (the first
# fifth), in MB per 100 levels; the median slope over ROUNDS (default 3) closes it.
set -e
bin=$1
rounds=${2:-3}
[ -x "$bin/zellora" ] || { echo "usage: $0 BIN_DIR [ROUNDS]" >&2; exit 2; }
resources=$(cd "$bin/../resources" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_CACHE_HOME="$tmp/cache"
# The script: consent, then each package from its first level through the clear popup's Next (the
# first level's help is closed once), 105 levels in all.
{
    printf 'wait 1\ntap ConsentDialog/Panel/AcceptButton\nwait 1\n'
    n=0
    for p in 01 02 03 04 05 06; do
        printf 'play normal%s 1\nwait 1.2\n' "$p"
        [ "$p" = 01 ] && printf 'key back\nwait 0.6\n'
        for l in $(seq 1 20); do
            n=$((n + 1))
            [ "$n" -gt 105 ] && break
            printf 'solve\nexpect-board cleared true\nwait 2.5\nexpect-popup ClearPopup\nwait 1.2\n'
            printf 'tap Popup/ClearPopup/Form/NextButton\nwait 1\n'
        done
    done
} >"$tmp/long.zscript"
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
i=1
while [ "$i" -le "$rounds" ]; do
    rm -rf "$tmp/data"
    "$bin/zellora" --resources "$resources" --headless --data-dir "$tmp/data" --script "$tmp/long.zscript" \
        >"$tmp/log" 2>&1 &
    pid=$!
    : >"$tmp/rss"
    while kill -0 "$pid" 2>/dev/null; do
        awk '/VmRSS/ { print $2 }' "/proc/$pid/status" 2>/dev/null >>"$tmp/rss" || true
        sleep 0.25
    done
    wait "$pid" || { echo "round $i: the script failed" >&2; tail -3 "$tmp/log" >&2; exit 1; }
    # The last two seconds are the program ending, not the session.
    line=$(awk '
        { r[NR] = $1 }
        END {
            NR -= 8
            for (q = 0; q < 10; ++q) {
                a = int(NR * q / 10) + 1; b = int(NR * (q + 1) / 10); m = 1e12
                for (k = a; k <= b; ++k) if (r[k] < m) m = r[k]
                f[q] = m / 1024; s = s sprintf(" %.2f", f[q])
            }
            n = 0; sx = 0; sy = 0; sxx = 0; sxy = 0
            for (q = 2; q < 10; ++q) { x = (q + 0.5) * 10.5; ++n; sx += x; sy += f[q]; sxx += x * x; sxy += x * f[q] }
            printf "%.2f floors (MB):%s", (n * sxy - sx * sy) / (n * sxx - sx * sx) * 100, s
        }' "$tmp/rss")
    echo "round $i: slope after the first package ${line%% *} MB per 100 levels;${line#* }"
    echo "${line%% *}" >>"$tmp/slopes"
    i=$((i + 1))
done
echo "median slope: $(median <"$tmp/slopes") MB per 100 levels"
