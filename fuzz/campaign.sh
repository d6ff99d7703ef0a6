#!/usr/bin/env bash
# A long fuzz campaign: every fuzz target (or the ones named) runs in parallel for
# SECONDS, sharing CORES worker processes (default: every core), each growing its kept
# corpus under fuzz/corpus/<name>/. Afterwards the corpus is minimised back in place, any
# failing input is copied to fuzz/regressions/<name>/ for the unit tests to replay, and
# executions, coverage and findings are printed per target.
#
#   fuzz/campaign.sh SECONDS [CORES] [TARGET...]     e.g. fuzz/campaign.sh 3600 6
#
# KORVA_FUZZ_SANITIZE picks the sanitizers of the build (default address,undefined, in
# build-fuzz; any other list builds in build-fuzz-<list>): undefined alone runs the
# readers about twice as fast, and the fuzz runs of ./test.sh start from every kept
# input under both.
# FUZZ_FLAGS is passed to every fuzzer process, e.g. FUZZ_FLAGS=-entropic=0.
set -eu
# The whole script is one function, read before it runs, and the script exits after it,
# so editing the file during a campaign cannot change the campaign.
main() {
  here=$(cd "$(dirname "$0")/.." && pwd)
  local seconds=${1:?usage: fuzz/campaign.sh SECONDS [CORES] [TARGET...]}
  cores=${2:-$(nproc)}
  shift $(($# < 2 ? $# : 2))

  local sanitize=${KORVA_FUZZ_SANITIZE:-address,undefined}
  build="$here/build-fuzz"
  [ "$sanitize" = address,undefined ] || build="$here/build-fuzz-${sanitize//,/-}"
  if [ ! -x "$build/fuzz/font_reader_fuzz" ]; then
    CC=clang CXX=clang++ cmake -S "$here" -B "$build" -DKORVA_TESTS=OFF -DKORVA_FUZZ=ON \
      -DKORVA_FUZZ_SANITIZE="$sanitize" >/dev/null
  fi
  cmake --build "$build" -j"$cores" >/dev/null

  targets=("$@")
  if [ ${#targets[@]} -eq 0 ]; then
    for t in "$build"/fuzz/*_fuzz; do [ -x "$t" ] && targets+=("$(basename "${t%_fuzz}")"); done
  fi

  # The readers take paths: their scratch files and the message file live on a RAM disk
  # when there is one, which keeps a run from being bound by file system calls.
  scratch=$(mktemp -d "$( [ -d /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")/korva-campaign.XXXXXX")
  trap 'rm -rf "$scratch"' EXIT
  mkdir -p "$scratch/messages"
  cp "$here/data/KORVA.ERR" "$scratch/messages/"

  # One worker: a plain fuzzer process on the shared corpus (new inputs are picked up by
  # the others as they reload it), started again after a failing input until time is up.
  worker() {   # name seconds index
    local dir="$scratch/$1" deadline=$((SECONDS + $2)) run=0
    cd "$dir"
    while [ $((deadline - SECONDS)) -gt 0 ]; do
      TMPDIR="$dir/tmp" ZORDIR="$scratch/messages" \
        ./fuzz ${FUZZ_FLAGS:-} -max_len="$("$here/fuzz/max_len.sh" "$1")" \
          -max_total_time=$((deadline - SECONDS)) -print_final_stats=1 \
          -artifact_prefix="$dir/found/" corpus >"log.$3.$run" 2>&1 || true
      run=$((run + 1))
    done
  }

  share=$((cores / ${#targets[@]}))
  extra=$((cores % ${#targets[@]}))
  pids=()
  for i in "${!targets[@]}"; do
    name=${targets[$i]}
    workers=$((share + (i < extra ? 1 : 0)))
    [ "$workers" -ge 1 ] || workers=1
    mkdir -p "$here/fuzz/corpus/$name" "$scratch/$name/corpus" "$scratch/$name/tmp" "$scratch/$name/found"
    # A copy of the program, so a rebuild during the campaign does not change what it runs.
    cp "$build/fuzz/${name}_fuzz" "$scratch/$name/fuzz"
    cp -r "$here/fuzz/corpus/$name"/. "$scratch/$name/corpus"/
    [ -d "$here/fuzz/regressions/$name" ] && cp -r "$here/fuzz/regressions/$name"/. "$scratch/$name/corpus"/
    for w in $(seq "$workers"); do
      worker "$name" "$seconds" "$w" &
      pids+=($!)
    done
    echo "$name: $workers worker(s) for ${seconds}s"
  done
  for pid in "${pids[@]}"; do wait "$pid" || true; done   # a stopped worker is no failure

  printf '%-16s %14s %8s %8s %8s %8s\n' target executions cov ft corpus findings
  for name in "${targets[@]}"; do
    dir="$scratch/$name"
    # Executions add up over the workers' runs, each run's last status line counting
    # ("#EXECS ... cov: C ft: F ..."); coverage is the best any worker reached.
    execs=0
    for log in "$dir"/log.*; do
      execs=$((execs + $(sed -nE 's/^#([0-9]+)[[:space:]].*/\1/p' "$log" | tail -n 1 | grep . || echo 0)))
    done
    cov=$(cat "$dir"/log.* | sed -nE 's/.* cov: ([0-9]+) .*/\1/p' | sort -n | tail -n 1)
    ft=$(cat "$dir"/log.* | sed -nE 's/.* ft: ([0-9]+) .*/\1/p' | sort -n | tail -n 1)
    # Minimise into a fresh directory, then keep that as the corpus; what another
    # campaign on the same target kept meanwhile is merged in too, from a copy, since
    # that campaign may replace the folder while this merge reads it. Only a merge
    # that finished replaces it, and the new folder is moved into place whole.
    mkdir -p "$dir/min" "$dir/kept"
    cp -r "$here/fuzz/corpus/$name"/. "$dir/kept"/
    if TMPDIR="$dir/tmp" ZORDIR="$scratch/messages" \
         "$dir/fuzz" -merge=1 -max_len="$("$here/fuzz/max_len.sh" "$name")" "$dir/min" "$dir/corpus" "$dir/kept" >"$dir/merge.log" 2>&1 &&
       [ -n "$(ls -A "$dir/min")" ]; then
      rm -rf "$here/fuzz/corpus/.$name.new"
      cp -r "$dir/min" "$here/fuzz/corpus/.$name.new"
      rm -rf "$here/fuzz/corpus/$name"
      mv "$here/fuzz/corpus/.$name.new" "$here/fuzz/corpus/$name"
    else
      echo "$name: the merge did not finish (see below); the kept corpus stays as it was" >&2
      tail -n 5 "$dir/merge.log" >&2
    fi
    findings=0
    for f in "$dir"/found/*; do
      [ -f "$f" ] || continue
      mkdir -p "$here/fuzz/regressions/$name"
      cp "$f" "$here/fuzz/regressions/$name/"
      findings=$((findings + 1))
    done
    printf '%-16s %14s %8s %8s %8s %8s\n' "$name" "${execs:-?}" "${cov:-?}" "${ft:-?}" \
      "$(ls "$here/fuzz/corpus/$name" | wc -l)" "$findings"
    [ "$findings" -eq 0 ] || cat "$dir"/log.* | grep -E 'ERROR|SUMMARY|invariant' | sort | uniq -c | head -n 20
  done
}
main "$@"; exit
