#!/usr/bin/env bash
# Made by content/curate.py: every shipped level is one generate run with the seed given here.
# Run from anywhere: bash content/generate.sh [path/to/zellora-levels]
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
TOOL="${1:-$HERE/../build/bin/zellora-levels}"
rm -f "$HERE"/normal/Assets/LevelData/Level/*.txt "$HERE"/daily/Assets/LevelData/Level/*.txt
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 1001 --width 3 --height 3 --holes 0 --tiles 2:4 --pieces 3 --repeat 1  # cells 9, solutions 1, effort 3
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 1100 --width 3 --height 3 --holes 0 --tiles 2:4 --pieces 3 --repeat 1  # cells 9, solutions 1, effort 3
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 1203 --width 3 --height 3 --holes 0 --tiles 2:4 --pieces 3 --repeat 1  # cells 9, solutions 1, effort 3
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 1300 --width 3 --height 3 --holes 0 --tiles 2:4 --pieces 3 --repeat 1  # cells 9, solutions 1, effort 3
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 1401 --width 3 --height 3 --holes 0 --tiles 2:4 --pieces 3 --repeat 1  # cells 9, solutions 1, effort 3
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 1503 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1  # cells 16, solutions 1, effort 4
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 1611 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1  # cells 16, solutions 1, effort 4
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 1703 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1  # cells 16, solutions 1, effort 4
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 1800 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1  # cells 16, solutions 1, effort 4
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 1901 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1  # cells 16, solutions 1, effort 4
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 2000 --width 4 --height 4 --holes 1 --tiles 2:5 --pieces 4 --repeat 1  # cells 15, solutions 1, effort 4
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 2100 --width 4 --height 4 --holes 1 --tiles 2:5 --pieces 4 --repeat 1  # cells 15, solutions 1, effort 4
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 2200 --width 4 --height 4 --holes 1 --tiles 2:5 --pieces 4 --repeat 1  # cells 15, solutions 1, effort 4
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 2300 --width 4 --height 4 --holes 1 --tiles 2:5 --pieces 4 --repeat 1  # cells 15, solutions 1, effort 4
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 2402 --width 4 --height 4 --holes 1 --tiles 2:5 --pieces 4 --repeat 1  # cells 15, solutions 1, effort 4
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 2501 --width 5 --height 5 --holes 1 --tiles 3:6 --pieces 5 --repeat 1  # cells 24, solutions 1, effort 5
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 2600 --width 5 --height 5 --holes 1 --tiles 3:6 --pieces 5 --repeat 1  # cells 24, solutions 1, effort 5
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 2707 --width 5 --height 5 --holes 1 --tiles 3:6 --pieces 5 --repeat 1  # cells 24, solutions 1, effort 5
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 2806 --width 5 --height 5 --holes 1 --tiles 3:6 --pieces 5 --repeat 1  # cells 24, solutions 1, effort 5
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 2900 --width 5 --height 5 --holes 1 --tiles 3:6 --pieces 5 --repeat 1  # cells 24, solutions 1, effort 5
"$TOOL" info --package normal01 --workdir "$HERE/normal" --name 'First Steps' --desc 'Small boards and a handful of pieces to learn the ropes.'
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 3002 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1  # cells 16, solutions 1, effort 4
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 3103 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1  # cells 16, solutions 1, effort 4
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 3202 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1  # cells 16, solutions 1, effort 4
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 3305 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1  # cells 16, solutions 1, effort 4
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 3410 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1  # cells 16, solutions 1, effort 4
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 3508 --width 5 --height 4 --holes 1 --tiles 2:5 --pieces 5 --repeat 1  # cells 19, solutions 1, effort 6
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 3605 --width 5 --height 4 --holes 1 --tiles 2:5 --pieces 5 --repeat 1  # cells 19, solutions 1, effort 6
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 3704 --width 5 --height 4 --holes 1 --tiles 2:5 --pieces 5 --repeat 1  # cells 19, solutions 1, effort 6
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 3803 --width 5 --height 4 --holes 1 --tiles 2:5 --pieces 5 --repeat 1  # cells 19, solutions 1, effort 6
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 3906 --width 5 --height 4 --holes 1 --tiles 2:5 --pieces 5 --repeat 1  # cells 19, solutions 1, effort 6
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 4007 --width 5 --height 5 --holes 1 --tiles 3:6 --pieces 5 --repeat 1  # cells 24, solutions 1, effort 6
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 4104 --width 5 --height 5 --holes 1 --tiles 3:6 --pieces 5 --repeat 1  # cells 24, solutions 1, effort 6
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 4202 --width 5 --height 5 --holes 1 --tiles 3:6 --pieces 5 --repeat 1  # cells 24, solutions 1, effort 6
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 4311 --width 5 --height 5 --holes 1 --tiles 3:6 --pieces 5 --repeat 1  # cells 24, solutions 1, effort 6
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 4410 --width 5 --height 5 --holes 1 --tiles 3:6 --pieces 5 --repeat 1  # cells 24, solutions 1, effort 6
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 4502 --width 6 --height 5 --holes 2 --tiles 3:6 --pieces 6 --repeat 1  # cells 28, solutions 1, effort 6
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 4600 --width 6 --height 5 --holes 2 --tiles 3:6 --pieces 6 --repeat 1  # cells 28, solutions 1, effort 6
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 4703 --width 6 --height 5 --holes 2 --tiles 3:6 --pieces 6 --repeat 1  # cells 28, solutions 1, effort 6
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 4803 --width 6 --height 5 --holes 2 --tiles 3:6 --pieces 6 --repeat 1  # cells 28, solutions 1, effort 6
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 4904 --width 6 --height 5 --holes 2 --tiles 3:6 --pieces 6 --repeat 1  # cells 28, solutions 1, effort 6
"$TOOL" info --package normal02 --workdir "$HERE/normal" --name Honeycomb --desc 'Fuller boards; every cell counts.'
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 5001 --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1  # cells 20, solutions 1, effort 6
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 5111 --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1  # cells 20, solutions 1, effort 7
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 5209 --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1  # cells 20, solutions 1, effort 7
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 5306 --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1  # cells 20, solutions 1, effort 7
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 5405 --width 5 --height 4 --holes 1 --tiles 2:5 --pieces 5 --repeat 1  # cells 19, solutions 1, effort 7
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 5503 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 6 --repeat 1  # cells 29, solutions 1, effort 8
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 5602 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 6 --repeat 1  # cells 29, solutions 1, effort 8
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 5706 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 6 --repeat 1  # cells 29, solutions 1, effort 8
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 5800 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 6 --repeat 1  # cells 29, solutions 1, effort 8
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 5908 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 6 --repeat 1  # cells 29, solutions 1, effort 8
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 6000 --width 6 --height 5 --holes 2 --tiles 3:6 --pieces 6 --repeat 1  # cells 28, solutions 1, effort 8
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 6103 --width 6 --height 5 --holes 2 --tiles 3:6 --pieces 6 --repeat 1  # cells 28, solutions 1, effort 8
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 6209 --width 6 --height 5 --holes 2 --tiles 3:6 --pieces 6 --repeat 1  # cells 28, solutions 1, effort 8
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 6301 --width 6 --height 5 --holes 2 --tiles 3:6 --pieces 6 --repeat 1  # cells 28, solutions 1, effort 8
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 6410 --width 6 --height 5 --holes 2 --tiles 3:6 --pieces 6 --repeat 1  # cells 28, solutions 1, effort 8
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 6502 --width 7 --height 6 --holes 2 --tiles 4:7 --pieces 7 --repeat 1  # cells 40, solutions 1, effort 8
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 6610 --width 7 --height 6 --holes 3 --tiles 4:7 --pieces 7 --repeat 1  # cells 39, solutions 1, effort 8
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 6706 --width 7 --height 6 --holes 3 --tiles 4:7 --pieces 7 --repeat 1  # cells 39, solutions 1, effort 11
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 6803 --width 7 --height 6 --holes 3 --tiles 4:7 --pieces 7 --repeat 1  # cells 39, solutions 1, effort 11
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 6902 --width 7 --height 6 --holes 3 --tiles 4:7 --pieces 7 --repeat 1  # cells 39, solutions 1, effort 11
"$TOOL" info --package normal03 --workdir "$HERE/normal" --name Meadow --desc 'Gaps appear in the boards. Plan around them.'
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 7003 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 6 --repeat 1  # cells 29, solutions 1, effort 6
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 7101 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 6 --repeat 1  # cells 29, solutions 1, effort 6
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 7205 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 6 --repeat 1  # cells 29, solutions 1, effort 6
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 7302 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 6 --repeat 1  # cells 29, solutions 1, effort 6
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 7408 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 7 --repeat 1  # cells 29, solutions 1, effort 11
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 7501 --width 7 --height 5 --holes 2 --tiles 3:6 --pieces 7 --repeat 1  # cells 33, solutions 1, effort 11
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 7608 --width 7 --height 5 --holes 2 --tiles 3:6 --pieces 7 --repeat 1  # cells 33, solutions 1, effort 11
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 7702 --width 7 --height 5 --holes 2 --tiles 3:6 --pieces 7 --repeat 1  # cells 33, solutions 1, effort 11
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 7802 --width 7 --height 5 --holes 2 --tiles 3:6 --pieces 7 --repeat 1  # cells 33, solutions 1, effort 12
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 7909 --width 7 --height 5 --holes 2 --tiles 3:6 --pieces 7 --repeat 1  # cells 33, solutions 1, effort 12
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 8010 --width 7 --height 6 --holes 2 --tiles 4:6 --pieces 8 --repeat 1  # cells 40, solutions 1, effort 12
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 8102 --width 7 --height 6 --holes 2 --tiles 4:6 --pieces 8 --repeat 1  # cells 40, solutions 1, effort 13
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 8201 --width 7 --height 6 --holes 2 --tiles 4:6 --pieces 8 --repeat 1  # cells 40, solutions 1, effort 13
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 8303 --width 7 --height 6 --holes 2 --tiles 4:6 --pieces 8 --repeat 1  # cells 40, solutions 1, effort 13
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 8400 --width 7 --height 6 --holes 2 --tiles 4:6 --pieces 8 --repeat 1  # cells 40, solutions 1, effort 13
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 8508 --width 8 --height 6 --holes 3 --tiles 4:7 --pieces 8 --repeat 1  # cells 45, solutions 1, effort 15
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 8600 --width 8 --height 6 --holes 3 --tiles 4:6 --pieces 9 --repeat 1  # cells 45, solutions 1, effort 16
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 8700 --width 8 --height 6 --holes 3 --tiles 4:6 --pieces 9 --repeat 1  # cells 45, solutions 1, effort 16
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 8801 --width 8 --height 6 --holes 3 --tiles 4:6 --pieces 9 --repeat 1  # cells 45, solutions 1, effort 23
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 8906 --width 8 --height 6 --holes 3 --tiles 4:6 --pieces 9 --repeat 1  # cells 45, solutions 1, effort 23
"$TOOL" info --package normal04 --workdir "$HERE/normal" --name Tidepools --desc 'More pieces, trickier corners.'
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 9007 --width 7 --height 5 --holes 1 --tiles 3:6 --pieces 7 --repeat 1  # cells 34, solutions 1, effort 9
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 9106 --width 7 --height 5 --holes 1 --tiles 3:6 --pieces 7 --repeat 1  # cells 34, solutions 1, effort 10
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 9200 --width 7 --height 5 --holes 1 --tiles 3:6 --pieces 7 --repeat 1  # cells 34, solutions 1, effort 13
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 9307 --width 7 --height 5 --holes 1 --tiles 3:6 --pieces 8 --repeat 1  # cells 34, solutions 1, effort 17
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 9401 --width 7 --height 5 --holes 2 --tiles 3:6 --pieces 8 --repeat 1  # cells 33, solutions 1, effort 20
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 9500 --width 8 --height 6 --holes 2 --tiles 4:7 --pieces 8 --repeat 1  # cells 46, solutions 1, effort 26
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 9602 --width 8 --height 6 --holes 2 --tiles 4:7 --pieces 8 --repeat 1  # cells 46, solutions 1, effort 35
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 9702 --width 8 --height 6 --holes 2 --tiles 4:7 --pieces 8 --repeat 1  # cells 46, solutions 1, effort 37
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 9808 --width 8 --height 6 --holes 2 --tiles 4:7 --pieces 9 --repeat 1  # cells 46, solutions 1, effort 38
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 9903 --width 8 --height 6 --holes 2 --tiles 4:7 --pieces 9 --repeat 1  # cells 46, solutions 1, effort 64
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 10009 --width 8 --height 6 --holes 3 --tiles 4:6 --pieces 9 --repeat 1  # cells 45, solutions 1, effort 64
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 10111 --width 8 --height 6 --holes 3 --tiles 4:6 --pieces 9 --repeat 1  # cells 45, solutions 1, effort 72
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 10208 --width 8 --height 6 --holes 3 --tiles 3:6 --pieces 10 --repeat 1  # cells 45, solutions 1, effort 73
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 10309 --width 8 --height 6 --holes 3 --tiles 3:6 --pieces 10 --repeat 1  # cells 45, solutions 1, effort 125
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 10405 --width 8 --height 6 --holes 3 --tiles 3:6 --pieces 10 --repeat 1  # cells 45, solutions 1, effort 216
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 10531 --width 9 --height 7 --holes 3 --tiles 5:7 --pieces 10 --repeat 1  # cells 60, solutions 1, effort 82
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 10647 --width 9 --height 7 --holes 4 --tiles 4:7 --pieces 10 --repeat 1  # cells 59, solutions 1, effort 44
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 10702 --width 9 --height 7 --holes 4 --tiles 4:7 --pieces 11 --repeat 1  # cells 59, solutions 1, effort 46
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 10802 --width 9 --height 7 --holes 4 --tiles 4:7 --pieces 11 --repeat 1  # cells 59, solutions 1, effort 46
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 10900 --width 9 --height 7 --holes 4 --tiles 4:7 --pieces 11 --repeat 1  # cells 59, solutions 1, effort 54
"$TOOL" info --package normal05 --workdir "$HERE/normal" --name Canyon --desc 'Wide boards with holes to work around.'
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 11004 --width 8 --height 6 --holes 2 --tiles 4:7 --pieces 9 --repeat 1  # cells 46, solutions 1, effort 17
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 11100 --width 8 --height 6 --holes 2 --tiles 4:7 --pieces 9 --repeat 1  # cells 46, solutions 1, effort 20
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 11208 --width 8 --height 6 --holes 2 --tiles 4:7 --pieces 9 --repeat 1  # cells 46, solutions 1, effort 20
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 11308 --width 8 --height 6 --holes 2 --tiles 3:6 --pieces 10 --repeat 1  # cells 46, solutions 1, effort 20
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 11404 --width 8 --height 6 --holes 3 --tiles 3:6 --pieces 10 --repeat 1  # cells 45, solutions 1, effort 27
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 11509 --width 9 --height 7 --holes 3 --tiles 5:7 --pieces 10 --repeat 1  # cells 60, solutions 1, effort 28
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 11601 --width 9 --height 7 --holes 3 --tiles 5:7 --pieces 10 --repeat 1  # cells 60, solutions 1, effort 30
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 11702 --width 9 --height 7 --holes 3 --tiles 5:7 --pieces 10 --repeat 1  # cells 60, solutions 1, effort 32
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 11804 --width 9 --height 7 --holes 3 --tiles 4:7 --pieces 11 --repeat 1  # cells 60, solutions 1, effort 35
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 11903 --width 9 --height 7 --holes 3 --tiles 4:7 --pieces 11 --repeat 1  # cells 60, solutions 1, effort 41
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 12011 --width 9 --height 7 --holes 4 --tiles 4:7 --pieces 11 --repeat 1  # cells 59, solutions 1, effort 54
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 12111 --width 9 --height 7 --holes 4 --tiles 4:7 --pieces 11 --repeat 1  # cells 59, solutions 1, effort 54
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 12203 --width 9 --height 7 --holes 4 --tiles 3:6 --pieces 12 --repeat 1  # cells 59, solutions 1, effort 58
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 12302 --width 9 --height 7 --holes 4 --tiles 3:6 --pieces 12 --repeat 1  # cells 59, solutions 1, effort 65
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 12409 --width 9 --height 7 --holes 4 --tiles 3:6 --pieces 12 --repeat 1  # cells 59, solutions 1, effort 71
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 12508 --width 10 --height 8 --holes 4 --tiles 5:8 --pieces 12 --repeat 1  # cells 76, solutions 1, effort 72
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 12613 --width 10 --height 8 --holes 5 --tiles 5:8 --pieces 12 --repeat 1  # cells 75, solutions 1, effort 89
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 12706 --width 10 --height 8 --holes 5 --tiles 4:7 --pieces 13 --repeat 1  # cells 75, solutions 1, effort 99
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 12801 --width 10 --height 8 --holes 5 --tiles 4:7 --pieces 13 --repeat 1  # cells 75, solutions 1, effort 113
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 12913 --width 10 --height 8 --holes 5 --tiles 4:7 --pieces 13 --repeat 1  # cells 75, solutions 1, effort 154
"$TOOL" info --package normal06 --workdir "$HERE/normal" --name Summit --desc 'The largest boards for seasoned solvers.'
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 13008 --width 4 --height 3 --holes 0 --tiles 3:5 --pieces 3 --repeat 1 --fake 1  # cells 12, solutions 1, effort 3
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 13100 --width 4 --height 3 --holes 0 --tiles 3:5 --pieces 3 --repeat 1 --fake 1  # cells 12, solutions 1, effort 3
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 13204 --width 4 --height 3 --holes 0 --tiles 3:5 --pieces 3 --repeat 1 --fake 1  # cells 12, solutions 1, effort 3
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 13302 --width 4 --height 3 --holes 0 --tiles 3:5 --pieces 3 --repeat 1 --fake 1  # cells 12, solutions 1, effort 3
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 13403 --width 4 --height 3 --holes 0 --tiles 3:5 --pieces 3 --repeat 1 --fake 1  # cells 12, solutions 1, effort 3
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 13502 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 1  # cells 20, solutions 1, effort 4
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 13611 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 1  # cells 20, solutions 1, effort 4
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 13701 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 1  # cells 20, solutions 1, effort 4
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 13802 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 1  # cells 20, solutions 1, effort 4
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 13905 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 1  # cells 20, solutions 1, effort 5
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 14010 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 2  # cells 20, solutions 1, effort 5
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 14101 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 2  # cells 20, solutions 1, effort 5
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 14201 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 2  # cells 20, solutions 1, effort 6
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 14300 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 2  # cells 20, solutions 1, effort 6
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 14403 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 2  # cells 20, solutions 1, effort 6
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 14503 --width 6 --height 5 --holes 0 --tiles 5:7 --pieces 5 --repeat 1 --fake 2  # cells 30, solutions 1, effort 6
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 14600 --width 6 --height 5 --holes 0 --tiles 5:7 --pieces 5 --repeat 1 --fake 2  # cells 30, solutions 1, effort 7
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 14703 --width 6 --height 5 --holes 0 --tiles 5:7 --pieces 5 --repeat 1 --fake 2  # cells 30, solutions 1, effort 8
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 14800 --width 6 --height 5 --holes 0 --tiles 5:7 --pieces 5 --repeat 1 --fake 2  # cells 30, solutions 1, effort 8
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 14901 --width 6 --height 5 --holes 0 --tiles 5:7 --pieces 5 --repeat 1 --fake 2  # cells 30, solutions 1, effort 8
"$TOOL" info --package fake01 --workdir "$HERE/normal" --name 'Odd One Out' --desc 'One piece in the tray does not belong. Find it.'
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 15007 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 1  # cells 20, solutions 1, effort 4
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 15100 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 1  # cells 20, solutions 1, effort 4
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 15205 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 1  # cells 20, solutions 1, effort 4
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 15307 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 1  # cells 20, solutions 1, effort 4
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 15409 --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1 --fake 1  # cells 20, solutions 1, effort 5
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 15501 --width 6 --height 5 --holes 0 --tiles 5:7 --pieces 5 --repeat 1 --fake 1  # cells 30, solutions 1, effort 5
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 15602 --width 6 --height 5 --holes 0 --tiles 5:7 --pieces 5 --repeat 1 --fake 1  # cells 30, solutions 1, effort 5
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 15703 --width 6 --height 5 --holes 0 --tiles 5:7 --pieces 5 --repeat 1 --fake 1  # cells 30, solutions 1, effort 5
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 15804 --width 6 --height 5 --holes 0 --tiles 5:7 --pieces 5 --repeat 1 --fake 1  # cells 30, solutions 1, effort 6
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 15903 --width 6 --height 5 --holes 0 --tiles 5:7 --pieces 5 --repeat 1 --fake 1  # cells 30, solutions 1, effort 6
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 16009 --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1 --fake 2  # cells 30, solutions 1, effort 10
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 16109 --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1 --fake 2  # cells 30, solutions 1, effort 12
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 16201 --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1 --fake 2  # cells 30, solutions 1, effort 13
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 16307 --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1 --fake 2  # cells 30, solutions 1, effort 15
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 16406 --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1 --fake 2  # cells 30, solutions 1, effort 17
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 16505 --width 7 --height 6 --holes 0 --tiles 6:8 --pieces 6 --repeat 1 --fake 2  # cells 42, solutions 1, effort 17
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 16606 --width 7 --height 6 --holes 0 --tiles 5:7 --pieces 7 --repeat 1 --fake 2  # cells 42, solutions 1, effort 18
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 16703 --width 7 --height 6 --holes 0 --tiles 5:7 --pieces 7 --repeat 1 --fake 2  # cells 42, solutions 1, effort 21
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 16808 --width 7 --height 6 --holes 0 --tiles 5:7 --pieces 7 --repeat 1 --fake 2  # cells 42, solutions 1, effort 21
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 16903 --width 7 --height 6 --holes 0 --tiles 5:7 --pieces 7 --repeat 1 --fake 2  # cells 42, solutions 1, effort 27
"$TOOL" info --package fake02 --workdir "$HERE/normal" --name Impostors --desc 'Two decoys hide among the pieces.'
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 17011 --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1 --fake 2  # cells 30, solutions 1, effort 7
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 17106 --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1 --fake 2  # cells 30, solutions 1, effort 7
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 17207 --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1 --fake 2  # cells 30, solutions 1, effort 11
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 17303 --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1 --fake 2  # cells 30, solutions 1, effort 13
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 17411 --width 6 --height 5 --holes 0 --tiles 3:6 --pieces 7 --repeat 1 --fake 2  # cells 30, solutions 1, effort 19
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 17504 --width 7 --height 5 --holes 0 --tiles 4:6 --pieces 7 --repeat 1 --fake 2  # cells 35, solutions 1, effort 28
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 17606 --width 7 --height 5 --holes 0 --tiles 4:6 --pieces 7 --repeat 1 --fake 2  # cells 35, solutions 1, effort 31
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 17711 --width 7 --height 5 --holes 0 --tiles 4:6 --pieces 7 --repeat 1 --fake 2  # cells 35, solutions 1, effort 32
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 17810 --width 7 --height 5 --holes 0 --tiles 4:6 --pieces 7 --repeat 1 --fake 2  # cells 35, solutions 1, effort 35
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 17908 --width 7 --height 5 --holes 0 --tiles 4:6 --pieces 7 --repeat 1 --fake 2  # cells 35, solutions 1, effort 44
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 18006 --width 7 --height 6 --holes 0 --tiles 4:7 --pieces 8 --repeat 1 --fake 3  # cells 42, solutions 1, effort 46
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 18109 --width 7 --height 6 --holes 0 --tiles 4:7 --pieces 8 --repeat 1 --fake 3  # cells 42, solutions 1, effort 52
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 18211 --width 7 --height 6 --holes 0 --tiles 4:7 --pieces 8 --repeat 1 --fake 3  # cells 42, solutions 1, effort 58
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 18306 --width 7 --height 6 --holes 0 --tiles 4:7 --pieces 8 --repeat 1 --fake 3  # cells 42, solutions 1, effort 75
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 18402 --width 7 --height 6 --holes 0 --tiles 4:7 --pieces 8 --repeat 1 --fake 3  # cells 42, solutions 1, effort 159
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 18526 --width 8 --height 6 --holes 0 --tiles 5:7 --pieces 8 --repeat 1 --fake 3  # cells 48, solutions 2, effort 197
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 18604 --width 8 --height 6 --holes 0 --tiles 4:7 --pieces 9 --repeat 1 --fake 3  # cells 48, solutions 1, effort 201
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 18703 --width 8 --height 6 --holes 0 --tiles 4:7 --pieces 9 --repeat 1 --fake 3  # cells 48, solutions 1, effort 206
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 18819 --width 8 --height 6 --holes 0 --tiles 4:7 --pieces 9 --repeat 1 --fake 3  # cells 48, solutions 1, effort 224
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 18903 --width 8 --height 6 --holes 0 --tiles 4:7 --pieces 9 --repeat 1 --fake 3  # cells 48, solutions 1, effort 268
"$TOOL" info --package fake03 --workdir "$HERE/normal" --name Masquerade --desc 'Several decoys and bigger boards.'
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 19005 --width 3 --height 3 --holes 0 --tiles 2:4 --pieces 3 --repeat 1 --rotate  # cells 9, solutions 2, effort 7
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 19110 --width 3 --height 3 --holes 0 --tiles 2:4 --pieces 3 --repeat 1 --rotate  # cells 9, solutions 2, effort 10
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 19203 --width 3 --height 3 --holes 0 --tiles 2:4 --pieces 3 --repeat 1 --rotate  # cells 9, solutions 2, effort 10
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 19310 --width 3 --height 3 --holes 0 --tiles 2:4 --pieces 3 --repeat 1 --rotate  # cells 9, solutions 2, effort 17
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 19409 --width 3 --height 3 --holes 0 --tiles 2:4 --pieces 3 --repeat 1 --rotate  # cells 9, solutions 2, effort 17
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 19509 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1 --rotate  # cells 16, solutions 2, effort 27
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 19600 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1 --rotate  # cells 16, solutions 2, effort 27
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 19708 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1 --rotate  # cells 16, solutions 2, effort 54
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 19809 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1 --rotate  # cells 16, solutions 4, effort 59
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 19903 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1 --rotate  # cells 16, solutions 2, effort 78
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 20012 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1 --rotate  # cells 16, solutions 6, effort 82
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 20102 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1 --rotate  # cells 16, solutions 8, effort 89
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 20203 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1 --rotate  # cells 16, solutions 8, effort 89
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 20327 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1 --rotate  # cells 16, solutions 8, effort 91
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 20431 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1 --rotate  # cells 16, solutions 10, effort 96
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 20504 --width 5 --height 5 --holes 0 --tiles 4:6 --pieces 5 --repeat 1 --rotate  # cells 25, solutions 1, effort 97
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 20604 --width 5 --height 5 --holes 0 --tiles 4:6 --pieces 5 --repeat 1 --rotate  # cells 25, solutions 1, effort 100
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 20706 --width 5 --height 5 --holes 0 --tiles 4:6 --pieces 5 --repeat 1 --rotate  # cells 25, solutions 1, effort 124
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 20810 --width 5 --height 5 --holes 0 --tiles 4:6 --pieces 5 --repeat 1 --rotate  # cells 25, solutions 2, effort 151
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 20900 --width 5 --height 5 --holes 0 --tiles 4:6 --pieces 5 --repeat 1 --rotate  # cells 25, solutions 1, effort 190
"$TOOL" info --package rotate01 --workdir "$HERE/normal" --name 'Spin Up' --desc 'Tap a piece to turn it before you place it.'
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 21003 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1 --rotate  # cells 16, solutions 2, effort 19
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 21107 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1 --rotate  # cells 16, solutions 2, effort 31
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 21202 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1 --rotate  # cells 16, solutions 2, effort 38
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 21311 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1 --rotate  # cells 16, solutions 2, effort 38
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 21404 --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1 --rotate  # cells 20, solutions 1, effort 38
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 21509 --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1 --rotate  # cells 20, solutions 2, effort 159
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 21606 --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1 --rotate  # cells 20, solutions 3, effort 184
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 21711 --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1 --rotate  # cells 20, solutions 4, effort 185
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 21800 --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1 --rotate  # cells 20, solutions 2, effort 255
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 21915 --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1 --rotate  # cells 20, solutions 5, effort 314
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 22002 --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1 --rotate  # cells 30, solutions 6, effort 428
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 22107 --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1 --rotate  # cells 30, solutions 14, effort 429
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 22208 --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1 --rotate  # cells 30, solutions 2, effort 436
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 22309 --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1 --rotate  # cells 30, solutions 56, effort 573
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 22409 --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1 --rotate  # cells 30, solutions 4, effort 584
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 22508 --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1 --rotate  # cells 30, solutions 6, effort 615
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 22607 --width 7 --height 5 --holes 0 --tiles 4:6 --pieces 7 --repeat 1 --rotate  # cells 35, solutions 1, effort 774
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 22706 --width 7 --height 5 --holes 0 --tiles 4:6 --pieces 7 --repeat 1 --rotate  # cells 35, solutions 2, effort 837
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 22807 --width 7 --height 5 --holes 0 --tiles 4:6 --pieces 7 --repeat 1 --rotate  # cells 35, solutions 17, effort 855
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 22902 --width 7 --height 5 --holes 0 --tiles 4:6 --pieces 7 --repeat 1 --rotate  # cells 35, solutions 20, effort 965
"$TOOL" info --package rotate02 --workdir "$HERE/normal" --name Whirl --desc 'Every piece starts turned. Find the right angle.'
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 23007 --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1 --rotate  # cells 30, solutions 2, effort 107
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 23101 --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1 --rotate  # cells 30, solutions 2, effort 225
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 23206 --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1 --rotate  # cells 30, solutions 2, effort 336
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 23300 --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1 --rotate  # cells 30, solutions 2, effort 436
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 23411 --width 6 --height 5 --holes 0 --tiles 3:6 --pieces 7 --repeat 1 --rotate  # cells 30, solutions 8, effort 1012
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 23511 --width 7 --height 5 --holes 0 --tiles 4:6 --pieces 7 --repeat 1 --rotate  # cells 35, solutions 13, effort 1126
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 23609 --width 7 --height 5 --holes 0 --tiles 4:6 --pieces 7 --repeat 1 --rotate  # cells 35, solutions 20, effort 1299
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 23701 --width 7 --height 5 --holes 0 --tiles 4:6 --pieces 7 --repeat 1 --rotate  # cells 35, solutions 4, effort 1311
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 23811 --width 7 --height 5 --holes 0 --tiles 4:6 --pieces 7 --repeat 1 --rotate  # cells 35, solutions 4, effort 1374
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 23910 --width 7 --height 5 --holes 0 --tiles 4:6 --pieces 7 --repeat 1 --rotate  # cells 35, solutions 11, effort 1386
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 24007 --width 7 --height 6 --holes 0 --tiles 4:6 --pieces 8 --repeat 1 --rotate  # cells 42, solutions 2, effort 3352
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 24106 --width 7 --height 6 --holes 0 --tiles 4:6 --pieces 8 --repeat 1 --rotate  # cells 42, solutions 6, effort 4414
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 24205 --width 7 --height 6 --holes 0 --tiles 4:6 --pieces 8 --repeat 1 --rotate  # cells 42, solutions 28, effort 6255
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 24307 --width 7 --height 6 --holes 0 --tiles 4:6 --pieces 8 --repeat 1 --rotate  # cells 42, solutions 17, effort 7107
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 24404 --width 7 --height 6 --holes 0 --tiles 4:6 --pieces 8 --repeat 1 --rotate  # cells 42, solutions 51, effort 9616
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 24521 --width 8 --height 6 --holes 0 --tiles 5:6 --pieces 8 --repeat 1 --rotate  # cells 48, solutions 4, effort 2887
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 24607 --width 8 --height 6 --holes 0 --tiles 4:6 --pieces 9 --repeat 1 --rotate  # cells 48, solutions 12, effort 6002
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 24711 --width 8 --height 6 --holes 0 --tiles 4:6 --pieces 9 --repeat 1 --rotate  # cells 48, solutions 100, effort 6616
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 24800 --width 8 --height 6 --holes 0 --tiles 4:6 --pieces 9 --repeat 1 --rotate  # cells 48, solutions 6, effort 6821
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 24903 --width 8 --height 6 --holes 0 --tiles 4:6 --pieces 9 --repeat 1 --rotate  # cells 48, solutions 26, effort 7549
"$TOOL" info --package rotate03 --workdir "$HERE/normal" --name Cyclone --desc 'Many pieces, every one of them turned.'
"$TOOL" generate --package daily01 --workdir "$HERE/daily" --seed 25003 --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1  # cells 20, solutions 1, effort 5
"$TOOL" generate --package daily01 --workdir "$HERE/daily" --seed 25100 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 7 --repeat 1  # cells 29, solutions 1, effort 9
"$TOOL" generate --package daily01 --workdir "$HERE/daily" --seed 25208 --width 7 --height 6 --holes 2 --tiles 3:6 --pieces 9 --repeat 1  # cells 40, solutions 1, effort 26
"$TOOL" info --package daily01 --workdir "$HERE/daily" --name 'Day 1' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily02 --workdir "$HERE/daily" --seed 25302 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1  # cells 20, solutions 1, effort 4
"$TOOL" generate --package daily02 --workdir "$HERE/daily" --seed 25400 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 6 --repeat 1  # cells 29, solutions 1, effort 7
"$TOOL" generate --package daily02 --workdir "$HERE/daily" --seed 25507 --width 7 --height 6 --holes 2 --tiles 4:6 --pieces 8 --repeat 1  # cells 40, solutions 1, effort 12
"$TOOL" info --package daily02 --workdir "$HERE/daily" --name 'Day 2' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily03 --workdir "$HERE/daily" --seed 25603 --width 5 --height 5 --holes 0 --tiles 4:6 --pieces 5 --repeat 1  # cells 25, solutions 1, effort 5
"$TOOL" generate --package daily03 --workdir "$HERE/daily" --seed 25703 --width 6 --height 6 --holes 1 --tiles 4:6 --pieces 7 --repeat 1  # cells 35, solutions 1, effort 8
"$TOOL" generate --package daily03 --workdir "$HERE/daily" --seed 25803 --width 7 --height 7 --holes 2 --tiles 4:7 --pieces 9 --repeat 1  # cells 47, solutions 1, effort 13
"$TOOL" info --package daily03 --workdir "$HERE/daily" --name 'Day 3' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily04 --workdir "$HERE/daily" --seed 25902 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1  # cells 20, solutions 1, effort 4
"$TOOL" generate --package daily04 --workdir "$HERE/daily" --seed 26011 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 6 --repeat 1  # cells 29, solutions 1, effort 7
"$TOOL" generate --package daily04 --workdir "$HERE/daily" --seed 26106 --width 7 --height 6 --holes 2 --tiles 4:6 --pieces 8 --repeat 1  # cells 40, solutions 1, effort 8
"$TOOL" info --package daily04 --workdir "$HERE/daily" --name 'Day 4' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily05 --workdir "$HERE/daily" --seed 26207 --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1  # cells 20, solutions 1, effort 5
"$TOOL" generate --package daily05 --workdir "$HERE/daily" --seed 26308 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 7 --repeat 1  # cells 29, solutions 1, effort 7
"$TOOL" generate --package daily05 --workdir "$HERE/daily" --seed 26403 --width 7 --height 6 --holes 2 --tiles 3:6 --pieces 9 --repeat 1  # cells 40, solutions 1, effort 18
"$TOOL" info --package daily05 --workdir "$HERE/daily" --name 'Day 5' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily06 --workdir "$HERE/daily" --seed 26501 --width 5 --height 5 --holes 0 --tiles 5:8 --pieces 4 --repeat 1  # cells 25, solutions 1, effort 4
"$TOOL" generate --package daily06 --workdir "$HERE/daily" --seed 26608 --width 6 --height 6 --holes 1 --tiles 4:7 --pieces 6 --repeat 1  # cells 35, solutions 1, effort 6
"$TOOL" generate --package daily06 --workdir "$HERE/daily" --seed 26701 --width 7 --height 7 --holes 2 --tiles 4:7 --pieces 8 --repeat 1  # cells 47, solutions 1, effort 10
"$TOOL" info --package daily06 --workdir "$HERE/daily" --name 'Day 6' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily07 --workdir "$HERE/daily" --seed 26807 --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1  # cells 20, solutions 1, effort 5
"$TOOL" generate --package daily07 --workdir "$HERE/daily" --seed 26903 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 7 --repeat 1  # cells 29, solutions 1, effort 13
"$TOOL" generate --package daily07 --workdir "$HERE/daily" --seed 27001 --width 7 --height 6 --holes 2 --tiles 3:6 --pieces 9 --repeat 1  # cells 40, solutions 1, effort 31
"$TOOL" info --package daily07 --workdir "$HERE/daily" --name 'Day 7' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily08 --workdir "$HERE/daily" --seed 27101 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1  # cells 20, solutions 1, effort 4
"$TOOL" generate --package daily08 --workdir "$HERE/daily" --seed 27200 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 6 --repeat 1  # cells 29, solutions 1, effort 6
"$TOOL" generate --package daily08 --workdir "$HERE/daily" --seed 27303 --width 7 --height 6 --holes 2 --tiles 4:6 --pieces 8 --repeat 1  # cells 40, solutions 1, effort 8
"$TOOL" info --package daily08 --workdir "$HERE/daily" --name 'Day 8' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily09 --workdir "$HERE/daily" --seed 27402 --width 5 --height 5 --holes 0 --tiles 4:6 --pieces 5 --repeat 1  # cells 25, solutions 1, effort 5
"$TOOL" generate --package daily09 --workdir "$HERE/daily" --seed 27502 --width 6 --height 6 --holes 1 --tiles 4:6 --pieces 7 --repeat 1  # cells 35, solutions 1, effort 8
"$TOOL" generate --package daily09 --workdir "$HERE/daily" --seed 27610 --width 7 --height 7 --holes 2 --tiles 4:7 --pieces 9 --repeat 1  # cells 47, solutions 1, effort 11
"$TOOL" info --package daily09 --workdir "$HERE/daily" --name 'Day 9' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily10 --workdir "$HERE/daily" --seed 27700 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1  # cells 20, solutions 1, effort 4
"$TOOL" generate --package daily10 --workdir "$HERE/daily" --seed 27802 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 6 --repeat 1  # cells 29, solutions 1, effort 7
"$TOOL" generate --package daily10 --workdir "$HERE/daily" --seed 27900 --width 7 --height 6 --holes 2 --tiles 4:6 --pieces 8 --repeat 1  # cells 40, solutions 1, effort 8
"$TOOL" info --package daily10 --workdir "$HERE/daily" --name 'Day 10' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily11 --workdir "$HERE/daily" --seed 28000 --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1  # cells 20, solutions 1, effort 6
"$TOOL" generate --package daily11 --workdir "$HERE/daily" --seed 28103 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 7 --repeat 1  # cells 29, solutions 1, effort 12
"$TOOL" generate --package daily11 --workdir "$HERE/daily" --seed 28206 --width 7 --height 6 --holes 2 --tiles 3:6 --pieces 9 --repeat 1  # cells 40, solutions 1, effort 12
"$TOOL" info --package daily11 --workdir "$HERE/daily" --name 'Day 11' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily12 --workdir "$HERE/daily" --seed 28304 --width 5 --height 5 --holes 0 --tiles 5:8 --pieces 4 --repeat 1  # cells 25, solutions 1, effort 4
"$TOOL" generate --package daily12 --workdir "$HERE/daily" --seed 28400 --width 6 --height 6 --holes 1 --tiles 4:7 --pieces 6 --repeat 1  # cells 35, solutions 1, effort 6
"$TOOL" generate --package daily12 --workdir "$HERE/daily" --seed 28507 --width 7 --height 7 --holes 2 --tiles 4:7 --pieces 8 --repeat 1  # cells 47, solutions 1, effort 9
"$TOOL" info --package daily12 --workdir "$HERE/daily" --name 'Day 12' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily13 --workdir "$HERE/daily" --seed 28603 --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1  # cells 20, solutions 1, effort 5
"$TOOL" generate --package daily13 --workdir "$HERE/daily" --seed 28700 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 7 --repeat 1  # cells 29, solutions 1, effort 10
"$TOOL" generate --package daily13 --workdir "$HERE/daily" --seed 28806 --width 7 --height 6 --holes 2 --tiles 3:6 --pieces 9 --repeat 1  # cells 40, solutions 1, effort 17
"$TOOL" info --package daily13 --workdir "$HERE/daily" --name 'Day 13' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily14 --workdir "$HERE/daily" --seed 28901 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1  # cells 20, solutions 1, effort 4
"$TOOL" generate --package daily14 --workdir "$HERE/daily" --seed 29002 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 6 --repeat 1  # cells 29, solutions 1, effort 6
"$TOOL" generate --package daily14 --workdir "$HERE/daily" --seed 29103 --width 7 --height 6 --holes 2 --tiles 4:6 --pieces 8 --repeat 1  # cells 40, solutions 1, effort 8
"$TOOL" info --package daily14 --workdir "$HERE/daily" --name 'Day 14' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily15 --workdir "$HERE/daily" --seed 29202 --width 5 --height 5 --holes 0 --tiles 4:6 --pieces 5 --repeat 1  # cells 25, solutions 1, effort 6
"$TOOL" generate --package daily15 --workdir "$HERE/daily" --seed 29302 --width 6 --height 6 --holes 1 --tiles 4:6 --pieces 7 --repeat 1  # cells 35, solutions 1, effort 11
"$TOOL" generate --package daily15 --workdir "$HERE/daily" --seed 29406 --width 7 --height 7 --holes 2 --tiles 4:7 --pieces 9 --repeat 1  # cells 47, solutions 1, effort 12
"$TOOL" info --package daily15 --workdir "$HERE/daily" --name 'Day 15' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily16 --workdir "$HERE/daily" --seed 29501 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1  # cells 20, solutions 1, effort 4
"$TOOL" generate --package daily16 --workdir "$HERE/daily" --seed 29601 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 6 --repeat 1  # cells 29, solutions 1, effort 6
"$TOOL" generate --package daily16 --workdir "$HERE/daily" --seed 29704 --width 7 --height 6 --holes 2 --tiles 4:6 --pieces 8 --repeat 1  # cells 40, solutions 1, effort 13
"$TOOL" info --package daily16 --workdir "$HERE/daily" --name 'Day 16' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily17 --workdir "$HERE/daily" --seed 29804 --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1  # cells 20, solutions 1, effort 6
"$TOOL" generate --package daily17 --workdir "$HERE/daily" --seed 29911 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 7 --repeat 1  # cells 29, solutions 1, effort 7
"$TOOL" generate --package daily17 --workdir "$HERE/daily" --seed 30004 --width 7 --height 6 --holes 2 --tiles 3:6 --pieces 9 --repeat 1  # cells 40, solutions 1, effort 14
"$TOOL" info --package daily17 --workdir "$HERE/daily" --name 'Day 17' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily18 --workdir "$HERE/daily" --seed 30102 --width 5 --height 5 --holes 0 --tiles 5:8 --pieces 4 --repeat 1  # cells 25, solutions 1, effort 4
"$TOOL" generate --package daily18 --workdir "$HERE/daily" --seed 30205 --width 6 --height 6 --holes 1 --tiles 4:7 --pieces 6 --repeat 1  # cells 35, solutions 1, effort 6
"$TOOL" generate --package daily18 --workdir "$HERE/daily" --seed 30302 --width 7 --height 7 --holes 2 --tiles 4:7 --pieces 8 --repeat 1  # cells 47, solutions 1, effort 10
"$TOOL" info --package daily18 --workdir "$HERE/daily" --name 'Day 18' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily19 --workdir "$HERE/daily" --seed 30406 --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1  # cells 20, solutions 1, effort 7
"$TOOL" generate --package daily19 --workdir "$HERE/daily" --seed 30506 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 7 --repeat 1  # cells 29, solutions 1, effort 8
"$TOOL" generate --package daily19 --workdir "$HERE/daily" --seed 30609 --width 7 --height 6 --holes 2 --tiles 3:6 --pieces 9 --repeat 1  # cells 40, solutions 1, effort 19
"$TOOL" info --package daily19 --workdir "$HERE/daily" --name 'Day 19' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily20 --workdir "$HERE/daily" --seed 30705 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1  # cells 20, solutions 1, effort 4
"$TOOL" generate --package daily20 --workdir "$HERE/daily" --seed 30802 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 6 --repeat 1  # cells 29, solutions 1, effort 6
"$TOOL" generate --package daily20 --workdir "$HERE/daily" --seed 30906 --width 7 --height 6 --holes 2 --tiles 4:6 --pieces 8 --repeat 1  # cells 40, solutions 1, effort 10
"$TOOL" info --package daily20 --workdir "$HERE/daily" --name 'Day 20' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily21 --workdir "$HERE/daily" --seed 31006 --width 5 --height 5 --holes 0 --tiles 4:6 --pieces 5 --repeat 1  # cells 25, solutions 1, effort 6
"$TOOL" generate --package daily21 --workdir "$HERE/daily" --seed 31106 --width 6 --height 6 --holes 1 --tiles 4:6 --pieces 7 --repeat 1  # cells 35, solutions 1, effort 10
"$TOOL" generate --package daily21 --workdir "$HERE/daily" --seed 31201 --width 7 --height 7 --holes 2 --tiles 4:7 --pieces 9 --repeat 1  # cells 47, solutions 1, effort 14
"$TOOL" info --package daily21 --workdir "$HERE/daily" --name 'Day 21' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily22 --workdir "$HERE/daily" --seed 31300 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1  # cells 20, solutions 1, effort 4
"$TOOL" generate --package daily22 --workdir "$HERE/daily" --seed 31407 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 6 --repeat 1  # cells 29, solutions 1, effort 6
"$TOOL" generate --package daily22 --workdir "$HERE/daily" --seed 31501 --width 7 --height 6 --holes 2 --tiles 4:6 --pieces 8 --repeat 1  # cells 40, solutions 1, effort 8
"$TOOL" info --package daily22 --workdir "$HERE/daily" --name 'Day 22' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily23 --workdir "$HERE/daily" --seed 31602 --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1  # cells 20, solutions 1, effort 6
"$TOOL" generate --package daily23 --workdir "$HERE/daily" --seed 31708 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 7 --repeat 1  # cells 29, solutions 1, effort 11
"$TOOL" generate --package daily23 --workdir "$HERE/daily" --seed 31811 --width 7 --height 6 --holes 2 --tiles 3:6 --pieces 9 --repeat 1  # cells 40, solutions 1, effort 14
"$TOOL" info --package daily23 --workdir "$HERE/daily" --name 'Day 23' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily24 --workdir "$HERE/daily" --seed 31904 --width 5 --height 5 --holes 0 --tiles 5:8 --pieces 4 --repeat 1  # cells 25, solutions 1, effort 4
"$TOOL" generate --package daily24 --workdir "$HERE/daily" --seed 32002 --width 6 --height 6 --holes 1 --tiles 4:7 --pieces 6 --repeat 1  # cells 35, solutions 1, effort 6
"$TOOL" generate --package daily24 --workdir "$HERE/daily" --seed 32102 --width 7 --height 7 --holes 2 --tiles 4:7 --pieces 8 --repeat 1  # cells 47, solutions 1, effort 11
"$TOOL" info --package daily24 --workdir "$HERE/daily" --name 'Day 24' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily25 --workdir "$HERE/daily" --seed 32202 --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1  # cells 20, solutions 1, effort 6
"$TOOL" generate --package daily25 --workdir "$HERE/daily" --seed 32302 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 7 --repeat 1  # cells 29, solutions 1, effort 9
"$TOOL" generate --package daily25 --workdir "$HERE/daily" --seed 32405 --width 7 --height 6 --holes 2 --tiles 3:6 --pieces 9 --repeat 1  # cells 40, solutions 1, effort 15
"$TOOL" info --package daily25 --workdir "$HERE/daily" --name 'Day 25' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily26 --workdir "$HERE/daily" --seed 32500 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1  # cells 20, solutions 1, effort 4
"$TOOL" generate --package daily26 --workdir "$HERE/daily" --seed 32608 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 6 --repeat 1  # cells 29, solutions 1, effort 7
"$TOOL" generate --package daily26 --workdir "$HERE/daily" --seed 32705 --width 7 --height 6 --holes 2 --tiles 4:6 --pieces 8 --repeat 1  # cells 40, solutions 1, effort 8
"$TOOL" info --package daily26 --workdir "$HERE/daily" --name 'Day 26' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily27 --workdir "$HERE/daily" --seed 32804 --width 5 --height 5 --holes 0 --tiles 4:6 --pieces 5 --repeat 1  # cells 25, solutions 1, effort 5
"$TOOL" generate --package daily27 --workdir "$HERE/daily" --seed 32908 --width 6 --height 6 --holes 1 --tiles 4:6 --pieces 7 --repeat 1  # cells 35, solutions 1, effort 7
"$TOOL" generate --package daily27 --workdir "$HERE/daily" --seed 33008 --width 7 --height 7 --holes 2 --tiles 4:7 --pieces 9 --repeat 1  # cells 47, solutions 1, effort 11
"$TOOL" info --package daily27 --workdir "$HERE/daily" --name 'Day 27' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily28 --workdir "$HERE/daily" --seed 33100 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1  # cells 20, solutions 1, effort 4
"$TOOL" generate --package daily28 --workdir "$HERE/daily" --seed 33206 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 6 --repeat 1  # cells 29, solutions 1, effort 6
"$TOOL" generate --package daily28 --workdir "$HERE/daily" --seed 33302 --width 7 --height 6 --holes 2 --tiles 4:6 --pieces 8 --repeat 1  # cells 40, solutions 1, effort 9
"$TOOL" info --package daily28 --workdir "$HERE/daily" --name 'Day 28' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily29 --workdir "$HERE/daily" --seed 33405 --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1  # cells 20, solutions 1, effort 6
"$TOOL" generate --package daily29 --workdir "$HERE/daily" --seed 33504 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 7 --repeat 1  # cells 29, solutions 1, effort 8
"$TOOL" generate --package daily29 --workdir "$HERE/daily" --seed 33607 --width 7 --height 6 --holes 2 --tiles 3:6 --pieces 9 --repeat 1  # cells 40, solutions 1, effort 18
"$TOOL" info --package daily29 --workdir "$HERE/daily" --name 'Day 29' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily30 --workdir "$HERE/daily" --seed 33708 --width 5 --height 5 --holes 0 --tiles 5:8 --pieces 4 --repeat 1  # cells 25, solutions 1, effort 4
"$TOOL" generate --package daily30 --workdir "$HERE/daily" --seed 33800 --width 6 --height 6 --holes 1 --tiles 4:7 --pieces 6 --repeat 1  # cells 35, solutions 1, effort 6
"$TOOL" generate --package daily30 --workdir "$HERE/daily" --seed 33907 --width 7 --height 7 --holes 2 --tiles 4:7 --pieces 8 --repeat 1  # cells 47, solutions 1, effort 8
"$TOOL" info --package daily30 --workdir "$HERE/daily" --name 'Day 30' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily31 --workdir "$HERE/daily" --seed 34011 --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1  # cells 20, solutions 1, effort 5
"$TOOL" generate --package daily31 --workdir "$HERE/daily" --seed 34107 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 7 --repeat 1  # cells 29, solutions 1, effort 9
"$TOOL" generate --package daily31 --workdir "$HERE/daily" --seed 34204 --width 7 --height 6 --holes 2 --tiles 3:6 --pieces 9 --repeat 1  # cells 40, solutions 1, effort 12
"$TOOL" info --package daily31 --workdir "$HERE/daily" --name 'Day 31' --desc 'Three puzzles for today.'
