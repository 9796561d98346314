#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Rondel Tavrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the libFuzzer targets with clang (AddressSanitizer and UBSan) in
# build-fuzz and runs them side by side for SECONDS each, from the seed
# corpora in fuzz/corpus with the dictionaries in fuzz/dict. What a run
# learns is kept in build-fuzz/corpus for the next; a finding is written to
# build-fuzz/findings and fails the run.
#   scripts/fuzz.sh SECONDS [TARGET...]   (targets: trace square settings options driver session words table learned)
# TAVREL_FUZZ_DIR names another build folder (a long run beside short ones).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: scripts/fuzz.sh SECONDS [TARGET...]}
shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(trace square settings options driver session words table learned)
dir=${TAVREL_FUZZ_DIR:-build-fuzz}
command -v clang++ >/dev/null || { echo "fuzz: clang++ is missing: run scripts/install-deps.sh" >&2; exit 1; }

cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTAVREL_FUZZ=ON >/dev/null
cmake --build "$dir" -j "$(nproc)" >/dev/null
mkdir -p "$dir"/findings

pids=()
for t in "${targets[@]}"; do
  [ -x "$dir/fuzz/fuzz_$t" ] || { echo "fuzz: no target '$t'" >&2; exit 2; }
  mkdir -p "$dir/corpus/$t"
  dict=()
  [ -f "fuzz/dict/$t.dict" ] && dict=(-dict="fuzz/dict/$t.dict")
  "$dir/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=4096 -print_final_stats=1 "${dict[@]}" \
    -artifact_prefix="$dir/findings/$t-" "$dir/corpus/$t" "fuzz/corpus/$t" \
    >"$dir/fuzz-$t.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/fuzz-$t.log")
    cov=$(grep -o 'cov: [0-9]*' "$dir/fuzz-$t.log" | tail -n 1)
    echo "fuzz: $t: ${seconds} s, ${runs:-?} inputs, $cov, no finding"
  else
    failed=1
    echo "fuzz: $t: FINDING (log: $dir/fuzz-$t.log)" >&2
    grep -E 'fuzz_[a-z]+: |ERROR: |SUMMARY: |Test unit written to' "$dir/fuzz-$t.log" >&2 || true
  fi
done
exit $failed
