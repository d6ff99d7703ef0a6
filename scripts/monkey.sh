#!/usr/bin/env bash
# A long random-input campaign outside CI: the random sessions of the tests, from many
# seeds and with many events each, on the AddressSanitizer and UndefinedBehaviorSanitizer
# build, spread over JOBS processes. Prints the events played, the time and the seeds
# that failed.
#
#   scripts/monkey.sh SEEDS [EVENTS_PER_SEED] [JOBS] [FIRST_SEED]    e.g. scripts/monkey.sh 700 1500 4
set -eu
main() {   # read whole before it runs, so an edit cannot change a running campaign
  here=$(cd "$(dirname "$0")/.." && pwd)
  seeds=${1:?usage: scripts/monkey.sh SEEDS [EVENTS_PER_SEED] [JOBS] [FIRST_SEED]}
  events=${2:-1500}
  jobs=${3:-4}
  first=${4:-1}
  build="$here/build-asan"

  cmake -S "$here" -B "$build" -DKORVA_TESTS=ON -DKORVA_WERROR=ON -DKORVA_SANITIZE=ON >/dev/null
  cmake --build "$build" -j"$jobs" --target korva korva_tests_sessions >/dev/null

  logs=$(mktemp -d)
  trap 'rm -rf "$logs"' EXIT
  start=$(date +%s)
  for shard in $(seq 0 $((jobs - 1))); do
    KORVA_BACKEND=headless KORVA_RANDOM_SEEDS="$seeds" KORVA_RANDOM_FIRST_SEED="$first" KORVA_RANDOM_STEPS="$events" \
    GTEST_TOTAL_SHARDS="$jobs" GTEST_SHARD_INDEX="$shard" \
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      "$build/tests/korva_tests_sessions" --gtest_filter='Seeds/RandomInput.*' >"$logs/$shard.log" 2>&1 &
  done
  wait
  seconds=$(($(date +%s) - start))

  passed=$(cat "$logs"/*.log | grep -c '^\[       OK \] Seeds/RandomInput' || true)
  failed=$(cat "$logs"/*.log | grep '^\[  FAILED  \] Seeds/RandomInput' | grep -c 'GetParam' || true)
  echo "seeds: $first..$((first + seeds - 1)), events per seed: $events, events: $((seeds * events)), time: ${seconds}s, jobs: $jobs"
  echo "passed: $passed, failed: $failed"
  if [ "$failed" -gt 0 ] || [ $((passed + failed)) -ne "$seeds" ]; then
    [ $((passed + failed)) -eq "$seeds" ] || echo "incomplete: $((seeds - passed - failed)) seed(s) gave no result"
    cat "$logs"/*.log | grep '^\[  FAILED  \] Seeds/RandomInput' | grep GetParam | sed -E 's/.*GetParam\(\) = ([0-9]+).*/failed seed \1/'
    cat "$logs"/*.log | grep -E 'ERROR: AddressSanitizer|runtime error|self-check failed|^status ' | sort | uniq -c | head -n 30
    exit 1
  fi
}
main "$@"; exit
