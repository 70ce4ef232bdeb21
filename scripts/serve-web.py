#!/usr/bin/env python3
"""Serves the browser build of the game on 127.0.0.1.

    serve-web.py ROOT [--port N] [--port-file FILE] [--results DIR]

ROOT is the folder of index.html. With --results, the page's reports (POST /results/NAME/FILE, names
of letters, digits, "-", "_" and ".") are written to DIR/NAME/FILE for a test to read. --port 0
takes a free port; --port-file receives the port once the server listens.
"""
import argparse
import functools
import http.server
import os
import re
import sys

MAX_REPORT_BYTES = 32 << 20
REPORT_PATH = re.compile(r"/results/([A-Za-z0-9_-]+)/([A-Za-z0-9_-][A-Za-z0-9_.-]*)")


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
        ".webmanifest": "application/manifest+json",
    }

    def __init__(self, *args, results=None, quiet=False, **kwargs):
        self.results = results
        self.quiet = quiet
        super().__init__(*args, **kwargs)

    def end_headers(self):
        # A rebuilt game is always loaded afresh.
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def do_POST(self):
        match = REPORT_PATH.fullmatch(self.path)
        length = int(self.headers.get("Content-Length") or 0)
        if not self.results or not match or ".." in match.group(2) or not 0 <= length <= MAX_REPORT_BYTES:
            self.send_error(404 if not self.results else 400)
            return
        body = self.rfile.read(length)
        folder = os.path.join(self.results, match.group(1))
        os.makedirs(folder, exist_ok=True)
        target = os.path.join(folder, match.group(2))
        with open(target + ".part", "wb") as out:
            out.write(body)
        os.replace(target + ".part", target)
        self.send_response(204)
        self.end_headers()

    def log_message(self, format, *args):
        if not self.quiet:
            super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(description="Serves the browser build of Zellora on 127.0.0.1.")
    parser.add_argument("root")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--port-file")
    parser.add_argument("--results")
    parser.add_argument("--quiet", action="store_true")
    options = parser.parse_args()
    if not os.path.isfile(os.path.join(options.root, "index.html")):
        sys.exit(f"serve-web: no index.html in {options.root} (make web)")
    handler = functools.partial(Handler, directory=options.root, results=options.results, quiet=options.quiet)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", options.port), handler)
    port = server.server_address[1]
    if options.port_file:
        with open(options.port_file + ".part", "w") as out:
            out.write(f"{port}\n")
        os.replace(options.port_file + ".part", options.port_file)
    print(f"Zellora: http://127.0.0.1:{port}/index.html", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
