# Sourced by the tests that serve files over HTTP: python3's server on a free port of 127.0.0.1.
# Needs `work` and `fail`.

# start_http_server ROOT LOG: serves ROOT, logging every request to LOG; sets `port` and
# `http_server` (its process, for the caller's exit trap to stop). The port is printed once the
# server listens, so no caller races its start.
start_http_server() {
  mkfifo "$work/http_port"
  python3 - "$1" >"$work/http_port" 2>"$2" <<'PY' &
import functools, http.server, sys
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=sys.argv[1])
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
print(server.server_address[1], flush=True)
server.serve_forever()
PY
  http_server=$!
  read -r -t 30 port <"$work/http_port" || fail "the HTTP server did not start: $(cat "$2")"
}
