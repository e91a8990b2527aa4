#!/usr/bin/env bash
# Installs what is missing, builds and runs the game headless. Arguments go to the game; without any it
# plays itself for one minute of game time, in frames of a 60th of a second stepped by hand rather than on
# the wall clock. The save is the game's default folder, so each run continues the last one.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/tools/deps.sh"
cd "$root"
cmake --preset release >/dev/null
cmake --build --preset release --target game_app
if [ $# -eq 0 ]; then set -- --seconds 60 --fixed-dt 0.0166667 --autoplay; fi
exec "$root/build/release/app/game" "$@"
