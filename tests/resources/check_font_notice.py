#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Tovu
"""Checks that the program's cut face carries its licence and says that it is
a modified subset, in every encoding its copyright is recorded in.

Usage: check_font_notice.py FONT FAMILY
"""
import sys

from fontTools.ttLib import TTFont


def main(path, family):
    names = TTFont(path)["name"]
    problems = []
    licence = names.getName(13, 3, 1, 0x409)
    if licence is None or "ARPHIC PUBLIC LICENSE" not in licence.toUnicode():
        problems.append("no Arphic Public License text (name ID 13)")
    copyrights = [r for r in names.names if r.nameID == 0]
    if not copyrights:
        problems.append("no copyright (name ID 0)")
    for rec in copyrights:
        key = (rec.platformID, rec.platEncID, rec.langID)
        text = rec.toUnicode()
        if "Arphic" not in text or "subset" not in text or family not in text:
            problems.append(f"copyright {key} keeps no notice of the modified subset")
        description = names.getName(10, *key)
        if description is None or "subset" not in description.toUnicode():
            problems.append(f"description {key} does not say that this is a subset")
    if names.getDebugName(1) != family:
        problems.append(f"family is {names.getDebugName(1)!r}, not {family!r}")
    for p in problems:
        print(f"{path}: {p}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
