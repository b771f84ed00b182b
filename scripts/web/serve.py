#!/usr/bin/env python3
"""Serves the browser build (build-web/) over HTTP.

    serve.py [--dir build-web] [--port 8080] [--public]

Loopback (127.0.0.1) only, unless --public: then every network interface, so that a phone
on the same network can open the printed address.
"""
import argparse
import functools
import http.server
import os
import socket
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".data": "application/octet-stream"}

    def end_headers(self):
        # A rebuild is seen on the next reload.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, fmt, *args):
        if os.environ.get("RIMRUSH_SERVE_LOG"):
            super().log_message(fmt, *args)


def lan_address():
    # The address other machines reach this one by: the one a UDP socket towards a
    # private address would use (nothing is sent).
    s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    try:
        s.connect(("10.255.255.255", 1))
        return s.getsockname()[0]
    except OSError:
        return None
    finally:
        s.close()


def main():
    ap = argparse.ArgumentParser(description="Serve the rimrush browser build.")
    ap.add_argument("--dir", default="build-web", help="folder to serve (default build-web)")
    ap.add_argument("--port", type=int, default=8080, help="port (default 8080; 0 picks a free one)")
    ap.add_argument("--public", action="store_true",
                    help="listen on every interface, not only 127.0.0.1 (for a phone on the same network)")
    a = ap.parse_args()
    if not os.path.isfile(os.path.join(a.dir, "index.html")):
        sys.exit(f"serve: {a.dir}/index.html not found (make web builds it)")
    if not 0 <= a.port <= 65535:
        sys.exit(f"serve: --port {a.port}: expected 0..65535")
    host = "0.0.0.0" if a.public else "127.0.0.1"
    handler = functools.partial(Handler, directory=a.dir)
    try:
        server = http.server.ThreadingHTTPServer((host, a.port), handler)
    except OSError as e:
        sys.exit(f"serve: cannot listen on {host}:{a.port}: {e.strerror}")
    port = server.server_address[1]
    print(f"rimrush: serving {a.dir} at http://127.0.0.1:{port}/", flush=True)
    if a.public:
        lan = lan_address()
        if lan:
            print(f"rimrush: on a phone on the same network open http://{lan}:{port}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
