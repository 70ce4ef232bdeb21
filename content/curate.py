#!/usr/bin/env python3
"""Chooses the seeds of the shipped levels and writes generate.sh, the script that makes them.

Every level is one `zellora-levels generate --unique` run with its own recipe (board, piece sizes
and counts, repeat limit, decoys, turns) and seed, so it has exactly one solution. For each level
a few seeds are tried; the one kept is the easiest whose difficulty (solver effort and guesses,
see content/README.md) is not below the level before it, so difficulty never falls through a
package, nor from one day of the month to the next. Drawn boards are written to content/boards/.
Run it only to re-curate; generate.sh alone remakes the content.

    python3 content/curate.py [path/to/zellora-levels] [--jobs=N]
    python3 content/curate.py [path/to/zellora-levels] --table    # the counts for README.md
"""
import json
import math
import multiprocessing
import os
import random
import re
import shlex
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ARGS = [a for a in sys.argv[1:] if not a.startswith("--")]
TOOL = os.path.abspath(ARGS[0]) if ARGS else os.path.join(HERE, "..", "build", "bin", "zellora-levels")
JOBS = next((int(a.split("=")[1]) for a in sys.argv[1:] if a.startswith("--jobs=")), 4)
BOARDS = os.path.join(HERE, "boards")
FIRST_TRIES = 5


def lerp(pair, t):
    return int(round(pair[0] + (pair[1] - pair[0]) * t))


# ---- drawn boards -------------------------------------------------------------------------------
# Board text: rows from the top, '.' a cell to cover, '#' a fixed cell, '-' no cell. Odd columns
# sit half a row higher; axial q = x, r = y - x // 2 makes hex distances plain arithmetic.


def axial_distance(x1, y1, x2, y2):
    q1, r1 = x1, y1 - (x1 >> 1)
    q2, r2 = x2, y2 - (x2 >> 1)
    dq, dr = q2 - q1, r2 - r1
    return max(abs(dq), abs(dr), abs(dq + dr))


def board_text(width, height, cell):
    rows = []
    for line in range(height):
        y = height - 1 - line
        rows.append("".join(cell(x, y) for x in range(width)))
    return "\n".join(rows) + "\n"


def hexagon(radius, inner=-1, fixed=()):
    side = 2 * radius + 1
    centre = (radius, radius)

    def cell(x, y):
        d = axial_distance(centre[0], centre[1], x, y)
        if (x, y) in fixed:
            return "#"
        return "." if inner < d <= radius else "-"

    return board_text(side, side, cell)


def anchored(width, height, anchors, seed):
    rng = random.Random(seed)
    inside = [(x, y) for x in range(1, width - 1) for y in range(1, height - 1)]
    fixed = set(rng.sample(inside, anchors))
    return board_text(width, height, lambda x, y: "#" if (x, y) in fixed else ".")


def hex_anchored(radius, anchors, seed):
    rng = random.Random(seed)
    side = 2 * radius + 1
    inside = [(x, y) for x in range(side) for y in range(side)
              if 0 < axial_distance(radius, radius, x, y) < radius]
    return hexagon(radius, fixed=set(rng.sample(inside, anchors)))


def write_board(name, text):
    os.makedirs(BOARDS, exist_ok=True)
    with open(os.path.join(BOARDS, name + ".txt"), "w") as out:
        out.write(text)
    return name


def board_cells(text):
    return sum(line.count(".") for line in text.splitlines())


# ---- recipes ------------------------------------------------------------------------------------


def tiles(cells, pieces, cap):
    avg = cells / pieces
    low = max(1, int(avg) - 1)
    high = min(cap, int(math.ceil(avg)) + 1)
    return low, max(low, high)


def fits(cells, pieces, low, high):
    if not pieces * low <= cells <= pieces * high:
        raise SystemExit(f"{pieces} pieces of {low} to {high} cells cannot cover {cells} cells")


def rect(pieces, width, height, holes=0, fake=0, rotate=False, repeat=1, tile_range=None):
    cells = width * height - holes
    if rotate and not tile_range:
        # Turned pieces stay within 4 x 4 cells, so big boards need more of them.
        pieces = max(pieces, math.ceil(cells / 5))
    low, high = tile_range or tiles(cells, pieces, 6 if rotate else 9)
    fits(cells, pieces, low, high)
    args = ["--width", str(width), "--height", str(height), "--holes", str(holes), "--tiles", f"{low}:{high}",
            "--pieces", str(pieces), "--repeat", str(repeat)]
    if fake:
        args += ["--fake", str(fake)]
    if rotate:
        args += ["--rotate"]
    return args


def drawn(name, text, pieces, fake=0, rotate=False, repeat=1, tile_range=None):
    write_board(name, text)
    low, high = tile_range or tiles(board_cells(text), pieces, 6 if rotate else 9)
    fits(board_cells(text), pieces, low, high)
    args = ["--board", f'"$HERE/boards/{name}.txt"', "--tiles", f"{low}:{high}", "--pieces", str(pieces),
            "--repeat", str(repeat)]
    if fake:
        args += ["--fake", str(fake)]
    if rotate:
        args += ["--rotate"]
    return args


def look_alike(t):
    pieces = lerp((4, 7), t)
    height = 4 if t < 0.5 else 5
    width = -(-4 * pieces // height)
    return rect(pieces, width, height, holes=width * height - 4 * pieces, fake=2, tile_range=(4, 4))


def ramp(make):
    """Twenty recipes from make(t), t running from 0 to 1."""
    return [make(i / 19) for i in range(20)]


def hex_ramp(prefix, steps, **kw):
    """Ten levels on each hexagon: steps are (radius, (first, last piece count))."""
    out = []
    for radius, pieces in steps:
        for i in range(10):
            out.append(drawn(f"{prefix}-r{radius}", hexagon(radius), lerp(pieces, i / 9), **kw))
    return out


NORMAL = [
    ("normal01", "First Steps", "Small boards and a handful of pieces to learn the ropes.",
     ramp(lambda t: rect(lerp((3, 5), t), lerp((3, 5), t), lerp((3, 4), t)))),
    ("normal02", "Honeycomb", "Solid boards without a gap: every cell counts.",
     ramp(lambda t: rect(lerp((4, 7), t), lerp((4, 7), t), lerp((4, 6), t)))),
    ("normal03", "Meadow", "Gaps open in the boards. Plan around them.",
     ramp(lambda t: rect(lerp((4, 7), t), lerp((5, 7), t), lerp((4, 6), t), holes=lerp((1, 3), t)))),
    ("normal04", "Tidepools", "Pools of empty cells and trickier corners.",
     ramp(lambda t: rect(lerp((5, 8), t), lerp((5, 7), t), lerp((5, 6), t), holes=lerp((2, 6), t)))),
    ("normal05", "Canyon", "Long, low boards to fill from end to end.",
     ramp(lambda t: rect(lerp((5, 9), t), lerp((7, 11), t), lerp((3, 4), t), holes=lerp((0, 2), t)))),
    ("normal06", "Summit", "The largest boards, for seasoned solvers.",
     ramp(lambda t: rect(lerp((8, 12), t), lerp((7, 10), t), lerp((6, 7), t), holes=lerp((1, 4), t)))),
    ("normal07", "Pebbles", "Many tiny pieces. Small, but they add up.",
     ramp(lambda t: rect(math.ceil(lerp((4, 6), t) * lerp((3, 4), t) / 2.6), lerp((4, 6), t), lerp((3, 4), t),
                         tile_range=(2, 3), repeat=2))),
    ("normal08", "Boulders", "A few big, bulky pieces on roomy boards.",
     ramp(lambda t: rect(lerp((3, 6), t), lerp((5, 8), t), lerp((4, 6), t), tile_range=(6, 9)))),
    ("normal09", "Beehive", "Boards shaped like a single great hexagon.",
     hex_ramp("hexagon", [(2, (4, 5)), (3, (6, 8))])),
    ("normal10", "Anchors", "Fixed cells stand in the way. Build around them.",
     [drawn(f"anchors-{i + 1:02d}", anchored(lerp((5, 7), i / 19), lerp((4, 6), i / 19), lerp((2, 5), i / 19),
                                             4100 + i), lerp((4, 7), i / 19)) for i in range(20)]),
    ("normal11", "Atoll", "Ring-shaped boards around a hollow heart.",
     [drawn(f"atoll-r{r}-{k}", hexagon(r, inner=k), p)
      for r, k, p in [(2, 0, 4)] * 4 + [(3, 0, 6)] * 4 + [(3, 1, 6)] * 6 + [(4, 1, 9)] * 6]),
    ("normal12", "Menagerie", "No two pieces alike: every shape is one of a kind.",
     ramp(lambda t: rect(lerp((4, 8), t), lerp((4, 7), t), lerp((4, 6), t), holes=lerp((0, 2), t), repeat=0))),
]
FAKE = [
    ("fake01", "Odd One Out", "One piece in the tray does not belong. Find it.",
     ramp(lambda t: rect(lerp((3, 5), t), lerp((4, 6), t), lerp((3, 5), t), fake=1))),
    ("fake02", "Impostors", "Two decoys hide among the pieces.",
     ramp(lambda t: rect(lerp((4, 6), t), lerp((5, 6), t), lerp((4, 5), t), fake=2))),
    ("fake03", "Masquerade", "Three decoys and bigger boards.",
     ramp(lambda t: rect(lerp((5, 8), t), lerp((6, 8), t), lerp((5, 6), t), fake=3))),
    ("fake04", "Mimics", "Every piece, decoys too, has four cells. Only the shape gives a decoy away.",
     [look_alike(i / 19) for i in range(20)]),
    ("fake05", "Crowd", "Small boards, and the tray full of pieces that do not fit.",
     ramp(lambda t: rect(lerp((3, 5), t), lerp((4, 5), t), lerp((3, 4), t), fake=lerp((3, 6), t)))),
    ("fake06", "Garden", "Decoys among hexagon beds with fixed stones.",
     [drawn(f"garden-{i + 1:02d}", hex_anchored(2 if i < 10 else 3, lerp((1, 3), i / 19), 6100 + i),
            lerp((4, 7), i / 19), fake=lerp((1, 3), i / 19)) for i in range(20)]),
]
# Turned pieces make a board that looks the same turned by half a turn (an even-width rectangle, a
# hexagon) solvable twice over, so Rotate boards are odd-width, holed or anchored.
ROTATE = [
    ("rotate01", "Spin Up", "Tap a piece to turn it before you place it.",
     ramp(lambda t: rect(lerp((3, 5), t), lerp((3, 5), t) | 1, lerp((3, 4), t), rotate=True))),
    ("rotate02", "Whirl", "Every piece starts turned. Find the right angle.",
     ramp(lambda t: rect(lerp((4, 6), t), lerp((4, 6), t) | 1, lerp((4, 5), t), rotate=True))),
    ("rotate03", "Cyclone", "Many pieces, every one of them turned.",
     ramp(lambda t: rect(lerp((6, 8), t), lerp((5, 7), t) | 1, lerp((4, 6), t), rotate=True))),
    ("rotate04", "Pinwheel", "Turn the pieces to fill a hexagon around its fixed stones.",
     [drawn(f"pinwheel-{i + 1:02d}", hex_anchored(2 if i < 10 else 3, 1 if i < 10 else 2, 7100 + i),
            lerp((4, 5), (i % 10) / 9) if i < 10 else lerp((7, 8), (i - 10) / 9), rotate=True) for i in range(20)]),
    ("rotate05", "Tumblers", "Turned pieces tumble around fixed cells.",
     [drawn(f"tumblers-{i + 1:02d}", anchored(lerp((5, 7), i / 19), lerp((4, 5), i / 19), lerp((1, 3), i / 19),
                                              7500 + i), lerp((4, 7), i / 19), rotate=True) for i in range(20)]),
    ("rotate06", "Eddies", "Turned pieces around holes in the board.",
     ramp(lambda t: rect(lerp((4, 7), t), lerp((5, 7), t), lerp((4, 6), t), holes=lerp((1, 4), t),
                         rotate=True))),
]


def daily_month():
    """Recipes for the month's 93 daily levels, growing from the 1st to the 31st: the calendar's
    weeks start on any day of the month, so no day may be easier than the day before it."""
    out = []
    for k in range(31 * 3):
        t = k / 92
        # The piece count leads; the board grows with it, so pieces keep about the same size
        # and no step makes the puzzles easier.
        pieces = lerp((3, 9), t)
        cells = round(4.5 * pieces)
        area = cells + lerp((0, 3), t)
        height = max(3, round(math.sqrt(area / 1.3)))
        width = -(-area // height)
        out.append(rect(pieces, width, height, holes=width * height - cells))
    return out


def measure(args, seed):
    """The level one generate run makes: (effort, forced, guesses), or None."""
    with tempfile.TemporaryDirectory() as work:
        cmd = [TOOL, "generate", "--package", "cand", "--workdir", work, "--seed", str(seed), "--unique"]
        cmd += [a.replace('"$HERE', HERE).strip('"') for a in args]
        gen = subprocess.run(cmd, capture_output=True, text=True, timeout=600)
        if gen.returncode != 0:
            return None
        path = os.path.join(work, "Assets", "LevelData", "Level", "cand.txt")
        chk = subprocess.run([TOOL, "check", path], capture_output=True, text=True)
        m = re.search(r"solutions 1, effort (\d+), forced (\d+), guesses (\d+)", chk.stdout)
        if chk.returncode != 0 or not m:
            return None
        return int(m.group(1)), int(m.group(2)), int(m.group(3))


def at_least(a, b):
    """Candidate a is not easier than b: neither its effort nor its guesses are lower."""
    return a[1] >= b[1] and a[3] >= b[3]


def curate(job):
    """Seeds for one chain of recipes (a package, or the month of daily packages): a few candidates
    per level, then the easiest chain through them whose difficulty never falls."""
    name, base_seed, recipes = job
    candidates = [[] for _ in recipes]
    tried = [0] * len(recipes)
    for rounds in range(1, 40):
        want = FIRST_TRIES * rounds
        for i, args in enumerate(recipes):
            while tried[i] < want:
                seed = base_seed + 1000 * i + tried[i]
                tried[i] += 1
                r = measure(args, seed)
                if r:
                    candidates[i].append((seed,) + r)
        # Backwards: which candidates can still be followed by a chain to the last level.
        ok = [None] * len(recipes)
        ok[-1] = list(candidates[-1])
        for i in range(len(recipes) - 2, -1, -1):
            ok[i] = [c for c in candidates[i] if any(at_least(n, c) for n in ok[i + 1])]
        if not ok[0]:
            continue
        picks, previous = [], None
        for i, args in enumerate(recipes):
            options = [c for c in ok[i] if previous is None or at_least(c, previous)]
            previous = min(options, key=lambda c: (c[3], c[1]))
            seed, effort, forced, guesses = previous
            picks.append((args, seed, effort, forced, guesses))
        print(name, "effort", picks[0][2], "to", picks[-1][2], "guesses", picks[0][4], "to", picks[-1][4],
              f"({sum(tried)} seeds)", file=sys.stderr, flush=True)
        return picks
    raise RuntimeError(f"{name}: no chain of levels whose difficulty never falls")


def curate_days(job):
    """Seeds for the daily packages: three levels a day, not easier one to the next within the day,
    and each day's total (effort and guesses) not below the day before."""
    name, base_seed, recipes = job
    days = len(recipes) // 3
    candidates = [[] for _ in recipes]
    tried = [0] * len(recipes)

    def more(i, count):
        while tried[i] < count:
            seed = base_seed + 1000 * i + tried[i]
            tried[i] += 1
            r = measure(recipes[i], seed)
            if r:
                candidates[i].append((seed,) + r)

    picks, total = [], (0, 0)
    for day in range(days):
        slots = range(3 * day, 3 * day + 3)
        for rounds in range(1, 20):
            for i in slots:
                more(i, FIRST_TRIES * rounds)
            a, b, c = (candidates[i] for i in slots)
            options = []
            for x in a:
                for y in b:
                    if not at_least(y, x):
                        continue
                    for z in c:
                        if not at_least(z, y):
                            continue
                        sums = (x[1] + y[1] + z[1], x[3] + y[3] + z[3])
                        if sums[0] >= total[0] and sums[1] >= total[1]:
                            options.append((sums[1], sums[0], x, y, z))
            if options:
                break
        else:
            raise RuntimeError(f"{name}: no levels for day {day + 1} that keep the days from getting easier")
        guesses, effort, *levels = min(options)
        total = (effort, guesses)
        for i, level in zip(slots, levels):
            seed, e, forced, g = level
            picks.append((recipes[i], seed, e, forced, g))
    print(name, "effort", picks[0][2], "to", picks[-1][2], "guesses", picks[0][4], "to", picks[-1][4],
          f"({sum(tried)} seeds)", file=sys.stderr, flush=True)
    return picks


def curate_keeping_job(job):
    return job, (curate_days if job[0] == "daily" else curate)(job)


def main():
    chains = []
    for n, (key, name, desc, recipes) in enumerate(NORMAL + FAKE + ROTATE):
        chains.append(([("normal", key, name, desc)], key, 1_000_000 + 100_000 * n, recipes))
    packages = [("daily", f"daily{d:02d}", f"Day {d}", "Three puzzles for the day, a little harder each day "
                 "of the month.") for d in range(1, 32)]
    chains.append((packages, "daily", 9_000_000, daily_month()))

    # Chains already curated with the same recipes and seeds are kept from the last run.
    cache_path = os.path.join(tempfile.gettempdir(), "zellora-curate-cache.json")
    try:
        with open(cache_path) as f:
            cache = json.load(f)
    except (OSError, ValueError):
        cache = {}
    keys = [json.dumps([label, seed, recipes]) for _, label, seed, recipes in chains]
    todo = [(label, seed, recipes) for (_, label, seed, recipes), k in zip(chains, keys) if k not in cache]
    with multiprocessing.Pool(JOBS) as pool:
        for job, picks in pool.imap_unordered(curate_keeping_job, todo):
            cache[json.dumps(list(job))] = picks
            with open(cache_path, "w") as f:
                json.dump(cache, f)
    results = [cache[k] for k in keys]

    lines = [
        "#!/usr/bin/env bash",
        "# Made by content/curate.py: every shipped level is one generate --unique run with the recipe",
        "# and seed given here; the comment after it is the level's effort, forced placements and guesses.",
        "# Run from anywhere: bash content/generate.sh [path/to/zellora-levels]",
        "set -euo pipefail",
        'HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"',
        'TOOL="${1:-$HERE/../build/bin/zellora-levels}"',
        'rm -f "$HERE"/normal/Assets/LevelData/Level/*.txt "$HERE"/daily/Assets/LevelData/Level/*.txt',
    ]
    for (packages, _, _, _), picks in zip(chains, results):
        per = len(picks) // len(packages)
        for p, (folder, key, name, desc) in enumerate(packages):
            for args, seed, effort, forced, guesses in picks[p * per:(p + 1) * per]:
                cmd = ['"$TOOL"', "generate", "--package", key, "--workdir", f'"$HERE/{folder}"', "--seed",
                       str(seed), "--unique"] + args
                lines.append(" ".join(cmd) + f"  # effort {effort}, forced {forced}, guesses {guesses}")
            lines.append(" ".join(['"$TOOL"', "info", "--package", key, "--workdir", f'"$HERE/{folder}"', "--name",
                                   shlex.quote(name), "--desc", shlex.quote(desc)]))
    with open(os.path.join(HERE, "generate.sh"), "w") as out:
        out.write("\n".join(lines) + "\n")


def table():
    """The shipped levels' counts as Markdown, from `zellora-levels check`."""
    import glob
    rows, modes, unique, total = [], {}, 0, 0
    for folder in ("normal", "daily"):
        for path in sorted(glob.glob(os.path.join(HERE, folder, "Assets", "LevelData", "Level", "*.txt"))):
            with open(path) as f:
                package = json.load(f)
            first = package["levels"][0]
            mode = "Fake" if first["isFake"] else "Rotate" if first["isRotate"] else "Normal"
            if folder == "daily":
                mode = "Daily (" + mode + ")"
            out = subprocess.run([TOOL, "check", path], capture_output=True, text=True).stdout
            levels = re.findall(r"solutions (\d+)\+?, effort (\d+)(?:, forced (\d+), guesses (\d+))?", out)
            efforts = [int(l[1]) for l in levels]
            guesses = [int(l[3]) for l in levels if l[3]]
            count = len(levels)
            ok = sum(1 for l in levels if l[0] == "1")
            unique += ok
            total += count
            modes[mode] = modes.get(mode, 0) + count
            if folder == "normal":
                rows.append(f"| {package['key']} | {package['name']} | {mode} | {count} | {100 * ok // count}% | "
                            f"{min(efforts)}-{max(efforts)} | {min(guesses)}-{max(guesses)} |")
            else:
                rows.append((package["key"], efforts, guesses, ok, count))
    daily = [r for r in rows if isinstance(r, tuple)]
    print("| Package | Name | Mode | Levels | Unique | Effort | Guesses |")
    print("|---|---|---|---|---|---|---|")
    for r in rows:
        if not isinstance(r, tuple):
            print(r)
    if daily:
        efforts = [e for r in daily for e in r[1]]
        guesses = [g for r in daily for g in r[2]]
        ok = sum(r[3] for r in daily)
        count = sum(r[4] for r in daily)
        print(f"| daily01-daily{len(daily):02d} | Day 1 - Day {len(daily)} | Daily | {count} | {100 * ok // count}% | "
              f"{min(efforts)}-{max(efforts)} | {min(guesses)}-{max(guesses)} |")
    print()
    print(", ".join(f"{m}: {n} levels" for m, n in sorted(modes.items())) + f"; {total} in all, {unique} unique "
          f"({100 * unique // max(total, 1)}%).")


if __name__ == "__main__":
    if "--table" in sys.argv:
        table()
    else:
        main()
