# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Tovu
# Formats the manual page with every warning on; any warning fails.
execute_process(COMMAND ${MAN} --warnings -E UTF-8 -l ${PAGE}
                OUTPUT_QUIET ERROR_VARIABLE warnings RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "the manual page does not format cleanly (status ${status}):\n${warnings}")
endif()
