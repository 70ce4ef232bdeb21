#!/usr/bin/env bash
# Made by content/curate.py: every shipped level is one generate run with the seed given here.
# Run from anywhere: bash content/generate.sh [path/to/zellora-levels]
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
TOOL="${1:-$HERE/../build/bin/zellora-levels}"
rm -f "$HERE"/normal/Assets/LevelData/Level/*.txt "$HERE"/daily/Assets/LevelData/Level/*.txt
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 1001 --width 3 --height 3 --holes 0 --tiles 2:4 --pieces 3 --repeat 1  # cells 9, solutions 1, effort 3
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 1111 --width 3 --height 3 --holes 0 --tiles 2:4 --pieces 3 --repeat 1  # cells 9, solutions 1, effort 4
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 1203 --width 3 --height 3 --holes 0 --tiles 2:4 --pieces 3 --repeat 1  # cells 9, solutions 1, effort 4
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 1303 --width 3 --height 3 --holes 0 --tiles 2:4 --pieces 3 --repeat 1  # cells 9, solutions 1, effort 4
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 1401 --width 3 --height 3 --holes 0 --tiles 2:4 --pieces 3 --repeat 1  # cells 9, solutions 1, effort 5
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 1509 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1  # cells 16, solutions 1, effort 5
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 1610 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1  # cells 16, solutions 1, effort 6
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 1700 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1  # cells 16, solutions 1, effort 6
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 1808 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1  # cells 16, solutions 1, effort 6
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 1906 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1  # cells 16, solutions 1, effort 6
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 2000 --width 4 --height 4 --holes 1 --tiles 2:5 --pieces 4 --repeat 1  # cells 15, solutions 1, effort 6
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 2100 --width 4 --height 4 --holes 1 --tiles 2:5 --pieces 4 --repeat 1  # cells 15, solutions 1, effort 6
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 2208 --width 4 --height 4 --holes 1 --tiles 2:5 --pieces 4 --repeat 1  # cells 15, solutions 1, effort 6
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 2300 --width 4 --height 4 --holes 1 --tiles 2:5 --pieces 4 --repeat 1  # cells 15, solutions 1, effort 6
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 2401 --width 4 --height 4 --holes 1 --tiles 2:5 --pieces 4 --repeat 1  # cells 15, solutions 1, effort 6
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 2500 --width 5 --height 5 --holes 1 --tiles 3:6 --pieces 5 --repeat 1  # cells 24, solutions 1, effort 8
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 2605 --width 5 --height 5 --holes 1 --tiles 3:6 --pieces 5 --repeat 1  # cells 24, solutions 1, effort 8
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 2703 --width 5 --height 5 --holes 1 --tiles 3:6 --pieces 5 --repeat 1  # cells 24, solutions 1, effort 8
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 2809 --width 5 --height 5 --holes 1 --tiles 3:6 --pieces 5 --repeat 1  # cells 24, solutions 1, effort 8
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 2904 --width 5 --height 5 --holes 1 --tiles 3:6 --pieces 5 --repeat 1  # cells 24, solutions 1, effort 8
"$TOOL" info --package normal01 --workdir "$HERE/normal" --name 'First Steps' --desc 'Small boards and a handful of pieces to learn the ropes.'
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 3007 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1  # cells 16, solutions 1, effort 4
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 3103 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1  # cells 16, solutions 1, effort 4
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 3204 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1  # cells 16, solutions 1, effort 5
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 3305 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1  # cells 16, solutions 1, effort 5
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 3407 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1  # cells 16, solutions 1, effort 5
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 3501 --width 5 --height 4 --holes 1 --tiles 2:5 --pieces 5 --repeat 1  # cells 19, solutions 1, effort 7
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 3602 --width 5 --height 4 --holes 1 --tiles 2:5 --pieces 5 --repeat 1  # cells 19, solutions 1, effort 10
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 3708 --width 5 --height 4 --holes 1 --tiles 2:5 --pieces 5 --repeat 1  # cells 19, solutions 1, effort 10
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 3801 --width 5 --height 4 --holes 1 --tiles 2:5 --pieces 5 --repeat 1  # cells 19, solutions 1, effort 10
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 3902 --width 5 --height 4 --holes 1 --tiles 2:5 --pieces 5 --repeat 1  # cells 19, solutions 1, effort 11
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 4009 --width 5 --height 5 --holes 1 --tiles 3:6 --pieces 5 --repeat 1  # cells 24, solutions 1, effort 11
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 4107 --width 5 --height 5 --holes 1 --tiles 3:6 --pieces 5 --repeat 1  # cells 24, solutions 1, effort 11
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 4211 --width 5 --height 5 --holes 1 --tiles 3:6 --pieces 5 --repeat 1  # cells 24, solutions 1, effort 11
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 4300 --width 5 --height 5 --holes 1 --tiles 3:6 --pieces 5 --repeat 1  # cells 24, solutions 1, effort 13
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 4404 --width 5 --height 5 --holes 1 --tiles 3:6 --pieces 5 --repeat 1  # cells 24, solutions 1, effort 13
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 4510 --width 6 --height 5 --holes 2 --tiles 3:6 --pieces 6 --repeat 1  # cells 28, solutions 1, effort 13
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 4606 --width 6 --height 5 --holes 2 --tiles 3:6 --pieces 6 --repeat 1  # cells 28, solutions 1, effort 14
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 4701 --width 6 --height 5 --holes 2 --tiles 3:6 --pieces 6 --repeat 1  # cells 28, solutions 1, effort 14
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 4807 --width 6 --height 5 --holes 2 --tiles 3:6 --pieces 6 --repeat 1  # cells 28, solutions 1, effort 14
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 4905 --width 6 --height 5 --holes 2 --tiles 3:6 --pieces 6 --repeat 1  # cells 28, solutions 1, effort 14
"$TOOL" info --package normal02 --workdir "$HERE/normal" --name Honeycomb --desc 'Fuller boards; every cell counts.'
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 5001 --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1  # cells 20, solutions 1, effort 6
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 5106 --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1  # cells 20, solutions 1, effort 8
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 5211 --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1  # cells 20, solutions 1, effort 9
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 5300 --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1  # cells 20, solutions 1, effort 11
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 5402 --width 5 --height 4 --holes 1 --tiles 2:5 --pieces 5 --repeat 1  # cells 19, solutions 1, effort 15
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 5508 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 6 --repeat 1  # cells 29, solutions 1, effort 15
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 5607 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 6 --repeat 1  # cells 29, solutions 1, effort 16
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 5704 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 6 --repeat 1  # cells 29, solutions 1, effort 16
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 5807 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 6 --repeat 1  # cells 29, solutions 1, effort 19
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 5906 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 6 --repeat 1  # cells 29, solutions 1, effort 19
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 6000 --width 6 --height 5 --holes 2 --tiles 3:6 --pieces 6 --repeat 1  # cells 28, solutions 1, effort 25
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 6108 --width 6 --height 5 --holes 2 --tiles 3:6 --pieces 6 --repeat 1  # cells 28, solutions 1, effort 25
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 6206 --width 6 --height 5 --holes 2 --tiles 3:6 --pieces 6 --repeat 1  # cells 28, solutions 1, effort 27
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 6306 --width 6 --height 5 --holes 2 --tiles 3:6 --pieces 6 --repeat 1  # cells 28, solutions 1, effort 31
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 6410 --width 6 --height 5 --holes 2 --tiles 3:6 --pieces 6 --repeat 1  # cells 28, solutions 1, effort 41
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 6832 --width 7 --height 6 --holes 3 --tiles 4:7 --pieces 7 --repeat 1  # cells 39, solutions 1, effort 51
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 6705 --width 7 --height 6 --holes 3 --tiles 4:7 --pieces 7 --repeat 1  # cells 39, solutions 1, effort 57
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 6662 --width 7 --height 6 --holes 3 --tiles 4:7 --pieces 7 --repeat 1  # cells 39, solutions 1, effort 60
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 6911 --width 7 --height 6 --holes 3 --tiles 4:7 --pieces 7 --repeat 1  # cells 39, solutions 1, effort 73
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 6503 --width 7 --height 6 --holes 2 --tiles 4:7 --pieces 7 --repeat 1  # cells 40, solutions 1, effort 77
"$TOOL" info --package normal03 --workdir "$HERE/normal" --name Meadow --desc 'Gaps appear in the boards. Plan around them.'
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 7001 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 6 --repeat 1  # cells 29, solutions 1, effort 12
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 7101 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 6 --repeat 1  # cells 29, solutions 1, effort 13
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 7207 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 6 --repeat 1  # cells 29, solutions 1, effort 13
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 7310 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 6 --repeat 1  # cells 29, solutions 1, effort 13
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 7401 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 7 --repeat 1  # cells 29, solutions 1, effort 16
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 7500 --width 7 --height 5 --holes 2 --tiles 3:6 --pieces 7 --repeat 1  # cells 33, solutions 1, effort 21
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 7608 --width 7 --height 5 --holes 2 --tiles 3:6 --pieces 7 --repeat 1  # cells 33, solutions 1, effort 35
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 7706 --width 7 --height 5 --holes 2 --tiles 3:6 --pieces 7 --repeat 1  # cells 33, solutions 1, effort 36
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 7800 --width 7 --height 5 --holes 2 --tiles 3:6 --pieces 7 --repeat 1  # cells 33, solutions 1, effort 41
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 7911 --width 7 --height 5 --holes 2 --tiles 3:6 --pieces 7 --repeat 1  # cells 33, solutions 1, effort 43
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 8011 --width 7 --height 6 --holes 2 --tiles 4:6 --pieces 8 --repeat 1  # cells 40, solutions 1, effort 46
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 8101 --width 7 --height 6 --holes 2 --tiles 4:6 --pieces 8 --repeat 1  # cells 40, solutions 1, effort 46
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 8208 --width 7 --height 6 --holes 2 --tiles 4:6 --pieces 8 --repeat 1  # cells 40, solutions 1, effort 46
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 8310 --width 7 --height 6 --holes 2 --tiles 4:6 --pieces 8 --repeat 1  # cells 40, solutions 1, effort 53
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 8403 --width 7 --height 6 --holes 2 --tiles 4:6 --pieces 8 --repeat 1  # cells 40, solutions 1, effort 55
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 8523 --width 8 --height 6 --holes 3 --tiles 4:7 --pieces 8 --repeat 1  # cells 45, solutions 1, effort 70
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 8603 --width 8 --height 6 --holes 3 --tiles 4:6 --pieces 9 --repeat 1  # cells 45, solutions 1, effort 97
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 8711 --width 8 --height 6 --holes 3 --tiles 4:6 --pieces 9 --repeat 1  # cells 45, solutions 1, effort 109
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 8801 --width 8 --height 6 --holes 3 --tiles 4:6 --pieces 9 --repeat 1  # cells 45, solutions 1, effort 289
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 8959 --width 8 --height 6 --holes 3 --tiles 4:6 --pieces 9 --repeat 1  # cells 45, solutions 1, effort 344
"$TOOL" info --package normal04 --workdir "$HERE/normal" --name Tidepools --desc 'More pieces, trickier corners.'
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 9003 --width 7 --height 5 --holes 1 --tiles 3:6 --pieces 7 --repeat 1  # cells 34, solutions 1, effort 14
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 9105 --width 7 --height 5 --holes 1 --tiles 3:6 --pieces 7 --repeat 1  # cells 34, solutions 1, effort 14
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 9200 --width 7 --height 5 --holes 1 --tiles 3:6 --pieces 7 --repeat 1  # cells 34, solutions 1, effort 19
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 9308 --width 7 --height 5 --holes 1 --tiles 3:6 --pieces 8 --repeat 1  # cells 34, solutions 1, effort 38
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 9401 --width 7 --height 5 --holes 2 --tiles 3:6 --pieces 8 --repeat 1  # cells 33, solutions 1, effort 39
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 9505 --width 8 --height 6 --holes 2 --tiles 4:7 --pieces 8 --repeat 1  # cells 46, solutions 1, effort 40
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 9607 --width 8 --height 6 --holes 2 --tiles 4:7 --pieces 8 --repeat 1  # cells 46, solutions 1, effort 43
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 9700 --width 8 --height 6 --holes 2 --tiles 4:7 --pieces 8 --repeat 1  # cells 46, solutions 1, effort 53
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 9810 --width 8 --height 6 --holes 2 --tiles 4:7 --pieces 9 --repeat 1  # cells 46, solutions 1, effort 54
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 9904 --width 8 --height 6 --holes 2 --tiles 4:7 --pieces 9 --repeat 1  # cells 46, solutions 1, effort 55
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 10007 --width 8 --height 6 --holes 3 --tiles 4:6 --pieces 9 --repeat 1  # cells 45, solutions 1, effort 74
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 10111 --width 8 --height 6 --holes 3 --tiles 4:6 --pieces 9 --repeat 1  # cells 45, solutions 1, effort 119
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 10205 --width 8 --height 6 --holes 3 --tiles 3:6 --pieces 10 --repeat 1  # cells 45, solutions 1, effort 125
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 10302 --width 8 --height 6 --holes 3 --tiles 3:6 --pieces 10 --repeat 1  # cells 45, solutions 1, effort 170
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 10407 --width 8 --height 6 --holes 3 --tiles 3:6 --pieces 10 --repeat 1  # cells 45, solutions 1, effort 191
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 10655 --width 9 --height 7 --holes 4 --tiles 4:7 --pieces 10 --repeat 1  # cells 59, solutions 1, effort 252
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 10541 --width 9 --height 7 --holes 3 --tiles 5:7 --pieces 10 --repeat 1  # cells 60, solutions 1, effort 299
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 10702 --width 9 --height 7 --holes 4 --tiles 4:7 --pieces 11 --repeat 1  # cells 59, solutions 1, effort 323
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 10800 --width 9 --height 7 --holes 4 --tiles 4:7 --pieces 11 --repeat 1  # cells 59, solutions 1, effort 521
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 10931 --width 9 --height 7 --holes 4 --tiles 4:7 --pieces 11 --repeat 1  # cells 59, solutions 1, effort 568
"$TOOL" info --package normal05 --workdir "$HERE/normal" --name Canyon --desc 'Wide boards with holes to work around.'
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 11004 --width 8 --height 6 --holes 2 --tiles 4:7 --pieces 9 --repeat 1  # cells 46, solutions 1, effort 21
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 11106 --width 8 --height 6 --holes 2 --tiles 4:7 --pieces 9 --repeat 1  # cells 46, solutions 1, effort 23
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 11211 --width 8 --height 6 --holes 2 --tiles 4:7 --pieces 9 --repeat 1  # cells 46, solutions 1, effort 34
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 11301 --width 8 --height 6 --holes 2 --tiles 3:6 --pieces 10 --repeat 1  # cells 46, solutions 1, effort 39
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 11400 --width 8 --height 6 --holes 3 --tiles 3:6 --pieces 10 --repeat 1  # cells 45, solutions 1, effort 90
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 11508 --width 9 --height 7 --holes 3 --tiles 5:7 --pieces 10 --repeat 1  # cells 60, solutions 1, effort 110
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 11601 --width 9 --height 7 --holes 3 --tiles 5:7 --pieces 10 --repeat 1  # cells 60, solutions 1, effort 110
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 11713 --width 9 --height 7 --holes 3 --tiles 5:7 --pieces 10 --repeat 1  # cells 60, solutions 1, effort 111
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 11809 --width 9 --height 7 --holes 3 --tiles 4:7 --pieces 11 --repeat 1  # cells 60, solutions 1, effort 126
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 11904 --width 9 --height 7 --holes 3 --tiles 4:7 --pieces 11 --repeat 1  # cells 60, solutions 1, effort 131
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 12005 --width 9 --height 7 --holes 4 --tiles 4:7 --pieces 11 --repeat 1  # cells 59, solutions 1, effort 203
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 12110 --width 9 --height 7 --holes 4 --tiles 4:7 --pieces 11 --repeat 1  # cells 59, solutions 1, effort 225
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 12204 --width 9 --height 7 --holes 4 --tiles 3:6 --pieces 12 --repeat 1  # cells 59, solutions 1, effort 234
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 12305 --width 9 --height 7 --holes 4 --tiles 3:6 --pieces 12 --repeat 1  # cells 59, solutions 1, effort 258
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 12402 --width 9 --height 7 --holes 4 --tiles 3:6 --pieces 12 --repeat 1  # cells 59, solutions 1, effort 313
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 12610 --width 10 --height 8 --holes 5 --tiles 5:8 --pieces 12 --repeat 1  # cells 75, solutions 1, effort 375
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 12501 --width 10 --height 8 --holes 4 --tiles 5:8 --pieces 12 --repeat 1  # cells 76, solutions 1, effort 536
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 12703 --width 10 --height 8 --holes 5 --tiles 4:7 --pieces 13 --repeat 1  # cells 75, solutions 1, effort 395
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 12808 --width 10 --height 8 --holes 5 --tiles 4:7 --pieces 13 --repeat 1  # cells 75, solutions 1, effort 408
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 12902 --width 10 --height 8 --holes 5 --tiles 4:7 --pieces 13 --repeat 1  # cells 75, solutions 1, effort 484
"$TOOL" info --package normal06 --workdir "$HERE/normal" --name Summit --desc 'The largest boards for seasoned solvers.'
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 13003 --width 4 --height 3 --holes 0 --tiles 3:5 --pieces 3 --repeat 1 --fake 1  # cells 12, solutions 1, effort 4
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 13108 --width 4 --height 3 --holes 0 --tiles 3:5 --pieces 3 --repeat 1 --fake 1  # cells 12, solutions 1, effort 4
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 13205 --width 4 --height 3 --holes 0 --tiles 3:5 --pieces 3 --repeat 1 --fake 1  # cells 12, solutions 1, effort 4
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 13302 --width 4 --height 3 --holes 0 --tiles 3:5 --pieces 3 --repeat 1 --fake 1  # cells 12, solutions 1, effort 4
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 13400 --width 4 --height 3 --holes 0 --tiles 3:5 --pieces 3 --repeat 1 --fake 1  # cells 12, solutions 1, effort 5
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 13503 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 1  # cells 20, solutions 1, effort 8
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 13600 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 1  # cells 20, solutions 1, effort 8
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 13705 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 1  # cells 20, solutions 1, effort 8
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 13806 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 1  # cells 20, solutions 1, effort 8
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 13902 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 1  # cells 20, solutions 1, effort 8
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 14010 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 2  # cells 20, solutions 1, effort 8
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 14104 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 2  # cells 20, solutions 1, effort 9
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 14200 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 2  # cells 20, solutions 1, effort 9
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 14306 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 2  # cells 20, solutions 1, effort 9
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 14403 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 2  # cells 20, solutions 1, effort 9
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 14502 --width 6 --height 5 --holes 0 --tiles 5:7 --pieces 5 --repeat 1 --fake 2  # cells 30, solutions 1, effort 10
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 14601 --width 6 --height 5 --holes 0 --tiles 5:7 --pieces 5 --repeat 1 --fake 2  # cells 30, solutions 1, effort 10
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 14708 --width 6 --height 5 --holes 0 --tiles 5:7 --pieces 5 --repeat 1 --fake 2  # cells 30, solutions 1, effort 14
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 14806 --width 6 --height 5 --holes 0 --tiles 5:7 --pieces 5 --repeat 1 --fake 2  # cells 30, solutions 1, effort 14
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 14900 --width 6 --height 5 --holes 0 --tiles 5:7 --pieces 5 --repeat 1 --fake 2  # cells 30, solutions 1, effort 15
"$TOOL" info --package fake01 --workdir "$HERE/normal" --name 'Odd One Out' --desc 'One piece in the tray does not belong. Find it.'
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 15007 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 1  # cells 20, solutions 1, effort 5
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 15102 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 1  # cells 20, solutions 1, effort 6
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 15204 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 1  # cells 20, solutions 1, effort 6
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 15310 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 1  # cells 20, solutions 1, effort 7
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 15409 --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1 --fake 1  # cells 20, solutions 1, effort 7
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 15500 --width 6 --height 5 --holes 0 --tiles 5:7 --pieces 5 --repeat 1 --fake 1  # cells 30, solutions 1, effort 8
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 15607 --width 6 --height 5 --holes 0 --tiles 5:7 --pieces 5 --repeat 1 --fake 1  # cells 30, solutions 1, effort 8
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 15707 --width 6 --height 5 --holes 0 --tiles 5:7 --pieces 5 --repeat 1 --fake 1  # cells 30, solutions 1, effort 9
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 15801 --width 6 --height 5 --holes 0 --tiles 5:7 --pieces 5 --repeat 1 --fake 1  # cells 30, solutions 1, effort 9
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 15909 --width 6 --height 5 --holes 0 --tiles 5:7 --pieces 5 --repeat 1 --fake 1  # cells 30, solutions 1, effort 9
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 16006 --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1 --fake 2  # cells 30, solutions 1, effort 21
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 16106 --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1 --fake 2  # cells 30, solutions 1, effort 28
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 16211 --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1 --fake 2  # cells 30, solutions 1, effort 30
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 16311 --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1 --fake 2  # cells 30, solutions 1, effort 37
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 16404 --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1 --fake 2  # cells 30, solutions 1, effort 37
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 16500 --width 7 --height 6 --holes 0 --tiles 6:8 --pieces 6 --repeat 1 --fake 2  # cells 42, solutions 1, effort 44
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 16600 --width 7 --height 6 --holes 0 --tiles 5:7 --pieces 7 --repeat 1 --fake 2  # cells 42, solutions 1, effort 46
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 16704 --width 7 --height 6 --holes 0 --tiles 5:7 --pieces 7 --repeat 1 --fake 2  # cells 42, solutions 1, effort 50
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 16803 --width 7 --height 6 --holes 0 --tiles 5:7 --pieces 7 --repeat 1 --fake 2  # cells 42, solutions 1, effort 62
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 16904 --width 7 --height 6 --holes 0 --tiles 5:7 --pieces 7 --repeat 1 --fake 2  # cells 42, solutions 1, effort 63
"$TOOL" info --package fake02 --workdir "$HERE/normal" --name Impostors --desc 'Two decoys hide among the pieces.'
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 17009 --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1 --fake 2  # cells 30, solutions 1, effort 11
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 17104 --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1 --fake 2  # cells 30, solutions 1, effort 16
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 17208 --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1 --fake 2  # cells 30, solutions 1, effort 18
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 17303 --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1 --fake 2  # cells 30, solutions 1, effort 21
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 17404 --width 6 --height 5 --holes 0 --tiles 3:6 --pieces 7 --repeat 1 --fake 2  # cells 30, solutions 1, effort 86
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 17505 --width 7 --height 5 --holes 0 --tiles 4:6 --pieces 7 --repeat 1 --fake 2  # cells 35, solutions 1, effort 94
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 17604 --width 7 --height 5 --holes 0 --tiles 4:6 --pieces 7 --repeat 1 --fake 2  # cells 35, solutions 1, effort 155
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 17731 --width 7 --height 5 --holes 0 --tiles 4:6 --pieces 7 --repeat 1 --fake 2  # cells 35, solutions 1, effort 161
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 17939 --width 7 --height 5 --holes 0 --tiles 4:6 --pieces 7 --repeat 1 --fake 2  # cells 35, solutions 1, effort 200
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 17802 --width 7 --height 5 --holes 0 --tiles 4:6 --pieces 7 --repeat 1 --fake 2  # cells 35, solutions 1, effort 226
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 18003 --width 7 --height 6 --holes 0 --tiles 4:7 --pieces 8 --repeat 1 --fake 3  # cells 42, solutions 1, effort 315
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 18108 --width 7 --height 6 --holes 0 --tiles 4:7 --pieces 8 --repeat 1 --fake 3  # cells 42, solutions 1, effort 338
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 18211 --width 7 --height 6 --holes 0 --tiles 4:7 --pieces 8 --repeat 1 --fake 3  # cells 42, solutions 1, effort 377
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 18309 --width 7 --height 6 --holes 0 --tiles 4:7 --pieces 8 --repeat 1 --fake 3  # cells 42, solutions 1, effort 429
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 18402 --width 7 --height 6 --holes 0 --tiles 4:7 --pieces 8 --repeat 1 --fake 3  # cells 42, solutions 1, effort 477
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 18542 --width 8 --height 6 --holes 0 --tiles 5:7 --pieces 8 --repeat 1 --fake 3  # cells 48, solutions 1, effort 266
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 18608 --width 8 --height 6 --holes 0 --tiles 4:7 --pieces 9 --repeat 1 --fake 3  # cells 48, solutions 1, effort 315
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 18707 --width 8 --height 6 --holes 0 --tiles 4:7 --pieces 9 --repeat 1 --fake 3  # cells 48, solutions 1, effort 326
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 18810 --width 8 --height 6 --holes 0 --tiles 4:7 --pieces 9 --repeat 1 --fake 3  # cells 48, solutions 1, effort 416
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 18911 --width 8 --height 6 --holes 0 --tiles 4:7 --pieces 9 --repeat 1 --fake 3  # cells 48, solutions 1, effort 610
"$TOOL" info --package fake03 --workdir "$HERE/normal" --name Masquerade --desc 'Several decoys and bigger boards.'
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 19005 --width 3 --height 3 --holes 0 --tiles 2:4 --pieces 3 --repeat 1 --rotate  # cells 9, solutions 2, effort 10
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 19110 --width 3 --height 3 --holes 0 --tiles 2:4 --pieces 3 --repeat 1 --rotate  # cells 9, solutions 2, effort 14
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 19203 --width 3 --height 3 --holes 0 --tiles 2:4 --pieces 3 --repeat 1 --rotate  # cells 9, solutions 2, effort 14
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 19310 --width 3 --height 3 --holes 0 --tiles 2:4 --pieces 3 --repeat 1 --rotate  # cells 9, solutions 2, effort 20
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 19411 --width 3 --height 3 --holes 0 --tiles 2:4 --pieces 3 --repeat 1 --rotate  # cells 9, solutions 4, effort 22
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 19509 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1 --rotate  # cells 16, solutions 2, effort 38
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 19600 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1 --rotate  # cells 16, solutions 2, effort 50
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 19708 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1 --rotate  # cells 16, solutions 2, effort 110
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 19805 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1 --rotate  # cells 16, solutions 10, effort 112
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 19902 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1 --rotate  # cells 16, solutions 10, effort 112
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 20006 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1 --rotate  # cells 16, solutions 10, effort 112
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 20101 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1 --rotate  # cells 16, solutions 4, effort 116
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 20201 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1 --rotate  # cells 16, solutions 4, effort 124
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 20308 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1 --rotate  # cells 16, solutions 6, effort 136
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 20404 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1 --rotate  # cells 16, solutions 2, effort 151
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 20505 --width 5 --height 5 --holes 0 --tiles 4:6 --pieces 5 --repeat 1 --rotate  # cells 25, solutions 1, effort 199
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 20604 --width 5 --height 5 --holes 0 --tiles 4:6 --pieces 5 --repeat 1 --rotate  # cells 25, solutions 1, effort 241
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 20711 --width 5 --height 5 --holes 0 --tiles 4:6 --pieces 5 --repeat 1 --rotate  # cells 25, solutions 1, effort 263
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 20810 --width 5 --height 5 --holes 0 --tiles 4:6 --pieces 5 --repeat 1 --rotate  # cells 25, solutions 2, effort 321
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 20910 --width 5 --height 5 --holes 0 --tiles 4:6 --pieces 5 --repeat 1 --rotate  # cells 25, solutions 1, effort 383
"$TOOL" info --package rotate01 --workdir "$HERE/normal" --name 'Spin Up' --desc 'Tap a piece to turn it before you place it.'
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 21003 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1 --rotate  # cells 16, solutions 2, effort 42
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 21105 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1 --rotate  # cells 16, solutions 2, effort 56
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 21202 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1 --rotate  # cells 16, solutions 2, effort 65
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 21310 --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1 --rotate  # cells 16, solutions 4, effort 81
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 21407 --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1 --rotate  # cells 20, solutions 1, effort 115
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 21509 --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1 --rotate  # cells 20, solutions 2, effort 251
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 21606 --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1 --rotate  # cells 20, solutions 3, effort 363
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 21701 --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1 --rotate  # cells 20, solutions 4, effort 363
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 21800 --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1 --rotate  # cells 20, solutions 2, effort 419
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 21907 --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1 --rotate  # cells 20, solutions 4, effort 470
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 22004 --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1 --rotate  # cells 30, solutions 2, effort 500
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 22104 --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1 --rotate  # cells 30, solutions 2, effort 547
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 22204 --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1 --rotate  # cells 30, solutions 2, effort 728
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 22307 --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1 --rotate  # cells 30, solutions 4, effort 850
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 22407 --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1 --rotate  # cells 30, solutions 12, effort 1082
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 22504 --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1 --rotate  # cells 30, solutions 4, effort 1216
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 22607 --width 7 --height 5 --holes 0 --tiles 4:6 --pieces 7 --repeat 1 --rotate  # cells 35, solutions 1, effort 1654
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 22707 --width 7 --height 5 --holes 0 --tiles 4:6 --pieces 7 --repeat 1 --rotate  # cells 35, solutions 2, effort 1914
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 22806 --width 7 --height 5 --holes 0 --tiles 4:6 --pieces 7 --repeat 1 --rotate  # cells 35, solutions 1, effort 2319
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 22904 --width 7 --height 5 --holes 0 --tiles 4:6 --pieces 7 --repeat 1 --rotate  # cells 35, solutions 10, effort 3084
"$TOOL" info --package rotate02 --workdir "$HERE/normal" --name Whirl --desc 'Every piece starts turned. Find the right angle.'
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 23007 --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1 --rotate  # cells 30, solutions 2, effort 285
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 23101 --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1 --rotate  # cells 30, solutions 2, effort 534
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 23206 --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1 --rotate  # cells 30, solutions 2, effort 786
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 23300 --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1 --rotate  # cells 30, solutions 2, effort 818
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 23411 --width 6 --height 5 --holes 0 --tiles 3:6 --pieces 7 --repeat 1 --rotate  # cells 30, solutions 8, effort 2814
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 23508 --width 7 --height 5 --holes 0 --tiles 4:6 --pieces 7 --repeat 1 --rotate  # cells 35, solutions 22, effort 2988
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 23601 --width 7 --height 5 --holes 0 --tiles 4:6 --pieces 7 --repeat 1 --rotate  # cells 35, solutions 2, effort 3540
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 23707 --width 7 --height 5 --holes 0 --tiles 4:6 --pieces 7 --repeat 1 --rotate  # cells 35, solutions 41, effort 4226
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 23810 --width 7 --height 5 --holes 0 --tiles 4:6 --pieces 7 --repeat 1 --rotate  # cells 35, solutions 2, effort 4306
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 23906 --width 7 --height 5 --holes 0 --tiles 4:6 --pieces 7 --repeat 1 --rotate  # cells 35, solutions 22, effort 5318
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 24011 --width 7 --height 6 --holes 0 --tiles 4:6 --pieces 8 --repeat 1 --rotate  # cells 42, solutions 1, effort 6743
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 24102 --width 7 --height 6 --holes 0 --tiles 4:6 --pieces 8 --repeat 1 --rotate  # cells 42, solutions 3, effort 15499
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 24204 --width 7 --height 6 --holes 0 --tiles 4:6 --pieces 8 --repeat 1 --rotate  # cells 42, solutions 9, effort 21087
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 24310 --width 7 --height 6 --holes 0 --tiles 4:6 --pieces 8 --repeat 1 --rotate  # cells 42, solutions 82, effort 34188
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 24401 --width 7 --height 6 --holes 0 --tiles 4:6 --pieces 8 --repeat 1 --rotate  # cells 42, solutions 87, effort 37746
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 24521 --width 8 --height 6 --holes 0 --tiles 5:6 --pieces 8 --repeat 1 --rotate  # cells 48, solutions 4, effort 8752
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 24601 --width 8 --height 6 --holes 0 --tiles 4:6 --pieces 9 --repeat 1 --rotate  # cells 48, solutions 4, effort 22489
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 24702 --width 8 --height 6 --holes 0 --tiles 4:6 --pieces 9 --repeat 1 --rotate  # cells 48, solutions 2, effort 27122
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 24805 --width 8 --height 6 --holes 0 --tiles 4:6 --pieces 9 --repeat 1 --rotate  # cells 48, solutions 8, effort 34908
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 24906 --width 8 --height 6 --holes 0 --tiles 4:6 --pieces 9 --repeat 1 --rotate  # cells 48, solutions 4, effort 41998
"$TOOL" info --package rotate03 --workdir "$HERE/normal" --name Cyclone --desc 'Many pieces, every one of them turned.'
"$TOOL" generate --package daily01 --workdir "$HERE/daily" --seed 25008 --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1  # cells 20, solutions 1, effort 7
"$TOOL" generate --package daily01 --workdir "$HERE/daily" --seed 25108 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 7 --repeat 1  # cells 29, solutions 1, effort 16
"$TOOL" generate --package daily01 --workdir "$HERE/daily" --seed 25209 --width 7 --height 6 --holes 2 --tiles 3:6 --pieces 9 --repeat 1  # cells 40, solutions 1, effort 44
"$TOOL" info --package daily01 --workdir "$HERE/daily" --name 'Day 1' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily02 --workdir "$HERE/daily" --seed 25303 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1  # cells 20, solutions 1, effort 4
"$TOOL" generate --package daily02 --workdir "$HERE/daily" --seed 25409 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 6 --repeat 1  # cells 29, solutions 1, effort 13
"$TOOL" generate --package daily02 --workdir "$HERE/daily" --seed 25503 --width 7 --height 6 --holes 2 --tiles 4:6 --pieces 8 --repeat 1  # cells 40, solutions 1, effort 21
"$TOOL" info --package daily02 --workdir "$HERE/daily" --name 'Day 2' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily03 --workdir "$HERE/daily" --seed 25604 --width 5 --height 5 --holes 0 --tiles 4:6 --pieces 5 --repeat 1  # cells 25, solutions 1, effort 6
"$TOOL" generate --package daily03 --workdir "$HERE/daily" --seed 25704 --width 6 --height 6 --holes 1 --tiles 4:6 --pieces 7 --repeat 1  # cells 35, solutions 1, effort 16
"$TOOL" generate --package daily03 --workdir "$HERE/daily" --seed 25801 --width 7 --height 7 --holes 2 --tiles 4:7 --pieces 9 --repeat 1  # cells 47, solutions 1, effort 39
"$TOOL" info --package daily03 --workdir "$HERE/daily" --name 'Day 3' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily04 --workdir "$HERE/daily" --seed 25904 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1  # cells 20, solutions 1, effort 4
"$TOOL" generate --package daily04 --workdir "$HERE/daily" --seed 26006 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 6 --repeat 1  # cells 29, solutions 1, effort 14
"$TOOL" generate --package daily04 --workdir "$HERE/daily" --seed 26100 --width 7 --height 6 --holes 2 --tiles 4:6 --pieces 8 --repeat 1  # cells 40, solutions 1, effort 23
"$TOOL" info --package daily04 --workdir "$HERE/daily" --name 'Day 4' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily05 --workdir "$HERE/daily" --seed 26200 --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1  # cells 20, solutions 1, effort 9
"$TOOL" generate --package daily05 --workdir "$HERE/daily" --seed 26300 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 7 --repeat 1  # cells 29, solutions 1, effort 19
"$TOOL" generate --package daily05 --workdir "$HERE/daily" --seed 26411 --width 7 --height 6 --holes 2 --tiles 3:6 --pieces 9 --repeat 1  # cells 40, solutions 1, effort 48
"$TOOL" info --package daily05 --workdir "$HERE/daily" --name 'Day 5' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily06 --workdir "$HERE/daily" --seed 26503 --width 5 --height 5 --holes 0 --tiles 5:8 --pieces 4 --repeat 1  # cells 25, solutions 1, effort 4
"$TOOL" generate --package daily06 --workdir "$HERE/daily" --seed 26610 --width 6 --height 6 --holes 1 --tiles 4:7 --pieces 6 --repeat 1  # cells 35, solutions 1, effort 8
"$TOOL" generate --package daily06 --workdir "$HERE/daily" --seed 26705 --width 7 --height 7 --holes 2 --tiles 4:7 --pieces 8 --repeat 1  # cells 47, solutions 1, effort 15
"$TOOL" info --package daily06 --workdir "$HERE/daily" --name 'Day 6' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily07 --workdir "$HERE/daily" --seed 26807 --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1  # cells 20, solutions 1, effort 7
"$TOOL" generate --package daily07 --workdir "$HERE/daily" --seed 26903 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 7 --repeat 1  # cells 29, solutions 1, effort 27
"$TOOL" generate --package daily07 --workdir "$HERE/daily" --seed 27000 --width 7 --height 6 --holes 2 --tiles 3:6 --pieces 9 --repeat 1  # cells 40, solutions 1, effort 51
"$TOOL" info --package daily07 --workdir "$HERE/daily" --name 'Day 7' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily08 --workdir "$HERE/daily" --seed 27111 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1  # cells 20, solutions 1, effort 4
"$TOOL" generate --package daily08 --workdir "$HERE/daily" --seed 27208 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 6 --repeat 1  # cells 29, solutions 1, effort 7
"$TOOL" generate --package daily08 --workdir "$HERE/daily" --seed 27301 --width 7 --height 6 --holes 2 --tiles 4:6 --pieces 8 --repeat 1  # cells 40, solutions 1, effort 16
"$TOOL" info --package daily08 --workdir "$HERE/daily" --name 'Day 8' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily09 --workdir "$HERE/daily" --seed 27402 --width 5 --height 5 --holes 0 --tiles 4:6 --pieces 5 --repeat 1  # cells 25, solutions 1, effort 6
"$TOOL" generate --package daily09 --workdir "$HERE/daily" --seed 27510 --width 6 --height 6 --holes 1 --tiles 4:6 --pieces 7 --repeat 1  # cells 35, solutions 1, effort 13
"$TOOL" generate --package daily09 --workdir "$HERE/daily" --seed 27610 --width 7 --height 7 --holes 2 --tiles 4:7 --pieces 9 --repeat 1  # cells 47, solutions 1, effort 20
"$TOOL" info --package daily09 --workdir "$HERE/daily" --name 'Day 9' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily10 --workdir "$HERE/daily" --seed 27701 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1  # cells 20, solutions 1, effort 4
"$TOOL" generate --package daily10 --workdir "$HERE/daily" --seed 27810 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 6 --repeat 1  # cells 29, solutions 1, effort 8
"$TOOL" generate --package daily10 --workdir "$HERE/daily" --seed 27901 --width 7 --height 6 --holes 2 --tiles 4:6 --pieces 8 --repeat 1  # cells 40, solutions 1, effort 18
"$TOOL" info --package daily10 --workdir "$HERE/daily" --name 'Day 10' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily11 --workdir "$HERE/daily" --seed 28000 --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1  # cells 20, solutions 1, effort 11
"$TOOL" generate --package daily11 --workdir "$HERE/daily" --seed 28111 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 7 --repeat 1  # cells 29, solutions 1, effort 24
"$TOOL" generate --package daily11 --workdir "$HERE/daily" --seed 28205 --width 7 --height 6 --holes 2 --tiles 3:6 --pieces 9 --repeat 1  # cells 40, solutions 1, effort 41
"$TOOL" info --package daily11 --workdir "$HERE/daily" --name 'Day 11' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily12 --workdir "$HERE/daily" --seed 28305 --width 5 --height 5 --holes 0 --tiles 5:8 --pieces 4 --repeat 1  # cells 25, solutions 1, effort 4
"$TOOL" generate --package daily12 --workdir "$HERE/daily" --seed 28410 --width 6 --height 6 --holes 1 --tiles 4:7 --pieces 6 --repeat 1  # cells 35, solutions 1, effort 10
"$TOOL" generate --package daily12 --workdir "$HERE/daily" --seed 28509 --width 7 --height 7 --holes 2 --tiles 4:7 --pieces 8 --repeat 1  # cells 47, solutions 1, effort 13
"$TOOL" info --package daily12 --workdir "$HERE/daily" --name 'Day 12' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily13 --workdir "$HERE/daily" --seed 28604 --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1  # cells 20, solutions 1, effort 11
"$TOOL" generate --package daily13 --workdir "$HERE/daily" --seed 28700 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 7 --repeat 1  # cells 29, solutions 1, effort 20
"$TOOL" generate --package daily13 --workdir "$HERE/daily" --seed 28810 --width 7 --height 6 --holes 2 --tiles 3:6 --pieces 9 --repeat 1  # cells 40, solutions 1, effort 29
"$TOOL" info --package daily13 --workdir "$HERE/daily" --name 'Day 13' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily14 --workdir "$HERE/daily" --seed 28901 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1  # cells 20, solutions 1, effort 5
"$TOOL" generate --package daily14 --workdir "$HERE/daily" --seed 29002 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 6 --repeat 1  # cells 29, solutions 1, effort 10
"$TOOL" generate --package daily14 --workdir "$HERE/daily" --seed 29107 --width 7 --height 6 --holes 2 --tiles 4:6 --pieces 8 --repeat 1  # cells 40, solutions 1, effort 11
"$TOOL" info --package daily14 --workdir "$HERE/daily" --name 'Day 14' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily15 --workdir "$HERE/daily" --seed 29202 --width 5 --height 5 --holes 0 --tiles 4:6 --pieces 5 --repeat 1  # cells 25, solutions 1, effort 11
"$TOOL" generate --package daily15 --workdir "$HERE/daily" --seed 29306 --width 6 --height 6 --holes 1 --tiles 4:6 --pieces 7 --repeat 1  # cells 35, solutions 1, effort 13
"$TOOL" generate --package daily15 --workdir "$HERE/daily" --seed 29408 --width 7 --height 7 --holes 2 --tiles 4:7 --pieces 9 --repeat 1  # cells 47, solutions 1, effort 33
"$TOOL" info --package daily15 --workdir "$HERE/daily" --name 'Day 15' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily16 --workdir "$HERE/daily" --seed 29502 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1  # cells 20, solutions 1, effort 4
"$TOOL" generate --package daily16 --workdir "$HERE/daily" --seed 29609 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 6 --repeat 1  # cells 29, solutions 1, effort 13
"$TOOL" generate --package daily16 --workdir "$HERE/daily" --seed 29708 --width 7 --height 6 --holes 2 --tiles 4:6 --pieces 8 --repeat 1  # cells 40, solutions 1, effort 27
"$TOOL" info --package daily16 --workdir "$HERE/daily" --name 'Day 16' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily17 --workdir "$HERE/daily" --seed 29804 --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1  # cells 20, solutions 1, effort 6
"$TOOL" generate --package daily17 --workdir "$HERE/daily" --seed 29911 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 7 --repeat 1  # cells 29, solutions 1, effort 16
"$TOOL" generate --package daily17 --workdir "$HERE/daily" --seed 30000 --width 7 --height 6 --holes 2 --tiles 3:6 --pieces 9 --repeat 1  # cells 40, solutions 1, effort 26
"$TOOL" info --package daily17 --workdir "$HERE/daily" --name 'Day 17' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily18 --workdir "$HERE/daily" --seed 30109 --width 5 --height 5 --holes 0 --tiles 5:8 --pieces 4 --repeat 1  # cells 25, solutions 1, effort 4
"$TOOL" generate --package daily18 --workdir "$HERE/daily" --seed 30203 --width 6 --height 6 --holes 1 --tiles 4:7 --pieces 6 --repeat 1  # cells 35, solutions 1, effort 11
"$TOOL" generate --package daily18 --workdir "$HERE/daily" --seed 30303 --width 7 --height 7 --holes 2 --tiles 4:7 --pieces 8 --repeat 1  # cells 47, solutions 1, effort 16
"$TOOL" info --package daily18 --workdir "$HERE/daily" --name 'Day 18' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily19 --workdir "$HERE/daily" --seed 30411 --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1  # cells 20, solutions 1, effort 7
"$TOOL" generate --package daily19 --workdir "$HERE/daily" --seed 30506 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 7 --repeat 1  # cells 29, solutions 1, effort 23
"$TOOL" generate --package daily19 --workdir "$HERE/daily" --seed 30604 --width 7 --height 6 --holes 2 --tiles 3:6 --pieces 9 --repeat 1  # cells 40, solutions 1, effort 43
"$TOOL" info --package daily19 --workdir "$HERE/daily" --name 'Day 19' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily20 --workdir "$HERE/daily" --seed 30703 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1  # cells 20, solutions 1, effort 5
"$TOOL" generate --package daily20 --workdir "$HERE/daily" --seed 30808 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 6 --repeat 1  # cells 29, solutions 1, effort 8
"$TOOL" generate --package daily20 --workdir "$HERE/daily" --seed 30904 --width 7 --height 6 --holes 2 --tiles 4:6 --pieces 8 --repeat 1  # cells 40, solutions 1, effort 23
"$TOOL" info --package daily20 --workdir "$HERE/daily" --name 'Day 20' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily21 --workdir "$HERE/daily" --seed 31005 --width 5 --height 5 --holes 0 --tiles 4:6 --pieces 5 --repeat 1  # cells 25, solutions 1, effort 6
"$TOOL" generate --package daily21 --workdir "$HERE/daily" --seed 31111 --width 6 --height 6 --holes 1 --tiles 4:6 --pieces 7 --repeat 1  # cells 35, solutions 1, effort 14
"$TOOL" generate --package daily21 --workdir "$HERE/daily" --seed 31201 --width 7 --height 7 --holes 2 --tiles 4:7 --pieces 9 --repeat 1  # cells 47, solutions 1, effort 20
"$TOOL" info --package daily21 --workdir "$HERE/daily" --name 'Day 21' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily22 --workdir "$HERE/daily" --seed 31305 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1  # cells 20, solutions 1, effort 4
"$TOOL" generate --package daily22 --workdir "$HERE/daily" --seed 31407 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 6 --repeat 1  # cells 29, solutions 1, effort 7
"$TOOL" generate --package daily22 --workdir "$HERE/daily" --seed 31500 --width 7 --height 6 --holes 2 --tiles 4:6 --pieces 8 --repeat 1  # cells 40, solutions 1, effort 24
"$TOOL" info --package daily22 --workdir "$HERE/daily" --name 'Day 22' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily23 --workdir "$HERE/daily" --seed 31611 --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1  # cells 20, solutions 1, effort 7
"$TOOL" generate --package daily23 --workdir "$HERE/daily" --seed 31701 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 7 --repeat 1  # cells 29, solutions 1, effort 35
"$TOOL" generate --package daily23 --workdir "$HERE/daily" --seed 31807 --width 7 --height 6 --holes 2 --tiles 3:6 --pieces 9 --repeat 1  # cells 40, solutions 1, effort 48
"$TOOL" info --package daily23 --workdir "$HERE/daily" --name 'Day 23' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily24 --workdir "$HERE/daily" --seed 31911 --width 5 --height 5 --holes 0 --tiles 5:8 --pieces 4 --repeat 1  # cells 25, solutions 1, effort 5
"$TOOL" generate --package daily24 --workdir "$HERE/daily" --seed 32008 --width 6 --height 6 --holes 1 --tiles 4:7 --pieces 6 --repeat 1  # cells 35, solutions 1, effort 11
"$TOOL" generate --package daily24 --workdir "$HERE/daily" --seed 32102 --width 7 --height 7 --holes 2 --tiles 4:7 --pieces 8 --repeat 1  # cells 47, solutions 1, effort 17
"$TOOL" info --package daily24 --workdir "$HERE/daily" --name 'Day 24' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily25 --workdir "$HERE/daily" --seed 32209 --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1  # cells 20, solutions 1, effort 9
"$TOOL" generate --package daily25 --workdir "$HERE/daily" --seed 32304 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 7 --repeat 1  # cells 29, solutions 1, effort 19
"$TOOL" generate --package daily25 --workdir "$HERE/daily" --seed 32404 --width 7 --height 6 --holes 2 --tiles 3:6 --pieces 9 --repeat 1  # cells 40, solutions 1, effort 51
"$TOOL" info --package daily25 --workdir "$HERE/daily" --name 'Day 25' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily26 --workdir "$HERE/daily" --seed 32508 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1  # cells 20, solutions 1, effort 5
"$TOOL" generate --package daily26 --workdir "$HERE/daily" --seed 32610 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 6 --repeat 1  # cells 29, solutions 1, effort 9
"$TOOL" generate --package daily26 --workdir "$HERE/daily" --seed 32705 --width 7 --height 6 --holes 2 --tiles 4:6 --pieces 8 --repeat 1  # cells 40, solutions 1, effort 12
"$TOOL" info --package daily26 --workdir "$HERE/daily" --name 'Day 26' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily27 --workdir "$HERE/daily" --seed 32800 --width 5 --height 5 --holes 0 --tiles 4:6 --pieces 5 --repeat 1  # cells 25, solutions 1, effort 7
"$TOOL" generate --package daily27 --workdir "$HERE/daily" --seed 32908 --width 6 --height 6 --holes 1 --tiles 4:6 --pieces 7 --repeat 1  # cells 35, solutions 1, effort 13
"$TOOL" generate --package daily27 --workdir "$HERE/daily" --seed 33008 --width 7 --height 7 --holes 2 --tiles 4:7 --pieces 9 --repeat 1  # cells 47, solutions 1, effort 18
"$TOOL" info --package daily27 --workdir "$HERE/daily" --name 'Day 27' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily28 --workdir "$HERE/daily" --seed 33100 --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1  # cells 20, solutions 1, effort 4
"$TOOL" generate --package daily28 --workdir "$HERE/daily" --seed 33209 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 6 --repeat 1  # cells 29, solutions 1, effort 10
"$TOOL" generate --package daily28 --workdir "$HERE/daily" --seed 33308 --width 7 --height 6 --holes 2 --tiles 4:6 --pieces 8 --repeat 1  # cells 40, solutions 1, effort 15
"$TOOL" info --package daily28 --workdir "$HERE/daily" --name 'Day 28' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily29 --workdir "$HERE/daily" --seed 33405 --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1  # cells 20, solutions 1, effort 6
"$TOOL" generate --package daily29 --workdir "$HERE/daily" --seed 33504 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 7 --repeat 1  # cells 29, solutions 1, effort 19
"$TOOL" generate --package daily29 --workdir "$HERE/daily" --seed 33608 --width 7 --height 6 --holes 2 --tiles 3:6 --pieces 9 --repeat 1  # cells 40, solutions 1, effort 38
"$TOOL" info --package daily29 --workdir "$HERE/daily" --name 'Day 29' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily30 --workdir "$HERE/daily" --seed 33705 --width 5 --height 5 --holes 0 --tiles 5:8 --pieces 4 --repeat 1  # cells 25, solutions 1, effort 5
"$TOOL" generate --package daily30 --workdir "$HERE/daily" --seed 33808 --width 6 --height 6 --holes 1 --tiles 4:7 --pieces 6 --repeat 1  # cells 35, solutions 1, effort 9
"$TOOL" generate --package daily30 --workdir "$HERE/daily" --seed 33903 --width 7 --height 7 --holes 2 --tiles 4:7 --pieces 8 --repeat 1  # cells 47, solutions 1, effort 14
"$TOOL" info --package daily30 --workdir "$HERE/daily" --name 'Day 30' --desc 'Three puzzles for today.'
"$TOOL" generate --package daily31 --workdir "$HERE/daily" --seed 34010 --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1  # cells 20, solutions 1, effort 8
"$TOOL" generate --package daily31 --workdir "$HERE/daily" --seed 34105 --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 7 --repeat 1  # cells 29, solutions 1, effort 23
"$TOOL" generate --package daily31 --workdir "$HERE/daily" --seed 34204 --width 7 --height 6 --holes 2 --tiles 3:6 --pieces 9 --repeat 1  # cells 40, solutions 1, effort 36
"$TOOL" info --package daily31 --workdir "$HERE/daily" --name 'Day 31' --desc 'Three puzzles for today.'
