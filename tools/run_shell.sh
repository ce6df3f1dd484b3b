#!/usr/bin/env bash
# Installs what is missing, builds the suite and starts Zelshell in the
# folder of the built programs, where its "tonarium" command finds the tone
# keyboard.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh"
# The same folder and build type as the tests' normal build, but only the
# three programs (and the files shipped beside them) are built.
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" --target Zelshell Tonarium Zelang
cd "$root/build/bin"
exec ./Zelshell
