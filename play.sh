#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game: try --help.
set -euo pipefail
root=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")

"$root/scripts/install.sh" game
# A folder that test.sh has configured is used as it is.
[[ -f $root/build/release/build.ninja ]] || cmake -S "$root" --preset release --log-level=WARNING -DVELMO_TESTS=OFF
# The build speaks only when it has something to build.
cmake --build "$root/build/release" --target velmo |
    { grep --line-buffered -v -E '^(\[0/[0-9]+\] Re-checking globbed directories\.\.\.|ninja: no work to do\.)$' || true; }
exec "$root/build/release/velmo" "$@"
