"""An SMTP server for tests. Prints its port, appends each message to received.jsonl as a line of JSON, and ends with
its input."""

import asyncio
import email
import email.policy
import json
import pathlib
import ssl
import sys

from aiosmtpd.smtp import SMTP, AuthResult

folder, security, user, password = pathlib.Path(sys.argv[1]), *sys.argv[2:]


def content_of(message, subtype):
    body = message.get_body((subtype,))
    return body.get_content() if body else ""


class Mailbox:
    async def handle_RCPT(self, server, session, envelope, address, options):
        if address.startswith("nobody@"):
            return "550 No such user"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        message = email.message_from_bytes(envelope.content, policy=email.policy.default)
        mail = {
            "sender": envelope.mail_from,
            "recipients": envelope.rcpt_tos,
            "source": envelope.content.decode("ascii"),
            "subject": message.get("Subject", ""),
            "text": content_of(message, "plain"),
            "html": content_of(message, "html"),
            "attachments": [[part.get_filename(), part.get_payload(decode=True).hex()]
                            for part in message.iter_attachments()],
        }
        # Appended, not rewritten, so that each message of a long batch costs the same.
        with open(folder / "received.jsonl", "a", encoding="utf-8") as received:
            received.write(json.dumps(mail) + "\n")
        return "250 OK"


def authenticate(server, session, envelope, mechanism, given):
    return AuthResult(success=(given.login.decode(), given.password.decode()) == (user, password), handled=False)


async def main():
    tls = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    tls.load_cert_chain(folder / "cert.pem", folder / "key.pem")

    def session():
        return SMTP(Mailbox(), hostname="localhost", tls_context=tls if security == "starttls" else None,
                    authenticator=authenticate, auth_required=security != "none", auth_require_tls=False)

    loop = asyncio.get_running_loop()
    server = await loop.create_server(session, "127.0.0.1", 0, ssl=tls if security == "tls" else None)
    print(server.sockets[0].getsockname()[1], flush=True)
    await loop.run_in_executor(None, sys.stdin.read)


asyncio.run(main())
