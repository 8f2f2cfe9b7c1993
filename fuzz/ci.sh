#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Tovu
# The bounded fuzz run of the CI: every target for 30 seconds.
exec "$(dirname "$0")/run.sh" 30
