#!/usr/bin/env bash
# Smoke test for tools/printgate-standin.py: starts the stand-in in its
# modes on free ports and checks with curl what comes back and what the
# server recorded. Needs python3, openssl and curl.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
standin="$here/printgate-standin.py"
for tool in python3 openssl curl; do
    if ! command -v "$tool" >/dev/null; then
        echo "selftest: $tool is not installed (apt-get install -y $tool)" >&2
        exit 1
    fi
done

tmp=$(mktemp -d)
pids=()
# Waits up to $2 seconds for process $1 to end.
ends_within() { timeout "$2" tail --pid="$1" -f /dev/null; }
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do ends_within "$pid" 2 || kill -KILL "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT

failures=0
ok() { echo "ok   $*"; }
fail() { echo "FAIL $*"; failures=$((failures + 1)); }
check() { local what=$1; shift; if "$@"; then ok "$what"; else fail "$what"; fi; }

# The password holds every character the panel must escape, a literal "+"
# and a literal "%41" (a server that decodes twice would see "A").
password='a&=b c+d\e"f%41'
# Exactly what the panel sends for it: %XX escapes, space as %20, "+" as is.
panel_body='userID=alice&userPWD=a%26%3Db%20c+d%5Ce%22f%2541'
cat >"$tmp/users.json" <<'EOF'
{"users": [
  {"user": "alice", "password": "a&=b c+d\\e\"f%41",
   "policies": {"JE.FullColorPrint": "ON", "DR.TonerSaveRestriction": "PV.Off", "DR.DuplexRestriction": "PV.On"}},
  {"user": "nopr", "password": "x",
   "policies": {"JE.MonoPrint": "ON", "JE.FullColorPrint": "OFF"}}
]}
EOF

python3 "$standin" make-cert --cert "$tmp/a.pem" --key "$tmp/a.key" >/dev/null
python3 "$standin" make-cert --cert "$tmp/b.pem" --key "$tmp/b.key" --type ec >/dev/null

# start_server NAME [options]: sets $port and $server_pid.
start_server() {
    local name=$1; shift
    python3 "$standin" --port 0 --users "$tmp/users.json" --cert "$tmp/a.pem" --key "$tmp/a.key" \
        --ready-file "$tmp/$name.port" --record "$tmp/$name.rec" "$@" \
        >"$tmp/$name.out" 2>"$tmp/$name.log" &
    server_pid=$!
    pids+=("$server_pid")
    local _
    for _ in $(seq 100); do
        [ -s "$tmp/$name.port" ] && break
        kill -0 "$server_pid" 2>/dev/null || break
        sleep 0.1
    done
    if [ ! -s "$tmp/$name.port" ]; then
        echo "selftest: server '$name' did not start:" >&2
        cat "$tmp/$name.log" >&2
        exit 1
    fi
    port=$(cat "$tmp/$name.port")
}
login_url() { echo "https://127.0.0.1:$1/ws/user_manager/MobileAccess/MobileAccessRestService/loginPost"; }
# A request shaped like the panel's.
post() { curl -sS --insecure -H 'Content-Type: text/*' -H 'charsets: utf-8' -A VXP "$@"; }
contains() { grep -qF -- "$2" "$1"; }
starts_with() { [ "$(head -c "${#2}" "$1")" = "$2" ]; }
refused() { ! grep -q Policies "$1" && grep -q INVALID_USER_NAME_OR_PASSWORD "$1"; }
# all CMD1 ARGS -- CMD2 ARGS: both commands succeed.
all() {
    local first=()
    while [ "$1" != -- ]; do first+=("$1"); shift; done
    shift
    "${first[@]}" && "$@"
}

# --- normal mode
start_server normal
url=$(login_url "$port")

check "certificate is the one given and valid for localhost" \
    curl -sS -o /dev/null --cacert "$tmp/a.pem" "https://localhost:$port/"
rc=0; curl -sS -o /dev/null --cacert "$tmp/b.pem" "https://localhost:$port/" 2>/dev/null || rc=$?
check "the other certificate does not verify it (curl exit 60, got $rc)" test "$rc" = 60

post --data-binary "$panel_body" "$url" -o "$tmp/ok.body"
check "right credentials: compact Policies answer" \
    contains "$tmp/ok.body" '"Policies":{"JE.FullColorPrint":"ON","DR.TonerSaveRestriction":"PV.Off","DR.DuplexRestriction":"PV.On"}'
check "recorded request: password decoded exactly, panel headers kept" \
    python3 - "$tmp/normal.rec" "$password" "$panel_body" <<'EOF'
import json, sys
posts = [json.loads(line) for line in open(sys.argv[1], encoding="utf-8")]
posts = [r for r in posts if r["method"] == "POST"]
r = posts[-1]
h = r["headers"]
ok = (len(posts) == 1 and r["userID"] == "alice"
      and r["userPWD"] == sys.argv[2] and r["body"] == sys.argv[3]
      and h.get("User-Agent") == "VXP" and h.get("charsets") == "utf-8"
      and h.get("Content-Type") == "text/*")
if not ok:
    print(r)
sys.exit(0 if ok else 1)
EOF

# Wrong only in a space where the "+" belongs: "+" must not mean space here.
post --data-binary 'userID=alice&userPWD=a%26%3Db%20c%20d%5Ce%22f%2541' "$url" -o "$tmp/bad.body"
check "wrong password: INVALID_USER_NAME_OR_PASSWORD, no Policies" \
    refused "$tmp/bad.body"

post --data-binary 'userID=nopr&userPWD=x' "$url" -o "$tmp/mono.body"
check "user who may not print: \"JE.MonoPrint\":\"ON\" verbatim" contains "$tmp/mono.body" '"JE.MonoPrint":"ON"'

code=$(post -o /dev/null -w '%{http_code}' --data-binary "$panel_body" "${url%/loginPost}/login")
code2=$(curl -sS --insecure -o /dev/null -w '%{http_code}' "$url")
check "wrong path and GET: 404 ($code, $code2)" test "$code $code2" = "404 404"

# --- form decoding and delay: curl --data-urlencode writes a space as "+"
start_server slow --mode slow --delay 1 --plus-as-space
start=$(date +%s%N)
post --data-urlencode 'userID=alice' --data-urlencode "userPWD=$password" "$(login_url "$port")" -o "$tmp/slow.body"
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
check "slow + --plus-as-space: --data-urlencode password accepted after ${elapsed_ms} ms" \
    all contains "$tmp/slow.body" Policies -- test "$elapsed_ms" -ge 1000

# --- misbehaving modes
start_server http-error --mode http-error
code=$(post -o /dev/null -w '%{http_code}' --data-binary "$panel_body" "$(login_url "$port")")
check "http-error: status 500 (got $code)" test "$code" = 500

start_server garbage --mode garbage
post --data-binary "$panel_body" "$(login_url "$port")" -o "$tmp/garbage.body"
check "garbage: a NUL inside, neither the whole nor the part before it is JSON" \
    python3 - "$tmp/garbage.body" <<'EOF'
import json, sys
data = open(sys.argv[1], "rb").read()
def is_json(b):
    try:
        json.loads(b.decode("utf-8"))
        return True
    except ValueError:
        return False
sys.exit(0 if b"\0" in data and not is_json(data) and not is_json(data.split(b"\0")[0]) else 1)
EOF

start_server huge --mode huge
size=$(post -o "$tmp/huge.body" -w '%{size_download}' --data-binary "$panel_body" "$(login_url "$port")")
check "huge: 10 MB chunked body starting with the answer (got $size bytes)" \
    all test "$size" = 10485760 -- starts_with "$tmp/huge.body" '{"Result":"OK",'

start_server close --mode close
rc=0; post -o /dev/null --data-binary "$panel_body" "$(login_url "$port")" 2>/dev/null || rc=$?
check "close: empty reply (curl exit 52, got $rc)" test "$rc" = 52

start_server silent --mode silent
silent_pid=$server_pid
post -o /dev/null --max-time 8 --data-binary "$panel_body" "$(login_url "$port")" 2>/dev/null &
held=$!
sleep 0.3
rc=0; post -o /dev/null --max-time 2 --data-binary "$panel_body" "$(login_url "$port")" 2>/dev/null || rc=$?
check "silent: time-out (curl exit 28, got $rc)" test "$rc" = 28
check "silent: a held connection does not block the next one" \
    test "$(wc -l <"$tmp/silent.rec")" = 2
kill -TERM "$silent_pid"
if ends_within "$silent_pid" 5; then
    wait "$silent_pid" && rc=0 || rc=$?
    check "SIGTERM ends the server despite an open connection (exit status $rc)" test "$rc" = 0
else
    fail "SIGTERM ends the server despite an open connection (still running)"
fi
kill "$held" 2>/dev/null || true

if [ "$failures" -ne 0 ]; then
    for log in "$tmp"/*.log; do echo "--- $(basename "$log")"; cat "$log"; done >&2
    echo "selftest: $failures check(s) failed" >&2
    exit 1
fi
echo "selftest: all checks passed"
