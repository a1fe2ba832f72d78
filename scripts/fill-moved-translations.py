#!/usr/bin/env python3
"""Fills texts lupdate marks unfinished with the translation the same source
text (and comment) has in another context, for texts that moved from one
class to another. Keep a copy of the file from before scripts/update-translations
dropped the old contexts and give it as the second argument.
Usage: scripts/fill-moved-translations.py translations/quintaro_de.ts [old.ts]"""
import re
import sys

path = sys.argv[1]
text = open(path, encoding="utf-8").read()
old = open(sys.argv[2] if len(sys.argv) > 2 else path, encoding="utf-8").read()
known = {}
for message in re.finditer(r"<message.*?</message>", old, re.S):
    block = message.group(0)
    if "unfinished" in block:
        continue
    source = re.search(r"<source>(.*?)</source>", block, re.S).group(1)
    comment = re.search(r"<comment>(.*?)</comment>", block, re.S)
    translation = re.search(r"<translation>(.*?)</translation>", block, re.S)
    if translation:
        known[(source, comment.group(1) if comment else None)] = translation.group(1)


def fill(message):
    block = message.group(0)
    if 'type="unfinished"' not in block:
        return block
    source = re.search(r"<source>(.*?)</source>", block, re.S).group(1)
    comment = re.search(r"<comment>(.*?)</comment>", block, re.S)
    key = (source, comment.group(1) if comment else None)
    if key not in known:
        return block
    return re.sub(r'<translation type="unfinished"(?:/>|>.*?</translation>)',
                  lambda _: "<translation>" + known[key] + "</translation>", block, flags=re.S)


open(path, "w", encoding="utf-8").write(re.sub(r"<message.*?</message>", fill, text, flags=re.S))
