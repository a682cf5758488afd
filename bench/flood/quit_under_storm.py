#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""How soon the program answers SIGTERM while a server floods it.

For each storm: starts the program on a fresh profile in a temporary folder
(offscreen unless QT_QPA_PLATFORM says otherwise), connected by an irc:// link
to a server of this script on 127.0.0.1 that sends the storm's lines as fast
as the client takes them; after --seconds of it sends SIGTERM and prints the
seconds until the client's QUIT arrived and until the program ended. The
server never stops sending, so the client always has more to read.

    quit_under_storm.py build/shell/orvex [--seconds 8] [storm ...]
"""

import argparse
import itertools
import os
import signal
import socket
import subprocess
import tempfile
import threading
import time

WELCOME = (b":s 001 me :Welcome\r\n:s 005 me CHANTYPES=# PREFIX=(ov)@+ :are supported\r\n"
           b":s 376 me :End of MOTD\r\n:me!u@h JOIN #chan\r\n")

# Each storm: whether the client is registered and in #chan first, and line i.
STORMS = {
    "cap-ls": (False, lambda i: b":s CAP * LS * :c%d d%d\r\n" % (i, i)),
    "cap-new-del": (False, lambda i: b":s CAP me NEW :multi-prefix away-notify\r\n"
                                     b":s CAP me DEL :multi-prefix away-notify\r\n"),
    "authenticate": (False, lambda i: b"AUTHENTICATE +\r\n"),
    "names": (True, lambda i: b":s 353 me = #chan :" +
              b" ".join(b"@n%d_%d" % (i, j) for j in range(40)) + b"\r\n"),
    "join-nick": (True, lambda i: b":j%d!u@h JOIN #chan\r\n:j%d!u@h NICK k%d\r\n" % (i, i, i)),
    "own-joins": (True, lambda i: b":me!u@h JOIN #c%d\r\n" % i),
    "channel-text": (True, lambda i: b":b!b@h PRIVMSG #chan :line %d with some words\r\n" % i),
    "private-text": (True, lambda i: b":q%d!b@h PRIVMSG me :hello %d\r\n" % (i % 500, i)),
    "pings": (True, lambda i: b"PING :t%d\r\n" % i),
}


def run_storm(program, name, seconds):
    registered, line = STORMS[name]
    listener = socket.create_server(("127.0.0.1", 0))
    port = listener.getsockname()[1]
    with tempfile.TemporaryDirectory() as home:
        runtime = os.path.join(home, "run")
        os.mkdir(runtime, 0o700)
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + "/config",
                   XDG_DATA_HOME=home + "/data", XDG_CACHE_HOME=home + "/cache",
                   XDG_RUNTIME_DIR=runtime)
        env.setdefault("QT_QPA_PLATFORM", "offscreen")
        client = subprocess.Popen([program, "irc://me@127.0.0.1:%d" % port], env=env,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        connection, _ = listener.accept()
        signalled = [0.0]
        quit_seen = [None]

        def read():
            tail = b""
            while quit_seen[0] is None:
                try:
                    data = connection.recv(65536)
                except OSError:
                    return
                if not data:
                    return
                tail = tail[-8:] + data
                if signalled[0] and b"QUIT" in tail:
                    quit_seen[0] = time.monotonic() - signalled[0]

        def send():
            lines = (line(i) for i in itertools.count())
            try:
                if registered:
                    connection.sendall(WELCOME)
                while True:
                    connection.sendall(b"".join(itertools.islice(lines, 2000)))
            except OSError:
                pass

        threading.Thread(target=read, daemon=True).start()
        threading.Thread(target=send, daemon=True).start()
        time.sleep(seconds)
        signalled[0] = time.monotonic()
        client.send_signal(signal.SIGTERM)
        try:
            client.wait(60)
            ended = "%.3f s" % (time.monotonic() - signalled[0])
        except subprocess.TimeoutExpired:
            client.kill()
            client.wait()
            ended = "not within 60 s"
        connection.close()
        listener.close()
    quit_text = "%.3f s" % quit_seen[0] if quit_seen[0] is not None else "none"
    print("%-14s QUIT after %-10s ended after %s" % (name, quit_text, ended), flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("--seconds", type=float, default=8.0)
    parser.add_argument("storms", nargs="*", default=list(STORMS))
    arguments = parser.parse_args()
    for name in arguments.storms:
        run_storm(arguments.program, name, arguments.seconds)


if __name__ == "__main__":
    main()
