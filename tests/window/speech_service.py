#!/usr/bin/env python3
"""speech_service.py -- a stand-in for the desktop's speech service on a socket of its own: it
answers its protocol's commands as the service does and writes what it is told to a log, one line
each: CONNECT for a client, SPEAK and the text for a text to say, and every other command as sent.

Usage: speech_service.py <socket path> <log file>; ends on SIGTERM."""
import os
import signal
import socket
import sys
import threading

path, log_path = sys.argv[1:3]
log = open(log_path, "a", buffering=1, encoding="utf-8")
lock = threading.Lock()
next_message = [0]


def note(line):
    with lock:
        log.write(line + "\n")


def serve(connection):
    reader = connection.makefile("rb")
    note("CONNECT")

    def answer(text):
        connection.sendall(text.encode("utf-8"))

    while True:
        raw = reader.readline()
        if not raw:
            break
        command = raw.decode("utf-8", "replace").rstrip("\r\n")
        word = command.split(" ", 1)[0].upper()
        if word == "SPEAK":
            answer("230 OK RECEIVING DATA\r\n")
            lines = []
            while True:
                data = reader.readline()
                if not data:
                    return
                text = data.decode("utf-8", "replace").rstrip("\r\n")
                if text == ".":
                    break
                # A line of the text that starts with a dot has it doubled.
                lines.append(text[1:] if text.startswith("..") else text)
            with lock:
                next_message[0] += 1
                number = next_message[0]
            note("SPEAK " + " ".join(lines))
            answer("225-%d\r\n225 OK MESSAGE QUEUED\r\n" % number)
        elif word == "QUIT":
            note(command)
            answer("231 HAPPY HACKING\r\n")
            break
        elif word == "HISTORY":
            note(command)
            answer("245-1\r\n245 OK CLIENT ID SENT\r\n")
        else:
            note(command)
            answer("200 OK\r\n")
    connection.close()


def main():
    if os.path.exists(path):
        os.unlink(path)
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.bind(path)
    server.listen(4)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    while True:
        connection, _ = server.accept()
        threading.Thread(target=serve, args=(connection,), daemon=True).start()


main()
