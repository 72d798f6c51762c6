#!/usr/bin/env python3
"""Writes the scenario tests that walk each object consultation from its first
object to its last, checking every caption, sentence, translation and
pronunciation line. Run from the repository root; the outputs are committed."""

WORDS = {
    1: ("bottle", "bouteille", "botteul"), 2: ("pencil", "crayon", "pèncil"), 3: ("cake", "gâteau", "keïk"),
    4: ("television", "télévision", "télivijeun"), 5: ("tree", "arbre", "trîi"), 6: ("house", "maison", "hâouss"),
    7: ("moon", "lune", "moun"), 8: ("table", "table", "téïbeul"), 9: ("sun", "soleil", "soeun"),
    10: ("coat", "manteau", "Kôout"), 11: ("socks", "chaussettes", "sokss"), 12: ("shirt", "chemise", "cheurt"),
    13: ("scarf", "écharpe", "skâaf"), 14: ("pullover", "pull", "poullovèr"), 15: ("hat", "chapeau", "at"),
    16: ("trousers", "pantalon", "trâouzeurz"), 17: ("jacket", "blouson", "djakitt"), 18: ("cap", "bonnet", "kap"),
    19: ("dress", "robe", "drèss"), 20: ("glove", "gant", "gloeuv"), 21: ("shoes", "chaussures", "chouz"),
    22: ("boot", "botte", "bout"), 23: ("skirt", "jupe", "skeurt"), 24: ("dog", "chien", "dog"),
    25: ("cat", "chat", "cat"), 26: ("fish", "poisson", "fich"), 27: ("cow", "vache", "kaou"),
    28: ("hen", "poule", "hèn"), 29: ("tortoise", "tortue", "tortoïz"), 30: ("rabbit", "lapin", "raebit"),
    31: ("elephant", "éléphant", "élifeunt"), 32: ("snake", "serpent", "snéïk"), 33: ("horse", "cheval", "hôorss"),
    34: ("duck", "canard", "doeuk"), 35: ("frog", "grenouille", "frog"), 36: ("ostrich", "autruche", "ostritch"),
    37: ("crab", "crabe", "krab"), 38: ("goat", "chèvre", "gôout"), 39: ("pig", "porc", "pig"),
    40: ("penguin", "pingouin", "pènngouine"), 41: ("butterfly", "papillon", "boeuteuflaï"),
    42: ("monkey", "singe", "moneki"), 43: ("kangaroo", "kangourou", "kangeurou"),
    44: ("hippopotamus", "hippopotame", "hipeupoteumeuss"), 45: ("zebra", "zèbre", "zîibra"),
    46: ("lion", "lion", "laïoeun"), 47: ("gazelle", "gazelle", "gezèl"), 48: ("camel", "chameau", "kameul"),
    49: ("leopard", "léopard", "lépeurd"),
}
PLURAL = {11, 21}
TAKES_AN = {31, 36}
TAKES_THE = {7, 9}
FEMININE = {1, 4, 6, 7, 8, 12, 13, 19, 22, 23, 27, 29, 35, 36, 38, 47}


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
    ("clothes", "4", range(10, 24), 3, "VETEMENTS"),
    ("animals", "3", range(24, 50), 2, "ANIMAUX"),
    ("objects", "6", range(1, 10), 1, "DIVERS"),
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
