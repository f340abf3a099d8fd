#!/usr/bin/env python3
"""A loopback HTTP server for the download tests: it serves one MP3 file
under every name asked for, and misbehaves for the names it is told to.

    server.py MP3 LOG [--missing N]... [--html N]... [--drop N]... [--slow N]...
                      [--flaky N]... [--no-ranges] [--hold N]...

It listens on 127.0.0.1 on a free port, prints the port on its first line,
logs each request as "<name> <Range header or ->" to LOG, and stops when its
standard input closes (so it never outlives the test that started it).
A file held (--hold) is answered only once a file named "release" lies
beside LOG: the test decides when the download that asks for it can end.
"""
import argparse
import http.server
import os
import socket
import sys
import threading
import time

parser = argparse.ArgumentParser()
parser.add_argument("mp3")
parser.add_argument("log")
for option in ("missing", "html", "drop", "slow", "flaky", "empty", "text", "hold"):
    parser.add_argument("--" + option, action="append", default=[])
parser.add_argument("--no-ranges", action="store_true")
parser.add_argument("--all-slow", action="store_true")  # every file trickles (pictures of a download under way)
args = parser.parse_args()

with open(args.mp3, "rb") as f:
    AUDIO = f.read()
lock = threading.Lock()
dropped = set()
flaked = set()


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def setup(self):
        super().setup()
        # Headers and body go out at once, not after the client's delayed acknowledgement.
        self.connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)

    def log_message(self, *unused):
        pass

    def do_GET(self):
        name = os.path.splitext(os.path.basename(self.path))[0]
        wanted = self.headers.get("Range")
        with lock, open(args.log, "a") as log:
            log.write("%s %s\n" % (name, wanted or "-"))
        if name in args.hold:
            release = os.path.join(os.path.dirname(os.path.abspath(args.log)), "release")
            while not os.path.exists(release):
                time.sleep(0.05)
        if "/timing/" in self.path:
            # A surah's ayah offsets: ayah n begins at (n - 1) / 2 seconds.
            body = "".join("%d %.1f\n" % (n, (n - 1) / 2) for n in range(1, 300)).encode()
            return self.answer(200, body, "text/plain")
        if name in args.missing:
            return self.answer(404, b"<html>not here</html>", "text/html")
        if name in args.html:
            return self.answer(200, b"<!DOCTYPE html><html><body>Error</body></html>", "text/html")
        if name in args.empty:
            return self.answer(200, b"", "audio/mpeg")
        if name in args.text:
            return self.answer(200, AUDIO, "text/plain")
        if name in args.flaky and name not in flaked:
            flaked.add(name)
            return self.answer(503, b"busy", "text/plain")
        body, start = AUDIO, 0
        if wanted and not args.no_ranges and wanted.startswith("bytes="):
            start = int(wanted[6:].split("-")[0])
            if start >= len(AUDIO):
                return self.answer(416, b"", "text/plain")
            body = AUDIO[start:]
        self.send_response(206 if start else 200)
        self.send_header("Content-Type", "audio/mpeg")
        self.send_header("Content-Length", str(len(body)))
        if start:
            self.send_header("Content-Range", "bytes %d-%d/%d" % (start, len(AUDIO) - 1, len(AUDIO)))
        self.end_headers()
        if name in args.drop and name not in dropped:
            # Half the body, then the connection is gone.
            dropped.add(name)
            self.wfile.write(body[: len(body) // 2])
            self.wfile.flush()
            self.close_connection = True
            self.connection.shutdown(2)
            return
        if name in args.slow or args.all_slow:
            step = max(1, len(body) // 20)
            for i in range(0, len(body), step):
                self.wfile.write(body[i : i + step])
                self.wfile.flush()
                time.sleep(0.15)
            return
        self.wfile.write(body)

    def answer(self, status, body, kind):
        self.send_response(status)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
print(server.server_address[1], flush=True)
threading.Thread(target=server.serve_forever, daemon=True).start()
sys.stdin.read()  # the test closes it, or dies
server.shutdown()
