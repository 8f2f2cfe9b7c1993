#!/usr/bin/env bash
# The bounded fuzz run of the CI: every target for 30 seconds.
exec "$(dirname "$0")/run.sh" 30
