#!/usr/bin/env bash
# Program-wide state lives in the named contexts the shell installs; a mutable object
# with static storage anywhere else in the libraries fails this check, with its name.
# Allowed: each context's one installed pointer; the signal handlers' own state (a
# handler can reach nothing else): the flag they set, and the window library's handlers
# they hand the signal on to; and the stream library's initialiser that <iostream>
# leaves in each file including it (Boost.Polygon's polygon set does).
#   mutable_statics.sh LIBRARY.a...
set -u
allowed='^(Installed<.*>::current_|host::\(anonymous namespace\)::(caught|library_on_term|library_on_int)|std::__ioinit)$'

found=$(objdump -t -C "$@" | awk '
    / O / {
        section = ""
        for (i = 2; i <= NF; ++i) if ($i ~ /^\./) { section = $i; break }
        if (section !~ /^\.(bss|data|tbss|tdata)/ || section ~ /^\.data\.rel\.ro/) next
        name = $0
        sub(/.*\t[0-9a-f]+ /, "", name)
        sub(/^\.hidden /, "", name)
        if (name ~ /^DW\.ref\./ || name ~ /^guard variable/) next
        print name
    }' | sort -u | grep -Ev "$allowed")

if [ -n "$found" ]; then
    echo "mutable state outside the program's contexts:" >&2
    echo "$found" >&2
    exit 1
fi
echo "no mutable static outside the contexts in $# libraries"
