#!/usr/bin/env bash
# Serves the web build (scripts/web-build.sh first) to this machine and the local network, so a
# phone on the same network can open http://<this machine's address>:PORT/tiletube.html
# (default port 8080). Offline play and "add to home screen" need https or localhost: browsers
# allow service workers nowhere else.
set -euo pipefail
cd "$(dirname "$0")/.."
port=${1:-8080}
[ -f build/web/site/tiletube.html ] || { echo "No web build: run scripts/web-build.sh first" >&2; exit 1; }
for address in $(hostname -I 2>/dev/null); do echo "Open http://$address:$port/tiletube.html"; done
exec python3 -m http.server "$port" --bind 0.0.0.0 --directory build/web/site
