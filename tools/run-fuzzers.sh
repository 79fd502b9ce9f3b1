#!/usr/bin/env bash
# Runs every fuzz target for a bounded time, all at once, and fails when any
# of them finds a crash, a sanitizer report or a broken round trip.
#
#   tools/run-fuzzers.sh [SECONDS] [BUILD_DIR]
#
# SECONDS per target (default 30); BUILD_DIR holds the targets built with
# -DLEXIGROVE_FUZZ=ON (default build/fuzz). New inputs go to
# BUILD_DIR/fuzz-work/TARGET/corpus, crashing inputs to
# BUILD_DIR/fuzz-work/TARGET/; the seed corpus in fuzz/corpus is only read.
set -uo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
build=${2:-build/fuzz}
targets=(fuzz_loadfromfile fuzz_roundtrip fuzz_wordlist fuzz_shape fuzz_adpicture fuzz_ipuz)

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-/tmp}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# Qt's own caches outlive a run; leaks are the job of the leak test, not of the fuzzers.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}

declare -A pids
for target in "${targets[@]}"; do
  binary="$build/$target"
  if [[ ! -x $binary ]]; then
    echo "run-fuzzers: $binary is missing; build the target lexigrove_fuzzers first" >&2
    exit 2
  fi
  work="$build/fuzz-work/$target"
  mkdir -p "$work/corpus"
  "$binary" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -print_final_stats=1 \
    -dict=fuzz/wsp.dict -artifact_prefix="$work/" \
    "$work/corpus" "fuzz/corpus/$target" >"$work/log" 2>&1 &
  pids[$target]=$!
done

failed=0
for target in "${targets[@]}"; do
  work="$build/fuzz-work/$target"
  if wait "${pids[$target]}"; then
    status=ok
  else
    status=FAILED
    failed=1
  fi
  summary=$(grep -E '^#[0-9]+.*(DONE|cov:)' "$work/log" | tail -1)
  runs=$(grep -E '^stat::number_of_executed_units' "$work/log" | awk '{print $2}')
  echo "$target: $status, ${runs:-?} runs; $summary"
  if [[ $status == FAILED ]]; then
    grep -E 'ERROR|runtime error|fuzz:|SUMMARY|Test unit written' "$work/log" | head -20 | sed 's/^/    /'
  fi
done
exit $failed
