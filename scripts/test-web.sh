#!/usr/bin/env bash
# make test-web: the browser build served on 127.0.0.1 and played in headless chromium. The page
# runs app/scripts/web-play.zscript through the game's own script steps (the first start, a level
# solved, a screenshot of the play page), reports to the server, keeps its records in the browser's
# storage and loads itself again with web-reload.zscript, which finds the level still cleared. The
# screenshot is compared with the desktop build's picture of the same moment. Both scripts play on
# the scripts' own data folder (the player's database is never made), and a misspelt script name
# is said on the page. Then scripts/web-touch.py plays the player's own game by touch through
# chromium's DevTools protocol at a phone's size and a desktop's, with the server stopped half-way
# (the offline worker's kept files start the game, the records still there). The server and the
# browser are stopped by their pids.
set -euo pipefail
cd "$(dirname "$0")/.."
web=${1:-build-web}
desktop=${2:-build}
timeout=${WEB_TEST_TIMEOUT:-180}
python=/usr/bin/python3

tmp=$(mktemp -d)
server=""
browser=""
cleanup() {
  # The browser leads a process group of its own (setsid): its helpers go with it.
  [ -n "$browser" ] && kill -- "-$browser" 2>/dev/null || true
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  wait 2>/dev/null || true
  if [ -n "${WEB_TEST_KEEP:-}" ]; then echo "test-web: results kept in $tmp" >&2; else rm -rf "$tmp"; fi
}
trap cleanup EXIT

fail() {
  echo "test-web: $*" >&2
  if [ -f "$tmp/chromium.log" ]; then
    echo "test-web: the page's last console lines:" >&2
    grep -a "CONSOLE" "$tmp/chromium.log" | sed 's/^.*CONSOLE[^"]*"//; s/", source:.*$//' | tail -15 >&2 || true
  fi
  exit 1
}

rm -f "$web/test-web.txt"
[ -f "$web/bin/index.html" ] && [ -f "$web/bin/zellora.wasm" ] || fail "no browser build in $web (make web)"
"$python" scripts/serve-web.py "$web/bin" --port 0 --port-file "$tmp/port" --results "$tmp/results" --quiet \
  >"$tmp/server.log" 2>&1 &
server=$!
for _ in $(seq 1 100); do [ -s "$tmp/port" ] && break; sleep 0.1; done
[ -s "$tmp/port" ] || fail "the server did not start: $(cat "$tmp/server.log")"
port=$(cat "$tmp/port")

# Chromium refuses to run as root with its sandbox; elsewhere the sandbox stays on.
sandbox=()
[ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)
# Opens the page at QUERY in headless chromium (one profile for every visit) and waits for the
# report RESULT.
visit() {
  local query=$1 result=$2
  setsid chromium --headless "${sandbox[@]}" --enable-unsafe-swiftshader --user-data-dir="$tmp/profile" \
    --window-size=540,960 --no-first-run --no-default-browser-check --disable-extensions \
    --autoplay-policy=no-user-gesture-required --enable-logging=stderr --v=0 \
    "http://127.0.0.1:$port/index.html?$query" >"$tmp/chromium.log" 2>&1 &
  browser=$!
  local started
  started=$(date +%s)
  while [ ! -f "$tmp/results/$result/result.json" ]; do
    kill -0 "$browser" 2>/dev/null || fail "chromium ended before the page reported"
    [ $(($(date +%s) - started)) -lt "$timeout" ] || fail "no report from the page within $timeout s"
    sleep 0.5
  done
  kill -- "-$browser" 2>/dev/null || true
  wait "$browser" 2>/dev/null || true
  browser=""
}
visit "script=web-play&report=1&then=web-reload" web-reload
# A misspelt script name is said on the page, and nothing is played.
visit "script=no-such-script&report=1" no-such-script

# The desktop build's picture of the same moment on a screen of the page's size, for comparison.
[ -f "$tmp/results/web-play/play.png" ] || fail "the page sent no screenshot"
shot_size=$("$python" -c 'import sys; from PIL import Image; w, h = Image.open(sys.argv[1]).size; print(f"{w}x{h}")' \
  "$tmp/results/web-play/play.png")
mkdir -p "$tmp/desktop/shots"
(cd "$tmp/desktop" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$OLDPWD/$desktop/bin/zellora" --headless \
  --window-size "$shot_size" --data-dir "$tmp/desktop/data" --script "$OLDPWD/app/scripts/web-play.zscript" \
  >"$tmp/desktop.log" 2>&1) ||
  fail "the desktop build could not play web-play.zscript: $(tail -3 "$tmp/desktop.log")"

"$python" - "$tmp/results" "$tmp/desktop/shots/play.png" "$web/bin" "$web/test-web.txt" <<'PY' || fail "the page's results do not hold"
import json, os, sys
from PIL import Image, ImageChops, ImageStat

results, desktop_shot, page, summary_file = sys.argv[1:5]
ok = True
for name in ("web-play", "web-reload"):
    r = json.load(open(os.path.join(results, name, "result.json")))
    if r["status"] != 0:
        print(f"test-web: {name}: {r['message']}", file=sys.stderr)
        ok = False
    # The scripts play on a folder of their own: the player's records ("/data") are never made.
    if "/data" in (r.get("databases") or []) or "/script-data" not in (r.get("databases") or ["/script-data"]):
        print(f"test-web: {name}: the browser's databases are {r.get('databases')}", file=sys.stderr)
        ok = False
missing = json.load(open(os.path.join(results, "no-such-script", "result.json")))
if missing["status"] != 2 or "no test script named" not in missing.get("shown", "") \
        or "no-such-script" not in missing.get("shown", ""):
    print(f"test-web: a misspelt script name: {missing}", file=sys.stderr)
    ok = False
shot = os.path.join(results, "web-play", "play.png")
if not os.path.isfile(shot):
    print("test-web: the page sent no screenshot", file=sys.stderr)
    sys.exit(1)
web = Image.open(shot).convert("RGB")
ref = Image.open(desktop_shot).convert("RGB")
w, h = web.size
# The canvas fills the window (540 wide, taller than wide, as chromium's window is).
if w != 540 or h < 600:
    print(f"test-web: the screenshot is {w}x{h}, not the whole of the 540 wide window", file=sys.stderr)
    ok = False
if ref.size != web.size:
    print(f"test-web: the desktop's picture is {ref.size}, the page's {web.size}", file=sys.stderr)
    ok = False
diff = ImageStat.Stat(ImageChops.difference(web.resize(ref.size, Image.BILINEAR), ref)).mean
colours = len(web.getcolors(1 << 22) or [])
if max(diff) > 8 or colours < 500:
    print(f"test-web: the browser's play page differs from the desktop's (mean difference {max(diff):.1f}, "
          f"{colours} colours)", file=sys.stderr)
    ok = False
play = json.load(open(os.path.join(results, "web-play", "result.json")))
reload = json.load(open(os.path.join(results, "web-reload", "result.json")))
size = sum(os.path.getsize(os.path.join(page, f)) for f in ("zellora.wasm", "zellora.data", "zellora.js", "index.html"))
drag = play.get("dragFrames") or {}
line = (f"solved and still cleared after a reload, on the scripts' own data folder; a misspelt script named "
        f"on the page; screenshot {w}x{h}, mean difference "
        f"{max(diff):.1f} from the desktop; download {size / 1e6:.2f} MB; first frame "
        f"{play['firstFrameMs']:.0f} ms (after the reload {reload['firstFrameMs']:.0f} ms); frames while dragging: "
        f"mean {drag.get('mean', 0):.2f} ms, 95% {drag.get('p95', 0):.1f} ms of {drag.get('count', 0)}")
print("test-web: " + line)
if ok:
    with open(summary_file, "w") as out:
        out.write(line + "\n")
sys.exit(0 if ok else 1)
PY

# By touch, as a player on a phone and at a desktop, and offline once the server is stopped.
touch_line=$("$python" scripts/web-touch.py "http://127.0.0.1:$port/index.html" "$server" "$tmp/touch") ||
  fail "the game by touch: see above"
server=""
echo "$touch_line"
echo "$touch_line" >>"$web/test-web.txt"
