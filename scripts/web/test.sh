#!/bin/sh
# The browser build and its test, as ./test runs them after the dev build (scripts/setup.sh
# fetched the sources and npm packages): builds the libraries (once; cached in build-web/deps)
# and the page, renders the reference picture with the dev build, plays the page in Chromium.
set -eu
cd "$(dirname "$0")/../.."
JOBS=${JOBS:-$(nproc)}
export JOBS

./scripts/web/build-deps.sh
cmake --preset web >/dev/null
cmake --build --preset web -j "$JOBS"

work=build-web/test
rm -rf "$work"
mkdir -p "$work/reference"
./build/escape --headless --script web/test/title.script --screenshot-dir "$work/reference" >/dev/null
node web/test/browser_test.mjs --dir build-web --reference "$work/reference/title.png" \
  --script tests/e2e/tarnwell_rooms_1_3.script --report "$work/figures.json"
