#!/bin/sh
# Stand-in for the maker's filter, for the demo queues and the test
# suite's cupsd (never installed under CUPS' own filter folder, so the
# maker's real driver is never shadowed): passes the document through
# unchanged. CUPS calls it as
#   FILTER job user title copies options [file]
if [ -n "${6:-}" ]; then
    exec cat -- "$6"
fi
exec cat
