#!/usr/bin/env bash
# Formats the C++ sources by .clang-format; with --check, only lists the
# files that differ and fails when any does. The generated tables
# (tools/make_font.py writes them) are left as generated.
set -euo pipefail
cd "$(dirname "$0")/.."
files=$(git ls-files '*.cpp' '*.h' | grep -v -e '^console/screen/font_data.cpp$' -e '^console/screen/cp437_table.cpp$')
if [ "${1:-}" = --check ]; then
    differ=0
    for f in $files; do
        clang-format "$f" | cmp -s - "$f" || { echo "$f"; differ=1; }
    done
    exit $differ
fi
clang-format -i $files
