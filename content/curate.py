#!/usr/bin/env python3
"""Chooses the seeds of the shipped levels and writes generate.sh, the script that makes them.

Every level is one `zellora-levels generate` run with its own settings and seed. For each level a
few seeds are tried; the one kept has few solutions and a solver effort no lower than the level
before it, so difficulty rises through a package. Run it only to re-curate; generate.sh alone
remakes the content.

    python3 content/curate.py [path/to/zellora-levels]
"""
import os
import re
import shlex
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TOOL = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "build", "bin", "zellora-levels")
TRIES = 12

NORMAL = [
    # key, name, description, pieces, width, height, holes (each from first to last level)
    ("normal01", "First Steps", "Small boards and a handful of pieces to learn the ropes.", (3, 5), (3, 5), (3, 5), (0, 1)),
    ("normal02", "Honeycomb", "Fuller boards; every cell counts.", (4, 6), (4, 6), (4, 5), (0, 2)),
    ("normal03", "Meadow", "Gaps appear in the boards. Plan around them.", (5, 7), (5, 7), (4, 6), (0, 3)),
    ("normal04", "Tidepools", "More pieces, trickier corners.", (6, 9), (6, 8), (5, 6), (1, 3)),
    ("normal05", "Canyon", "Wide boards with holes to work around.", (7, 11), (7, 9), (5, 7), (1, 4)),
    ("normal06", "Summit", "The largest boards for seasoned solvers.", (9, 13), (8, 10), (6, 8), (2, 5)),
]
FAKE = [
    ("fake01", "Odd One Out", "One piece in the tray does not belong. Find it.", (3, 5), (4, 6), (3, 5), (1, 2)),
    ("fake02", "Impostors", "Two decoys hide among the pieces.", (4, 7), (5, 7), (4, 6), (1, 2)),
    ("fake03", "Masquerade", "Several decoys and bigger boards.", (6, 9), (6, 8), (5, 6), (2, 3)),
]
ROTATE = [
    ("rotate01", "Spin Up", "Tap a piece to turn it before you place it.", (3, 5), (3, 5), (3, 5)),
    ("rotate02", "Whirl", "Every piece starts turned. Find the right angle.", (4, 7), (4, 7), (4, 5)),
    ("rotate03", "Cyclone", "Many pieces, every one of them turned.", (6, 9), (6, 8), (5, 6)),
]
DAILY_STEPS = [(4, 5, 4), (6, 6, 5), (8, 7, 6)]


def lerp(pair, t):
    return int(round(pair[0] + (pair[1] - pair[0]) * t))


def tiles(cells, pieces, cap):
    avg = cells / pieces
    low = max(1, int(avg) - 1)
    high = min(cap, int(avg + 0.999) + 1)
    return low, max(low, high)


def settings(pieces, width, height, holes, fake=0, rotate=False):
    cells = width * height - holes
    low, high = tiles(cells, pieces, 6 if rotate else 9)
    args = ["--width", str(width), "--height", str(height), "--holes", str(holes),
            "--tiles", f"{low}:{high}", "--pieces", str(pieces), "--repeat", "1"]
    if fake:
        args += ["--fake", str(fake)]
    if rotate:
        args += ["--rotate"]
    return args


def try_seed(args, seed):
    with tempfile.TemporaryDirectory() as work:
        gen = subprocess.run([TOOL, "generate", "--package", "cand", "--workdir", work, "--seed", str(seed)] + args,
                             capture_output=True, text=True)
        if gen.returncode != 0:
            return None
        path = os.path.join(work, "Assets", "LevelData", "Level", "cand.txt")
        chk = subprocess.run([TOOL, "check", path], capture_output=True, text=True)
        if chk.returncode != 0:
            return None
        m = re.search(r"cells (\d+), decoys \d+, solutions (\d+)\+?, effort (\d+)", chk.stdout)
        return int(m.group(1)), int(m.group(2)), int(m.group(3))


def choose(args, base_seed, previous):
    found = []
    for k in range(TRIES * 6):
        seed = base_seed + k
        r = try_seed(args, seed)
        if r:
            found.append((seed,) + r)
        # More seeds only while none keeps the effort rising.
        if k + 1 >= TRIES and any(f[3] >= previous for f in found):
            break
    if not found:
        raise SystemExit(f"no seed works for {args}")
    rising = [f for f in found if f[3] >= previous]
    if rising:
        return min(rising, key=lambda f: (min(f[2], 4), f[3]))
    return max(found, key=lambda f: f[3])


def main():
    lines = [
        "#!/usr/bin/env bash",
        "# Made by content/curate.py: every shipped level is one generate run with the seed given here.",
        "# Run from anywhere: bash content/generate.sh [path/to/zellora-levels]",
        "set -euo pipefail",
        'HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"',
        'TOOL="${1:-$HERE/../build/bin/zellora-levels}"',
        'rm -f "$HERE"/normal/Assets/LevelData/Level/*.txt "$HERE"/daily/Assets/LevelData/Level/*.txt',
    ]
    packages = []
    for key, name, desc, p, w, h, holes in NORMAL:
        packages.append(("normal", key, name, desc, [settings(lerp(p, i / 19), lerp(w, i / 19), lerp(h, i / 19),
                                                             lerp(holes, i / 19)) for i in range(20)]))
    for key, name, desc, p, w, h, f in FAKE:
        packages.append(("normal", key, name, desc, [settings(lerp(p, i / 19), lerp(w, i / 19), lerp(h, i / 19),
                                                             0, fake=lerp(f, i / 19)) for i in range(20)]))
    for key, name, desc, p, w, h in ROTATE:
        packages.append(("normal", key, name, desc, [settings(lerp(p, i / 19), lerp(w, i / 19), lerp(h, i / 19),
                                                             0, rotate=True) for i in range(20)]))
    for day in range(1, 32):
        steps = []
        for n, (p, w, h) in enumerate(DAILY_STEPS):
            steps.append(settings(p + day % 2, w, h + (day % 3 == 0), n))
        packages.append(("daily", f"daily{day:02d}", f"Day {day}", "Three puzzles for today.", steps))

    seed = 1000
    for folder, key, name, desc, levels in packages:
        previous = 0
        picks = []
        for args in levels:
            chosen = choose(args, seed, previous)
            previous = chosen[3]
            picks.append((args, chosen))
            seed += 100
        # Levels of the same piece count and board area go in order of effort.
        def rank(pick):
            args, chosen = pick
            value = dict(zip(args[::2], args[1::2]))
            return (int(value["--pieces"]), int(value["--width"]) * int(value["--height"]), chosen[3])
        for args, chosen in sorted(picks, key=rank):
            cmd = ['"$TOOL"', "generate", "--package", key, "--workdir", f'"$HERE/{folder}"', "--seed",
                   str(chosen[0])] + args
            lines.append(" ".join(cmd) + f"  # cells {chosen[1]}, solutions {chosen[2]}, effort {chosen[3]}")
        lines.append(" ".join(['"$TOOL"', "info", "--package", key, "--workdir", f'"$HERE/{folder}"', "--name",
                               shlex.quote(name), "--desc", shlex.quote(desc)]))
        print(key, file=sys.stderr)
    with open(os.path.join(HERE, "generate.sh"), "w") as out:
        out.write("\n".join(lines) + "\n")


main()
