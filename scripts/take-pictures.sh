#!/usr/bin/env bash
# Retakes the README's pictures, by the input scripts that lie beside them.
set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/../docs/pictures"

for scene in city proving-ground; do
    ../../play.sh --headless --seed 1 --size 640x360 --scene "$scene" --inputs "$scene.txt"
done
