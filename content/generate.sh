#!/usr/bin/env bash
# Made by content/curate.py: every shipped level is one generate --unique run with the recipe
# and seed given here; the comment after it is the level's effort, forced placements and guesses.
# Run from anywhere: bash content/generate.sh [path/to/zellora-levels]
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
TOOL="${1:-$HERE/../build/bin/zellora-levels}"
rm -f "$HERE"/normal/Assets/LevelData/Level/*.txt "$HERE"/daily/Assets/LevelData/Level/*.txt
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 1000002 --unique --width 3 --height 3 --holes 0 --tiles 2:4 --pieces 3 --repeat 1  # effort 3, forced 3, guesses 0
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 1001004 --unique --width 3 --height 3 --holes 0 --tiles 2:4 --pieces 3 --repeat 1  # effort 3, forced 3, guesses 0
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 1002001 --unique --width 3 --height 3 --holes 0 --tiles 2:4 --pieces 3 --repeat 1  # effort 3, forced 3, guesses 0
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 1003001 --unique --width 3 --height 3 --holes 0 --tiles 2:4 --pieces 3 --repeat 1  # effort 3, forced 3, guesses 0
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 1004005 --unique --width 3 --height 3 --holes 0 --tiles 2:4 --pieces 3 --repeat 1  # effort 3, forced 3, guesses 0
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 1005004 --unique --width 4 --height 3 --holes 0 --tiles 2:4 --pieces 4 --repeat 1  # effort 7, forced 3, guesses 1
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 1006002 --unique --width 4 --height 3 --holes 0 --tiles 2:4 --pieces 4 --repeat 1  # effort 7, forced 3, guesses 1
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 1007002 --unique --width 4 --height 3 --holes 0 --tiles 2:4 --pieces 4 --repeat 1  # effort 7, forced 3, guesses 1
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 1008013 --unique --width 4 --height 3 --holes 0 --tiles 2:4 --pieces 4 --repeat 1  # effort 7, forced 3, guesses 1
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 1009009 --unique --width 4 --height 3 --holes 0 --tiles 2:4 --pieces 4 --repeat 1  # effort 7, forced 3, guesses 1
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 1010007 --unique --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1  # effort 7, forced 3, guesses 1
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 1011007 --unique --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1  # effort 7, forced 3, guesses 1
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 1012007 --unique --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1  # effort 7, forced 3, guesses 1
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 1013002 --unique --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1  # effort 7, forced 3, guesses 1
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 1014007 --unique --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1  # effort 7, forced 3, guesses 1
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 1015009 --unique --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1  # effort 7, forced 4, guesses 1
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 1016001 --unique --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1  # effort 13, forced 4, guesses 1
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 1017014 --unique --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1  # effort 14, forced 4, guesses 1
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 1018014 --unique --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1  # effort 14, forced 4, guesses 1
"$TOOL" generate --package normal01 --workdir "$HERE/normal" --seed 1019001 --unique --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1  # effort 15, forced 3, guesses 2
"$TOOL" info --package normal01 --workdir "$HERE/normal" --name 'First Steps' --desc 'Small boards and a handful of pieces to learn the ropes.'
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 1100013 --unique --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1  # effort 5, forced 4, guesses 0
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 1101011 --unique --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1  # effort 5, forced 4, guesses 0
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 1102004 --unique --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1  # effort 5, forced 4, guesses 0
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 1103002 --unique --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 1  # effort 5, forced 4, guesses 0
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 1104010 --unique --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1  # effort 8, forced 4, guesses 1
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 1105012 --unique --width 5 --height 5 --holes 0 --tiles 4:6 --pieces 5 --repeat 1  # effort 8, forced 4, guesses 1
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 1106005 --unique --width 5 --height 5 --holes 0 --tiles 4:6 --pieces 5 --repeat 1  # effort 8, forced 4, guesses 1
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 1107003 --unique --width 5 --height 5 --holes 0 --tiles 4:6 --pieces 5 --repeat 1  # effort 8, forced 4, guesses 1
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 1108005 --unique --width 5 --height 5 --holes 0 --tiles 4:6 --pieces 5 --repeat 1  # effort 9, forced 4, guesses 1
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 1109009 --unique --width 5 --height 5 --holes 0 --tiles 4:6 --pieces 5 --repeat 1  # effort 9, forced 4, guesses 1
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 1110001 --unique --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1  # effort 9, forced 5, guesses 1
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 1111001 --unique --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1  # effort 12, forced 5, guesses 1
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 1112011 --unique --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1  # effort 12, forced 5, guesses 1
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 1113012 --unique --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1  # effort 12, forced 5, guesses 1
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 1114010 --unique --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1  # effort 13, forced 5, guesses 1
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 1115011 --unique --width 6 --height 6 --holes 0 --tiles 5:7 --pieces 6 --repeat 1  # effort 13, forced 5, guesses 1
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 1116001 --unique --width 7 --height 6 --holes 0 --tiles 5:7 --pieces 7 --repeat 1  # effort 18, forced 6, guesses 1
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 1117013 --unique --width 7 --height 6 --holes 0 --tiles 5:7 --pieces 7 --repeat 1  # effort 18, forced 6, guesses 1
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 1118006 --unique --width 7 --height 6 --holes 0 --tiles 5:7 --pieces 7 --repeat 1  # effort 26, forced 6, guesses 1
"$TOOL" generate --package normal02 --workdir "$HERE/normal" --seed 1119010 --unique --width 7 --height 6 --holes 0 --tiles 5:7 --pieces 7 --repeat 1  # effort 27, forced 5, guesses 2
"$TOOL" info --package normal02 --workdir "$HERE/normal" --name Honeycomb --desc 'Solid boards without a gap: every cell counts.'
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 1200003 --unique --width 5 --height 4 --holes 1 --tiles 3:6 --pieces 4 --repeat 1  # effort 4, forced 4, guesses 0
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 1201010 --unique --width 5 --height 4 --holes 1 --tiles 3:6 --pieces 4 --repeat 1  # effort 4, forced 4, guesses 0
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 1202000 --unique --width 5 --height 4 --holes 1 --tiles 3:6 --pieces 4 --repeat 1  # effort 4, forced 4, guesses 0
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 1203001 --unique --width 5 --height 4 --holes 1 --tiles 3:6 --pieces 4 --repeat 1  # effort 4, forced 4, guesses 0
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 1204011 --unique --width 5 --height 4 --holes 1 --tiles 2:5 --pieces 5 --repeat 1  # effort 6, forced 4, guesses 1
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 1205001 --unique --width 6 --height 5 --holes 2 --tiles 4:7 --pieces 5 --repeat 1  # effort 7, forced 4, guesses 1
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 1206000 --unique --width 6 --height 5 --holes 2 --tiles 4:7 --pieces 5 --repeat 1  # effort 8, forced 4, guesses 1
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 1207018 --unique --width 6 --height 5 --holes 2 --tiles 4:7 --pieces 5 --repeat 1  # effort 8, forced 4, guesses 1
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 1208002 --unique --width 6 --height 5 --holes 2 --tiles 4:7 --pieces 5 --repeat 1  # effort 8, forced 4, guesses 1
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 1209001 --unique --width 6 --height 5 --holes 2 --tiles 4:7 --pieces 5 --repeat 1  # effort 8, forced 4, guesses 1
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 1210012 --unique --width 6 --height 5 --holes 2 --tiles 3:6 --pieces 6 --repeat 1  # effort 8, forced 5, guesses 1
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 1211012 --unique --width 6 --height 5 --holes 2 --tiles 3:6 --pieces 6 --repeat 1  # effort 10, forced 5, guesses 1
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 1212014 --unique --width 6 --height 5 --holes 2 --tiles 3:6 --pieces 6 --repeat 1  # effort 11, forced 5, guesses 1
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 1213002 --unique --width 6 --height 5 --holes 2 --tiles 3:6 --pieces 6 --repeat 1  # effort 11, forced 5, guesses 1
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 1214000 --unique --width 6 --height 5 --holes 2 --tiles 3:6 --pieces 6 --repeat 1  # effort 12, forced 5, guesses 1
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 1215007 --unique --width 7 --height 6 --holes 3 --tiles 5:8 --pieces 6 --repeat 1  # effort 15, forced 5, guesses 1
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 1216014 --unique --width 7 --height 6 --holes 3 --tiles 4:7 --pieces 7 --repeat 1  # effort 15, forced 6, guesses 1
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 1217013 --unique --width 7 --height 6 --holes 3 --tiles 4:7 --pieces 7 --repeat 1  # effort 18, forced 6, guesses 1
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 1218019 --unique --width 7 --height 6 --holes 3 --tiles 4:7 --pieces 7 --repeat 1  # effort 18, forced 6, guesses 1
"$TOOL" generate --package normal03 --workdir "$HERE/normal" --seed 1219010 --unique --width 7 --height 6 --holes 3 --tiles 4:7 --pieces 7 --repeat 1  # effort 32, forced 6, guesses 1
"$TOOL" info --package normal03 --workdir "$HERE/normal" --name Meadow --desc 'Gaps open in the boards. Plan around them.'
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 1300001 --unique --width 5 --height 5 --holes 2 --tiles 3:6 --pieces 5 --repeat 1  # effort 5, forced 5, guesses 0
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 1301011 --unique --width 5 --height 5 --holes 2 --tiles 3:6 --pieces 5 --repeat 1  # effort 6, forced 5, guesses 0
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 1302013 --unique --width 5 --height 5 --holes 2 --tiles 3:6 --pieces 5 --repeat 1  # effort 6, forced 5, guesses 0
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 1303005 --unique --width 5 --height 5 --holes 3 --tiles 3:6 --pieces 5 --repeat 1  # effort 6, forced 5, guesses 0
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 1304004 --unique --width 5 --height 5 --holes 3 --tiles 2:5 --pieces 6 --repeat 1  # effort 7, forced 5, guesses 1
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 1305026 --unique --width 6 --height 5 --holes 3 --tiles 3:6 --pieces 6 --repeat 1  # effort 9, forced 5, guesses 1
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 1306026 --unique --width 6 --height 5 --holes 3 --tiles 3:6 --pieces 6 --repeat 1  # effort 9, forced 5, guesses 1
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 1307015 --unique --width 6 --height 5 --holes 3 --tiles 3:6 --pieces 6 --repeat 1  # effort 11, forced 5, guesses 1
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 1308009 --unique --width 6 --height 5 --holes 4 --tiles 3:6 --pieces 6 --repeat 1  # effort 11, forced 5, guesses 1
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 1309020 --unique --width 6 --height 5 --holes 4 --tiles 3:6 --pieces 6 --repeat 1  # effort 11, forced 5, guesses 1
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 1310028 --unique --width 6 --height 6 --holes 4 --tiles 3:6 --pieces 7 --repeat 1  # effort 11, forced 6, guesses 1
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 1311006 --unique --width 6 --height 6 --holes 4 --tiles 3:6 --pieces 7 --repeat 1  # effort 11, forced 6, guesses 1
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 1312018 --unique --width 6 --height 6 --holes 5 --tiles 3:6 --pieces 7 --repeat 1  # effort 16, forced 6, guesses 1
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 1313027 --unique --width 6 --height 6 --holes 5 --tiles 3:6 --pieces 7 --repeat 1  # effort 16, forced 6, guesses 1
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 1314006 --unique --width 6 --height 6 --holes 5 --tiles 3:6 --pieces 7 --repeat 1  # effort 18, forced 6, guesses 1
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 1315013 --unique --width 7 --height 6 --holes 5 --tiles 4:7 --pieces 7 --repeat 1  # effort 18, forced 6, guesses 1
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 1316012 --unique --width 7 --height 6 --holes 5 --tiles 3:6 --pieces 8 --repeat 1  # effort 18, forced 7, guesses 1
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 1317014 --unique --width 7 --height 6 --holes 6 --tiles 3:6 --pieces 8 --repeat 1  # effort 20, forced 7, guesses 1
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 1318017 --unique --width 7 --height 6 --holes 6 --tiles 3:6 --pieces 8 --repeat 1  # effort 20, forced 7, guesses 1
"$TOOL" generate --package normal04 --workdir "$HERE/normal" --seed 1319028 --unique --width 7 --height 6 --holes 6 --tiles 3:6 --pieces 8 --repeat 1  # effort 21, forced 7, guesses 1
"$TOOL" info --package normal04 --workdir "$HERE/normal" --name Tidepools --desc 'Pools of empty cells and trickier corners.'
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 1400018 --unique --width 7 --height 3 --holes 0 --tiles 3:6 --pieces 5 --repeat 1  # effort 12, forced 5, guesses 0
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 1401004 --unique --width 7 --height 3 --holes 0 --tiles 3:6 --pieces 5 --repeat 1  # effort 12, forced 4, guesses 1
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 1402015 --unique --width 7 --height 3 --holes 0 --tiles 3:6 --pieces 5 --repeat 1  # effort 13, forced 4, guesses 1
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 1403017 --unique --width 8 --height 3 --holes 0 --tiles 3:5 --pieces 6 --repeat 1  # effort 14, forced 5, guesses 1
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 1404003 --unique --width 8 --height 3 --holes 0 --tiles 3:5 --pieces 6 --repeat 1  # effort 16, forced 5, guesses 1
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 1405000 --unique --width 8 --height 3 --holes 1 --tiles 2:5 --pieces 6 --repeat 1  # effort 16, forced 5, guesses 1
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 1406011 --unique --width 8 --height 3 --holes 1 --tiles 2:5 --pieces 6 --repeat 1  # effort 18, forced 4, guesses 2
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 1407015 --unique --width 8 --height 3 --holes 1 --tiles 2:5 --pieces 6 --repeat 1  # effort 18, forced 4, guesses 2
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 1408000 --unique --width 9 --height 3 --holes 1 --tiles 2:5 --pieces 7 --repeat 1  # effort 25, forced 5, guesses 2
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 1409011 --unique --width 9 --height 3 --holes 1 --tiles 2:5 --pieces 7 --repeat 1  # effort 25, forced 5, guesses 2
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 1410009 --unique --width 9 --height 4 --holes 1 --tiles 4:6 --pieces 7 --repeat 1  # effort 25, forced 5, guesses 2
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 1411002 --unique --width 9 --height 4 --holes 1 --tiles 4:6 --pieces 7 --repeat 1  # effort 26, forced 5, guesses 2
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 1412008 --unique --width 10 --height 4 --holes 1 --tiles 3:6 --pieces 8 --repeat 1  # effort 27, forced 6, guesses 2
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 1413015 --unique --width 10 --height 4 --holes 1 --tiles 3:6 --pieces 8 --repeat 1  # effort 28, forced 6, guesses 2
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 1414002 --unique --width 10 --height 4 --holes 1 --tiles 3:6 --pieces 8 --repeat 1  # effort 32, forced 6, guesses 2
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 1415008 --unique --width 10 --height 4 --holes 2 --tiles 3:6 --pieces 8 --repeat 1  # effort 33, forced 6, guesses 2
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 1416011 --unique --width 10 --height 4 --holes 2 --tiles 3:6 --pieces 8 --repeat 1  # effort 39, forced 6, guesses 2
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 1417010 --unique --width 11 --height 4 --holes 2 --tiles 3:6 --pieces 9 --repeat 1  # effort 54, forced 7, guesses 2
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 1418001 --unique --width 11 --height 4 --holes 2 --tiles 3:6 --pieces 9 --repeat 1  # effort 54, forced 7, guesses 2
"$TOOL" generate --package normal05 --workdir "$HERE/normal" --seed 1419017 --unique --width 11 --height 4 --holes 2 --tiles 3:6 --pieces 9 --repeat 1  # effort 60, forced 7, guesses 2
"$TOOL" info --package normal05 --workdir "$HERE/normal" --name Canyon --desc 'Long, low boards to fill from end to end.'
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 1500020 --unique --width 7 --height 6 --holes 1 --tiles 4:7 --pieces 8 --repeat 1  # effort 21, forced 7, guesses 1
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 1501015 --unique --width 7 --height 6 --holes 1 --tiles 4:7 --pieces 8 --repeat 1  # effort 25, forced 7, guesses 1
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 1502008 --unique --width 7 --height 6 --holes 1 --tiles 4:7 --pieces 8 --repeat 1  # effort 27, forced 7, guesses 1
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 1503005 --unique --width 7 --height 6 --holes 1 --tiles 3:6 --pieces 9 --repeat 1  # effort 30, forced 5, guesses 4
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 1504033 --unique --width 8 --height 6 --holes 2 --tiles 4:7 --pieces 9 --repeat 1  # effort 41, forced 5, guesses 4
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 1505011 --unique --width 8 --height 6 --holes 2 --tiles 4:7 --pieces 9 --repeat 1  # effort 44, forced 5, guesses 4
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 1506034 --unique --width 8 --height 6 --holes 2 --tiles 4:7 --pieces 9 --repeat 1  # effort 47, forced 5, guesses 4
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 1507018 --unique --width 8 --height 6 --holes 2 --tiles 4:7 --pieces 9 --repeat 1  # effort 50, forced 5, guesses 4
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 1508028 --unique --width 8 --height 6 --holes 2 --tiles 3:6 --pieces 10 --repeat 1  # effort 52, forced 6, guesses 4
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 1509027 --unique --width 8 --height 6 --holes 2 --tiles 3:6 --pieces 10 --repeat 1  # effort 55, forced 6, guesses 4
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 1510006 --unique --width 9 --height 7 --holes 3 --tiles 5:7 --pieces 10 --repeat 1  # effort 59, forced 6, guesses 4
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 1511004 --unique --width 9 --height 7 --holes 3 --tiles 5:7 --pieces 10 --repeat 1  # effort 63, forced 6, guesses 4
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 1512005 --unique --width 9 --height 7 --holes 3 --tiles 4:7 --pieces 11 --repeat 1  # effort 78, forced 7, guesses 4
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 1513027 --unique --width 9 --height 7 --holes 3 --tiles 4:7 --pieces 11 --repeat 1  # effort 117, forced 7, guesses 4
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 1514023 --unique --width 9 --height 7 --holes 3 --tiles 4:7 --pieces 11 --repeat 1  # effort 127, forced 6, guesses 5
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 1515006 --unique --width 9 --height 7 --holes 3 --tiles 4:7 --pieces 11 --repeat 1  # effort 129, forced 6, guesses 5
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 1516013 --unique --width 10 --height 7 --holes 4 --tiles 5:7 --pieces 11 --repeat 1  # effort 205, forced 6, guesses 5
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 1517011 --unique --width 10 --height 7 --holes 4 --tiles 4:7 --pieces 12 --repeat 1  # effort 205, forced 7, guesses 5
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 1518015 --unique --width 10 --height 7 --holes 4 --tiles 4:7 --pieces 12 --repeat 1  # effort 282, forced 7, guesses 5
"$TOOL" generate --package normal06 --workdir "$HERE/normal" --seed 1519031 --unique --width 10 --height 7 --holes 4 --tiles 4:7 --pieces 12 --repeat 1  # effort 335, forced 7, guesses 5
"$TOOL" info --package normal06 --workdir "$HERE/normal" --name Summit --desc 'The largest boards, for seasoned solvers.'
"$TOOL" generate --package normal07 --workdir "$HERE/normal" --seed 1600013 --unique --width 4 --height 3 --holes 0 --tiles 2:3 --pieces 5 --repeat 2  # effort 12, forced 5, guesses 0
"$TOOL" generate --package normal07 --workdir "$HERE/normal" --seed 1601005 --unique --width 4 --height 3 --holes 0 --tiles 2:3 --pieces 5 --repeat 2  # effort 12, forced 5, guesses 0
"$TOOL" generate --package normal07 --workdir "$HERE/normal" --seed 1602012 --unique --width 4 --height 3 --holes 0 --tiles 2:3 --pieces 5 --repeat 2  # effort 16, forced 4, guesses 1
"$TOOL" generate --package normal07 --workdir "$HERE/normal" --seed 1603011 --unique --width 4 --height 3 --holes 0 --tiles 2:3 --pieces 5 --repeat 2  # effort 17, forced 3, guesses 2
"$TOOL" generate --package normal07 --workdir "$HERE/normal" --seed 1604002 --unique --width 4 --height 3 --holes 0 --tiles 2:3 --pieces 5 --repeat 2  # effort 17, forced 3, guesses 2
"$TOOL" generate --package normal07 --workdir "$HERE/normal" --seed 1605007 --unique --width 5 --height 3 --holes 0 --tiles 2:3 --pieces 6 --repeat 2  # effort 18, forced 4, guesses 2
"$TOOL" generate --package normal07 --workdir "$HERE/normal" --seed 1606002 --unique --width 5 --height 3 --holes 0 --tiles 2:3 --pieces 6 --repeat 2  # effort 19, forced 4, guesses 2
"$TOOL" generate --package normal07 --workdir "$HERE/normal" --seed 1607009 --unique --width 5 --height 3 --holes 0 --tiles 2:3 --pieces 6 --repeat 2  # effort 26, forced 4, guesses 2
"$TOOL" generate --package normal07 --workdir "$HERE/normal" --seed 1608011 --unique --width 5 --height 3 --holes 0 --tiles 2:3 --pieces 6 --repeat 2  # effort 26, forced 4, guesses 2
"$TOOL" generate --package normal07 --workdir "$HERE/normal" --seed 1609001 --unique --width 5 --height 3 --holes 0 --tiles 2:3 --pieces 6 --repeat 2  # effort 28, forced 4, guesses 2
"$TOOL" generate --package normal07 --workdir "$HERE/normal" --seed 1610010 --unique --width 5 --height 4 --holes 0 --tiles 2:3 --pieces 8 --repeat 2  # effort 63, forced 5, guesses 3
"$TOOL" generate --package normal07 --workdir "$HERE/normal" --seed 1611006 --unique --width 5 --height 4 --holes 0 --tiles 2:3 --pieces 8 --repeat 2  # effort 146, forced 5, guesses 3
"$TOOL" generate --package normal07 --workdir "$HERE/normal" --seed 1612014 --unique --width 5 --height 4 --holes 0 --tiles 2:3 --pieces 8 --repeat 2  # effort 180, forced 4, guesses 4
"$TOOL" generate --package normal07 --workdir "$HERE/normal" --seed 1613006 --unique --width 5 --height 4 --holes 0 --tiles 2:3 --pieces 8 --repeat 2  # effort 213, forced 4, guesses 4
"$TOOL" generate --package normal07 --workdir "$HERE/normal" --seed 1614014 --unique --width 5 --height 4 --holes 0 --tiles 2:3 --pieces 8 --repeat 2  # effort 315, forced 4, guesses 4
"$TOOL" generate --package normal07 --workdir "$HERE/normal" --seed 1615005 --unique --width 6 --height 4 --holes 0 --tiles 2:3 --pieces 10 --repeat 2  # effort 730, forced 6, guesses 4
"$TOOL" generate --package normal07 --workdir "$HERE/normal" --seed 1616000 --unique --width 6 --height 4 --holes 0 --tiles 2:3 --pieces 10 --repeat 2  # effort 784, forced 5, guesses 5
"$TOOL" generate --package normal07 --workdir "$HERE/normal" --seed 1617007 --unique --width 6 --height 4 --holes 0 --tiles 2:3 --pieces 10 --repeat 2  # effort 784, forced 5, guesses 5
"$TOOL" generate --package normal07 --workdir "$HERE/normal" --seed 1618001 --unique --width 6 --height 4 --holes 0 --tiles 2:3 --pieces 10 --repeat 2  # effort 1101, forced 4, guesses 6
"$TOOL" generate --package normal07 --workdir "$HERE/normal" --seed 1619011 --unique --width 6 --height 4 --holes 0 --tiles 2:3 --pieces 10 --repeat 2  # effort 1270, forced 4, guesses 6
"$TOOL" info --package normal07 --workdir "$HERE/normal" --name Pebbles --desc 'Many tiny pieces. Small, but they add up.'
"$TOOL" generate --package normal08 --workdir "$HERE/normal" --seed 1700003 --unique --width 5 --height 4 --holes 0 --tiles 6:9 --pieces 3 --repeat 1  # effort 3, forced 3, guesses 0
"$TOOL" generate --package normal08 --workdir "$HERE/normal" --seed 1701000 --unique --width 5 --height 4 --holes 0 --tiles 6:9 --pieces 3 --repeat 1  # effort 3, forced 3, guesses 0
"$TOOL" generate --package normal08 --workdir "$HERE/normal" --seed 1702000 --unique --width 5 --height 4 --holes 0 --tiles 6:9 --pieces 3 --repeat 1  # effort 3, forced 3, guesses 0
"$TOOL" generate --package normal08 --workdir "$HERE/normal" --seed 1703000 --unique --width 5 --height 4 --holes 0 --tiles 6:9 --pieces 3 --repeat 1  # effort 3, forced 3, guesses 0
"$TOOL" generate --package normal08 --workdir "$HERE/normal" --seed 1704004 --unique --width 6 --height 4 --holes 0 --tiles 6:9 --pieces 4 --repeat 1  # effort 4, forced 4, guesses 0
"$TOOL" generate --package normal08 --workdir "$HERE/normal" --seed 1705003 --unique --width 6 --height 5 --holes 0 --tiles 6:9 --pieces 4 --repeat 1  # effort 4, forced 4, guesses 0
"$TOOL" generate --package normal08 --workdir "$HERE/normal" --seed 1706002 --unique --width 6 --height 5 --holes 0 --tiles 6:9 --pieces 4 --repeat 1  # effort 5, forced 4, guesses 0
"$TOOL" generate --package normal08 --workdir "$HERE/normal" --seed 1707000 --unique --width 6 --height 5 --holes 0 --tiles 6:9 --pieces 4 --repeat 1  # effort 5, forced 4, guesses 0
"$TOOL" generate --package normal08 --workdir "$HERE/normal" --seed 1708004 --unique --width 6 --height 5 --holes 0 --tiles 6:9 --pieces 4 --repeat 1  # effort 5, forced 4, guesses 0
"$TOOL" generate --package normal08 --workdir "$HERE/normal" --seed 1709001 --unique --width 6 --height 5 --holes 0 --tiles 6:9 --pieces 4 --repeat 1  # effort 5, forced 4, guesses 0
"$TOOL" generate --package normal08 --workdir "$HERE/normal" --seed 1710002 --unique --width 7 --height 5 --holes 0 --tiles 6:9 --pieces 5 --repeat 1  # effort 5, forced 5, guesses 0
"$TOOL" generate --package normal08 --workdir "$HERE/normal" --seed 1711000 --unique --width 7 --height 5 --holes 0 --tiles 6:9 --pieces 5 --repeat 1  # effort 6, forced 5, guesses 0
"$TOOL" generate --package normal08 --workdir "$HERE/normal" --seed 1712007 --unique --width 7 --height 5 --holes 0 --tiles 6:9 --pieces 5 --repeat 1  # effort 6, forced 5, guesses 0
"$TOOL" generate --package normal08 --workdir "$HERE/normal" --seed 1713007 --unique --width 7 --height 5 --holes 0 --tiles 6:9 --pieces 5 --repeat 1  # effort 7, forced 5, guesses 0
"$TOOL" generate --package normal08 --workdir "$HERE/normal" --seed 1714002 --unique --width 7 --height 5 --holes 0 --tiles 6:9 --pieces 5 --repeat 1  # effort 7, forced 5, guesses 0
"$TOOL" generate --package normal08 --workdir "$HERE/normal" --seed 1715004 --unique --width 7 --height 6 --holes 0 --tiles 6:9 --pieces 5 --repeat 1  # effort 8, forced 5, guesses 0
"$TOOL" generate --package normal08 --workdir "$HERE/normal" --seed 1716006 --unique --width 8 --height 6 --holes 0 --tiles 6:9 --pieces 6 --repeat 1  # effort 8, forced 6, guesses 0
"$TOOL" generate --package normal08 --workdir "$HERE/normal" --seed 1717009 --unique --width 8 --height 6 --holes 0 --tiles 6:9 --pieces 6 --repeat 1  # effort 14, forced 5, guesses 1
"$TOOL" generate --package normal08 --workdir "$HERE/normal" --seed 1718006 --unique --width 8 --height 6 --holes 0 --tiles 6:9 --pieces 6 --repeat 1  # effort 15, forced 5, guesses 1
"$TOOL" generate --package normal08 --workdir "$HERE/normal" --seed 1719003 --unique --width 8 --height 6 --holes 0 --tiles 6:9 --pieces 6 --repeat 1  # effort 16, forced 4, guesses 2
"$TOOL" info --package normal08 --workdir "$HERE/normal" --name Boulders --desc 'A few big, bulky pieces on roomy boards.'
"$TOOL" generate --package normal09 --workdir "$HERE/normal" --seed 1800000 --unique --board "$HERE/boards/hexagon-r2.txt" --tiles 3:6 --pieces 4 --repeat 1  # effort 6, forced 3, guesses 1
"$TOOL" generate --package normal09 --workdir "$HERE/normal" --seed 1801008 --unique --board "$HERE/boards/hexagon-r2.txt" --tiles 3:6 --pieces 4 --repeat 1  # effort 6, forced 3, guesses 1
"$TOOL" generate --package normal09 --workdir "$HERE/normal" --seed 1802008 --unique --board "$HERE/boards/hexagon-r2.txt" --tiles 3:6 --pieces 4 --repeat 1  # effort 6, forced 3, guesses 1
"$TOOL" generate --package normal09 --workdir "$HERE/normal" --seed 1803014 --unique --board "$HERE/boards/hexagon-r2.txt" --tiles 3:6 --pieces 4 --repeat 1  # effort 7, forced 3, guesses 1
"$TOOL" generate --package normal09 --workdir "$HERE/normal" --seed 1804000 --unique --board "$HERE/boards/hexagon-r2.txt" --tiles 3:6 --pieces 4 --repeat 1  # effort 7, forced 3, guesses 1
"$TOOL" generate --package normal09 --workdir "$HERE/normal" --seed 1805014 --unique --board "$HERE/boards/hexagon-r2.txt" --tiles 2:5 --pieces 5 --repeat 1  # effort 11, forced 3, guesses 2
"$TOOL" generate --package normal09 --workdir "$HERE/normal" --seed 1806004 --unique --board "$HERE/boards/hexagon-r2.txt" --tiles 2:5 --pieces 5 --repeat 1  # effort 17, forced 3, guesses 2
"$TOOL" generate --package normal09 --workdir "$HERE/normal" --seed 1807010 --unique --board "$HERE/boards/hexagon-r2.txt" --tiles 2:5 --pieces 5 --repeat 1  # effort 18, forced 3, guesses 2
"$TOOL" generate --package normal09 --workdir "$HERE/normal" --seed 1808006 --unique --board "$HERE/boards/hexagon-r2.txt" --tiles 2:5 --pieces 5 --repeat 1  # effort 20, forced 3, guesses 2
"$TOOL" generate --package normal09 --workdir "$HERE/normal" --seed 1809003 --unique --board "$HERE/boards/hexagon-r2.txt" --tiles 2:5 --pieces 5 --repeat 1  # effort 21, forced 3, guesses 2
"$TOOL" generate --package normal09 --workdir "$HERE/normal" --seed 1810005 --unique --board "$HERE/boards/hexagon-r3.txt" --tiles 5:8 --pieces 6 --repeat 1  # effort 22, forced 4, guesses 2
"$TOOL" generate --package normal09 --workdir "$HERE/normal" --seed 1811012 --unique --board "$HERE/boards/hexagon-r3.txt" --tiles 5:8 --pieces 6 --repeat 1  # effort 23, forced 3, guesses 3
"$TOOL" generate --package normal09 --workdir "$HERE/normal" --seed 1812011 --unique --board "$HERE/boards/hexagon-r3.txt" --tiles 5:8 --pieces 6 --repeat 1  # effort 31, forced 3, guesses 3
"$TOOL" generate --package normal09 --workdir "$HERE/normal" --seed 1813002 --unique --board "$HERE/boards/hexagon-r3.txt" --tiles 4:7 --pieces 7 --repeat 1  # effort 37, forced 4, guesses 3
"$TOOL" generate --package normal09 --workdir "$HERE/normal" --seed 1814010 --unique --board "$HERE/boards/hexagon-r3.txt" --tiles 4:7 --pieces 7 --repeat 1  # effort 37, forced 4, guesses 3
"$TOOL" generate --package normal09 --workdir "$HERE/normal" --seed 1815014 --unique --board "$HERE/boards/hexagon-r3.txt" --tiles 4:7 --pieces 7 --repeat 1  # effort 41, forced 4, guesses 3
"$TOOL" generate --package normal09 --workdir "$HERE/normal" --seed 1816000 --unique --board "$HERE/boards/hexagon-r3.txt" --tiles 4:7 --pieces 7 --repeat 1  # effort 56, forced 4, guesses 3
"$TOOL" generate --package normal09 --workdir "$HERE/normal" --seed 1817013 --unique --board "$HERE/boards/hexagon-r3.txt" --tiles 3:6 --pieces 8 --repeat 1  # effort 88, forced 5, guesses 3
"$TOOL" generate --package normal09 --workdir "$HERE/normal" --seed 1818008 --unique --board "$HERE/boards/hexagon-r3.txt" --tiles 3:6 --pieces 8 --repeat 1  # effort 88, forced 5, guesses 3
"$TOOL" generate --package normal09 --workdir "$HERE/normal" --seed 1819010 --unique --board "$HERE/boards/hexagon-r3.txt" --tiles 3:6 --pieces 8 --repeat 1  # effort 93, forced 5, guesses 3
"$TOOL" info --package normal09 --workdir "$HERE/normal" --name Beehive --desc 'Boards shaped like a single great hexagon.'
"$TOOL" generate --package normal10 --workdir "$HERE/normal" --seed 1900002 --unique --board "$HERE/boards/anchors-01.txt" --tiles 3:6 --pieces 4 --repeat 1  # effort 4, forced 4, guesses 0
"$TOOL" generate --package normal10 --workdir "$HERE/normal" --seed 1901005 --unique --board "$HERE/boards/anchors-02.txt" --tiles 3:6 --pieces 4 --repeat 1  # effort 4, forced 4, guesses 0
"$TOOL" generate --package normal10 --workdir "$HERE/normal" --seed 1902002 --unique --board "$HERE/boards/anchors-03.txt" --tiles 3:6 --pieces 4 --repeat 1  # effort 4, forced 4, guesses 0
"$TOOL" generate --package normal10 --workdir "$HERE/normal" --seed 1903004 --unique --board "$HERE/boards/anchors-04.txt" --tiles 3:6 --pieces 4 --repeat 1  # effort 4, forced 4, guesses 0
"$TOOL" generate --package normal10 --workdir "$HERE/normal" --seed 1904017 --unique --board "$HERE/boards/anchors-05.txt" --tiles 2:5 --pieces 5 --repeat 1  # effort 6, forced 5, guesses 0
"$TOOL" generate --package normal10 --workdir "$HERE/normal" --seed 1905011 --unique --board "$HERE/boards/anchors-06.txt" --tiles 4:7 --pieces 5 --repeat 1  # effort 6, forced 5, guesses 0
"$TOOL" generate --package normal10 --workdir "$HERE/normal" --seed 1906000 --unique --board "$HERE/boards/anchors-07.txt" --tiles 4:7 --pieces 5 --repeat 1  # effort 6, forced 5, guesses 0
"$TOOL" generate --package normal10 --workdir "$HERE/normal" --seed 1907003 --unique --board "$HERE/boards/anchors-08.txt" --tiles 4:7 --pieces 5 --repeat 1  # effort 6, forced 5, guesses 0
"$TOOL" generate --package normal10 --workdir "$HERE/normal" --seed 1908011 --unique --board "$HERE/boards/anchors-09.txt" --tiles 4:7 --pieces 5 --repeat 1  # effort 6, forced 5, guesses 0
"$TOOL" generate --package normal10 --workdir "$HERE/normal" --seed 1909002 --unique --board "$HERE/boards/anchors-10.txt" --tiles 4:7 --pieces 5 --repeat 1  # effort 6, forced 5, guesses 0
"$TOOL" generate --package normal10 --workdir "$HERE/normal" --seed 1910006 --unique --board "$HERE/boards/anchors-11.txt" --tiles 3:6 --pieces 6 --repeat 1  # effort 6, forced 6, guesses 0
"$TOOL" generate --package normal10 --workdir "$HERE/normal" --seed 1911015 --unique --board "$HERE/boards/anchors-12.txt" --tiles 3:6 --pieces 6 --repeat 1  # effort 11, forced 6, guesses 0
"$TOOL" generate --package normal10 --workdir "$HERE/normal" --seed 1912011 --unique --board "$HERE/boards/anchors-13.txt" --tiles 3:6 --pieces 6 --repeat 1  # effort 11, forced 6, guesses 0
"$TOOL" generate --package normal10 --workdir "$HERE/normal" --seed 1913012 --unique --board "$HERE/boards/anchors-14.txt" --tiles 3:6 --pieces 6 --repeat 1  # effort 12, forced 6, guesses 0
"$TOOL" generate --package normal10 --workdir "$HERE/normal" --seed 1914012 --unique --board "$HERE/boards/anchors-15.txt" --tiles 3:6 --pieces 6 --repeat 1  # effort 12, forced 6, guesses 0
"$TOOL" generate --package normal10 --workdir "$HERE/normal" --seed 1915016 --unique --board "$HERE/boards/anchors-16.txt" --tiles 5:8 --pieces 6 --repeat 1  # effort 13, forced 6, guesses 0
"$TOOL" generate --package normal10 --workdir "$HERE/normal" --seed 1916001 --unique --board "$HERE/boards/anchors-17.txt" --tiles 4:7 --pieces 7 --repeat 1  # effort 17, forced 7, guesses 0
"$TOOL" generate --package normal10 --workdir "$HERE/normal" --seed 1917012 --unique --board "$HERE/boards/anchors-18.txt" --tiles 4:7 --pieces 7 --repeat 1  # effort 18, forced 7, guesses 0
"$TOOL" generate --package normal10 --workdir "$HERE/normal" --seed 1918014 --unique --board "$HERE/boards/anchors-19.txt" --tiles 4:7 --pieces 7 --repeat 1  # effort 19, forced 7, guesses 0
"$TOOL" generate --package normal10 --workdir "$HERE/normal" --seed 1919007 --unique --board "$HERE/boards/anchors-20.txt" --tiles 4:7 --pieces 7 --repeat 1  # effort 19, forced 7, guesses 0
"$TOOL" info --package normal10 --workdir "$HERE/normal" --name Anchors --desc 'Fixed cells stand in the way. Build around them.'
"$TOOL" generate --package normal11 --workdir "$HERE/normal" --seed 2000001 --unique --board "$HERE/boards/atoll-r2-0.txt" --tiles 3:6 --pieces 4 --repeat 1  # effort 4, forced 4, guesses 0
"$TOOL" generate --package normal11 --workdir "$HERE/normal" --seed 2001008 --unique --board "$HERE/boards/atoll-r2-0.txt" --tiles 3:6 --pieces 4 --repeat 1  # effort 4, forced 4, guesses 0
"$TOOL" generate --package normal11 --workdir "$HERE/normal" --seed 2002000 --unique --board "$HERE/boards/atoll-r2-0.txt" --tiles 3:6 --pieces 4 --repeat 1  # effort 4, forced 4, guesses 0
"$TOOL" generate --package normal11 --workdir "$HERE/normal" --seed 2003004 --unique --board "$HERE/boards/atoll-r2-0.txt" --tiles 3:6 --pieces 4 --repeat 1  # effort 5, forced 4, guesses 0
"$TOOL" generate --package normal11 --workdir "$HERE/normal" --seed 2004017 --unique --board "$HERE/boards/atoll-r3-0.txt" --tiles 5:7 --pieces 6 --repeat 1  # effort 8, forced 6, guesses 0
"$TOOL" generate --package normal11 --workdir "$HERE/normal" --seed 2005008 --unique --board "$HERE/boards/atoll-r3-0.txt" --tiles 5:7 --pieces 6 --repeat 1  # effort 11, forced 5, guesses 1
"$TOOL" generate --package normal11 --workdir "$HERE/normal" --seed 2006000 --unique --board "$HERE/boards/atoll-r3-0.txt" --tiles 5:7 --pieces 6 --repeat 1  # effort 11, forced 5, guesses 1
"$TOOL" generate --package normal11 --workdir "$HERE/normal" --seed 2007000 --unique --board "$HERE/boards/atoll-r3-0.txt" --tiles 5:7 --pieces 6 --repeat 1  # effort 11, forced 5, guesses 1
"$TOOL" generate --package normal11 --workdir "$HERE/normal" --seed 2008010 --unique --board "$HERE/boards/atoll-r3-1.txt" --tiles 4:6 --pieces 6 --repeat 1  # effort 12, forced 5, guesses 1
"$TOOL" generate --package normal11 --workdir "$HERE/normal" --seed 2009013 --unique --board "$HERE/boards/atoll-r3-1.txt" --tiles 4:6 --pieces 6 --repeat 1  # effort 12, forced 5, guesses 1
"$TOOL" generate --package normal11 --workdir "$HERE/normal" --seed 2010004 --unique --board "$HERE/boards/atoll-r3-1.txt" --tiles 4:6 --pieces 6 --repeat 1  # effort 13, forced 5, guesses 1
"$TOOL" generate --package normal11 --workdir "$HERE/normal" --seed 2011017 --unique --board "$HERE/boards/atoll-r3-1.txt" --tiles 4:6 --pieces 6 --repeat 1  # effort 15, forced 5, guesses 1
"$TOOL" generate --package normal11 --workdir "$HERE/normal" --seed 2012008 --unique --board "$HERE/boards/atoll-r3-1.txt" --tiles 4:6 --pieces 6 --repeat 1  # effort 16, forced 5, guesses 1
"$TOOL" generate --package normal11 --workdir "$HERE/normal" --seed 2013012 --unique --board "$HERE/boards/atoll-r3-1.txt" --tiles 4:6 --pieces 6 --repeat 1  # effort 16, forced 5, guesses 1
"$TOOL" generate --package normal11 --workdir "$HERE/normal" --seed 2014017 --unique --board "$HERE/boards/atoll-r4-1.txt" --tiles 5:7 --pieces 9 --repeat 1  # effort 38, forced 8, guesses 1
"$TOOL" generate --package normal11 --workdir "$HERE/normal" --seed 2015015 --unique --board "$HERE/boards/atoll-r4-1.txt" --tiles 5:7 --pieces 9 --repeat 1  # effort 40, forced 8, guesses 1
"$TOOL" generate --package normal11 --workdir "$HERE/normal" --seed 2016006 --unique --board "$HERE/boards/atoll-r4-1.txt" --tiles 5:7 --pieces 9 --repeat 1  # effort 45, forced 8, guesses 1
"$TOOL" generate --package normal11 --workdir "$HERE/normal" --seed 2017004 --unique --board "$HERE/boards/atoll-r4-1.txt" --tiles 5:7 --pieces 9 --repeat 1  # effort 53, forced 8, guesses 1
"$TOOL" generate --package normal11 --workdir "$HERE/normal" --seed 2018019 --unique --board "$HERE/boards/atoll-r4-1.txt" --tiles 5:7 --pieces 9 --repeat 1  # effort 55, forced 8, guesses 1
"$TOOL" generate --package normal11 --workdir "$HERE/normal" --seed 2019004 --unique --board "$HERE/boards/atoll-r4-1.txt" --tiles 5:7 --pieces 9 --repeat 1  # effort 89, forced 8, guesses 1
"$TOOL" info --package normal11 --workdir "$HERE/normal" --name Atoll --desc 'Ring-shaped boards around a hollow heart.'
"$TOOL" generate --package normal12 --workdir "$HERE/normal" --seed 2100017 --unique --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 0  # effort 5, forced 4, guesses 0
"$TOOL" generate --package normal12 --workdir "$HERE/normal" --seed 2101013 --unique --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 0  # effort 5, forced 4, guesses 0
"$TOOL" generate --package normal12 --workdir "$HERE/normal" --seed 2102004 --unique --width 4 --height 4 --holes 0 --tiles 3:5 --pieces 4 --repeat 0  # effort 5, forced 4, guesses 0
"$TOOL" generate --package normal12 --workdir "$HERE/normal" --seed 2103022 --unique --width 4 --height 4 --holes 0 --tiles 2:5 --pieces 5 --repeat 0  # effort 11, forced 3, guesses 2
"$TOOL" generate --package normal12 --workdir "$HERE/normal" --seed 2104001 --unique --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 0  # effort 11, forced 3, guesses 2
"$TOOL" generate --package normal12 --workdir "$HERE/normal" --seed 2105001 --unique --width 5 --height 5 --holes 1 --tiles 3:6 --pieces 5 --repeat 0  # effort 11, forced 3, guesses 2
"$TOOL" generate --package normal12 --workdir "$HERE/normal" --seed 2106013 --unique --width 5 --height 5 --holes 1 --tiles 3:6 --pieces 5 --repeat 0  # effort 11, forced 3, guesses 2
"$TOOL" generate --package normal12 --workdir "$HERE/normal" --seed 2107002 --unique --width 5 --height 5 --holes 1 --tiles 3:6 --pieces 5 --repeat 0  # effort 11, forced 3, guesses 2
"$TOOL" generate --package normal12 --workdir "$HERE/normal" --seed 2108010 --unique --width 5 --height 5 --holes 1 --tiles 3:5 --pieces 6 --repeat 0  # effort 15, forced 4, guesses 2
"$TOOL" generate --package normal12 --workdir "$HERE/normal" --seed 2109008 --unique --width 5 --height 5 --holes 1 --tiles 3:5 --pieces 6 --repeat 0  # effort 17, forced 4, guesses 2
"$TOOL" generate --package normal12 --workdir "$HERE/normal" --seed 2110013 --unique --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 6 --repeat 0  # effort 17, forced 4, guesses 2
"$TOOL" generate --package normal12 --workdir "$HERE/normal" --seed 2111006 --unique --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 6 --repeat 0  # effort 19, forced 4, guesses 2
"$TOOL" generate --package normal12 --workdir "$HERE/normal" --seed 2112014 --unique --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 7 --repeat 0  # effort 19, forced 5, guesses 2
"$TOOL" generate --package normal12 --workdir "$HERE/normal" --seed 2113005 --unique --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 7 --repeat 0  # effort 30, forced 5, guesses 2
"$TOOL" generate --package normal12 --workdir "$HERE/normal" --seed 2114016 --unique --width 6 --height 5 --holes 1 --tiles 3:6 --pieces 7 --repeat 0  # effort 33, forced 5, guesses 2
"$TOOL" generate --package normal12 --workdir "$HERE/normal" --seed 2115008 --unique --width 6 --height 6 --holes 2 --tiles 3:6 --pieces 7 --repeat 0  # effort 36, forced 5, guesses 2
"$TOOL" generate --package normal12 --workdir "$HERE/normal" --seed 2116002 --unique --width 7 --height 6 --holes 2 --tiles 4:7 --pieces 7 --repeat 0  # effort 41, forced 5, guesses 2
"$TOOL" generate --package normal12 --workdir "$HERE/normal" --seed 2117005 --unique --width 7 --height 6 --holes 2 --tiles 4:6 --pieces 8 --repeat 0  # effort 46, forced 6, guesses 2
"$TOOL" generate --package normal12 --workdir "$HERE/normal" --seed 2118003 --unique --width 7 --height 6 --holes 2 --tiles 4:6 --pieces 8 --repeat 0  # effort 55, forced 6, guesses 2
"$TOOL" generate --package normal12 --workdir "$HERE/normal" --seed 2119019 --unique --width 7 --height 6 --holes 2 --tiles 4:6 --pieces 8 --repeat 0  # effort 72, forced 5, guesses 3
"$TOOL" info --package normal12 --workdir "$HERE/normal" --name Menagerie --desc 'No two pieces alike: every shape is one of a kind.'
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 2200004 --unique --width 4 --height 3 --holes 0 --tiles 3:5 --pieces 3 --repeat 1 --fake 1  # effort 3, forced 3, guesses 0
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 2201012 --unique --width 4 --height 3 --holes 0 --tiles 3:5 --pieces 3 --repeat 1 --fake 1  # effort 3, forced 3, guesses 0
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 2202012 --unique --width 4 --height 3 --holes 0 --tiles 3:5 --pieces 3 --repeat 1 --fake 1  # effort 3, forced 3, guesses 0
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 2203000 --unique --width 4 --height 3 --holes 0 --tiles 3:5 --pieces 3 --repeat 1 --fake 1  # effort 5, forced 3, guesses 0
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 2204010 --unique --width 4 --height 3 --holes 0 --tiles 3:5 --pieces 3 --repeat 1 --fake 1  # effort 5, forced 3, guesses 0
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 2205007 --unique --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 1  # effort 6, forced 4, guesses 0
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 2206006 --unique --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 1  # effort 6, forced 4, guesses 0
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 2207010 --unique --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 1  # effort 7, forced 3, guesses 1
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 2208014 --unique --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 1  # effort 8, forced 3, guesses 1
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 2209002 --unique --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 1  # effort 8, forced 3, guesses 1
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 2210014 --unique --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 1  # effort 8, forced 3, guesses 1
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 2211006 --unique --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 1  # effort 10, forced 3, guesses 1
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 2212013 --unique --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 1  # effort 11, forced 3, guesses 1
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 2213008 --unique --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 1  # effort 11, forced 2, guesses 2
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 2214014 --unique --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 1  # effort 12, forced 2, guesses 2
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 2215009 --unique --width 6 --height 5 --holes 0 --tiles 5:7 --pieces 5 --repeat 1 --fake 1  # effort 13, forced 3, guesses 2
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 2216009 --unique --width 6 --height 5 --holes 0 --tiles 5:7 --pieces 5 --repeat 1 --fake 1  # effort 17, forced 3, guesses 2
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 2217014 --unique --width 6 --height 5 --holes 0 --tiles 5:7 --pieces 5 --repeat 1 --fake 1  # effort 17, forced 3, guesses 2
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 2218010 --unique --width 6 --height 5 --holes 0 --tiles 5:7 --pieces 5 --repeat 1 --fake 1  # effort 19, forced 3, guesses 2
"$TOOL" generate --package fake01 --workdir "$HERE/normal" --seed 2219001 --unique --width 6 --height 5 --holes 0 --tiles 5:7 --pieces 5 --repeat 1 --fake 1  # effort 21, forced 3, guesses 2
"$TOOL" info --package fake01 --workdir "$HERE/normal" --name 'Odd One Out' --desc 'One piece in the tray does not belong. Find it.'
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 2300038 --unique --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 2  # effort 4, forced 4, guesses 0
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 2301031 --unique --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 2  # effort 4, forced 4, guesses 0
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 2302007 --unique --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 2  # effort 6, forced 4, guesses 0
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 2303031 --unique --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 2  # effort 9, forced 4, guesses 0
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 2304000 --unique --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 2  # effort 11, forced 3, guesses 1
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 2305004 --unique --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1 --fake 2  # effort 12, forced 3, guesses 2
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 2306036 --unique --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1 --fake 2  # effort 17, forced 3, guesses 2
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 2307011 --unique --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1 --fake 2  # effort 17, forced 3, guesses 2
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 2308000 --unique --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1 --fake 2  # effort 19, forced 3, guesses 2
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 2309001 --unique --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1 --fake 2  # effort 19, forced 3, guesses 2
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 2310011 --unique --width 6 --height 5 --holes 0 --tiles 5:7 --pieces 5 --repeat 1 --fake 2  # effort 20, forced 3, guesses 2
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 2311002 --unique --width 6 --height 5 --holes 0 --tiles 5:7 --pieces 5 --repeat 1 --fake 2  # effort 20, forced 3, guesses 2
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 2312025 --unique --width 6 --height 5 --holes 0 --tiles 5:7 --pieces 5 --repeat 1 --fake 2  # effort 20, forced 3, guesses 2
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 2313010 --unique --width 6 --height 5 --holes 0 --tiles 5:7 --pieces 5 --repeat 1 --fake 2  # effort 22, forced 3, guesses 2
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 2314022 --unique --width 6 --height 5 --holes 0 --tiles 5:7 --pieces 5 --repeat 1 --fake 2  # effort 22, forced 3, guesses 2
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 2315036 --unique --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1 --fake 2  # effort 22, forced 4, guesses 2
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 2316016 --unique --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1 --fake 2  # effort 22, forced 4, guesses 2
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 2317017 --unique --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1 --fake 2  # effort 25, forced 4, guesses 2
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 2318037 --unique --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1 --fake 2  # effort 27, forced 4, guesses 2
"$TOOL" generate --package fake02 --workdir "$HERE/normal" --seed 2319024 --unique --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1 --fake 2  # effort 27, forced 4, guesses 2
"$TOOL" info --package fake02 --workdir "$HERE/normal" --name Impostors --desc 'Two decoys hide among the pieces.'
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 2400027 --unique --width 6 --height 5 --holes 0 --tiles 5:7 --pieces 5 --repeat 1 --fake 3  # effort 7, forced 4, guesses 1
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 2401003 --unique --width 6 --height 5 --holes 0 --tiles 5:7 --pieces 5 --repeat 1 --fake 3  # effort 8, forced 4, guesses 1
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 2402021 --unique --width 6 --height 5 --holes 0 --tiles 5:7 --pieces 5 --repeat 1 --fake 3  # effort 10, forced 4, guesses 1
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 2403006 --unique --width 6 --height 5 --holes 0 --tiles 5:7 --pieces 5 --repeat 1 --fake 3  # effort 11, forced 4, guesses 1
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 2404011 --unique --width 6 --height 5 --holes 0 --tiles 4:6 --pieces 6 --repeat 1 --fake 3  # effort 21, forced 5, guesses 1
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 2405007 --unique --width 7 --height 5 --holes 0 --tiles 4:7 --pieces 6 --repeat 1 --fake 3  # effort 30, forced 5, guesses 1
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 2406002 --unique --width 7 --height 5 --holes 0 --tiles 4:7 --pieces 6 --repeat 1 --fake 3  # effort 33, forced 4, guesses 2
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 2407019 --unique --width 7 --height 5 --holes 0 --tiles 4:7 --pieces 6 --repeat 1 --fake 3  # effort 36, forced 3, guesses 3
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 2408028 --unique --width 7 --height 5 --holes 0 --tiles 4:7 --pieces 6 --repeat 1 --fake 3  # effort 47, forced 3, guesses 3
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 2409006 --unique --width 7 --height 5 --holes 0 --tiles 4:7 --pieces 6 --repeat 1 --fake 3  # effort 57, forced 3, guesses 3
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 2410002 --unique --width 7 --height 6 --holes 0 --tiles 5:7 --pieces 7 --repeat 1 --fake 3  # effort 64, forced 4, guesses 3
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 2411028 --unique --width 7 --height 6 --holes 0 --tiles 5:7 --pieces 7 --repeat 1 --fake 3  # effort 66, forced 4, guesses 3
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 2412021 --unique --width 7 --height 6 --holes 0 --tiles 5:7 --pieces 7 --repeat 1 --fake 3  # effort 73, forced 4, guesses 3
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 2413012 --unique --width 7 --height 6 --holes 0 --tiles 5:7 --pieces 7 --repeat 1 --fake 3  # effort 73, forced 4, guesses 3
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 2414021 --unique --width 7 --height 6 --holes 0 --tiles 5:7 --pieces 7 --repeat 1 --fake 3  # effort 76, forced 4, guesses 3
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 2415010 --unique --width 8 --height 6 --holes 0 --tiles 5:8 --pieces 7 --repeat 1 --fake 3  # effort 76, forced 4, guesses 3
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 2416001 --unique --width 8 --height 6 --holes 0 --tiles 5:7 --pieces 8 --repeat 1 --fake 3  # effort 84, forced 5, guesses 3
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 2417014 --unique --width 8 --height 6 --holes 0 --tiles 5:7 --pieces 8 --repeat 1 --fake 3  # effort 84, forced 4, guesses 4
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 2418003 --unique --width 8 --height 6 --holes 0 --tiles 5:7 --pieces 8 --repeat 1 --fake 3  # effort 99, forced 4, guesses 4
"$TOOL" generate --package fake03 --workdir "$HERE/normal" --seed 2419007 --unique --width 8 --height 6 --holes 0 --tiles 5:7 --pieces 8 --repeat 1 --fake 3  # effort 133, forced 3, guesses 5
"$TOOL" info --package fake03 --workdir "$HERE/normal" --name Masquerade --desc 'Three decoys and bigger boards.'
"$TOOL" generate --package fake04 --workdir "$HERE/normal" --seed 2500007 --unique --width 4 --height 4 --holes 0 --tiles 4:4 --pieces 4 --repeat 1 --fake 2  # effort 5, forced 3, guesses 1
"$TOOL" generate --package fake04 --workdir "$HERE/normal" --seed 2501004 --unique --width 4 --height 4 --holes 0 --tiles 4:4 --pieces 4 --repeat 1 --fake 2  # effort 8, forced 3, guesses 1
"$TOOL" generate --package fake04 --workdir "$HERE/normal" --seed 2502000 --unique --width 4 --height 4 --holes 0 --tiles 4:4 --pieces 4 --repeat 1 --fake 2  # effort 10, forced 3, guesses 1
"$TOOL" generate --package fake04 --workdir "$HERE/normal" --seed 2503004 --unique --width 4 --height 4 --holes 0 --tiles 4:4 --pieces 4 --repeat 1 --fake 2  # effort 17, forced 3, guesses 1
"$TOOL" generate --package fake04 --workdir "$HERE/normal" --seed 2504009 --unique --width 5 --height 4 --holes 0 --tiles 4:4 --pieces 5 --repeat 1 --fake 2  # effort 17, forced 3, guesses 2
"$TOOL" generate --package fake04 --workdir "$HERE/normal" --seed 2505008 --unique --width 5 --height 4 --holes 0 --tiles 4:4 --pieces 5 --repeat 1 --fake 2  # effort 18, forced 2, guesses 3
"$TOOL" generate --package fake04 --workdir "$HERE/normal" --seed 2506001 --unique --width 5 --height 4 --holes 0 --tiles 4:4 --pieces 5 --repeat 1 --fake 2  # effort 19, forced 2, guesses 3
"$TOOL" generate --package fake04 --workdir "$HERE/normal" --seed 2507002 --unique --width 5 --height 4 --holes 0 --tiles 4:4 --pieces 5 --repeat 1 --fake 2  # effort 20, forced 2, guesses 3
"$TOOL" generate --package fake04 --workdir "$HERE/normal" --seed 2508003 --unique --width 5 --height 4 --holes 0 --tiles 4:4 --pieces 5 --repeat 1 --fake 2  # effort 20, forced 2, guesses 3
"$TOOL" generate --package fake04 --workdir "$HERE/normal" --seed 2509010 --unique --width 5 --height 4 --holes 0 --tiles 4:4 --pieces 5 --repeat 1 --fake 2  # effort 22, forced 2, guesses 3
"$TOOL" generate --package fake04 --workdir "$HERE/normal" --seed 2510011 --unique --width 5 --height 5 --holes 1 --tiles 4:4 --pieces 6 --repeat 1 --fake 2  # effort 24, forced 3, guesses 3
"$TOOL" generate --package fake04 --workdir "$HERE/normal" --seed 2511013 --unique --width 5 --height 5 --holes 1 --tiles 4:4 --pieces 6 --repeat 1 --fake 2  # effort 24, forced 3, guesses 3
"$TOOL" generate --package fake04 --workdir "$HERE/normal" --seed 2512012 --unique --width 5 --height 5 --holes 1 --tiles 4:4 --pieces 6 --repeat 1 --fake 2  # effort 27, forced 3, guesses 3
"$TOOL" generate --package fake04 --workdir "$HERE/normal" --seed 2513001 --unique --width 5 --height 5 --holes 1 --tiles 4:4 --pieces 6 --repeat 1 --fake 2  # effort 31, forced 3, guesses 3
"$TOOL" generate --package fake04 --workdir "$HERE/normal" --seed 2514000 --unique --width 5 --height 5 --holes 1 --tiles 4:4 --pieces 6 --repeat 1 --fake 2  # effort 32, forced 3, guesses 3
"$TOOL" generate --package fake04 --workdir "$HERE/normal" --seed 2515003 --unique --width 5 --height 5 --holes 1 --tiles 4:4 --pieces 6 --repeat 1 --fake 2  # effort 38, forced 3, guesses 3
"$TOOL" generate --package fake04 --workdir "$HERE/normal" --seed 2516013 --unique --width 6 --height 5 --holes 2 --tiles 4:4 --pieces 7 --repeat 1 --fake 2  # effort 48, forced 4, guesses 3
"$TOOL" generate --package fake04 --workdir "$HERE/normal" --seed 2517009 --unique --width 6 --height 5 --holes 2 --tiles 4:4 --pieces 7 --repeat 1 --fake 2  # effort 53, forced 4, guesses 3
"$TOOL" generate --package fake04 --workdir "$HERE/normal" --seed 2518014 --unique --width 6 --height 5 --holes 2 --tiles 4:4 --pieces 7 --repeat 1 --fake 2  # effort 63, forced 4, guesses 3
"$TOOL" generate --package fake04 --workdir "$HERE/normal" --seed 2519006 --unique --width 6 --height 5 --holes 2 --tiles 4:4 --pieces 7 --repeat 1 --fake 2  # effort 67, forced 4, guesses 3
"$TOOL" info --package fake04 --workdir "$HERE/normal" --name Mimics --desc 'Every piece, decoys too, has four cells. Only the shape gives a decoy away.'
"$TOOL" generate --package fake05 --workdir "$HERE/normal" --seed 2600025 --unique --width 4 --height 3 --holes 0 --tiles 3:5 --pieces 3 --repeat 1 --fake 3  # effort 4, forced 2, guesses 1
"$TOOL" generate --package fake05 --workdir "$HERE/normal" --seed 2601021 --unique --width 4 --height 3 --holes 0 --tiles 3:5 --pieces 3 --repeat 1 --fake 3  # effort 4, forced 2, guesses 1
"$TOOL" generate --package fake05 --workdir "$HERE/normal" --seed 2602005 --unique --width 4 --height 3 --holes 0 --tiles 3:5 --pieces 3 --repeat 1 --fake 3  # effort 5, forced 2, guesses 1
"$TOOL" generate --package fake05 --workdir "$HERE/normal" --seed 2603003 --unique --width 4 --height 3 --holes 0 --tiles 3:5 --pieces 3 --repeat 1 --fake 3  # effort 6, forced 2, guesses 1
"$TOOL" generate --package fake05 --workdir "$HERE/normal" --seed 2604009 --unique --width 4 --height 3 --holes 0 --tiles 3:5 --pieces 3 --repeat 1 --fake 4  # effort 7, forced 2, guesses 1
"$TOOL" generate --package fake05 --workdir "$HERE/normal" --seed 2605027 --unique --width 4 --height 3 --holes 0 --tiles 2:4 --pieces 4 --repeat 1 --fake 4  # effort 12, forced 3, guesses 1
"$TOOL" generate --package fake05 --workdir "$HERE/normal" --seed 2606012 --unique --width 4 --height 3 --holes 0 --tiles 2:4 --pieces 4 --repeat 1 --fake 4  # effort 13, forced 3, guesses 1
"$TOOL" generate --package fake05 --workdir "$HERE/normal" --seed 2607016 --unique --width 4 --height 3 --holes 0 --tiles 2:4 --pieces 4 --repeat 1 --fake 4  # effort 13, forced 3, guesses 1
"$TOOL" generate --package fake05 --workdir "$HERE/normal" --seed 2608009 --unique --width 4 --height 3 --holes 0 --tiles 2:4 --pieces 4 --repeat 1 --fake 4  # effort 14, forced 3, guesses 1
"$TOOL" generate --package fake05 --workdir "$HERE/normal" --seed 2609009 --unique --width 4 --height 3 --holes 0 --tiles 2:4 --pieces 4 --repeat 1 --fake 4  # effort 22, forced 3, guesses 1
"$TOOL" generate --package fake05 --workdir "$HERE/normal" --seed 2610015 --unique --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 5  # effort 22, forced 3, guesses 1
"$TOOL" generate --package fake05 --workdir "$HERE/normal" --seed 2611003 --unique --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 5  # effort 23, forced 3, guesses 1
"$TOOL" generate --package fake05 --workdir "$HERE/normal" --seed 2612027 --unique --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 5  # effort 24, forced 3, guesses 1
"$TOOL" generate --package fake05 --workdir "$HERE/normal" --seed 2613001 --unique --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 5  # effort 26, forced 3, guesses 1
"$TOOL" generate --package fake05 --workdir "$HERE/normal" --seed 2614000 --unique --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --fake 5  # effort 27, forced 3, guesses 1
"$TOOL" generate --package fake05 --workdir "$HERE/normal" --seed 2615020 --unique --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1 --fake 5  # effort 72, forced 4, guesses 1
"$TOOL" generate --package fake05 --workdir "$HERE/normal" --seed 2616008 --unique --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1 --fake 6  # effort 101, forced 4, guesses 1
"$TOOL" generate --package fake05 --workdir "$HERE/normal" --seed 2617012 --unique --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1 --fake 6  # effort 101, forced 3, guesses 2
"$TOOL" generate --package fake05 --workdir "$HERE/normal" --seed 2618029 --unique --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1 --fake 6  # effort 101, forced 1, guesses 4
"$TOOL" generate --package fake05 --workdir "$HERE/normal" --seed 2619008 --unique --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1 --fake 6  # effort 103, forced 1, guesses 4
"$TOOL" info --package fake05 --workdir "$HERE/normal" --name Crowd --desc 'Small boards, and the tray full of pieces that do not fit.'
"$TOOL" generate --package fake06 --workdir "$HERE/normal" --seed 2700012 --unique --board "$HERE/boards/garden-01.txt" --tiles 3:6 --pieces 4 --repeat 1 --fake 1  # effort 6, forced 4, guesses 0
"$TOOL" generate --package fake06 --workdir "$HERE/normal" --seed 2701011 --unique --board "$HERE/boards/garden-02.txt" --tiles 3:6 --pieces 4 --repeat 1 --fake 1  # effort 6, forced 4, guesses 0
"$TOOL" generate --package fake06 --workdir "$HERE/normal" --seed 2702010 --unique --board "$HERE/boards/garden-03.txt" --tiles 3:6 --pieces 4 --repeat 1 --fake 1  # effort 6, forced 4, guesses 0
"$TOOL" generate --package fake06 --workdir "$HERE/normal" --seed 2703005 --unique --board "$HERE/boards/garden-04.txt" --tiles 3:6 --pieces 4 --repeat 1 --fake 1  # effort 7, forced 4, guesses 0
"$TOOL" generate --package fake06 --workdir "$HERE/normal" --seed 2704009 --unique --board "$HERE/boards/garden-05.txt" --tiles 2:5 --pieces 5 --repeat 1 --fake 1  # effort 20, forced 4, guesses 1
"$TOOL" generate --package fake06 --workdir "$HERE/normal" --seed 2705015 --unique --board "$HERE/boards/garden-06.txt" --tiles 2:5 --pieces 5 --repeat 1 --fake 2  # effort 20, forced 4, guesses 1
"$TOOL" generate --package fake06 --workdir "$HERE/normal" --seed 2706027 --unique --board "$HERE/boards/garden-07.txt" --tiles 2:5 --pieces 5 --repeat 1 --fake 2  # effort 20, forced 3, guesses 2
"$TOOL" generate --package fake06 --workdir "$HERE/normal" --seed 2707012 --unique --board "$HERE/boards/garden-08.txt" --tiles 2:5 --pieces 5 --repeat 1 --fake 2  # effort 20, forced 3, guesses 2
"$TOOL" generate --package fake06 --workdir "$HERE/normal" --seed 2708003 --unique --board "$HERE/boards/garden-09.txt" --tiles 2:5 --pieces 5 --repeat 1 --fake 2  # effort 20, forced 3, guesses 2
"$TOOL" generate --package fake06 --workdir "$HERE/normal" --seed 2709023 --unique --board "$HERE/boards/garden-10.txt" --tiles 2:5 --pieces 5 --repeat 1 --fake 2  # effort 20, forced 3, guesses 2
"$TOOL" generate --package fake06 --workdir "$HERE/normal" --seed 2710003 --unique --board "$HERE/boards/garden-11.txt" --tiles 4:7 --pieces 6 --repeat 1 --fake 2  # effort 20, forced 4, guesses 2
"$TOOL" generate --package fake06 --workdir "$HERE/normal" --seed 2711006 --unique --board "$HERE/boards/garden-12.txt" --tiles 4:7 --pieces 6 --repeat 1 --fake 2  # effort 21, forced 4, guesses 2
"$TOOL" generate --package fake06 --workdir "$HERE/normal" --seed 2712010 --unique --board "$HERE/boards/garden-13.txt" --tiles 4:7 --pieces 6 --repeat 1 --fake 2  # effort 26, forced 3, guesses 3
"$TOOL" generate --package fake06 --workdir "$HERE/normal" --seed 2713010 --unique --board "$HERE/boards/garden-14.txt" --tiles 4:7 --pieces 6 --repeat 1 --fake 2  # effort 29, forced 3, guesses 3
"$TOOL" generate --package fake06 --workdir "$HERE/normal" --seed 2714025 --unique --board "$HERE/boards/garden-15.txt" --tiles 4:7 --pieces 6 --repeat 1 --fake 2  # effort 29, forced 3, guesses 3
"$TOOL" generate --package fake06 --workdir "$HERE/normal" --seed 2715028 --unique --board "$HERE/boards/garden-16.txt" --tiles 4:7 --pieces 6 --repeat 1 --fake 3  # effort 38, forced 3, guesses 3
"$TOOL" generate --package fake06 --workdir "$HERE/normal" --seed 2716016 --unique --board "$HERE/boards/garden-17.txt" --tiles 3:6 --pieces 7 --repeat 1 --fake 3  # effort 45, forced 4, guesses 3
"$TOOL" generate --package fake06 --workdir "$HERE/normal" --seed 2717019 --unique --board "$HERE/boards/garden-18.txt" --tiles 3:6 --pieces 7 --repeat 1 --fake 3  # effort 52, forced 4, guesses 3
"$TOOL" generate --package fake06 --workdir "$HERE/normal" --seed 2718000 --unique --board "$HERE/boards/garden-19.txt" --tiles 3:6 --pieces 7 --repeat 1 --fake 3  # effort 65, forced 4, guesses 3
"$TOOL" generate --package fake06 --workdir "$HERE/normal" --seed 2719026 --unique --board "$HERE/boards/garden-20.txt" --tiles 3:6 --pieces 7 --repeat 1 --fake 3  # effort 89, forced 4, guesses 3
"$TOOL" info --package fake06 --workdir "$HERE/normal" --name Garden --desc 'Decoys among hexagon beds with fixed stones.'
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 2800000 --unique --width 3 --height 3 --holes 0 --tiles 2:4 --pieces 3 --repeat 1 --rotate  # effort 18, forced 2, guesses 1
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 2801001 --unique --width 3 --height 3 --holes 0 --tiles 2:4 --pieces 3 --repeat 1 --rotate  # effort 18, forced 2, guesses 1
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 2802000 --unique --width 3 --height 3 --holes 0 --tiles 2:4 --pieces 3 --repeat 1 --rotate  # effort 18, forced 2, guesses 1
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 2803000 --unique --width 3 --height 3 --holes 0 --tiles 2:4 --pieces 3 --repeat 1 --rotate  # effort 18, forced 2, guesses 1
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 2804002 --unique --width 3 --height 3 --holes 0 --tiles 2:4 --pieces 3 --repeat 1 --rotate  # effort 18, forced 2, guesses 1
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 2805005 --unique --width 5 --height 3 --holes 0 --tiles 2:5 --pieces 4 --repeat 1 --rotate  # effort 28, forced 2, guesses 2
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 2806001 --unique --width 5 --height 3 --holes 0 --tiles 2:5 --pieces 4 --repeat 1 --rotate  # effort 30, forced 2, guesses 2
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 2807003 --unique --width 5 --height 3 --holes 0 --tiles 2:5 --pieces 4 --repeat 1 --rotate  # effort 33, forced 2, guesses 2
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 2808010 --unique --width 5 --height 3 --holes 0 --tiles 2:5 --pieces 4 --repeat 1 --rotate  # effort 35, forced 2, guesses 2
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 2809002 --unique --width 5 --height 3 --holes 0 --tiles 2:5 --pieces 4 --repeat 1 --rotate  # effort 37, forced 2, guesses 2
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 2810006 --unique --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --rotate  # effort 37, forced 2, guesses 2
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 2811007 --unique --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --rotate  # effort 37, forced 2, guesses 2
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 2812008 --unique --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --rotate  # effort 46, forced 2, guesses 2
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 2813013 --unique --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --rotate  # effort 49, forced 2, guesses 2
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 2814000 --unique --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --rotate  # effort 51, forced 2, guesses 2
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 2815011 --unique --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1 --rotate  # effort 165, forced 3, guesses 2
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 2816005 --unique --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1 --rotate  # effort 172, forced 2, guesses 3
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 2817008 --unique --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1 --rotate  # effort 184, forced 2, guesses 3
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 2818009 --unique --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1 --rotate  # effort 187, forced 2, guesses 3
"$TOOL" generate --package rotate01 --workdir "$HERE/normal" --seed 2819008 --unique --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1 --rotate  # effort 211, forced 2, guesses 3
"$TOOL" info --package rotate01 --workdir "$HERE/normal" --name 'Spin Up' --desc 'Tap a piece to turn it before you place it.'
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 2900002 --unique --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --rotate  # effort 36, forced 3, guesses 1
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 2901013 --unique --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --rotate  # effort 36, forced 2, guesses 2
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 2902004 --unique --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --rotate  # effort 36, forced 2, guesses 2
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 2903009 --unique --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --rotate  # effort 43, forced 2, guesses 2
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 2904000 --unique --width 5 --height 4 --holes 0 --tiles 4:6 --pieces 4 --repeat 1 --rotate  # effort 46, forced 2, guesses 2
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 2905009 --unique --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1 --rotate  # effort 119, forced 3, guesses 2
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 2906003 --unique --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1 --rotate  # effort 136, forced 3, guesses 2
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 2907007 --unique --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1 --rotate  # effort 136, forced 2, guesses 3
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 2908005 --unique --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1 --rotate  # effort 146, forced 2, guesses 3
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 2909014 --unique --width 5 --height 4 --holes 0 --tiles 3:5 --pieces 5 --repeat 1 --rotate  # effort 150, forced 2, guesses 3
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 2910001 --unique --width 5 --height 5 --holes 0 --tiles 4:6 --pieces 5 --repeat 1 --rotate  # effort 168, forced 2, guesses 3
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 2911010 --unique --width 5 --height 5 --holes 0 --tiles 4:6 --pieces 5 --repeat 1 --rotate  # effort 189, forced 2, guesses 3
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 2912010 --unique --width 5 --height 5 --holes 0 --tiles 4:6 --pieces 5 --repeat 1 --rotate  # effort 196, forced 2, guesses 3
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 2913003 --unique --width 5 --height 5 --holes 0 --tiles 4:6 --pieces 5 --repeat 1 --rotate  # effort 227, forced 2, guesses 3
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 2914002 --unique --width 5 --height 5 --holes 0 --tiles 4:6 --pieces 5 --repeat 1 --rotate  # effort 227, forced 2, guesses 3
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 2915011 --unique --width 7 --height 5 --holes 0 --tiles 4:6 --pieces 7 --repeat 1 --rotate  # effort 1073, forced 3, guesses 4
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 2916004 --unique --width 7 --height 5 --holes 0 --tiles 4:6 --pieces 7 --repeat 1 --rotate  # effort 1166, forced 3, guesses 4
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 2917006 --unique --width 7 --height 5 --holes 0 --tiles 4:6 --pieces 7 --repeat 1 --rotate  # effort 1263, forced 3, guesses 4
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 2918001 --unique --width 7 --height 5 --holes 0 --tiles 4:6 --pieces 7 --repeat 1 --rotate  # effort 2146, forced 2, guesses 5
"$TOOL" generate --package rotate02 --workdir "$HERE/normal" --seed 2919001 --unique --width 7 --height 5 --holes 0 --tiles 4:6 --pieces 7 --repeat 1 --rotate  # effort 2228, forced 2, guesses 5
"$TOOL" info --package rotate02 --workdir "$HERE/normal" --name Whirl --desc 'Every piece starts turned. Find the right angle.'
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 3000008 --unique --width 5 --height 4 --holes 0 --tiles 2:5 --pieces 6 --repeat 1 --rotate  # effort 66, forced 5, guesses 1
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 3001000 --unique --width 5 --height 4 --holes 0 --tiles 2:5 --pieces 6 --repeat 1 --rotate  # effort 124, forced 4, guesses 2
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 3002013 --unique --width 5 --height 4 --holes 0 --tiles 2:5 --pieces 6 --repeat 1 --rotate  # effort 124, forced 4, guesses 2
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 3003012 --unique --width 5 --height 4 --holes 0 --tiles 2:5 --pieces 6 --repeat 1 --rotate  # effort 501, forced 4, guesses 2
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 3004004 --unique --width 5 --height 4 --holes 0 --tiles 2:5 --pieces 6 --repeat 1 --rotate  # effort 503, forced 4, guesses 2
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 3005003 --unique --width 7 --height 5 --holes 0 --tiles 4:6 --pieces 7 --repeat 1 --rotate  # effort 661, forced 3, guesses 4
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 3006001 --unique --width 7 --height 5 --holes 0 --tiles 4:6 --pieces 7 --repeat 1 --rotate  # effort 747, forced 2, guesses 5
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 3007010 --unique --width 7 --height 5 --holes 0 --tiles 4:6 --pieces 7 --repeat 1 --rotate  # effort 869, forced 2, guesses 5
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 3008007 --unique --width 7 --height 5 --holes 0 --tiles 4:6 --pieces 7 --repeat 1 --rotate  # effort 907, forced 2, guesses 5
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 3009002 --unique --width 7 --height 5 --holes 0 --tiles 4:6 --pieces 7 --repeat 1 --rotate  # effort 1124, forced 1, guesses 6
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 3010012 --unique --width 7 --height 5 --holes 0 --tiles 4:6 --pieces 7 --repeat 1 --rotate  # effort 1218, forced 1, guesses 6
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 3011006 --unique --width 7 --height 5 --holes 0 --tiles 4:6 --pieces 7 --repeat 1 --rotate  # effort 1530, forced 1, guesses 6
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 3012012 --unique --width 7 --height 5 --holes 0 --tiles 4:6 --pieces 7 --repeat 1 --rotate  # effort 1843, forced 1, guesses 6
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 3013009 --unique --width 7 --height 5 --holes 0 --tiles 4:6 --pieces 7 --repeat 1 --rotate  # effort 2326, forced 1, guesses 6
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 3014013 --unique --width 7 --height 5 --holes 0 --tiles 4:6 --pieces 7 --repeat 1 --rotate  # effort 6285, forced 1, guesses 6
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 3015002 --unique --width 7 --height 6 --holes 0 --tiles 3:6 --pieces 9 --repeat 1 --rotate  # effort 8395, forced 3, guesses 6
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 3016012 --unique --width 7 --height 6 --holes 0 --tiles 3:6 --pieces 9 --repeat 1 --rotate  # effort 11944, forced 3, guesses 6
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 3017008 --unique --width 7 --height 6 --holes 0 --tiles 3:6 --pieces 9 --repeat 1 --rotate  # effort 15802, forced 3, guesses 6
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 3018011 --unique --width 7 --height 6 --holes 0 --tiles 3:6 --pieces 9 --repeat 1 --rotate  # effort 19061, forced 3, guesses 6
"$TOOL" generate --package rotate03 --workdir "$HERE/normal" --seed 3019004 --unique --width 7 --height 6 --holes 0 --tiles 3:6 --pieces 9 --repeat 1 --rotate  # effort 24002, forced 3, guesses 6
"$TOOL" info --package rotate03 --workdir "$HERE/normal" --name Cyclone --desc 'Many pieces, every one of them turned.'
"$TOOL" generate --package rotate04 --workdir "$HERE/normal" --seed 3100014 --unique --board "$HERE/boards/pinwheel-01.txt" --tiles 3:6 --pieces 4 --repeat 1 --rotate  # effort 65, forced 3, guesses 1
"$TOOL" generate --package rotate04 --workdir "$HERE/normal" --seed 3101019 --unique --board "$HERE/boards/pinwheel-02.txt" --tiles 3:6 --pieces 4 --repeat 1 --rotate  # effort 69, forced 3, guesses 1
"$TOOL" generate --package rotate04 --workdir "$HERE/normal" --seed 3102013 --unique --board "$HERE/boards/pinwheel-03.txt" --tiles 3:6 --pieces 4 --repeat 1 --rotate  # effort 76, forced 2, guesses 2
"$TOOL" generate --package rotate04 --workdir "$HERE/normal" --seed 3103016 --unique --board "$HERE/boards/pinwheel-04.txt" --tiles 3:6 --pieces 4 --repeat 1 --rotate  # effort 93, forced 2, guesses 2
"$TOOL" generate --package rotate04 --workdir "$HERE/normal" --seed 3104010 --unique --board "$HERE/boards/pinwheel-05.txt" --tiles 3:6 --pieces 4 --repeat 1 --rotate  # effort 99, forced 2, guesses 2
"$TOOL" generate --package rotate04 --workdir "$HERE/normal" --seed 3105011 --unique --board "$HERE/boards/pinwheel-06.txt" --tiles 2:5 --pieces 5 --repeat 1 --rotate  # effort 248, forced 3, guesses 2
"$TOOL" generate --package rotate04 --workdir "$HERE/normal" --seed 3106004 --unique --board "$HERE/boards/pinwheel-07.txt" --tiles 2:5 --pieces 5 --repeat 1 --rotate  # effort 267, forced 3, guesses 2
"$TOOL" generate --package rotate04 --workdir "$HERE/normal" --seed 3107001 --unique --board "$HERE/boards/pinwheel-08.txt" --tiles 2:5 --pieces 5 --repeat 1 --rotate  # effort 293, forced 2, guesses 3
"$TOOL" generate --package rotate04 --workdir "$HERE/normal" --seed 3108017 --unique --board "$HERE/boards/pinwheel-09.txt" --tiles 2:5 --pieces 5 --repeat 1 --rotate  # effort 327, forced 2, guesses 3
"$TOOL" generate --package rotate04 --workdir "$HERE/normal" --seed 3109002 --unique --board "$HERE/boards/pinwheel-10.txt" --tiles 2:5 --pieces 5 --repeat 1 --rotate  # effort 333, forced 2, guesses 3
"$TOOL" generate --package rotate04 --workdir "$HERE/normal" --seed 3110001 --unique --board "$HERE/boards/pinwheel-11.txt" --tiles 4:6 --pieces 7 --repeat 1 --rotate  # effort 615, forced 3, guesses 4
"$TOOL" generate --package rotate04 --workdir "$HERE/normal" --seed 3111015 --unique --board "$HERE/boards/pinwheel-12.txt" --tiles 4:6 --pieces 7 --repeat 1 --rotate  # effort 1165, forced 3, guesses 4
"$TOOL" generate --package rotate04 --workdir "$HERE/normal" --seed 3112000 --unique --board "$HERE/boards/pinwheel-13.txt" --tiles 4:6 --pieces 7 --repeat 1 --rotate  # effort 1862, forced 1, guesses 6
"$TOOL" generate --package rotate04 --workdir "$HERE/normal" --seed 3113016 --unique --board "$HERE/boards/pinwheel-14.txt" --tiles 4:6 --pieces 7 --repeat 1 --rotate  # effort 2138, forced 1, guesses 6
"$TOOL" generate --package rotate04 --workdir "$HERE/normal" --seed 3114014 --unique --board "$HERE/boards/pinwheel-15.txt" --tiles 4:6 --pieces 7 --repeat 1 --rotate  # effort 2140, forced 1, guesses 6
"$TOOL" generate --package rotate04 --workdir "$HERE/normal" --seed 3115005 --unique --board "$HERE/boards/pinwheel-16.txt" --tiles 3:6 --pieces 8 --repeat 1 --rotate  # effort 2631, forced 2, guesses 6
"$TOOL" generate --package rotate04 --workdir "$HERE/normal" --seed 3116003 --unique --board "$HERE/boards/pinwheel-17.txt" --tiles 3:6 --pieces 8 --repeat 1 --rotate  # effort 3719, forced 2, guesses 6
"$TOOL" generate --package rotate04 --workdir "$HERE/normal" --seed 3117005 --unique --board "$HERE/boards/pinwheel-18.txt" --tiles 3:6 --pieces 8 --repeat 1 --rotate  # effort 4332, forced 2, guesses 6
"$TOOL" generate --package rotate04 --workdir "$HERE/normal" --seed 3118005 --unique --board "$HERE/boards/pinwheel-19.txt" --tiles 3:6 --pieces 8 --repeat 1 --rotate  # effort 4784, forced 2, guesses 6
"$TOOL" generate --package rotate04 --workdir "$HERE/normal" --seed 3119000 --unique --board "$HERE/boards/pinwheel-20.txt" --tiles 3:6 --pieces 8 --repeat 1 --rotate  # effort 5687, forced 2, guesses 6
"$TOOL" info --package rotate04 --workdir "$HERE/normal" --name Pinwheel --desc 'Turn the pieces to fill a hexagon around its fixed stones.'
"$TOOL" generate --package rotate05 --workdir "$HERE/normal" --seed 3200002 --unique --board "$HERE/boards/tumblers-01.txt" --tiles 3:6 --pieces 4 --repeat 1 --rotate  # effort 7, forced 3, guesses 1
"$TOOL" generate --package rotate05 --workdir "$HERE/normal" --seed 3201009 --unique --board "$HERE/boards/tumblers-02.txt" --tiles 3:6 --pieces 4 --repeat 1 --rotate  # effort 11, forced 3, guesses 1
"$TOOL" generate --package rotate05 --workdir "$HERE/normal" --seed 3202023 --unique --board "$HERE/boards/tumblers-03.txt" --tiles 3:6 --pieces 4 --repeat 1 --rotate  # effort 12, forced 3, guesses 1
"$TOOL" generate --package rotate05 --workdir "$HERE/normal" --seed 3203005 --unique --board "$HERE/boards/tumblers-04.txt" --tiles 3:6 --pieces 4 --repeat 1 --rotate  # effort 16, forced 3, guesses 1
"$TOOL" generate --package rotate05 --workdir "$HERE/normal" --seed 3204009 --unique --board "$HERE/boards/tumblers-05.txt" --tiles 2:5 --pieces 5 --repeat 1 --rotate  # effort 40, forced 3, guesses 2
"$TOOL" generate --package rotate05 --workdir "$HERE/normal" --seed 3205023 --unique --board "$HERE/boards/tumblers-06.txt" --tiles 3:6 --pieces 5 --repeat 1 --rotate  # effort 48, forced 3, guesses 2
"$TOOL" generate --package rotate05 --workdir "$HERE/normal" --seed 3206017 --unique --board "$HERE/boards/tumblers-07.txt" --tiles 3:6 --pieces 5 --repeat 1 --rotate  # effort 50, forced 3, guesses 2
"$TOOL" generate --package rotate05 --workdir "$HERE/normal" --seed 3207015 --unique --board "$HERE/boards/tumblers-08.txt" --tiles 3:6 --pieces 5 --repeat 1 --rotate  # effort 55, forced 3, guesses 2
"$TOOL" generate --package rotate05 --workdir "$HERE/normal" --seed 3208010 --unique --board "$HERE/boards/tumblers-09.txt" --tiles 3:6 --pieces 5 --repeat 1 --rotate  # effort 57, forced 3, guesses 2
"$TOOL" generate --package rotate05 --workdir "$HERE/normal" --seed 3209015 --unique --board "$HERE/boards/tumblers-10.txt" --tiles 3:6 --pieces 5 --repeat 1 --rotate  # effort 85, forced 3, guesses 2
"$TOOL" generate --package rotate05 --workdir "$HERE/normal" --seed 3210013 --unique --board "$HERE/boards/tumblers-11.txt" --tiles 3:6 --pieces 6 --repeat 1 --rotate  # effort 87, forced 3, guesses 3
"$TOOL" generate --package rotate05 --workdir "$HERE/normal" --seed 3211002 --unique --board "$HERE/boards/tumblers-12.txt" --tiles 3:6 --pieces 6 --repeat 1 --rotate  # effort 100, forced 3, guesses 3
"$TOOL" generate --package rotate05 --workdir "$HERE/normal" --seed 3212003 --unique --board "$HERE/boards/tumblers-13.txt" --tiles 3:6 --pieces 6 --repeat 1 --rotate  # effort 102, forced 3, guesses 3
"$TOOL" generate --package rotate05 --workdir "$HERE/normal" --seed 3213011 --unique --board "$HERE/boards/tumblers-14.txt" --tiles 3:6 --pieces 6 --repeat 1 --rotate  # effort 127, forced 3, guesses 3
"$TOOL" generate --package rotate05 --workdir "$HERE/normal" --seed 3214003 --unique --board "$HERE/boards/tumblers-15.txt" --tiles 3:6 --pieces 6 --repeat 1 --rotate  # effort 141, forced 3, guesses 3
"$TOOL" generate --package rotate05 --workdir "$HERE/normal" --seed 3215010 --unique --board "$HERE/boards/tumblers-16.txt" --tiles 4:6 --pieces 6 --repeat 1 --rotate  # effort 151, forced 2, guesses 4
"$TOOL" generate --package rotate05 --workdir "$HERE/normal" --seed 3216015 --unique --board "$HERE/boards/tumblers-17.txt" --tiles 3:6 --pieces 7 --repeat 1 --rotate  # effort 663, forced 3, guesses 4
"$TOOL" generate --package rotate05 --workdir "$HERE/normal" --seed 3217022 --unique --board "$HERE/boards/tumblers-18.txt" --tiles 3:6 --pieces 7 --repeat 1 --rotate  # effort 725, forced 3, guesses 4
"$TOOL" generate --package rotate05 --workdir "$HERE/normal" --seed 3218001 --unique --board "$HERE/boards/tumblers-19.txt" --tiles 3:6 --pieces 7 --repeat 1 --rotate  # effort 838, forced 3, guesses 4
"$TOOL" generate --package rotate05 --workdir "$HERE/normal" --seed 3219010 --unique --board "$HERE/boards/tumblers-20.txt" --tiles 3:6 --pieces 7 --repeat 1 --rotate  # effort 1196, forced 3, guesses 4
"$TOOL" info --package rotate05 --workdir "$HERE/normal" --name Tumblers --desc 'Turned pieces tumble around fixed cells.'
"$TOOL" generate --package rotate06 --workdir "$HERE/normal" --seed 3300018 --unique --width 5 --height 4 --holes 1 --tiles 3:6 --pieces 4 --repeat 1 --rotate  # effort 15, forced 3, guesses 1
"$TOOL" generate --package rotate06 --workdir "$HERE/normal" --seed 3301015 --unique --width 5 --height 4 --holes 1 --tiles 3:6 --pieces 4 --repeat 1 --rotate  # effort 22, forced 3, guesses 1
"$TOOL" generate --package rotate06 --workdir "$HERE/normal" --seed 3302001 --unique --width 5 --height 4 --holes 1 --tiles 3:6 --pieces 4 --repeat 1 --rotate  # effort 30, forced 3, guesses 1
"$TOOL" generate --package rotate06 --workdir "$HERE/normal" --seed 3303015 --unique --width 5 --height 4 --holes 1 --tiles 3:6 --pieces 4 --repeat 1 --rotate  # effort 40, forced 3, guesses 1
"$TOOL" generate --package rotate06 --workdir "$HERE/normal" --seed 3304014 --unique --width 5 --height 4 --holes 2 --tiles 2:5 --pieces 5 --repeat 1 --rotate  # effort 224, forced 4, guesses 1
"$TOOL" generate --package rotate06 --workdir "$HERE/normal" --seed 3305016 --unique --width 6 --height 5 --holes 2 --tiles 3:6 --pieces 6 --repeat 1 --rotate  # effort 230, forced 3, guesses 3
"$TOOL" generate --package rotate06 --workdir "$HERE/normal" --seed 3306007 --unique --width 6 --height 5 --holes 2 --tiles 3:6 --pieces 6 --repeat 1 --rotate  # effort 283, forced 3, guesses 3
"$TOOL" generate --package rotate06 --workdir "$HERE/normal" --seed 3307014 --unique --width 6 --height 5 --holes 2 --tiles 3:6 --pieces 6 --repeat 1 --rotate  # effort 296, forced 3, guesses 3
"$TOOL" generate --package rotate06 --workdir "$HERE/normal" --seed 3308000 --unique --width 6 --height 5 --holes 2 --tiles 3:6 --pieces 6 --repeat 1 --rotate  # effort 318, forced 2, guesses 4
"$TOOL" generate --package rotate06 --workdir "$HERE/normal" --seed 3309012 --unique --width 6 --height 5 --holes 2 --tiles 3:6 --pieces 6 --repeat 1 --rotate  # effort 342, forced 2, guesses 4
"$TOOL" generate --package rotate06 --workdir "$HERE/normal" --seed 3310017 --unique --width 6 --height 5 --holes 3 --tiles 3:6 --pieces 6 --repeat 1 --rotate  # effort 475, forced 2, guesses 4
"$TOOL" generate --package rotate06 --workdir "$HERE/normal" --seed 3311018 --unique --width 6 --height 5 --holes 3 --tiles 3:6 --pieces 6 --repeat 1 --rotate  # effort 488, forced 2, guesses 4
"$TOOL" generate --package rotate06 --workdir "$HERE/normal" --seed 3312006 --unique --width 6 --height 5 --holes 3 --tiles 3:6 --pieces 6 --repeat 1 --rotate  # effort 527, forced 2, guesses 4
"$TOOL" generate --package rotate06 --workdir "$HERE/normal" --seed 3313012 --unique --width 6 --height 5 --holes 3 --tiles 3:6 --pieces 6 --repeat 1 --rotate  # effort 845, forced 2, guesses 4
"$TOOL" generate --package rotate06 --workdir "$HERE/normal" --seed 3314010 --unique --width 6 --height 5 --holes 3 --tiles 3:6 --pieces 6 --repeat 1 --rotate  # effort 955, forced 2, guesses 4
"$TOOL" generate --package rotate06 --workdir "$HERE/normal" --seed 3315003 --unique --width 7 --height 6 --holes 3 --tiles 3:6 --pieces 8 --repeat 1 --rotate  # effort 1327, forced 4, guesses 4
"$TOOL" generate --package rotate06 --workdir "$HERE/normal" --seed 3316001 --unique --width 7 --height 6 --holes 4 --tiles 3:6 --pieces 8 --repeat 1 --rotate  # effort 1560, forced 4, guesses 4
"$TOOL" generate --package rotate06 --workdir "$HERE/normal" --seed 3317005 --unique --width 7 --height 6 --holes 4 --tiles 3:6 --pieces 8 --repeat 1 --rotate  # effort 1882, forced 4, guesses 4
"$TOOL" generate --package rotate06 --workdir "$HERE/normal" --seed 3318004 --unique --width 7 --height 6 --holes 4 --tiles 3:6 --pieces 8 --repeat 1 --rotate  # effort 3432, forced 4, guesses 4
"$TOOL" generate --package rotate06 --workdir "$HERE/normal" --seed 3319005 --unique --width 7 --height 6 --holes 4 --tiles 3:6 --pieces 8 --repeat 1 --rotate  # effort 3821, forced 3, guesses 5
"$TOOL" info --package rotate06 --workdir "$HERE/normal" --name Eddies --desc 'Turned pieces around holes in the board.'
"$TOOL" generate --package daily01 --workdir "$HERE/daily" --seed 9000000 --unique --width 5 --height 3 --holes 1 --tiles 3:6 --pieces 3 --repeat 1  # effort 3, forced 3, guesses 0
"$TOOL" generate --package daily01 --workdir "$HERE/daily" --seed 9001000 --unique --width 5 --height 3 --holes 1 --tiles 3:6 --pieces 3 --repeat 1  # effort 3, forced 3, guesses 0
"$TOOL" generate --package daily01 --workdir "$HERE/daily" --seed 9002001 --unique --width 5 --height 3 --holes 1 --tiles 3:6 --pieces 3 --repeat 1  # effort 3, forced 3, guesses 0
"$TOOL" info --package daily01 --workdir "$HERE/daily" --name 'Day 1' --desc 'Three puzzles for the day, a little harder each day of the month.'
"$TOOL" generate --package daily02 --workdir "$HERE/daily" --seed 9003000 --unique --width 5 --height 3 --holes 1 --tiles 3:6 --pieces 3 --repeat 1  # effort 3, forced 3, guesses 0
"$TOOL" generate --package daily02 --workdir "$HERE/daily" --seed 9004001 --unique --width 5 --height 3 --holes 1 --tiles 3:6 --pieces 3 --repeat 1  # effort 3, forced 3, guesses 0
"$TOOL" generate --package daily02 --workdir "$HERE/daily" --seed 9005000 --unique --width 5 --height 3 --holes 1 --tiles 3:6 --pieces 3 --repeat 1  # effort 3, forced 3, guesses 0
"$TOOL" info --package daily02 --workdir "$HERE/daily" --name 'Day 2' --desc 'Three puzzles for the day, a little harder each day of the month.'
"$TOOL" generate --package daily03 --workdir "$HERE/daily" --seed 9006000 --unique --width 5 --height 3 --holes 1 --tiles 3:6 --pieces 3 --repeat 1  # effort 3, forced 3, guesses 0
"$TOOL" generate --package daily03 --workdir "$HERE/daily" --seed 9007002 --unique --width 5 --height 3 --holes 1 --tiles 3:6 --pieces 3 --repeat 1  # effort 3, forced 3, guesses 0
"$TOOL" generate --package daily03 --workdir "$HERE/daily" --seed 9008001 --unique --width 5 --height 4 --holes 2 --tiles 3:6 --pieces 4 --repeat 1  # effort 4, forced 4, guesses 0
"$TOOL" info --package daily03 --workdir "$HERE/daily" --name 'Day 3' --desc 'Three puzzles for the day, a little harder each day of the month.'
"$TOOL" generate --package daily04 --workdir "$HERE/daily" --seed 9009000 --unique --width 5 --height 4 --holes 2 --tiles 3:6 --pieces 4 --repeat 1  # effort 4, forced 4, guesses 0
"$TOOL" generate --package daily04 --workdir "$HERE/daily" --seed 9010002 --unique --width 5 --height 4 --holes 2 --tiles 3:6 --pieces 4 --repeat 1  # effort 4, forced 4, guesses 0
"$TOOL" generate --package daily04 --workdir "$HERE/daily" --seed 9011002 --unique --width 5 --height 4 --holes 2 --tiles 3:6 --pieces 4 --repeat 1  # effort 4, forced 4, guesses 0
"$TOOL" info --package daily04 --workdir "$HERE/daily" --name 'Day 4' --desc 'Three puzzles for the day, a little harder each day of the month.'
"$TOOL" generate --package daily05 --workdir "$HERE/daily" --seed 9012000 --unique --width 5 --height 4 --holes 2 --tiles 3:6 --pieces 4 --repeat 1  # effort 5, forced 4, guesses 0
"$TOOL" generate --package daily05 --workdir "$HERE/daily" --seed 9013002 --unique --width 5 --height 4 --holes 2 --tiles 3:6 --pieces 4 --repeat 1  # effort 6, forced 4, guesses 0
"$TOOL" generate --package daily05 --workdir "$HERE/daily" --seed 9014001 --unique --width 5 --height 4 --holes 2 --tiles 3:6 --pieces 4 --repeat 1  # effort 7, forced 4, guesses 0
"$TOOL" info --package daily05 --workdir "$HERE/daily" --name 'Day 5' --desc 'Three puzzles for the day, a little harder each day of the month.'
"$TOOL" generate --package daily06 --workdir "$HERE/daily" --seed 9015001 --unique --width 5 --height 4 --holes 2 --tiles 3:6 --pieces 4 --repeat 1  # effort 5, forced 4, guesses 0
"$TOOL" generate --package daily06 --workdir "$HERE/daily" --seed 9016000 --unique --width 5 --height 4 --holes 2 --tiles 3:6 --pieces 4 --repeat 1  # effort 5, forced 4, guesses 0
"$TOOL" generate --package daily06 --workdir "$HERE/daily" --seed 9017002 --unique --width 5 --height 4 --holes 2 --tiles 3:6 --pieces 4 --repeat 1  # effort 8, forced 4, guesses 0
"$TOOL" info --package daily06 --workdir "$HERE/daily" --name 'Day 6' --desc 'Three puzzles for the day, a little harder each day of the month.'
"$TOOL" generate --package daily07 --workdir "$HERE/daily" --seed 9018000 --unique --width 5 --height 4 --holes 2 --tiles 3:6 --pieces 4 --repeat 1  # effort 5, forced 4, guesses 0
"$TOOL" generate --package daily07 --workdir "$HERE/daily" --seed 9019001 --unique --width 5 --height 4 --holes 2 --tiles 3:6 --pieces 4 --repeat 1  # effort 5, forced 4, guesses 0
"$TOOL" generate --package daily07 --workdir "$HERE/daily" --seed 9020001 --unique --width 5 --height 4 --holes 2 --tiles 3:6 --pieces 4 --repeat 1  # effort 8, forced 3, guesses 1
"$TOOL" info --package daily07 --workdir "$HERE/daily" --name 'Day 7' --desc 'Three puzzles for the day, a little harder each day of the month.'
"$TOOL" generate --package daily08 --workdir "$HERE/daily" --seed 9021001 --unique --width 5 --height 4 --holes 2 --tiles 3:6 --pieces 4 --repeat 1  # effort 5, forced 4, guesses 0
"$TOOL" generate --package daily08 --workdir "$HERE/daily" --seed 9022000 --unique --width 5 --height 4 --holes 2 --tiles 3:6 --pieces 4 --repeat 1  # effort 5, forced 4, guesses 0
"$TOOL" generate --package daily08 --workdir "$HERE/daily" --seed 9023000 --unique --width 5 --height 4 --holes 2 --tiles 3:6 --pieces 4 --repeat 1  # effort 8, forced 3, guesses 1
"$TOOL" info --package daily08 --workdir "$HERE/daily" --name 'Day 8' --desc 'Three puzzles for the day, a little harder each day of the month.'
"$TOOL" generate --package daily09 --workdir "$HERE/daily" --seed 9024000 --unique --width 6 --height 4 --holes 2 --tiles 3:6 --pieces 5 --repeat 1  # effort 7, forced 5, guesses 0
"$TOOL" generate --package daily09 --workdir "$HERE/daily" --seed 9025000 --unique --width 6 --height 4 --holes 2 --tiles 3:6 --pieces 5 --repeat 1  # effort 9, forced 5, guesses 0
"$TOOL" generate --package daily09 --workdir "$HERE/daily" --seed 9026001 --unique --width 6 --height 4 --holes 2 --tiles 3:6 --pieces 5 --repeat 1  # effort 9, forced 4, guesses 1
"$TOOL" info --package daily09 --workdir "$HERE/daily" --name 'Day 9' --desc 'Three puzzles for the day, a little harder each day of the month.'
"$TOOL" generate --package daily10 --workdir "$HERE/daily" --seed 9027005 --unique --width 6 --height 4 --holes 2 --tiles 3:6 --pieces 5 --repeat 1  # effort 7, forced 4, guesses 1
"$TOOL" generate --package daily10 --workdir "$HERE/daily" --seed 9028002 --unique --width 6 --height 4 --holes 2 --tiles 3:6 --pieces 5 --repeat 1  # effort 9, forced 4, guesses 1
"$TOOL" generate --package daily10 --workdir "$HERE/daily" --seed 9029002 --unique --width 6 --height 4 --holes 2 --tiles 3:6 --pieces 5 --repeat 1  # effort 10, forced 4, guesses 1
"$TOOL" info --package daily10 --workdir "$HERE/daily" --name 'Day 10' --desc 'Three puzzles for the day, a little harder each day of the month.'
"$TOOL" generate --package daily11 --workdir "$HERE/daily" --seed 9030000 --unique --width 6 --height 4 --holes 2 --tiles 3:6 --pieces 5 --repeat 1  # effort 6, forced 5, guesses 0
"$TOOL" generate --package daily11 --workdir "$HERE/daily" --seed 9031005 --unique --width 6 --height 4 --holes 2 --tiles 3:6 --pieces 5 --repeat 1  # effort 7, forced 4, guesses 1
"$TOOL" generate --package daily11 --workdir "$HERE/daily" --seed 9032009 --unique --width 6 --height 4 --holes 2 --tiles 3:6 --pieces 5 --repeat 1  # effort 14, forced 3, guesses 2
"$TOOL" info --package daily11 --workdir "$HERE/daily" --name 'Day 11' --desc 'Three puzzles for the day, a little harder each day of the month.'
"$TOOL" generate --package daily12 --workdir "$HERE/daily" --seed 9033001 --unique --width 6 --height 4 --holes 2 --tiles 3:6 --pieces 5 --repeat 1  # effort 7, forced 4, guesses 1
"$TOOL" generate --package daily12 --workdir "$HERE/daily" --seed 9034003 --unique --width 6 --height 4 --holes 2 --tiles 3:6 --pieces 5 --repeat 1  # effort 9, forced 4, guesses 1
"$TOOL" generate --package daily12 --workdir "$HERE/daily" --seed 9035001 --unique --width 6 --height 4 --holes 2 --tiles 3:6 --pieces 5 --repeat 1  # effort 11, forced 4, guesses 1
"$TOOL" info --package daily12 --workdir "$HERE/daily" --name 'Day 12' --desc 'Three puzzles for the day, a little harder each day of the month.'
"$TOOL" generate --package daily13 --workdir "$HERE/daily" --seed 9036000 --unique --width 6 --height 4 --holes 2 --tiles 3:6 --pieces 5 --repeat 1  # effort 7, forced 5, guesses 0
"$TOOL" generate --package daily13 --workdir "$HERE/daily" --seed 9037001 --unique --width 6 --height 4 --holes 2 --tiles 3:6 --pieces 5 --repeat 1  # effort 10, forced 4, guesses 1
"$TOOL" generate --package daily13 --workdir "$HERE/daily" --seed 9038000 --unique --width 6 --height 4 --holes 2 --tiles 3:6 --pieces 5 --repeat 1  # effort 10, forced 3, guesses 2
"$TOOL" info --package daily13 --workdir "$HERE/daily" --name 'Day 13' --desc 'Three puzzles for the day, a little harder each day of the month.'
"$TOOL" generate --package daily14 --workdir "$HERE/daily" --seed 9039003 --unique --width 6 --height 5 --holes 3 --tiles 3:6 --pieces 6 --repeat 1  # effort 7, forced 6, guesses 0
"$TOOL" generate --package daily14 --workdir "$HERE/daily" --seed 9040001 --unique --width 6 --height 5 --holes 3 --tiles 3:6 --pieces 6 --repeat 1  # effort 24, forced 5, guesses 1
"$TOOL" generate --package daily14 --workdir "$HERE/daily" --seed 9041002 --unique --width 6 --height 5 --holes 3 --tiles 3:6 --pieces 6 --repeat 1  # effort 34, forced 4, guesses 2
"$TOOL" info --package daily14 --workdir "$HERE/daily" --name 'Day 14' --desc 'Three puzzles for the day, a little harder each day of the month.'
"$TOOL" generate --package daily15 --workdir "$HERE/daily" --seed 9042000 --unique --width 6 --height 5 --holes 3 --tiles 3:6 --pieces 6 --repeat 1  # effort 9, forced 5, guesses 1
"$TOOL" generate --package daily15 --workdir "$HERE/daily" --seed 9043001 --unique --width 6 --height 5 --holes 3 --tiles 3:6 --pieces 6 --repeat 1  # effort 11, forced 5, guesses 1
"$TOOL" generate --package daily15 --workdir "$HERE/daily" --seed 9044011 --unique --width 6 --height 5 --holes 3 --tiles 3:6 --pieces 6 --repeat 1  # effort 47, forced 5, guesses 1
"$TOOL" info --package daily15 --workdir "$HERE/daily" --name 'Day 15' --desc 'Three puzzles for the day, a little harder each day of the month.'
"$TOOL" generate --package daily16 --workdir "$HERE/daily" --seed 9045004 --unique --width 6 --height 5 --holes 3 --tiles 3:6 --pieces 6 --repeat 1  # effort 21, forced 5, guesses 1
"$TOOL" generate --package daily16 --workdir "$HERE/daily" --seed 9046001 --unique --width 6 --height 5 --holes 3 --tiles 3:6 --pieces 6 --repeat 1  # effort 22, forced 5, guesses 1
"$TOOL" generate --package daily16 --workdir "$HERE/daily" --seed 9047000 --unique --width 6 --height 5 --holes 3 --tiles 3:6 --pieces 6 --repeat 1  # effort 28, forced 5, guesses 1
"$TOOL" info --package daily16 --workdir "$HERE/daily" --name 'Day 16' --desc 'Three puzzles for the day, a little harder each day of the month.'
"$TOOL" generate --package daily17 --workdir "$HERE/daily" --seed 9048004 --unique --width 6 --height 5 --holes 3 --tiles 3:6 --pieces 6 --repeat 1  # effort 15, forced 6, guesses 0
"$TOOL" generate --package daily17 --workdir "$HERE/daily" --seed 9049000 --unique --width 6 --height 5 --holes 3 --tiles 3:6 --pieces 6 --repeat 1  # effort 21, forced 6, guesses 0
"$TOOL" generate --package daily17 --workdir "$HERE/daily" --seed 9050006 --unique --width 6 --height 5 --holes 3 --tiles 3:6 --pieces 6 --repeat 1  # effort 35, forced 2, guesses 4
"$TOOL" info --package daily17 --workdir "$HERE/daily" --name 'Day 17' --desc 'Three puzzles for the day, a little harder each day of the month.'
"$TOOL" generate --package daily18 --workdir "$HERE/daily" --seed 9051002 --unique --width 6 --height 5 --holes 3 --tiles 3:6 --pieces 6 --repeat 1  # effort 18, forced 5, guesses 1
"$TOOL" generate --package daily18 --workdir "$HERE/daily" --seed 9052006 --unique --width 6 --height 5 --holes 3 --tiles 3:6 --pieces 6 --repeat 1  # effort 26, forced 5, guesses 1
"$TOOL" generate --package daily18 --workdir "$HERE/daily" --seed 9053010 --unique --width 6 --height 5 --holes 3 --tiles 3:6 --pieces 6 --repeat 1  # effort 33, forced 4, guesses 2
"$TOOL" info --package daily18 --workdir "$HERE/daily" --name 'Day 18' --desc 'Three puzzles for the day, a little harder each day of the month.'
"$TOOL" generate --package daily19 --workdir "$HERE/daily" --seed 9054011 --unique --width 7 --height 5 --holes 3 --tiles 3:6 --pieces 7 --repeat 1  # effort 21, forced 6, guesses 1
"$TOOL" generate --package daily19 --workdir "$HERE/daily" --seed 9055001 --unique --width 7 --height 5 --holes 3 --tiles 3:6 --pieces 7 --repeat 1  # effort 21, forced 6, guesses 1
"$TOOL" generate --package daily19 --workdir "$HERE/daily" --seed 9056012 --unique --width 7 --height 5 --holes 3 --tiles 3:6 --pieces 7 --repeat 1  # effort 35, forced 5, guesses 2
"$TOOL" info --package daily19 --workdir "$HERE/daily" --name 'Day 19' --desc 'Three puzzles for the day, a little harder each day of the month.'
"$TOOL" generate --package daily20 --workdir "$HERE/daily" --seed 9057002 --unique --width 7 --height 5 --holes 3 --tiles 3:6 --pieces 7 --repeat 1  # effort 16, forced 6, guesses 1
"$TOOL" generate --package daily20 --workdir "$HERE/daily" --seed 9058010 --unique --width 7 --height 5 --holes 3 --tiles 3:6 --pieces 7 --repeat 1  # effort 30, forced 6, guesses 1
"$TOOL" generate --package daily20 --workdir "$HERE/daily" --seed 9059013 --unique --width 7 --height 5 --holes 3 --tiles 3:6 --pieces 7 --repeat 1  # effort 33, forced 4, guesses 3
"$TOOL" info --package daily20 --workdir "$HERE/daily" --name 'Day 20' --desc 'Three puzzles for the day, a little harder each day of the month.'
"$TOOL" generate --package daily21 --workdir "$HERE/daily" --seed 9060000 --unique --width 7 --height 5 --holes 3 --tiles 3:6 --pieces 7 --repeat 1  # effort 20, forced 7, guesses 0
"$TOOL" generate --package daily21 --workdir "$HERE/daily" --seed 9061001 --unique --width 7 --height 5 --holes 3 --tiles 3:6 --pieces 7 --repeat 1  # effort 25, forced 5, guesses 2
"$TOOL" generate --package daily21 --workdir "$HERE/daily" --seed 9062000 --unique --width 7 --height 5 --holes 3 --tiles 3:6 --pieces 7 --repeat 1  # effort 34, forced 4, guesses 3
"$TOOL" info --package daily21 --workdir "$HERE/daily" --name 'Day 21' --desc 'Three puzzles for the day, a little harder each day of the month.'
"$TOOL" generate --package daily22 --workdir "$HERE/daily" --seed 9063004 --unique --width 7 --height 5 --holes 3 --tiles 3:6 --pieces 7 --repeat 1  # effort 27, forced 7, guesses 0
"$TOOL" generate --package daily22 --workdir "$HERE/daily" --seed 9064004 --unique --width 7 --height 5 --holes 3 --tiles 3:6 --pieces 7 --repeat 1  # effort 37, forced 4, guesses 3
"$TOOL" generate --package daily22 --workdir "$HERE/daily" --seed 9065003 --unique --width 7 --height 5 --holes 3 --tiles 3:6 --pieces 7 --repeat 1  # effort 37, forced 3, guesses 4
"$TOOL" info --package daily22 --workdir "$HERE/daily" --name 'Day 22' --desc 'Three puzzles for the day, a little harder each day of the month.'
"$TOOL" generate --package daily23 --workdir "$HERE/daily" --seed 9066000 --unique --width 7 --height 5 --holes 3 --tiles 3:6 --pieces 7 --repeat 1  # effort 27, forced 5, guesses 2
"$TOOL" generate --package daily23 --workdir "$HERE/daily" --seed 9067012 --unique --width 7 --height 5 --holes 3 --tiles 3:6 --pieces 7 --repeat 1  # effort 28, forced 5, guesses 2
"$TOOL" generate --package daily23 --workdir "$HERE/daily" --seed 9068014 --unique --width 7 --height 5 --holes 3 --tiles 3:6 --pieces 7 --repeat 1  # effort 47, forced 3, guesses 4
"$TOOL" info --package daily23 --workdir "$HERE/daily" --name 'Day 23' --desc 'Three puzzles for the day, a little harder each day of the month.'
"$TOOL" generate --package daily24 --workdir "$HERE/daily" --seed 9069008 --unique --width 8 --height 5 --holes 4 --tiles 3:6 --pieces 8 --repeat 1  # effort 20, forced 6, guesses 2
"$TOOL" generate --package daily24 --workdir "$HERE/daily" --seed 9070013 --unique --width 8 --height 5 --holes 4 --tiles 3:6 --pieces 8 --repeat 1  # effort 26, forced 5, guesses 3
"$TOOL" generate --package daily24 --workdir "$HERE/daily" --seed 9071018 --unique --width 8 --height 5 --holes 4 --tiles 3:6 --pieces 8 --repeat 1  # effort 56, forced 5, guesses 3
"$TOOL" info --package daily24 --workdir "$HERE/daily" --name 'Day 24' --desc 'Three puzzles for the day, a little harder each day of the month.'
"$TOOL" generate --package daily25 --workdir "$HERE/daily" --seed 9072008 --unique --width 8 --height 5 --holes 4 --tiles 3:6 --pieces 8 --repeat 1  # effort 15, forced 6, guesses 2
"$TOOL" generate --package daily25 --workdir "$HERE/daily" --seed 9073009 --unique --width 8 --height 5 --holes 4 --tiles 3:6 --pieces 8 --repeat 1  # effort 30, forced 5, guesses 3
"$TOOL" generate --package daily25 --workdir "$HERE/daily" --seed 9074008 --unique --width 8 --height 5 --holes 4 --tiles 3:6 --pieces 8 --repeat 1  # effort 60, forced 5, guesses 3
"$TOOL" info --package daily25 --workdir "$HERE/daily" --name 'Day 25' --desc 'Three puzzles for the day, a little harder each day of the month.'
"$TOOL" generate --package daily26 --workdir "$HERE/daily" --seed 9075009 --unique --width 8 --height 5 --holes 4 --tiles 3:6 --pieces 8 --repeat 1  # effort 22, forced 6, guesses 2
"$TOOL" generate --package daily26 --workdir "$HERE/daily" --seed 9076006 --unique --width 8 --height 5 --holes 4 --tiles 3:6 --pieces 8 --repeat 1  # effort 39, forced 6, guesses 2
"$TOOL" generate --package daily26 --workdir "$HERE/daily" --seed 9077005 --unique --width 8 --height 5 --holes 4 --tiles 3:6 --pieces 8 --repeat 1  # effort 46, forced 4, guesses 4
"$TOOL" info --package daily26 --workdir "$HERE/daily" --name 'Day 26' --desc 'Three puzzles for the day, a little harder each day of the month.'
"$TOOL" generate --package daily27 --workdir "$HERE/daily" --seed 9078005 --unique --width 8 --height 5 --holes 4 --tiles 3:6 --pieces 8 --repeat 1  # effort 24, forced 7, guesses 1
"$TOOL" generate --package daily27 --workdir "$HERE/daily" --seed 9079005 --unique --width 8 --height 5 --holes 4 --tiles 3:6 --pieces 8 --repeat 1  # effort 47, forced 4, guesses 4
"$TOOL" generate --package daily27 --workdir "$HERE/daily" --seed 9080005 --unique --width 8 --height 5 --holes 4 --tiles 3:6 --pieces 8 --repeat 1  # effort 47, forced 3, guesses 5
"$TOOL" info --package daily27 --workdir "$HERE/daily" --name 'Day 27' --desc 'Three puzzles for the day, a little harder each day of the month.'
"$TOOL" generate --package daily28 --workdir "$HERE/daily" --seed 9081001 --unique --width 8 --height 5 --holes 4 --tiles 3:6 --pieces 8 --repeat 1  # effort 12, forced 6, guesses 2
"$TOOL" generate --package daily28 --workdir "$HERE/daily" --seed 9082003 --unique --width 8 --height 5 --holes 4 --tiles 3:6 --pieces 8 --repeat 1  # effort 76, forced 4, guesses 4
"$TOOL" generate --package daily28 --workdir "$HERE/daily" --seed 9083004 --unique --width 8 --height 5 --holes 4 --tiles 3:6 --pieces 8 --repeat 1  # effort 102, forced 4, guesses 4
"$TOOL" info --package daily28 --workdir "$HERE/daily" --name 'Day 28' --desc 'Three puzzles for the day, a little harder each day of the month.'
"$TOOL" generate --package daily29 --workdir "$HERE/daily" --seed 9084016 --unique --width 8 --height 5 --holes 4 --tiles 3:6 --pieces 8 --repeat 1  # effort 24, forced 5, guesses 3
"$TOOL" generate --package daily29 --workdir "$HERE/daily" --seed 9085019 --unique --width 8 --height 6 --holes 8 --tiles 3:6 --pieces 9 --repeat 1  # effort 27, forced 6, guesses 3
"$TOOL" generate --package daily29 --workdir "$HERE/daily" --seed 9086015 --unique --width 8 --height 6 --holes 8 --tiles 3:6 --pieces 9 --repeat 1  # effort 150, forced 5, guesses 4
"$TOOL" info --package daily29 --workdir "$HERE/daily" --name 'Day 29' --desc 'Three puzzles for the day, a little harder each day of the month.'
"$TOOL" generate --package daily30 --workdir "$HERE/daily" --seed 9087034 --unique --width 8 --height 6 --holes 8 --tiles 3:6 --pieces 9 --repeat 1  # effort 52, forced 6, guesses 3
"$TOOL" generate --package daily30 --workdir "$HERE/daily" --seed 9088000 --unique --width 8 --height 6 --holes 8 --tiles 3:6 --pieces 9 --repeat 1  # effort 55, forced 6, guesses 3
"$TOOL" generate --package daily30 --workdir "$HERE/daily" --seed 9089051 --unique --width 8 --height 6 --holes 8 --tiles 3:6 --pieces 9 --repeat 1  # effort 94, forced 5, guesses 4
"$TOOL" info --package daily30 --workdir "$HERE/daily" --name 'Day 30' --desc 'Three puzzles for the day, a little harder each day of the month.'
"$TOOL" generate --package daily31 --workdir "$HERE/daily" --seed 9090005 --unique --width 8 --height 6 --holes 8 --tiles 3:6 --pieces 9 --repeat 1  # effort 45, forced 6, guesses 3
"$TOOL" generate --package daily31 --workdir "$HERE/daily" --seed 9091009 --unique --width 8 --height 6 --holes 8 --tiles 3:6 --pieces 9 --repeat 1  # effort 46, forced 6, guesses 3
"$TOOL" generate --package daily31 --workdir "$HERE/daily" --seed 9092013 --unique --width 8 --height 6 --holes 8 --tiles 3:6 --pieces 9 --repeat 1  # effort 151, forced 5, guesses 4
"$TOOL" info --package daily31 --workdir "$HERE/daily" --name 'Day 31' --desc 'Three puzzles for the day, a little harder each day of the month.'
