"""A throwaway SMTP server for the error-report mail tests.

Usage: smtp_test_sunucusu.py MODE OUTPUT [CERT KEY]
MODE: "tls" offers STARTTLS and takes logins only over it; "red" does the same but
refuses every login; "duz" offers no STARTTLS and would take a login in the clear.
Prints the port on the first line once listening, then serves until stdin closes.
Every login attempt and every message received is appended to OUTPUT as one JSON line.
"""
import json
import socket
import ssl
import sys
from email import message_from_bytes
from email.header import decode_header, make_header

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword

MODE, OUTPUT = sys.argv[1], sys.argv[2]


def write(record):
    with open(OUTPUT, "a", encoding="utf-8") as f:
        f.write(json.dumps(record, ensure_ascii=False) + "\n")


def authenticator(server, session, envelope, mechanism, auth_data):
    if isinstance(auth_data, LoginPassword):
        login = auth_data.login.decode()
        password = auth_data.password.decode()
    else:
        login = password = ""
    write({"auth": login, "password": password, "tls": session.ssl is not None})
    return AuthResult(success=MODE != "red")


class Handler:
    async def handle_DATA(self, server, session, envelope):
        msg = message_from_bytes(envelope.content)
        body = msg.get_payload(decode=True)
        write({
            "mail_from": envelope.mail_from,
            "rcpt": envelope.rcpt_tos,
            "from": str(make_header(decode_header(msg["From"]))),
            "to": msg["To"],
            "subject": str(make_header(decode_header(msg["Subject"]))),
            "content_type": msg.get_content_type(),
            "charset": msg.get_content_charset(),
            "body": body.decode(msg.get_content_charset()),
        })
        return "250 OK"


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


kwargs = {"authenticator": authenticator, "auth_required": True}
if MODE == "duz":
    kwargs["auth_require_tls"] = False
else:
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.load_cert_chain(sys.argv[3], sys.argv[4])
    kwargs["tls_context"] = context
    kwargs["require_starttls"] = True

port = free_port()
controller = Controller(Handler(), hostname="127.0.0.1", port=port, **kwargs)
controller.start()
print(port, flush=True)
sys.stdin.read()
controller.stop()
