#!/usr/bin/python3
"""Plays the browser game by touch in headless chromium, in real time, through its DevTools protocol.

Usage: web-touch.py URL SERVER_PID OUT_DIR

On a phone's viewport (390 x 844, twice as many pixels): the canvas fills the viewport, the consent
dialog and the menus are tapped through, and the first level is solved by finger drags, a second
finger put down during one of them and ignored. Then the offline worker holds the game's files: the
server is stopped, the page loaded again, and the game starts with the level still cleared. On a
desktop's viewport (1280 x 720), still offline, the next level is solved by touch, and the canvas
fills the phones' other viewports, upright and turned. After a reload the frame times are measured
while the endless page makes its levels and while an Expert level is played and the next one made
(WEB_TOUCH_FRAMES=1 prints every frame). The game says
where its controls and pieces are (app/WebHooks.cpp); the fingers are the browser's own touch
events. Prints one line of what held; exit status 1 with the reason when something did not."""
import base64, json, os, signal, subprocess, sys, tempfile, time, urllib.request

import websocket

url, server_pid, out = sys.argv[1], int(sys.argv[2]), sys.argv[3]
os.makedirs(out, exist_ok=True)
port = 29000 + os.getpid() % 1000
profile = tempfile.mkdtemp(prefix="zellora-touch-")
command = ["chromium", "--headless", "--enable-unsafe-swiftshader", f"--remote-debugging-port={port}",
           f"--user-data-dir={profile}", "--window-size=1280,900", "--no-first-run", "--no-default-browser-check",
           "--disable-extensions", "--autoplay-policy=no-user-gesture-required", "about:blank"]
if os.getuid() == 0:
    command.insert(2, "--no-sandbox")
browser = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)


class Failed(Exception):
    pass


def main():
    tabs = None
    for _ in range(150):
        try:
            tabs = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json"))
            break
        except Exception:
            time.sleep(0.1)
    if not tabs:
        raise Failed("chromium did not answer on its DevTools port")
    tab = [t for t in tabs if t.get("type") == "page"][0]
    ws = websocket.create_connection(tab["webSocketDebuggerUrl"], suppress_origin=True)
    counter = [0]

    def call(method, **params):
        counter[0] += 1
        ws.send(json.dumps({"id": counter[0], "method": method, "params": params}))
        while True:
            m = json.loads(ws.recv())
            if m.get("id") == counter[0]:
                if "error" in m:
                    raise Failed(f"{method}: {m['error'].get('message')}")
                return m.get("result", {})

    def js(expression, wait=False):
        r = call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=wait)
        if "exceptionDetails" in r:
            raise Failed(f"the page threw on {expression[:60]}: {r['exceptionDetails'].get('text')}")
        return r.get("result", {}).get("value")

    def hook(name, arg=None):
        args = "[]" if arg is None else json.dumps([arg])
        types = "[]" if arg is None else '["string"]'
        return js(f"Module.ccall('zellora_js_{name}', 'string', {types}, {args})")

    def state():
        return (hook("state") or "").split()

    def started(within=60):
        end = time.time() + within
        while time.time() < end:
            if js("!!window.zelloraFirstFrame"):
                return
            time.sleep(0.2)
        raise Failed("the game did not start (no first frame)")

    def wait_for(page, popup=None, within=8):
        end = time.time() + within
        while time.time() < end:
            s = state()
            if s and s[0] == page and (popup is None or s[1] == popup):
                return s
            time.sleep(0.2)
        shot("failed.png")
        raise Failed(f"waited for {page} {popup or ''}, the game shows {' '.join(state())} (see failed.png)")

    def page_point(x, y):
        # The game's screen pixels (origin bottom-left) on the canvas as the page lays it out.
        b = js("(()=>{const c=document.querySelector('canvas'),r=c.getBoundingClientRect();"
               "return [r.left,r.top,r.width,r.height,c.width,c.height]})()")
        left, top, w, h, cw, ch = b
        return left + x * w / cw, top + (ch - y) * h / ch

    def touch(kind, points):
        call("Input.dispatchTouchEvent", type=kind,
             touchPoints=[{"x": x, "y": y, "id": i} for i, (x, y) in points])

    def tap(what):
        # A control still moving (a popup scaling in) is tapped where it comes to rest, as a player
        # would: the same place twice in a row.
        found, end = hook("rect_of", what), time.time() + 3
        while found and time.time() < end:
            time.sleep(0.15)
            again = hook("rect_of", what)
            if again == found:
                break
            found = again
        if not found:
            raise Failed(f"\"{what}\" is not shown ({' '.join(state())})")
        x, y, w, h = map(float, found.split())
        at = page_point(x + w / 2, y + h / 2)
        touch("touchStart", [(0, at)])
        time.sleep(0.08)
        touch("touchEnd", [])
        time.sleep(0.9)

    def drag_piece(second_finger):
        grab = hook("grab")
        if not grab:
            raise Failed("no piece left to pick up")
        gx, gy = map(float, grab.split())
        start = page_point(gx, gy)
        touch("touchStart", [(0, start)])
        time.sleep(0.1)
        for k in range(1, 5):
            touch("touchMove", [(0, (start[0], start[1] - 40 * k))])
            time.sleep(0.04)
        if second_finger:
            # A second finger lands elsewhere, moves and lifts while the first one still drags.
            other = page_point(gx, gy + 300)
            touch("touchMove", [(0, (start[0], start[1] - 160)), (1, other)])
            time.sleep(0.05)
            touch("touchMove", [(0, (start[0], start[1] - 160)), (1, (other[0] + 60, other[1] - 90))])
            time.sleep(0.05)
            touch("touchMove", [(0, (start[0], start[1] - 160))])
            time.sleep(0.05)
        drop = hook("drop")
        if not drop:
            raise Failed("the finger holds no piece" + (" after a second finger" if second_finger else ""))
        end = page_point(*map(float, drop.split()))
        lifted = (start[0], start[1] - 160)
        for k in range(1, 9):
            f = k / 8
            touch("touchMove", [(0, (lifted[0] + (end[0] - lifted[0]) * f, lifted[1] + (end[1] - lifted[1]) * f))])
            time.sleep(0.04)
        time.sleep(0.1)
        touch("touchEnd", [])
        time.sleep(0.5)

    def solve(cleared_before):
        for k in range(30):
            if state()[1] == "ClearPopup" or not hook("grab"):
                break
            drag_piece(second_finger=(k == 0))
        s = wait_for("PlayPage", "ClearPopup", within=10)
        if int(s[2]) != cleared_before + 1:
            raise Failed(f"the records count {s[2]} cleared levels, not {cleared_before + 1}")

    def fills(width, height, ratio):
        b = js("(()=>{const c=document.querySelector('canvas'),r=c.getBoundingClientRect();"
               "return [r.left,r.top,r.width,r.height,c.width,c.height,window.scrollX,window.scrollY]})()")
        if b[:4] != [0, 0, width, height] or b[4] != width * ratio or b[5] != height * ratio or b[6:] != [0, 0]:
            raise Failed(f"at {width} x {height} the canvas is {b[2]} x {b[3]} at {b[0]}, {b[1]} "
                         f"({b[4]} x {b[5]} pixels, scrolled {b[6]}, {b[7]})")

    def frames_while_busy(action, within=90):
        # The frames the page drew from `action` until the endless levels it started were made, a
        # slice per frame.
        first = js("window.zelloraFrames.length")
        action()
        end = time.time() + within
        while hook("endless_busy") == "1":
            if time.time() > end:
                raise Failed(f"the endless levels were still being made after {within} s")
            time.sleep(0.1)
        return js(f"window.zelloraFrames.slice({first})")

    def spread(ms):
        s = sorted(ms)
        at = lambda q: s[min(len(s) - 1, int(q * len(s)))]
        over = sum(1 for m in s if m > 16.7)
        if os.environ.get("WEB_TOUCH_FRAMES"):
            print("frames:", " ".join(f"{m:.1f}" for m in ms), file=sys.stderr)
        return f"{len(s)} frames, median {at(0.5):.1f} ms, 99% {at(0.99):.1f} ms, max {s[-1]:.1f} ms, {over} over 16.7 ms"

    def measure_endless():
        # The reload starts on the main page; the endless page makes its four levels of a mode, then
        # an Expert Rotate level is played while the one after it is made.
        call("Page.reload", ignoreCache=True)
        time.sleep(1.0)
        started()
        wait_for("MainPage")
        tap("Endless")
        wait_for("EndlessPage")
        page = frames_while_busy(lambda: tap("Page/EndlessPage/ModeRotate"))
        play = frames_while_busy(lambda: (tap("Page/EndlessPage/DifficultyExpert"), wait_for("PlayPage")))
        # The first play page of the run draws its sprites for the first time; the second shows what
        # every later level costs.
        if state()[1] == "TutorialPopup":
            tap("Popup/TutorialPopup/Form/CloseButton")
            wait_for("PlayPage", "none")
        tap("Page/PlayPage/BackButton")
        wait_for("EndlessPage")
        again = frames_while_busy(lambda: (tap("Page/EndlessPage/DifficultyExpert"), wait_for("PlayPage")))
        if not page or not play or not again:
            raise Failed("no frames were drawn while the endless levels were made")
        return f"endless levels made in the browser: the endless page's four Rotate levels {spread(page)}; " \
               f"an Expert level opened and the next made {spread(play)}; the next opened and the one " \
               f"after it made {spread(again)}"

    def shot(name):
        r = call("Page.captureScreenshot", format="png")
        with open(os.path.join(out, name), "wb") as f:
            f.write(base64.b64decode(r["data"]))

    call("Page.enable")
    call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=2)
    call("Emulation.setDeviceMetricsOverride", width=390, height=844, deviceScaleFactor=2, mobile=True)
    call("Page.navigate", url=url)
    started()
    fills(390, 844, 2)
    # The consent dialog comes first, before any page.
    end = time.time() + 10
    while not hook("rect_of", "Accept") and time.time() < end:
        time.sleep(0.2)
    tap("Accept")
    wait_for("MainPage")
    tap("Play")
    wait_for("PackagePage")
    tap("First Steps")
    wait_for("LevelPage")
    tap("1")
    wait_for("PlayPage", "TutorialPopup")
    tap("Popup/TutorialPopup/Form/CloseButton")
    wait_for("PlayPage", "none")
    shot("phone-play.png")
    solve(0)
    shot("phone-clear.png")

    # The worker holds this build's files; without the server the game starts from them.
    kept = js("navigator.serviceWorker.ready.then(()=>caches.keys()).then(k=>k.filter(n=>n.startsWith('zellora-')))",
              wait=True)
    if len(kept) != 1:
        raise Failed(f"the offline worker keeps {kept}")
    time.sleep(1.0)
    os.kill(server_pid, signal.SIGTERM)
    time.sleep(0.5)
    call("Page.reload", ignoreCache=True)
    time.sleep(1.0)
    started()
    s = wait_for("MainPage")
    if int(s[2]) != 1:
        raise Failed(f"offline, the records count {s[2]} cleared levels")
    shot("offline-main.png")

    call("Emulation.setDeviceMetricsOverride", width=1280, height=720, deviceScaleFactor=1, mobile=False)
    time.sleep(1.0)
    fills(1280, 720, 1)
    tap("Play")
    wait_for("PackagePage")
    tap("First Steps")
    wait_for("LevelPage")
    tap("2")
    wait_for("PlayPage", "none")
    shot("desktop-play.png")
    solve(1)
    shot("desktop-clear.png")
    endless = measure_endless()
    # Phones upright and turned: the canvas follows the viewport at once and fills it.
    for w, h in ((360, 800), (412, 915), (800, 360), (915, 412), (844, 390)):
        call("Emulation.setDeviceMetricsOverride", width=w, height=h, deviceScaleFactor=2, mobile=True)
        time.sleep(0.6)
        fills(w, h, 2)
    shot("phone-turned.png")
    print(f"web-touch: at 390 x 844 the canvas fills the viewport, consent, menus and level 1 by touch "
          f"(a second finger ignored); offline from the kept build {kept[0]}, records kept; at 1280 x 720 "
          f"level 2 by touch; the canvas fills 360 x 800, 412 x 915 and the three turned; {endless}")


try:
    main()
except Failed as e:
    print(f"web-touch: {e}", file=sys.stderr)
    sys.exit(1)
finally:
    os.killpg(browser.pid, signal.SIGTERM)
    subprocess.run(["rm", "-rf", profile])
