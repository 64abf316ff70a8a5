#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs each for SECONDS (default 20),
# seeded from the folders and up to the input lengths fuzz/CMakeLists.txt lists. Exits non-zero
# when a target crashes or breaks a property; the input that did it is kept in
# build-fuzz/fuzz-artifacts/.
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
seconds="${1:-20}"
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$here/build-fuzz"

# libFuzzer comes with clang's runtime.
if ! command -v clang++ >/dev/null 2>&1 || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  source "$here/scripts/deps.sh"
  vantorel_install clang libclang-rt-dev
fi

CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVANTOREL_FUZZ=ON >/dev/null
cmake --build "$build" --target vantorel_fuzzers

mkdir -p "$build/fuzz-artifacts"
failed=()
while read -r name max_len program seeds; do
  work="$build/fuzz-corpus/$name"
  mkdir -p "$work"
  existing=()
  for seed in $seeds; do [ -d "$seed" ] && existing+=("$seed"); done
  log="$build/fuzz-$name.log"
  echo "== $name: ${seconds}s =="
  if "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="$max_len" \
      -artifact_prefix="$build/fuzz-artifacts/$name-" -print_final_stats=1 \
      "$work" "${existing[@]}" >"$log" 2>&1; then
    grep -E "^stat::number_of_executed_units|^Done" "$log" | tail -n 2 || true
  else
    tail -n 40 "$log"
    failed+=("$name")
  fi
done < "$build/fuzz/targets.txt"

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing failed: ${failed[*]}" >&2
  exit 1
fi
echo "fuzzing: no crash"
