#!/usr/bin/env python3
"""Writes the scenario tests of the three object quizzes.

The items a quiz draws depend on the random generator (LEXITUT_SEED=1 in the
scenarios) and on every draw made before it in the run, never on the answers.
So for each scenario a first run takes the same road with every question
given up, its trace tells which item each question asks, and the scenario is
then written with the answers that item needs. Run from the repository root
after a build, and commit the outputs; run again when the program's use of
the random generator changes.

    tools/scenarios/make_object_quiz_scenarios.py BUILD/lexitut data [OUT_DIR]

The table of themes and items is the one of that build (lexitut_object_table).
"""

import json
import os
import subprocess
import sys
import tempfile

from object_items import Table, build_of

# The theme of each scenario's name.
THEME_IDS = {"clothes": "Clothes", "animals": "Animals", "objects": "Misc"}
TABLE = None
ENGLISH = {}
ITEM_OF = {}
# menu key, lesson title, items, question count, right sentence, the theme's row
THEMES = {}
OUT = "tests/scenarios"


def load(binary):
    """Reads the item table of the build that made `binary`."""
    global TABLE
    TABLE = Table(build_of(binary))
    ENGLISH.update({n: item["english"] for n, item in TABLE.items.items()})
    ITEM_OF.update({word: item for item, word in ENGLISH.items()})
    for name, theme_id in THEME_IDS.items():
        row = TABLE.themes[theme_id]
        THEMES[name] = dict(key=str(row["menuPlace"]), title=row["title"], items=TABLE.theme_items(theme_id),
                            count=row["questionCount"], right=tuple(row["rightSentenceAt"]), row=row)


GIVE_UP = "q<Enter>q<Enter>"


def text(x, y, s, colour=0, font=0):
    return f'"x":{x},"y":{y},"colour":{colour},"font":{font},"size":1,"text":"{s}"'


def expect(x, y, s, colour=0, font=0):
    return "#>" + text(x, y, s, colour, font)


def message(s):
    # the message box centres on x = 85 with the 8-pixel font
    return expect(85 - len(s) * 8 // 2, 17, s)


def sentence(theme, item):
    return TABLE.english_article(item) + ENGLISH[item] + "."


def caption(theme, item):
    many = "many" if TABLE.english_plural(item) else "one"
    return [expect(*line["at"], line["text"][many]) for line in THEMES[theme]["row"]["quizCaption"]]


def french_caption(theme, item):
    return THEMES[theme]["row"]["frenchCaption"]["many" if item in TABLE.flagged("plural") else "one"]


def prompt(theme, item):
    return expect(190, 48, TABLE.english_article(item) + "." * 16)


def discover(binary, data, keys):
    """The items asked, in order, when `keys` runs with every question given up."""
    with tempfile.TemporaryDirectory() as run:
        script = os.path.join(run, "k.keys")
        trace = os.path.join(run, "t.jsonl")
        with open(script, "w", encoding="utf-8") as f:
            f.write(keys)
        env = dict(os.environ, LEXITUT_KEYS=script, LEXITUT_TRACE=trace, LEXITUT_SEED="1", LEXITUT_DATA=data)
        env.pop("LEXITUT_SHOTS", None)
        subprocess.run([binary], cwd=run, env=env, check=True, stdout=subprocess.DEVNULL)
        asked = []
        with open(trace, encoding="utf-8") as f:
            for line in f:
                ev = json.loads(line)
                if ev.get("ev") == "text" and ev.get("colour") == 2 and ev.get("y") == 46 and ev["text"].endswith("."):
                    asked.append(ITEM_OF[ev["text"].strip().split(" ")[-1][:-1]])
        return asked


class Scenario:
    """A key script built question by question. A question is a callback
    (item, index) -> lines; the discovery run types its `probe` keys instead,
    by default a plain give-up, whose right sentence in colour 2 names the
    item. A question with `seen` false shows no sentence (Esc in its field)
    and takes no item from the discovered list."""

    def __init__(self, theme, header):
        self.theme = theme
        self.header = header
        self.parts = []

    def fixed(self, keys, *lines):
        self.parts.append(("fixed", keys, list(lines)))

    def question(self, answer, probe=GIVE_UP + "<Enter>", seen=True):
        self.parts.append(("question", answer, probe, seen))

    def discovery_keys(self):
        keys = [part[1] if part[0] == "fixed" else part[2] for part in self.parts]
        return "\n".join(k for k in keys if k) + "\n"

    def write(self, path, asked, extra):
        out = ["# " + line if line else "#" for line in self.header]
        index = 0
        number = 0
        for part in self.parts:
            if part[0] == "fixed":
                if part[1]:
                    out.append(part[1])
                out.extend(part[2])
                continue
            item = asked[index] if part[3] else 0
            index += 1 if part[3] else 0
            out.extend(part[1](item, number))
            number += 1
        out.extend(extra)
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(out) + "\n")


def enter_quiz(s, theme):
    t = THEMES[theme]
    s.fixed(f"x1<Enter>{t['key']}<Enter>", f'#>"text":"{t["title"]}"')
    s.fixed("2<Enter>")


def score_lines(right, questions):
    mark = 20 - ((questions - right) * 20) // questions
    verdict = "C'EST TRES BIEN" if mark > 15 else "C'EST BIEN" if mark > 10 else " "
    line2 = f"{right} QUESTION" + ("S" if right > 1 else "")
    line3 = f"SUR {questions} QUESTION" + ("S" if questions > 1 else "")
    return [
        '#>"text":"TU AS REPONDU A "',
        f'#>"text":"{line2}"',
        f'#>"text":"{line3}"',
        expect(120, 110, f"soit {mark}/20", 0, 1),
        f'#>"text":"{verdict}"',
    ]


def right_at_once(theme, typed):
    """A question answered right at the first try with `typed(item)`."""

    def answer(item, index):
        rx, ry = THEMES[theme]["right"]
        return [f"# question {index + 1}: {ENGLISH[item]}"] + caption(theme, item) + [prompt(theme, item)] + [
            typed(item) + "<Enter>",
            message("BRAVO!"),
            expect(rx, ry, sentence(theme, item)),
            message("UN AUTRE:<ENTER>"),
            "<Enter>",
        ]

    return answer


def given_up(theme, first, second, why):
    """A question given up after the two wrong answers first(item), second(item)."""

    def answer(item, index):
        rx, ry = THEMES[theme]["right"]
        return [f"# question {index + 1}: {ENGLISH[item]}, {why}"] + caption(theme, item) + [prompt(theme, item)] + [
            first(item),
            message("NON"),
            prompt(theme, item),
            second(item),
            message("NON"),
            expect(rx, ry, sentence(theme, item), 2),
            message("UN AUTRE:<ENTER>"),
            "<Enter>",
        ]

    return answer


def sentence_counts(theme, asked):
    lines = ["# every item at most once; the one the draw left out never comes"]
    for item in THEMES[theme]["items"]:
        fragment = f'"text":"{sentence(theme, item)}"'
        lines.append(f"#!count 1 {fragment}" if item in asked else f"#!absent {fragment}")
    return lines


def score_and_leave(s, theme, right, questions, binary, data):
    """The score screen, back to the lesson submenu, out of the course; the
    items the quiz asked, in order."""
    s.fixed("", *score_lines(right, questions))
    s.fixed("x", f'#>"text":"{THEMES[theme]["title"]}"')
    s.fixed("3<Enter><Esc><Esc>", '#>"ev":"exit","code":0')
    return discover(binary, data, s.discovery_keys())


def clothes(binary, data):
    theme = "clothes"
    s = Scenario(theme, [
        "A whole clothes quiz (LEXITUT_SEED=1): 13 of the 14 clothes, each once.",
        "Right in small letters and in capitals, Enter at once costing a try,",
        "Tab costing none, a digit not taken, a capital first letter and a",
        "trailing blank refused, two questions given up (colour 2), and the",
        "score screen counting them. Written by tools/scenarios/make_object_quiz_scenarios.py.",
    ])
    enter_quiz(s, theme)
    s.fixed("", '#>"ev":"init","mode":1')
    lower = lambda item: ENGLISH[item]
    upper = lambda item: ENGLISH[item].upper()

    def first(item, index):
        # right in small letters; at "UN AUTRE" Tab shows the translation and
        # another key brings the help lines back
        lines = right_at_once(theme, lower)(item, index)
        lines[-1:] = ["<Tab>", expect(15, 158, french_caption(theme, item)),
                      "x", expect(0, 165, "<ENTER> prochain objet"), "<Enter>"]
        return lines

    s.question(first)
    s.question(right_at_once(theme, upper))

    def enter_at_once(item, index):
        rx, ry = THEMES[theme]["right"]
        return [f"# question {index + 1}: {ENGLISH[item]}, Enter at once is a wrong try: two wrongs give it up"] + \
            caption(theme, item) + [prompt(theme, item), "<Enter>", message("NON"), "q<Enter>", message("NON"),
                                    expect(rx, ry, sentence(theme, item), 2), message("UN AUTRE:<ENTER>"), "<Enter>"]

    s.question(enter_at_once)

    def tab_costs_none(item, index):
        rx, ry = THEMES[theme]["right"]
        return [f"# question {index + 1}: {ENGLISH[item]}, Tab shows the translation and costs no try"] + \
            caption(theme, item) + [prompt(theme, item), "<Tab>",
                                    expect(15, 158, french_caption(theme, item))] + \
            caption(theme, item) + [prompt(theme, item), "q<Enter>", message("NON"), lower(item) + "<Enter>",
                                    message("BRAVO!"), expect(rx, ry, sentence(theme, item)),
                                    message("UN AUTRE:<ENTER>"), "<Enter>"]

    s.question(tab_costs_none)
    s.question(right_at_once(theme, lambda item: ENGLISH[item][0] + "4" + ENGLISH[item][1:]))
    s.question(given_up(theme, lambda item: ENGLISH[item].capitalize() + "<Enter>",
                        lambda item: ENGLISH[item] + " <Enter>", "a capital first letter and a trailing blank refused"))
    for _ in range(7):
        s.question(right_at_once(theme, lower))
    s.fixed("", *score_lines(11, 13))
    s.fixed("x", f'#>"text":"{THEMES[theme]["title"]}"')
    s.fixed("3<Enter>", '#>"text":"DICTIONNAIRE"')
    s.fixed("<Esc><Esc>", '#>"ev":"exit","code":0')
    asked = discover(binary, data, s.discovery_keys())
    assert len(asked) == 13, asked
    extra = ["# 13 questions: 11 right, 5 wrong tries in all",
             f'#!count 13 {text(21, 17, "UN AUTRE:<ENTER>")}',
             f'#!count 11 {text(61, 17, "BRAVO!")}',
             f'#!count 5 {text(73, 17, "NON")}'] + sentence_counts(theme, asked)
    s.write(os.path.join(OUT, "objects_quiz_clothes.keys"), asked, extra)


def animals(binary, data):
    theme = "animals"
    s = Scenario(theme, [
        "A whole animals quiz (LEXITUT_SEED=1): 25 of the 26 animals, each once,",
        "in mode 0 throughout. \"Cat\" and \"cat \" are refused and give the",
        "question up; the others are right, in small letters or in capitals.",
        "Written by tools/scenarios/make_object_quiz_scenarios.py.",
    ])
    enter_quiz(s, theme)
    asked_box = {}

    def answer(item, index):
        refused = asked_box["refused"]
        if item == refused:
            return given_up(theme, lambda i: ENGLISH[i].capitalize() + "<Enter>", lambda i: ENGLISH[i] + " <Enter>",
                            "the capital first letter and the trailing blank refused")(item, index)
        typed = (lambda i: ENGLISH[i].upper()) if index % 2 else (lambda i: ENGLISH[i])
        return right_at_once(theme, typed)(item, index)

    for _ in range(25):
        s.question(answer)
    # one error in 25 still gives 20: the mark's division truncates
    asked = score_and_leave(s, theme, 24, 25, binary, data)
    assert len(asked) == 25, asked
    asked_box["refused"] = 25 if 25 in asked else asked[0]
    extra = [f'#!count 25 {text(21, 17, "UN AUTRE:<ENTER>")}',
             f'#!count 24 {text(61, 17, "BRAVO!")}',
             "# the quiz never restarts the screen: mode 1 only for the title and the score",
             '#!count 2 "ev":"init","mode":1'] + sentence_counts(theme, asked)
    s.write(os.path.join(OUT, "objects_quiz_animals.keys"), asked, extra)


def objects(binary, data):
    theme = "objects"
    s = Scenario(theme, [
        "A whole quiz of the miscellaneous objects (LEXITUT_SEED=1): all 9, each",
        "once, the screen restarted in mode 1 before the first, every answer",
        "right at once. Written by tools/scenarios/make_object_quiz_scenarios.py.",
    ])
    enter_quiz(s, theme)
    s.fixed("", '#>"ev":"init","mode":1')
    for k in range(9):
        s.question(right_at_once(theme, (lambda i: ENGLISH[i].upper()) if k % 3 == 1 else (lambda i: ENGLISH[i])))
    asked = score_and_leave(s, theme, 9, 9, binary, data)
    assert sorted(asked) == list(range(1, 10)), asked
    extra = [f'#!count 9 {text(61, 17, "BRAVO!")}',
             f'#!absent {text(73, 17, "NON")}',
             "# the title's start, the restart before the first object; the score",
             "# screen finds mode 1 already",
             '#!count 2 "ev":"init","mode":1'] + sentence_counts(theme, asked)
    s.write(os.path.join(OUT, "objects_quiz_objects.keys"), asked, extra)


def esc(binary, data):
    theme = "objects"
    s = Scenario(theme, [
        "Esc in the quiz of the miscellaneous objects: in an answer field it",
        "leaves without counting the open question; at \"UN AUTRE:<ENTER>\" it",
        "counts the finished question, with its error.",
        "Written by tools/scenarios/make_object_quiz_scenarios.py.",
    ])
    enter_quiz(s, theme)
    s.question(right_at_once(theme, lambda i: ENGLISH[i]))

    def esc_in_field(item, index):
        return [f"# question {index + 1}: Esc in the field, the question not counted",
                '#>"text":"This is "', '#>' + "." * 16 + '"', "r<Esc>"]

    s.question(esc_in_field, probe="r<Esc>", seen=False)
    s.fixed("", *score_lines(1, 1))
    s.fixed("x", f'#>"text":"{THEMES[theme]["title"]}"')
    s.fixed("2<Enter>")

    def esc_at_next(item, index):
        rx, ry = THEMES[theme]["right"]
        return [f"# second quiz, question 1: {ENGLISH[item]}, given up, then Esc at \"UN AUTRE\": counted"] + \
            caption(theme, item) + [prompt(theme, item), "q<Enter>", message("NON"), "q<Enter>", message("NON"),
                                    expect(rx, ry, sentence(theme, item), 2), message("UN AUTRE:<ENTER>"), "<Esc>"]

    s.question(esc_at_next, probe=GIVE_UP + "<Esc>")
    asked = score_and_leave(s, theme, 0, 1, binary, data)
    assert len(asked) == 2, asked
    s.write(os.path.join(OUT, "objects_quiz_esc.keys"), asked, [])


def esc_first(binary, data):
    lines = [
        "# Esc in the first answer field of the animals quiz: no question counted,",
        "# no score screen, straight back to the lesson submenu.",
        "# Written by tools/scenarios/make_object_quiz_scenarios.py.",
        "x1<Enter>3<Enter>",
        '#>"text":"ANIMAUX"',
        "2<Enter>",
        '#>"text":"This animal is"',
        '#>"ev":"wait"',
        "<Esc>",
        '#>"text":"ANIMAUX"',
        "3<Enter><Esc><Esc>",
        '#>"ev":"exit","code":0',
        "#!absent TU AS REPONDU",
        "#!absent UN AUTRE",
    ]
    with open(os.path.join(OUT, "objects_quiz_esc_first.keys"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def reentry(binary, data):
    lines = [
        "# Each lesson reads its picture files again on every entry, the clothes",
        "# their last picture after the two persons, and starts from the same",
        "# content. Written by tools/scenarios/make_object_quiz_scenarios.py.",
        "x1<Enter>",
    ]

    def files_of(theme):
        # the items' pictures, the persons of the screen's mode among them
        row = THEMES[theme]["row"]
        stems = [TABLE.items[n]["stem"] for n in THEMES[theme]["items"]]
        persons = ["anglais"] if row["screenMode"] == 0 else ["haut_cor", "prof"]
        if row["lastPictureAfterPersons"]:
            return stems[:-1] + persons + stems[-1:]
        return stems + persons

    clothes_files, animal_files, misc_files = files_of("clothes"), files_of("animals"), files_of("objects")

    def opens(files):
        out = []
        for k, name in enumerate(files):
            mark = "#>" if k == 0 else "#="
            out.append(f'{mark}"ev":"file","op":"open","path":"anglpic\\\\{name}.pcc"')
        return out

    for theme, files in (("clothes", clothes_files), ("animals", animal_files), ("objects", misc_files)):
        key, title = THEMES[theme]["key"], THEMES[theme]["title"]
        first = (*THEMES[theme]["row"]["sentenceAt"], sentence(theme, THEMES[theme]["items"][0]))
        for entry in (1, 2):
            lines.append(f"# {title}, entry {entry}")
            lines.append(f"{key}<Enter>")
            lines.extend(opens(files))
            lines.append(f'#>"text":"{title}"')
            lines.append("1<Enter>")
            lines.append(expect(*first))
            lines.append("<Esc>")
            lines.append(f'#>"text":"{title}"')
            lines.append("3<Enter>")
            lines.append('#>"text":"DICTIONNAIRE"')
    lines.append("<Esc><Esc>")
    lines.append('#>"ev":"exit","code":0')
    counts = [len(clothes_files), len(animal_files), len(misc_files)]
    lines.append("# the title's picture and two entries into each lesson: 1 + 2 x (%d + %d + %d)" % tuple(counts))
    lines.append('#!count %d .pcc"}' % (1 + 2 * sum(counts)))
    for name, n in (("jupe", 2), ("haut_cor", 4), ("prof", 4), ("anglais", 2), ("télévisi", 2)):
        lines.append(f'#!count {n} "path":"anglpic\\\\{name}.pcc"')
    with open(os.path.join(OUT, "objects_quiz_reentry.keys"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    binary, data = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    if len(sys.argv) > 3:
        OUT = sys.argv[3]
    load(binary)
    clothes(binary, data)
    animals(binary, data)
    objects(binary, data)
    esc(binary, data)
    esc_first(binary, data)
    reentry(binary, data)
