#!/bin/sh
# make-scale-catalogues.sh ZELLORA_LEVELS OUT: catalogues of 10, 100, 1,000 and 10,000 packages of 20
# levels each (OUT/x1/level, OUT/x10/level, OUT/x100/level, OUT/x1000/level), made with the level
# designers' command. Packages are generated once into OUT/packages and reused by later calls.
set -e
levels=$1
out=$2
[ -n "$levels" ] && [ -n "$out" ] || { echo "usage: $0 ZELLORA_LEVELS OUT" >&2; exit 2; }
work=$out/packages
mkdir -p "$work"
seq -w 1 10000 | xargs -P 4 -n 50 sh -c '
  levels=$1 work=$2
  shift 2
  for n in "$@"; do
    f="$work/Assets/LevelData/Level/scale$n.txt"
    [ -s "$f" ] || "$levels" generate --package "scale$n" --count 20 --seed "$n" --workdir "$work" >/dev/null 2>&1
  done
' sh "$levels" "$work"
for size in 10 100 1000 10000; do
  dir=$out/x$((size / 10))
  [ -s "$dir/level" ] && [ "$(cat "$dir/made-from" 2>/dev/null)" = "$size" ] && continue
  mkdir -p "$dir/normal" "$dir/daily"
  rm -f "$dir"/normal/*.txt
  for n in $(seq -w 1 10000 | head -n $size); do
    cp "$work/Assets/LevelData/Level/scale$n.txt" "$dir/normal/"
  done
  "$levels" build-catalogue --normal "$dir/normal" --daily "$dir/daily" --out "$dir" >/dev/null
  echo "$size" >"$dir/made-from"
done
echo "catalogues in $out: x1 (10 packages), x10 (100), x100 (1,000), x1000 (10,000)"
