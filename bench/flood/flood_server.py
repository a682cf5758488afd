#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Flood server of the end-to-end benchmark: one client, one channel, N lines.

With --names the N are member names of #flood instead, in names replies of
NAMES_PER_REPLY each, as a server lists a huge channel.

Listens on 127.0.0.1 (a free port unless --port is given), registers the first
client that connects, joins it to #flood, waits until it answered a PING (so
the join has been handled), then sends N channel lines as fast as the socket
takes them, followed by a PING. Everything the harness needs is written to
stdout, one event a line, with CLOCK_MONOTONIC nanoseconds:

    port <port>
    start <ns>            the first flood line is about to be sent
    sent <i> <ns>         every --progress lines, and half way as "half"
    half <ns>
    typed <ns> <text>     a PRIVMSG to #flood arrived from the client
    pong <ns>             the PING after the last line was answered
    closed <ns>           the client went away

The lines are built before "start", so the server's own speed is not measured.
"""

import argparse
import socket
import sys
import threading
import time

CHANNEL = b"#flood"
END_TOKEN = b"flood-end"
READY_TOKEN = b"flood-ready"
CHUNK_LINES = 500
NAMES_PER_REPLY = 200


def report(*words):
    sys.stdout.write(" ".join(str(w) for w in words) + "\n")
    sys.stdout.flush()


def flood_line(i):
    return b":alice!a@h PRIVMSG #flood :message number %d with some text to fill a usual chat line ...\r\n" % i


class Client:
    def __init__(self, conn):
        self.conn = conn
        self.buffer = b""
        self.nick = None
        self.pongs = {}
        self.pong_seen = threading.Condition()

    def read_line(self):
        while b"\n" not in self.buffer:
            data = self.conn.recv(65536)
            if not data:
                return None
            self.buffer += data
        line, self.buffer = self.buffer.split(b"\n", 1)
        return line.rstrip(b"\r")

    def register(self):
        got_user = False
        while self.nick is None or not got_user:
            line = self.read_line()
            if line is None:
                raise ConnectionError("client left before registering")
            words = line.split(b" ")
            command = words[0].upper()
            if command == b"NICK" and len(words) > 1:
                self.nick = words[1].lstrip(b":")
            elif command == b"USER":
                got_user = True
        nick = self.nick
        self.conn.sendall(
            b":bench 001 %s :Welcome to the flood bench\r\n"
            b":bench 376 %s :End of MOTD\r\n"
            b":%s!u@127.0.0.1 JOIN :%s\r\n"
            b"PING :%s\r\n" % (nick, nick, nick, CHANNEL, READY_TOKEN)
        )

    # Runs on its own thread for the whole session: every line the client
    # sends is stamped the moment it arrives.
    def serve_replies(self):
        while True:
            line = self.read_line()
            if line is None:
                report("closed", time.monotonic_ns())
                with self.pong_seen:
                    self.pongs[None] = time.monotonic_ns()
                    self.pong_seen.notify_all()
                return
            now = time.monotonic_ns()
            words = line.split(b" ", 2)
            command = words[0].upper()
            if command == b"PONG":
                token = line.rsplit(b":", 1)[-1] if b":" in line else words[-1]
                with self.pong_seen:
                    self.pongs[token] = now
                    self.pong_seen.notify_all()
                if token == END_TOKEN:
                    report("pong", now)
            elif command == b"PRIVMSG" and len(words) == 3 and words[1] == CHANNEL:
                report("typed", now, words[2].lstrip(b":").decode("utf-8", "replace"))

    def wait_for_pong(self, token):
        with self.pong_seen:
            while token not in self.pongs and None not in self.pongs:
                self.pong_seen.wait()
        return token in self.pongs


def names_reply(first, last):
    names = b" ".join(b"n%d" % i for i in range(first, last))
    return b":bench 353 * = #flood :" + names + b"\r\n"


def build_chunks(count, names):
    per_chunk = CHUNK_LINES * NAMES_PER_REPLY if names else CHUNK_LINES
    chunks = []
    for first in range(0, count, per_chunk):
        last = min(first + per_chunk, count)
        if names:
            replies = range(first, last, NAMES_PER_REPLY)
            data = b"".join(names_reply(i, min(i + NAMES_PER_REPLY, last)) for i in replies)
        else:
            data = b"".join(flood_line(i) for i in range(first, last))
        chunks.append((last, data))
    return chunks


def flood(client, chunks, count, progress):
    half = count // 2
    half_told = False
    next_progress = progress
    report("start", time.monotonic_ns())
    for sent, chunk in chunks:
        client.conn.sendall(chunk)
        if not half_told and sent >= half:
            half_told = True
            report("half", time.monotonic_ns())
        while progress and sent >= next_progress:
            report("sent", next_progress, time.monotonic_ns())
            next_progress += progress
    client.conn.sendall(b"PING :%s\r\n" % END_TOKEN)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("lines", type=int)
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--progress", type=int, default=0, help="report every this many lines")
    parser.add_argument("--accept-timeout", type=float, default=60.0)
    parser.add_argument("--names", action="store_true", help="send N member names of #flood")
    args = parser.parse_args()

    chunks = build_chunks(args.lines, args.names)
    listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    listener.bind(("127.0.0.1", args.port))
    listener.listen(1)
    listener.settimeout(args.accept_timeout)
    report("port", listener.getsockname()[1])
    conn, _ = listener.accept()
    listener.close()
    conn.settimeout(None)
    conn.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)

    client = Client(conn)
    client.register()
    threading.Thread(target=client.serve_replies, daemon=True).start()
    if not client.wait_for_pong(READY_TOKEN):
        return 1
    flood(client, chunks, args.lines, args.progress)
    client.wait_for_pong(END_TOKEN)
    # The harness ends the client; until then the socket stays open, so a
    # QUIT or the close is seen but nothing more is asked of the client.
    client.wait_for_pong(b"never")
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except (ConnectionError, socket.timeout, BrokenPipeError) as error:
        report("error", error)
        sys.exit(1)
