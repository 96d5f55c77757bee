"""A card-payment terminal for tests. Prints its port, adds each request to requests.json, and ends with its input.

It answers 1 (paid) to the right password, 0 to a wrong one; in the mode "silent" it never answers, in "streaming" it
sends bytes without end and without a newline, and in "cut" it closes the connection in the middle of its answer."""

import json
import pathlib
import socket
import sys
import threading

folder, password, mode = pathlib.Path(sys.argv[1]), sys.argv[2], sys.argv[3]
requests = []

server = socket.socket()
server.bind(("127.0.0.1", 0))
server.listen()
print(server.getsockname()[1], flush=True)


def stream(connection):
    piece = b"7" * 65536
    try:
        while True:
            connection.sendall(piece)
    except OSError:
        connection.close()


def serve():
    while True:
        connection, _ = server.accept()
        request = json.loads(connection.makefile("rb").readline())
        requests.append(request)
        (folder / "requests.json").write_text(json.dumps(requests))
        if mode == "streaming":
            stream(connection)
        elif mode == "cut":
            connection.sendall(b'{"result": 1')
            connection.close()
        elif mode != "silent":
            result = 1 if request["password"] == password else 0
            connection.sendall(json.dumps({"result": result}).encode() + b"\n")
            connection.close()


threading.Thread(target=serve, daemon=True).start()
sys.stdin.read()
