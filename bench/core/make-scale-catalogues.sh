#!/bin/sh
# make-scale-catalogues.sh ZELLORA_LEVELS OUT: catalogues of 10, 100 and 1,000 packages of 20 levels
# each (OUT/x1/level, OUT/x10/level, OUT/x100/level), made with the level designers' command.
# Packages are generated once into OUT/packages and reused by later calls.
set -e
levels=$1
out=$2
[ -n "$levels" ] && [ -n "$out" ] || { echo "usage: $0 ZELLORA_LEVELS OUT" >&2; exit 2; }
work=$out/packages
mkdir -p "$work"
seq -w 1 1000 | xargs -P 4 -I N sh -c '
  f="$1/Assets/LevelData/Level/scale$2.txt"
  [ -s "$f" ] || "$0" generate --package "scale$2" --count 20 --seed "$2" --workdir "$1" >/dev/null 2>&1
' "$levels" "$work" N
for size in 10 100 1000; do
  dir=$out/x$((size / 10))
  mkdir -p "$dir/normal" "$dir/daily"
  rm -f "$dir"/normal/*.txt
  for n in $(seq -w 1 1000 | head -n $size); do
    cp "$work/Assets/LevelData/Level/scale$n.txt" "$dir/normal/"
  done
  "$levels" build-catalogue --normal "$dir/normal" --daily "$dir/daily" --out "$dir" >/dev/null
done
echo "catalogues in $out: x1 (10 packages), x10 (100), x100 (1000)"
