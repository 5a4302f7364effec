#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game: try --help.
set -euo pipefail
root=$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")

"$root/scripts/install.sh" game
# A folder that test.sh has configured is used as it is.
[[ -f $root/build/release/build.ninja ]] || cmake -S "$root" --preset release --log-level=WARNING -DVELMO_TESTS=OFF
cmake --build "$root/build/release" --target velmo
exec "$root/build/release/velmo" "$@"
