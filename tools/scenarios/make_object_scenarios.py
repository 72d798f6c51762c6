#!/usr/bin/env python3
"""Writes the scenario tests that walk each object consultation from its first
object to its last, checking every caption, sentence, translation and
pronunciation line, from the course's table of object items. Run from the
repository root; the outputs are committed."""

from object_items import ITEMS, flagged, theme_items

WORDS = {n: (item.english, item.french, item.phonetic) for n, item in ITEMS.items()}
PLURAL = flagged("plural")
TAKES_AN = flagged("takes_an")
TAKES_THE = flagged("takes_the")
FEMININE = flagged("feminine")


def text(x, y, s, colour=0):
    return f'#>"x":{x},"y":{y},"colour":{colour},"font":0,"size":1,"text":"{s}"'


def english_article(item, clothes):
    a = "a "
    if item in TAKES_AN:
        a = "an "
    if item in TAKES_THE:
        a = "the "
    if item in PLURAL or (clothes and item == 16):
        a = " "
    return a


def translation(item, kind):
    an, the, fem = item in TAKES_AN, item in TAKES_THE, item in FEMININE
    if the:
        fr, pr = ("la " if fem else "le "), ("zi " if an else "zeu ")
    else:
        fr, pr = ("une " if fem else "un "), ("eun " if an else "eu ")
    if item in PLURAL:
        fr, pr = "des ", " "
    if item == 16:
        fr, pr = "un ", " "
    many = item in PLURAL
    if kind == 1:
        l1, l3 = "ceci est", "[zis iz"
    elif kind == 2:
        l1, l3 = "cet animal est", "[zis animaul iz"
    else:
        l1 = "ces vêtements sont" if many else "ce vêtement est"
        l3 = "[zîize klôouzz âar" if (many or item == 16) else "[zis klôouzz iz"
    english, french, phonetic = WORDS[item]
    return [text(15, 158, l1), text(15, 168, fr + french), text(15, 180, l3), text(15, 190, pr + phonetic + "]")]


THEMES = [
    ("clothes", "4", theme_items("Clothes"), 3, "VETEMENTS"),
    ("animals", "3", theme_items("Animals"), 2, "ANIMAUX"),
    ("objects", "6", theme_items("Misc"), 1, "DIVERS"),
]

for name, key, items, kind, title in THEMES:
    out = [f"# The {name} consultation from its first object to its last: every",
           "# caption, sentence, translation and pronunciation line.",
           f"x1<Enter>{key}<Enter>",
           f'#>"text":"{title}"',
           "1<Enter>"]
    if name == "objects":
        out.append('#>"ev":"init","mode":1')
    for item in items:
        english = WORDS[item][0]
        art = english_article(item, name == "clothes")
        if name == "clothes":
            many = item in PLURAL or item == 16
            out.append(text(220, 27, "These" if many else "This"))
            out.append(text(200, 35, "clothes are" if many else "clothes is"))
            out.append(text(210, 46, art + english + "."))
        elif name == "animals":
            out.append(text(200, 35, "This animal is "))
            out.append(text(190, 45, art + english + "."))
        else:
            out.append(text(210, 35, "This is "))
            out.append(text(200, 45, art + english + "."))
        out.append("<Tab>")
        out.extend(translation(item, kind))
        out.append("<Enter>")
    out.append(f'#>"text":"{title}"')
    out.append("3<Enter>")
    out.append('#>"text":"DICTIONNAIRE"')
    out.append("<Esc><Esc>")
    out.append('#>"ev":"exit","code":0')
    if name == "objects":
        out.append("# the screen restarts once, in mode 1, before the first object")
        out.append('#!count 2 "ev":"init","mode":1')
    if name == "animals":
        out.append("# the animals consultation never restarts the screen")
        out.append('#!count 1 "ev":"init","mode":1')
    with open(f"tests/scenarios/objects_consult_{name}.keys", "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")
