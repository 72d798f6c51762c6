"""The course's table of object items, src/vocabulary/object_items.def (the
one the lessons and the word table are built from), for the scenario writers:
each item's lesson, words and grammar flags."""

import os
import re
from collections import namedtuple

TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "vocabulary",
                     "object_items.def")

Item = namedtuple("Item", "number theme english english_upper french phonetic mode plural takes_an feminine takes_the")

# One value: a string, a name with its numbers in brackets, a name or a number.
VALUE = re.compile(r'\s*(?:"([^"]*)"|([A-Za-z_]\w*\([^)]*\))|([A-Za-z_]\w*)|(-?\d+))\s*(?:,|$)')


def read_items(path=TABLE):
    """The items by number."""
    items = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            row = re.match(r"OBJECT_ITEM\((.*)\)\s*$", line)
            if not row:
                continue
            values = []
            for m in VALUE.finditer(row.group(1)):
                string, call, name, number = m.groups()
                values.append(string if string is not None else call or name or int(number))
            item = Item(*values[:11])
            if item.number != len(items) + 1:
                raise ValueError(f"{path}: item {len(items) + 1} numbered {item.number}")
            items[item.number] = item
    return items


ITEMS = read_items()


def theme_items(theme):
    """The numbers of a lesson's items (theme "Misc", "Clothes" or "Animals"), in order."""
    return [n for n, item in ITEMS.items() if item.theme == theme]


def flagged(flag):
    """The numbers of the items whose flag ("plural", "takes_an", ...) is set."""
    return {n for n, item in ITEMS.items() if getattr(item, flag) == 1}
