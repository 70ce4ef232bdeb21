#!/bin/sh
# read-beside-peer.sh BENCH_READ_CATALOGUE PEER_EXE FILE [ROUNDS]: the catalogue reader and the
# reference peer's read benchmark on the same file, alternating for ROUNDS rounds (default 7), so
# both see the same machine load; prints each round, the medians of the time per read and of the
# rounds' ratios (each round's pair shares the load of its moment).
# PEER_EXE is nrbfpeer.exe, run under mono.
set -e
ours=$1
peer=$2
file=$3
rounds=${4:-7}
[ -x "$ours" ] && [ -f "$peer" ] && [ -f "$file" ] || {
    echo "usage: $0 BENCH_READ_CATALOGUE PEER_EXE FILE [ROUNDS]" >&2
    exit 2
}
perRead() { sed -n 's/.*, \([0-9.]*\) ms per read.*/\1/p'; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
i=1
while [ "$i" -le "$rounds" ]; do
    a=$("$ours" "$file" 1000 | perRead)
    b=$(mono "$peer" bench-read "$file" 60 | perRead)
    r=$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.1f", b / a }')
    echo "round $i: ours $a ms, peer $b ms per read: ${r}x"
    echo "$a" >>"$tmp/ours"
    echo "$b" >>"$tmp/peer"
    echo "$r" >>"$tmp/ratio"
    i=$((i + 1))
done
a=$(median <"$tmp/ours")
b=$(median <"$tmp/peer")
echo "median per read: ours $a ms, peer $b ms; median ratio $(median <"$tmp/ratio")x"
