#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Tovu
"""Cuts the program's own Song face out of an installed AR PL UMing collection.

The windows show a few hundred distinct characters, but the full collection
holds some 27,000 glyphs: drawing them maps glyph pages from all over its
20 MB, about 8 MB in every running toolbox. The cut keeps exactly the glyphs
of the characters written in the program's sources (plus printable ASCII),
with their outlines, embedded bitmaps and metrics unchanged, so text renders
as it does from the full face. Any other character falls back to the
installed fonts.

The cut is a modified copy of the face under the Arphic Public License: it
keeps the licence in its name table and says there that it is a subset.

Usage: make_ui_font.py SOURCE_TTC FACE_INDEX FAMILY OUTPUT SOURCE_DIR...
"""
import pathlib
import re
import sys

from fontTools import subset

SOURCE_SUFFIXES = {".cpp", ".h"}
ESCAPE = re.compile(r"\\u([0-9a-fA-F]{4})|\\U([0-9a-fA-F]{8})")


def characters(dirs):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for d in dirs:
        for path in sorted(pathlib.Path(d).rglob("*")):
            if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
                continue
            text = path.read_text(encoding="utf-8")
            chars.update(c for c in text if ord(c) > 0x7E)
            for m in ESCAPE.finditer(text):
                chars.add(chr(int(m.group(1) or m.group(2), 16)))
    return "".join(sorted(chars))


def rename(font, family):
    # A family name of its own, so the cut never stands in for the full face
    # when a window shows a character the cut does not have.
    postscript = family.replace(" ", "")
    for rec in list(font["name"].names):
        if rec.nameID in (1, 4, 16):
            value = family
        elif rec.nameID == 6:
            value = postscript
        elif rec.nameID == 3:
            value = postscript + "-subset"
        else:
            continue
        font["name"].setName(value, rec.nameID, rec.platformID, rec.platEncID, rec.langID)


MODIFIED_NOTICE = (
    "Modified copy: a subset of {source} holding only the glyphs of the characters "
    "that tovu-toolbox shows, renamed \"{family}\"; outlines, bitmaps and metrics "
    "are unchanged. Distributed under the Arphic Public License (name ID 13)."
)


def mark_modified(font, source_family, family):
    # The licence asks a modified copy to say so. The notice goes after the
    # copyright (ID 0) and into the description (ID 10), in every encoding
    # the copyright is recorded in.
    notice = MODIFIED_NOTICE.format(source=source_family, family=family)
    table = font["name"]
    for rec in list(table.names):
        if rec.nameID != 0:
            continue
        text = rec.toUnicode() + "\n\n" + notice
        table.setName(text, 0, rec.platformID, rec.platEncID, rec.langID)
        table.setName(notice, 10, rec.platformID, rec.platEncID, rec.langID)
    if table.getName(13, 3, 1, 0x409) is None:
        sys.exit("the source face carries no licence text (name ID 13)")


def main(argv):
    if len(argv) < 6:
        sys.exit(__doc__)
    source, index, family, output = argv[1], int(argv[2]), argv[3], argv[4]
    options = subset.Options()
    options.font_number = index
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    # The embedded bitmaps are what the small sizes are drawn from.
    options.drop_tables = [t for t in options.drop_tables if t not in ("EBDT", "EBLC")]
    options.drop_tables += ["BDF", "FFTM"]
    font = subset.load_font(source, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=characters(argv[5:]))
    subsetter.subset(font)
    source_family = font["name"].getDebugName(4) or "the source face"
    rename(font, family)
    mark_modified(font, source_family, family)
    pathlib.Path(output).parent.mkdir(parents=True, exist_ok=True)
    subset.save_font(font, output, options)


if __name__ == "__main__":
    main(sys.argv)
