# The window web view test's HTTP server on 127.0.0.1: serves page.html for any GET and appends
# each POST's body, with its path, as one JSON line to the reports file. Writes its port to the
# port file once it listens. Usage: server.py PAGE REPORTS PORTFILE
import http.server
import json
import sys

page_path, reports_path, port_path = sys.argv[1:4]
page = open(page_path, "rb").read()


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        self.send_response(200)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Content-Length", str(len(page)))
        self.end_headers()
        self.wfile.write(page)

    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", "0")))
        with open(reports_path, "a") as reports:
            reports.write(json.dumps({"path": self.path, "body": json.loads(body)}) + "\n")
        self.send_response(204)
        self.end_headers()

    def log_message(self, *args):
        pass


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
with open(port_path + ".tmp", "w") as out:
    out.write(str(server.server_address[1]))
import os
os.rename(port_path + ".tmp", port_path)
server.serve_forever()
