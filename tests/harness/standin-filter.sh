#!/bin/sh
# Stand-in for the maker's filter in the test suite's cupsd: passes the
# document through unchanged. CUPS calls it as
#   FILTER job user title copies options [file]
if [ -n "${6:-}" ]; then
    exec cat -- "$6"
fi
exec cat
