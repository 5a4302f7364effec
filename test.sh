#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests; with --sanitize, under the sanitizers.
set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")"

case "$*" in
"") preset=release ;;
--sanitize) preset=sanitize ;;
*) echo "usage: test.sh [--sanitize]" >&2; exit 2 ;;
esac

scripts/install.sh game tests
cmake --preset "$preset" --log-level=WARNING -DVELMO_TESTS=ON ${CI:+-DVELMO_WERROR=ON}
cmake --build "build/$preset"
ctest --test-dir "build/$preset" --parallel "$(nproc)" --output-on-failure --no-tests=error
