#!/usr/bin/env python3
"""Writes tests/scenarios/conjugation_consultation.keys: the table of every
verb, its English lines, and after Tab its pronunciation guide and French
lines, written out here from the course's tables. Run from the repository
root; the output is committed."""

ENGLISH = {
    1: ["I AM", "YOU ARE", "HE IS", "SHE IS", "WE ARE", "YOU ARE", "THEY ARE"],
}
STEMS = {2: ("HA", "VE"), 3: ("PAINT", ""), 4: ("FIND", ""), 5: ("DRINK", ""), 6: ("EAT", ""), 7: ("SPEAK", "")}
PRONOUNS = ["I ", "YOU ", "HE ", "SHE ", "WE ", "YOU ", "THEY "]
for verb, (stem, ending) in STEMS.items():
    ENGLISH[verb] = [p + stem + ("S" if n in (2, 3) else ending) for n, p in enumerate(PRONOUNS)]

GUIDE = {
    1: ["aï am", "iou âar", "i iz", "chi iz", "oui âar", "iou âar", "zèï âar"],
    2: ["aï hâv", "iou hâv", "i hâz", "chi hâz", "oui hâv", "iou hâv", "zèï hâv"],
    3: ["aï pèïnt", "iou pèïnt", "i pèïntss", "chi pèïntss", "oui pèïnt", "iou pèïnt", "zèï pèïnt"],
    4: ["aï faïnd", "iou faïnd", "i faïndss", "chi faïndss", "oui faïnd", "iou faïnd", "zèï faïnd"],
    5: ["aï drîink", "iou drîink", "i drîinkss", "chi drîinkss", "oui drîink", "iou drîink", "zèï drîink"],
    6: ["aï îit", "iou îit", "i îitss", "chi îitss", "oui îit", "iou îit", "zèï îite"],
    7: ["aï spîik", "iou spîik", "i spîikss", "chi spîikss", "oui spîik", "iou spîik", "zèï spîik"],
}
FRENCH = {
    1: ["je suis", "tu es", "il est", "elle est", "nous sommes", "vous êtes", "ils/elles sont"],
    2: ["j' ai", "tu as", "il a", "elle a", "nous avons", "vous avez", "ils/elles ont"],
    3: ["je peins", "tu peins", "il peint", "elle peint", "nous peignons", "vous peignez", "ils/elles peignent"],
    4: ["je trouve", "tu trouves", "il trouve", "elle trouve", "nous trouvons", "vous trouvez",
        "ils/elles trouvent"],
    5: ["je bois", "tu bois", "il boit", "elle boit", "nous buvons", "vous buvez", "ils/elles boient"],
    6: ["je mange", "tu manges", "il mange", "elle mange", "nous mangeons", "vous mangez", "ils/elles mangent"],
    7: ["je parle", "tu parles", "il parle", "elle parle", "nous parlons", "vous parlez", "ils/elles parlent"],
}
MENU = ["1 TO BE  ", "2 TO HAVE  ", "3 TO PAINT ", "4 TO FIND ", "5 TO DRINK ", "6 TO EAT ", "7 TO SPEAK ",
        "8 RETOUR MENU "]


def text(x, y, s, colour=0):
    return f'#>"x":{x},"y":{y},"colour":{colour},"font":0,"size":1,"text":"{s}"'


out = [
    "# The consultation of every verb: its seven English lines in the bubble,",
    "# and after Tab the pronunciation guide (colour 2) and the French lines.",
    "# Enter and Esc both go back to the verb menu (a menu of nine slots at",
    "# y 0); \"8 RETOUR MENU\" and Esc in it go back to the mode menu.",
    "# Written by tools/scenarios/make_conjugation_scenarios.py.",
    "x4<Enter>1<Enter>",
    '#>"y":20,"colour":0,"font":0,"size":1,"text":" CONJUGAISON "',
]
for k, item in enumerate(MENU, start=1):
    out.append(f'#>"y":{20 + 20 * k},"colour":0,"font":0,"size":1,"text":"{item}"')
for verb in range(1, 8):
    out.append(f"# {MENU[verb - 1].strip()[2:]}")
    out.append(f"{verb}<Enter>")
    out.extend(text(112, 40 + 10 * n, line) for n, line in enumerate(ENGLISH[verb], start=1))
    out.append('#>"ev":"wait"')
    out.append("<Tab>")
    out.extend(text(5, 10 * n, line, 2) for n, line in enumerate(GUIDE[verb], start=1))
    out.extend(text(5, 80 + 10 * n, line) for n, line in enumerate(FRENCH[verb], start=1))
    if verb == 6:
        out.append("# a second Tab draws the same lines over themselves")
        out.append("<Tab>")
        out.append(text(5, 70, "zèï îite", 2))
        out.append(text(5, 150, "ils/elles mangent"))
    out.append("<Enter>" if verb % 2 else "<Esc>")
    out.append('#>"text":" CONJUGAISON "')
out.append("8<Enter>")
out.append('#>"text":"CONJUGAISON"')
out.append("1<Enter>")
out.append('#>"text":" CONJUGAISON "')
out.append("<Esc>")
out.append('#>"text":"CONJUGAISON"')
out.append("<Esc>")
out.append('#>"text":"SOMMAIRE"')
out.append("<Esc>")
out.append('#>"ev":"exit","code":0')
out.append("# Tab twice on TO EAT only")
out.append('#!count 2 "text":"zèï îite"')
out.append('#!count 1 "text":"zèï spîik"')
out.append("# no quiz was run: no score screen")
out.append("#!absent TU AS REPONDU")
with open("tests/scenarios/conjugation_consultation.keys", "w", encoding="utf-8") as f:
    f.write("\n".join(out) + "\n")
