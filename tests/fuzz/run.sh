#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (address and undefined-behaviour sanitizers) in
# build/fuzz and runs each for a bounded time on a copy of its seed corpus.
#
#   tests/fuzz/run.sh [SECONDS_EACH] [TARGET...]     (default: 60 s, both targets)
#
# New inputs go to build/fuzz/corpus/TARGET (kept between runs); a finding is written to
# build/fuzz/findings/ and the script fails. Replay one with: build/fuzz/tests/fuzz/keno_fuzz_TARGET FILE
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(save_file journal)

build=build/fuzz
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g -O1"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKENO_BENCH=OFF -DKENO_FUZZ=ON \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${targets[@]/#/keno_fuzz_}"

mkdir -p "$build/findings"
status=0
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  log="$build/$target.log"
  echo "== fuzzing $target for ${seconds}s"
  # The seed corpus is read, never written; what the fuzzer finds new goes to $corpus.
  if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      "$build/tests/fuzz/keno_fuzz_$target" -max_total_time="$seconds" -timeout=20 \
      -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
      -artifact_prefix="$build/findings/$target-" \
      "$corpus" "tests/fuzz/corpus/$target" >"$log" 2>&1; then
    status=1
    echo "!! $target found a fault; its input is in $build/findings/, the log in $log"
    grep -E "ERROR|broken after|SUMMARY" "$log" | head -5 || true
  fi
  grep -E "^stat::number_of_executed_units|^stat::new_units_added|^stat::peak_rss_mb" "$log" |
    sed "s/^/   $target /" || true
done
exit $status
