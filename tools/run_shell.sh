#!/usr/bin/env bash
# Installs what is missing, builds the suite and starts Zelshell in the
# folder of the built programs, where its "tonarium" command finds the tone
# keyboard.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build"
cd "$root/build/bin"
exec ./Zelshell
