#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang in their own build folder and runs each one for a
# fixed time on a copy of its seed corpus (the committed corpus stays as it is).
#
#   scripts/run-fuzzers.sh [--build-dir DIR] [--build-type T] [--seconds N] [--seed N] [--jobs N]
#                          [--no-build] [--seeds-only TARGET]... [target ...]
#
# Targets are named after their corpus folder (save_import, stored_record, ...); all by default.
# Build type RelWithDebInfo by default (Debug builds hardly faster and runs about ten times slower).
# Seed 0 (the default) lets libFuzzer pick one; a fixed one makes runs alike, not the same (coverage
# feedback differs from run to run). A --seeds-only target runs each input of its corpus once
# and makes up none (for a target whose known finding is not mended yet). --no-build runs the targets
# that the build folder holds (the debug build makes them in build/debug/fuzz-clang).
# Exits non-zero if a build fails or a target finds a crash; the crashing input is kept and named.
set -euo pipefail

source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="$source_dir/build/fuzz"
build_type=RelWithDebInfo
seconds=5
seed=0
jobs=3
targets=()
seeds_only=" "
build=1

while [ $# -gt 0 ]; do
  case "$1" in
    --build-dir) build_dir="$2"; shift 2 ;;
    --build-type) build_type="$2"; shift 2 ;;
    --seconds) seconds="$2"; shift 2 ;;
    --seed) seed="$2"; shift 2 ;;
    --seeds-only) seeds_only+="$2 "; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --no-build) build=0; shift ;;
    -h|--help) sed -n '2,14p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "run-fuzzers: unknown option $1" >&2; exit 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done

if [ ${#targets[@]} -eq 0 ]; then
  for dir in "$source_dir"/fuzz/corpus/*/; do
    targets+=("$(basename "$dir")")
  done
fi
for name in "${targets[@]}"; do
  if [ ! -d "$source_dir/fuzz/corpus/$name" ]; then
    echo "run-fuzzers: no target $name (no folder fuzz/corpus/$name)" >&2
    exit 2
  fi
done

if [ "$build" -eq 0 ]; then
  for name in "${targets[@]}"; do
    if [ ! -x "$build_dir/fuzz/fuzz_$name" ]; then
      echo "run-fuzzers: $build_dir/fuzz/fuzz_$name not built" >&2
      exit 2
    fi
  done
else
  cc="${LUMAR_FUZZ_CC:-clang}"
  cxx="${LUMAR_FUZZ_CXX:-clang++}"
  if ! command -v "$cxx" >/dev/null; then
    echo "run-fuzzers: $cxx not found (scripts/install-deps.sh installs clang)" >&2
    exit 2
  fi

  # The build folder is kept, so later runs only rebuild what changed.
  if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
      -DLUMAR_FUZZ=ON -DLUMAR_BUILD_TESTS=OFF -DLUMAR_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE="$build_type" >/dev/null
  elif ! grep -qx "CMAKE_BUILD_TYPE:STRING=$build_type" "$build_dir/CMakeCache.txt"; then
    cmake -B "$build_dir" -DCMAKE_BUILD_TYPE="$build_type" >/dev/null
  fi
  cmake --build "$build_dir" -j "$jobs" --target lumar_fuzzers
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/lumar-fuzz.XXXXXX")"
failed=()
for name in "${targets[@]}"; do
  corpus="$work/$name/corpus"
  artifacts="$work/$name/artifacts"
  mkdir -p "$corpus" "$artifacts"
  cp "$source_dir/fuzz/corpus/$name/"* "$corpus/"
  if [[ "$seeds_only" == *" $name "* ]]; then
    echo "== fuzz_$name: seed corpus only"
    limit=(-runs=0)
  else
    echo "== fuzz_$name: ${seconds}s"
    limit=(-max_total_time="$seconds" -seed="$seed")
  fi
  if "$build_dir/fuzz/fuzz_$name" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 \
       -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus" >"$work/$name/log" 2>&1; then
    grep -E '^(stat::number_of_executed_units|stat::new_units_added)' "$work/$name/log" | sed 's/^/   /'
  else
    tail -n 60 "$work/$name/log"
    echo "!! fuzz_$name failed; input kept in $artifacts/, log in $work/$name/log"
    failed+=("$name")
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "run-fuzzers: failed: ${failed[*]}" >&2
  exit 1
fi
rm -rf "$work"
echo "run-fuzzers: no finding in ${#targets[@]} target(s), ${seconds}s each"
