#!/bin/sh
# Regenerates the committed level caches (content/Table/main/main_*_level_cache*.txt) from the tables in
# content/: builds lumar-balance (release preset, or LUMAR_BUILD_PRESET) and runs it on the source tree's
# content. The balance sheets go to a temporary folder that is removed afterwards.
# Exit status: that of lumar-balance (1 when a level step could not be taken; the caches are still written).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
preset=${LUMAR_BUILD_PRESET:-release}
cd "$root"
if [ ! -f "build/$preset/build.ninja" ]; then
  cmake --preset "$preset"
fi
cmake --build --preset "$preset" --target lumar-balance
sheets=$(mktemp -d)
trap 'rm -rf "$sheets"' EXIT
LUMAR_CONTENT_DIR="$root/content" "build/$preset/app/lumar-balance" --out "$sheets" --write-caches "$root/content"
