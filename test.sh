#!/usr/bin/env bash
# Builds and runs every test (installing what is missing): unit and scripted-session
# tests, the same tests under AddressSanitizer and UndefinedBehaviorSanitizer, and a
# short run of every fuzz target; and the browser build in headless Chromium (tests/web/,
# skipped with a message where emscripten or Chromium cannot be installed).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
jobs=$(nproc)
fuzz_seconds=${KORVA_FUZZ_SECONDS:-20}
"$here/scripts/deps.sh" test

passed=0
failed=0
run_ctest() {   # build-dir label
  local log
  log=$(mktemp)
  local status=0
  ctest --test-dir "$1" --output-on-failure -j"$jobs" 2>&1 | tee "$log" || status=1
  local line
  line=$(grep -E '[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1 || true)
  rm -f "$log"
  if [ -z "$line" ]; then echo "$2: no ctest summary" >&2; return 1; fi
  local total fails
  total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
  fails=$(sed -E 's/.*passed, ([0-9]+) tests failed.*/\1/' <<<"$line")
  passed=$((passed + total - fails))
  failed=$((failed + fails))
  return $status
}

echo "== build and test"
cmake -S "$here" -B "$here/build" -DKORVA_TESTS=ON -DKORVA_WERROR=ON >/dev/null
cmake --build "$here/build" -j"$jobs"
run_ctest "$here/build" plain

echo "== browser (the web build in headless Chromium; skipped where it cannot be had)"
web_log=$(mktemp)
"$here/tests/web/run.sh" "$here/build" 2>&1 | tee "$web_log" || true
web_line=$(grep -E '^web: [0-9]+ passed, [0-9]+ failed$' "$web_log" | tail -n 1 || true)
if [ -n "$web_line" ]; then
  passed=$((passed + $(sed -E 's/web: ([0-9]+) passed.*/\1/' <<<"$web_line")))
  failed=$((failed + $(sed -E 's/.*passed, ([0-9]+) failed/\1/' <<<"$web_line")))
elif ! grep -q '^web: skipped' "$web_log"; then
  echo "browser test: no summary"; failed=$((failed + 1))
fi
rm -f "$web_log"

echo "== sanitizers (ASan + UBSan)"
cmake -S "$here" -B "$here/build-asan" -DKORVA_TESTS=ON -DKORVA_WERROR=ON -DKORVA_SANITIZE=ON >/dev/null
cmake --build "$here/build-asan" -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 run_ctest "$here/build-asan" asan

echo "== fuzz targets (${fuzz_seconds}s each)"
CC=clang CXX=clang++ cmake -S "$here" -B "$here/build-fuzz" -DKORVA_TESTS=OFF -DKORVA_FUZZ=ON >/dev/null
cmake --build "$here/build-fuzz" -j"$jobs"
for target in "$here"/build-fuzz/fuzz/*_fuzz; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  corpus="$here/fuzz/corpus/${name%_fuzz}"
  work=$(mktemp -d)
  [ -d "$corpus" ] && cp -r "$corpus"/. "$work"/
  regressions="$here/fuzz/regressions/${name%_fuzz}"
  [ -d "$regressions" ] && cp -r "$regressions"/. "$work"/
  if "$target" -max_total_time="$fuzz_seconds" -max_len="$("$here/fuzz/max_len.sh" "${name%_fuzz}")" \
       -print_final_stats=0 "$work" >"$work.log" 2>&1; then
    echo "$name: clean"
    passed=$((passed + 1))
  else
    echo "$name: FAILED"; tail -n 40 "$work.log"
    failed=$((failed + 1))
  fi
  rm -rf "$work" "$work.log"
done

echo "all: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
