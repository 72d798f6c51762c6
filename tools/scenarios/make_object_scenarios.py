#!/usr/bin/env python3
"""Writes the scenario tests that walk each object consultation (one for every
theme of the table) from its first object to its last, checking every
caption, sentence, translation and pronunciation line, from the course's
table of object themes and items. Run from the repository root after a
build; the outputs are committed.

    tools/scenarios/make_object_scenarios.py BUILD [OUT_DIR]
"""

import os
import sys

from object_items import Table

# The scenario of each theme of the table is objects_consult_<its id in small
# letters>.keys, but for these.
NAMES = {"Misc": "objects"}


def text(x, y, s, colour=0):
    return f'#>"x":{x},"y":{y},"colour":{colour},"font":0,"size":1,"text":"{s}"'


def translation(table, theme, item):
    an, the, fem = item in table.flagged("takesAn"), item in table.flagged("takesThe"), item in table.flagged("feminine")
    if the:
        fr, pr = ("la " if fem else "le "), ("zi " if an else "zeu ")
    else:
        fr, pr = ("une " if fem else "un "), ("eun " if an else "eu ")
    if item in table.flagged("plural"):
        fr = "des "
    if table.english_plural(item):
        pr = " "
    l1 = theme["frenchCaption"]["many" if item in table.flagged("plural") else "one"]
    l3 = theme["pronunciationCaption"]["many" if table.english_plural(item) else "one"]
    words = table.items[item]
    return [text(15, 158, l1), text(15, 168, fr + words["french"]), text(15, 180, l3),
            text(15, 190, pr + words["phonetic"] + "]")]


def write(table, theme, name, out_dir):
    title = theme["title"]
    items = table.theme_items(theme["id"])
    out = [f"# The {name} consultation from its first object to its last: every",
           "# caption, sentence, translation and pronunciation line.",
           f"x1<Enter>{theme['menuPlace']}<Enter>",
           f'#>"text":"{title}"',
           "1<Enter>"]
    follows = theme["screenMode"] == "each item"
    if follows:
        # the consultation takes mode 0 as set: an item in mode 1 restarts the screen
        out.append(f'#>"ev":"init","mode":{table.items[items[0]]["mode"]}')
    for item in items:
        many = "many" if table.english_plural(item) else "one"
        for line in theme["consultCaption"]:
            out.append(text(*line["at"], line["text"][many]))
        out.append(text(*theme["sentenceAt"], table.english_article(item) + table.items[item]["english"] + "."))
        out.append("<Tab>")
        out.extend(translation(table, theme, item))
        out.append("<Enter>")
    out.append(f'#>"text":"{title}"')
    out.append("3<Enter>")
    out.append('#>"text":"DICTIONNAIRE"')
    out.append("<Esc><Esc>")
    out.append('#>"ev":"exit","code":0')
    if follows:
        out.append("# the screen restarts once, in mode 1, before the first object")
        out.append('#!count 2 "ev":"init","mode":1')
    if theme["screenMode"] == 0 and not theme["restartsScreen"]:
        out.append(f"# the {name} consultation never restarts the screen")
        out.append('#!count 1 "ev":"init","mode":1')
    with open(os.path.join(out_dir, f"objects_consult_{name}.keys"), "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    table = Table(sys.argv[1])
    out_dir = sys.argv[2] if len(sys.argv) > 2 else "tests/scenarios"
    for theme_id, theme in table.themes.items():
        write(table, theme, NAMES.get(theme_id, theme_id.lower()), out_dir)
