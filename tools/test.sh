#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. Usage: tools/test.sh [preset] (default: dev).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=${1:-dev}
"$root/tools/deps.sh"
cd "$root"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset"
