#!/usr/bin/env bash
# Installs what is missing, builds and runs the game headless. Extra arguments go to the game
# (default: one minute of play on the wall clock).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/tools/deps.sh"
cd "$root"
cmake --preset release >/dev/null
cmake --build --preset release --target game_app
if [ $# -eq 0 ]; then set -- --seconds 60 --fixed-dt 0.0166667 --autoplay; fi
exec "$root/build/release/app/game" "$@"
