#!/usr/bin/env python3
"""Printgate stand-in: a small HTTPS login server for trying the panel's
Printgate tab without the maker's print-management server.

It answers the one request the panel sends,

    POST /ws/user_manager/MobileAccess/MobileAccessRestService/loginPost
    body: userID=<user>&userPWD=<password>   (percent-encoded UTF-8)

with the policies of that user from a JSON users file, or with
{"ErrorCode":"INVALID_USER_NAME_OR_PASSWORD"} when the user or the password
is wrong. Any other path or method gets 404.

Try it by hand:

    tools/printgate-standin.py make-cert --cert /tmp/pg.pem --key /tmp/pg.key
    tools/printgate-standin.py --port 9094 --users tools/printgate-users.example.json \\
        --cert /tmp/pg.pem --key /tmp/pg.key --record /tmp/pg-requests.jsonl

then, in the panel's Printgate tab, switch Printgate on, enter server
"127.0.0.1" (or "localhost"), port 9094 and one of the users of the users
file, and click Verify. Stop the server with Ctrl+C or SIGTERM.

Options:
  --port PORT        port to listen on; 0 picks a free one
  --bind ADDR        address to listen on (default 127.0.0.1; "::" for IPv6)
  --users FILE       {"users": [{"user": ..., "password": ..., "policies": {...}}]}
                     The policies object is sent back unchanged, so odd values
                     (non-strings, unknown members) can be tried as well.
  --cert/--key FILE  PEM certificate and private key (see make-cert)
  --mode MODE        how the login answer misbehaves:
                       normal      correct answer (default)
                       slow        correct answer after --delay seconds (default 5)
                       silent      read the request, never answer, keep the
                                   connection open until the client leaves
                       garbage     200 with random non-JSON bytes, a NUL inside
                       huge        200 with a 10 MB JSON body, sent chunked
                       http-error  500 with a short text body (and the
                                   reason phrase --reason gives)
                       close       drop the connection without any answer
  --delay SECONDS    wait this long before answering (any mode; slow: default 5)
  --reason TEXT      the reason phrase of the http-error answer, as a hostile
                     server might word it (markup included)
  --record FILE      append one JSON line per request received: path, method,
                     headers, body (latin-1 text), userID and userPWD (decoded);
                     the file is created at start, so "empty" means "nothing came"
  --ready-file FILE  once listening, write the port number to FILE (atomically)
  --plus-as-space    decode "+" in the body as a space, as HTML form decoders do;
                     by default only %XX escapes are decoded, "+" stays "+"

  make-cert --cert FILE --key FILE [--cn NAME] [--type rsa|ec]
                     create a self-signed certificate valid for 2 days with
                     subjectAltName DNS:localhost,IP:127.0.0.1 (needs openssl)
                     and print its SHA-256 fingerprint. Run it twice to get two
                     different certificates, e.g. for a "server certificate
                     changed" test.

Once listening the server prints "listening on PORT" to stdout.
"""

import argparse
import hashlib
import ipaddress
import json
import os
import random
import signal
import socket
import ssl
import subprocess
import sys
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

LOGIN_PATH = "/ws/user_manager/MobileAccess/MobileAccessRestService/loginPost"
MODES = ("normal", "slow", "silent", "garbage", "huge", "http-error", "close")
HUGE_SIZE = 10 * 1024 * 1024
HUGE_CHUNK = 64 * 1024
MAX_BODY = 1024 * 1024


def compact(obj):
    return json.dumps(obj, separators=(",", ":"), ensure_ascii=False)


# ---------------------------------------------------------------- users file

def load_users(path):
    """Returns {user: (password, policies)}; exits with a message on a bad file."""
    try:
        with open(path, encoding="utf-8") as f:
            data = json.load(f)
    except (OSError, ValueError) as e:
        sys.exit(f"printgate-standin: cannot read users file {path}: {e}")
    entries = data.get("users") if isinstance(data, dict) else None
    if not isinstance(entries, list):
        sys.exit(f"printgate-standin: {path}: expected {{\"users\": [...]}}")
    users = {}
    for i, entry in enumerate(entries):
        ok = (isinstance(entry, dict) and isinstance(entry.get("user"), str)
              and isinstance(entry.get("password"), str)
              and isinstance(entry.get("policies", {}), dict))
        if not ok:
            sys.exit(f"printgate-standin: {path}: entry {i} needs string "
                     "\"user\" and \"password\" and an object \"policies\"")
        if entry["user"] in users:
            sys.exit(f"printgate-standin: {path}: user {entry['user']!r} twice")
        users[entry["user"]] = (entry["password"], entry.get("policies", {}))
    return users


# ---------------------------------------------------------------- request handling

class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "PrintgateStandin/1.0"
    # Buffered output: status line, headers and a small body leave in one TLS
    # record. The panel takes the data of its first read as the whole answer,
    # so splitting a normal answer across records would cut it.
    wbufsize = 1 << 16

    def version_string(self):
        return self.server_version

    def handle(self):
        # The handshake runs here, in the connection's own thread, so a client
        # that stalls during it cannot hold up the accept loop.
        try:
            self.connection.do_handshake()
        except (ssl.SSLError, OSError) as e:
            self.log_message("TLS handshake failed: %s", e)
            self.close_connection = True
            return
        try:
            super().handle()
        except (ConnectionError, ssl.SSLError) as e:
            self.log_message("connection lost: %s", e)

    # -- plumbing

    def read_body(self):
        try:
            length = int(self.headers.get("Content-Length", "0"))
        except ValueError:
            length = -1
        if length < 0 or length > MAX_BODY:
            self.close_connection = True
            return None
        return self.rfile.read(length) if length else b""

    def record(self, body, user, password):
        cfg = self.server.cfg
        if cfg.record is None:
            return
        headers = {}
        for name, value in self.headers.items():
            headers[name] = f"{headers[name]}, {value}" if name in headers else value
        line = compact({"path": self.path, "method": self.command,
                        "headers": headers, "body": body.decode("latin-1"),
                        "userID": user, "userPWD": password})
        with cfg.record_lock:
            cfg.record.write(line + "\n")
            cfg.record.flush()

    def send(self, status, body, ctype="application/json; charset=utf-8", reason=None):
        self.send_response(status, reason)
        self.send_header("Content-Type", ctype)
        self.send_header("Content-Length", str(len(body)))
        if self.close_connection:
            self.send_header("Connection", "close")
        self.end_headers()
        if self.command != "HEAD":
            self.wfile.write(body)
        self.wfile.flush()

    # -- methods

    def not_found(self):
        body = self.read_body()
        if body is None:
            self.send(413, b"request body missing or too large\n", "text/plain")
            return
        self.record(body, None, None)
        self.send(404, b"not found\n", "text/plain; charset=utf-8")

    do_GET = do_HEAD = do_PUT = do_DELETE = do_PATCH = do_OPTIONS = not_found

    def do_POST(self):
        if urllib.parse.urlsplit(self.path).path != LOGIN_PATH:
            self.not_found()
            return
        body = self.read_body()
        if body is None:
            self.send(413, b"request body missing or too large\n", "text/plain")
            return
        cfg = self.server.cfg
        # The panel sends Content-Type "text/*", not a form type, so by default
        # only %XX escapes are decoded; --plus-as-space mimics a form decoder.
        text = body.decode("utf-8", errors="replace")
        if not cfg.plus_as_space:
            text = text.replace("+", "%2B")
        items = dict(urllib.parse.parse_qsl(text, keep_blank_values=True,
                                            encoding="utf-8", errors="replace"))
        user, password = items.get("userID"), items.get("userPWD")
        self.record(body, user, password)

        if cfg.delay:
            time.sleep(cfg.delay)
        answer = self.answer_for(user, password)
        mode = cfg.mode
        if mode in ("normal", "slow"):
            self.send(200, compact(answer).encode("utf-8"))
        elif mode == "http-error":
            self.send(500, b"internal server error\n", "text/plain; charset=utf-8", cfg.reason)
        elif mode == "garbage":
            self.send(200, garbage_body(), "application/octet-stream")
        elif mode == "huge":
            self.send_huge(answer)
        elif mode == "close":
            self.log_message("closing without an answer")
            self.close_connection = True
        elif mode == "silent":
            self.log_message("not answering; waiting for the client to leave")
            self.wait_for_client_to_leave()
            self.close_connection = True

    def answer_for(self, user, password):
        known = self.server.cfg.users.get(user) if user is not None else None
        if known is None or password is None or known[0] != password:
            return {"ErrorCode": "INVALID_USER_NAME_OR_PASSWORD"}
        return {"Result": "OK", "UserID": user, "Policies": known[1]}

    def send_huge(self, answer):
        # The real answer first, then a long padding member: the whole body is
        # valid JSON, but only a client that reads all 10 MB sees it close.
        head = compact(answer)[:-1] + ',"Padding":"'
        tail = '"}'
        self.send_response(200)
        self.send_header("Content-Type", "application/json; charset=utf-8")
        self.send_header("Transfer-Encoding", "chunked")
        self.end_headers()
        pieces = [head.encode("utf-8")]
        left = HUGE_SIZE - len(pieces[0]) - len(tail)
        try:
            while True:
                for piece in pieces:
                    self.wfile.write(b"%x\r\n%s\r\n" % (len(piece), piece))
                self.wfile.flush()
                if left <= 0:
                    break
                n = min(HUGE_CHUNK, left)
                left -= n
                pieces = [b"x" * n] + ([tail.encode()] if left <= 0 else [])
            self.wfile.write(b"0\r\n\r\n")
            self.wfile.flush()
        except (ConnectionError, ssl.SSLError) as e:
            # Expected: a client that stops after its first read hangs up.
            self.log_message("client left during the huge answer: %s", e)
            self.close_connection = True

    def wait_for_client_to_leave(self):
        while True:
            try:
                if not self.connection.recv(4096):
                    return
            except (OSError, ssl.SSLError):
                return

    def log_message(self, fmt, *args):
        sys.stderr.write("printgate-standin [%s] %s %s\n"
                         % (self.server.cfg.mode, self.address_string(), fmt % args))


def garbage_body():
    # Starts with bytes no JSON parser accepts, so even the part before the NUL
    # (where a client may cut the text) is not JSON.
    rnd = random.Random()
    part = lambda: bytes(rnd.randrange(1, 256) for _ in range(48))
    return b"\xff\xfe#garbage " + part() + b"\x00" + part()


class Server(ThreadingHTTPServer):
    daemon_threads = True   # a silent connection must not delay the exit

    def __init__(self, address, cfg, tls):
        self.cfg = cfg
        if ":" in address[0]:
            self.address_family = socket.AF_INET6
        super().__init__(address, Handler)
        # Handshake deferred to the handler thread (see Handler.handle).
        self.socket = tls.wrap_socket(self.socket, server_side=True,
                                      do_handshake_on_connect=False)

    def handle_error(self, request, client_address):
        e = sys.exc_info()[1]
        sys.stderr.write(f"printgate-standin: error with {client_address}: {e!r}\n")


# ---------------------------------------------------------------- commands

class Stop(BaseException):
    """Raised by the signal handler; not an Exception, so no handler's
    error catching can swallow it."""


def on_signal(signum, frame):
    raise Stop(signum)


def write_ready_file(path, port):
    # Written under a temporary name and renamed, so a waiting test never
    # reads a half-written file.
    tmp = f"{path}.tmp{os.getpid()}"
    with open(tmp, "w") as f:
        f.write(f"{port}\n")
    os.replace(tmp, path)


def serve(argv):
    p = argparse.ArgumentParser(prog="printgate-standin.py",
                                description="Printgate login stand-in (see the module docstring).")
    p.add_argument("--port", type=int, required=True)
    p.add_argument("--bind", default="127.0.0.1")
    p.add_argument("--users", required=True)
    p.add_argument("--cert", required=True)
    p.add_argument("--key", required=True)
    p.add_argument("--mode", choices=MODES, default="normal")
    p.add_argument("--delay", type=float, default=None)
    p.add_argument("--record")
    p.add_argument("--ready-file")
    p.add_argument("--plus-as-space", action="store_true")
    p.add_argument("--reason")
    args = p.parse_args(argv)

    args.users = load_users(args.users)
    if args.delay is None:
        args.delay = 5.0 if args.mode == "slow" else 0.0
    if args.delay < 0:
        p.error("--delay must not be negative")
    tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    try:
        tls.load_cert_chain(args.cert, args.key)
    except (OSError, ssl.SSLError) as e:
        sys.exit(f"printgate-standin: cannot load {args.cert} / {args.key}: {e}")
    args.record_lock = threading.Lock()
    if args.record:
        args.record = open(args.record, "a", encoding="utf-8")

    signal.signal(signal.SIGTERM, on_signal)
    signal.signal(signal.SIGINT, on_signal)
    try:
        server = Server((args.bind, args.port), args, tls)
    except OSError as e:
        sys.exit(f"printgate-standin: cannot listen on {args.bind}:{args.port}: {e}")
    port = server.server_address[1]
    if args.ready_file:
        write_ready_file(args.ready_file, port)
    print(f"listening on {port}", flush=True)
    try:
        server.serve_forever()
    except Stop:
        pass
    finally:
        server.server_close()
        if args.record:
            args.record.close()
    print("stopped", flush=True)
    return 0


def make_cert(argv):
    p = argparse.ArgumentParser(prog="printgate-standin.py make-cert")
    p.add_argument("--cert", required=True)
    p.add_argument("--key", required=True)
    p.add_argument("--cn", default="localhost")
    p.add_argument("--type", choices=("rsa", "ec"), default="rsa")
    args = p.parse_args(argv)

    san = ["DNS:localhost", "IP:127.0.0.1"]
    try:
        extra = f"IP:{ipaddress.ip_address(args.cn)}"
    except ValueError:
        extra = f"DNS:{args.cn}"
    if extra not in san:
        san.append(extra)
    newkey = (["-newkey", "rsa:2048"] if args.type == "rsa" else
              ["-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1"])
    cmd = ["openssl", "req", "-x509", "-nodes", *newkey, "-sha256", "-days", "2",
           "-subj", f"/CN={args.cn}", "-addext", "subjectAltName=" + ",".join(san),
           "-keyout", args.key, "-out", args.cert]
    try:
        done = subprocess.run(cmd, capture_output=True, text=True)
    except FileNotFoundError:
        sys.exit("printgate-standin: the openssl command is not installed")
    if done.returncode != 0:
        sys.exit(f"printgate-standin: openssl failed:\n{done.stderr}")
    os.chmod(args.key, 0o600)
    with open(args.cert) as f:
        der = ssl.PEM_cert_to_DER_cert(f.read())
    digest = hashlib.sha256(der).hexdigest().upper()
    print("sha256 fingerprint " + ":".join(digest[i:i + 2] for i in range(0, 64, 2)))
    return 0


def main(argv):
    if argv and argv[0] == "make-cert":
        return make_cert(argv[1:])
    return serve(argv)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
