#!/bin/sh
# The workbench script in a fresh folder, then what a designer does next: the package checked
# strictly, built into a catalogue and played by the game from it.
# Usage: check-workbench.sh ZELLORA ZELLORA-LEVELS SCRIPT
set -eu
game=$1 levels=$2 script=$(cd "$(dirname "$3")" && pwd)/$(basename "$3")
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT
mkdir -p "$d/work" "$d/daily"
cd "$d/work"
"$game" --headless --data-dir "$d/data" --editor --workdir "$d/work" --script "$script"
"$levels" check --strict "$d"/work/Assets/LevelData/Level/bench.txt
"$levels" build-catalogue --normal "$d/work" --daily "$d/daily" --out "$d/catalogue" >/dev/null
printf 'wait 1\ntap ConsentDialog/Panel/AcceptButton\nwait 2\nexpect-page PlayPage\nexpect-popup TutorialPopup\ntap Popup/TutorialPopup/Form/CloseButton\nwait 1\nsolve\nexpect-board cleared true\n' > "$d/play.zscript"
"$game" --headless --data-dir "$d/play" --levels "$d/catalogue" --play bench 1 --script "$d/play.zscript"
