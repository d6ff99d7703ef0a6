#!/usr/bin/env bash
# Prints the -max_len of the fuzz target named (see fuzz/max_len).
set -eu
table="$(dirname "$0")/max_len"
len=$(awk -v t="$1" '$1 == t { print $2; exit }' "$table")
[ -n "$len" ] || len=$(awk '$1 == "default" { print $2; exit }' "$table")
echo "$len"
