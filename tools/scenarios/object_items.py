"""The course's table of object themes and items (src/vocabulary/object_items.def,
the one the lessons and the word table are built from), for the scenario
writers: read as the build's lexitut_object_table writes it out, so the
writers see exactly what the C++ sees."""

import json
import os
import subprocess


class Table:
    """The themes by id and the items by number, with the lookups the writers use."""

    def __init__(self, build):
        tool = os.path.join(build, "tools", "object_table", "lexitut_object_table")
        data = json.loads(subprocess.run([tool], check=True, capture_output=True, text=True).stdout)
        self.themes = {theme["id"]: theme for theme in data["themes"]}
        self.items = {item["number"]: item for item in data["items"]}

    def theme_items(self, theme):
        """The numbers of a theme's items ("Misc", "Clothes", "Animals"), in order."""
        return [n for n, item in self.items.items() if item["theme"] == theme]

    def flagged(self, flag):
        """The numbers of the items whose flag ("plural", "takesAn", ...) is set."""
        return {n for n, item in self.items.items() if item[flag] == 1}

    def english_plural(self, n):
        """Plural in English: the plural caption and no English article."""
        item = self.items[n]
        return item["plural"] == 1 or item["englishPlural"] == 1

    def english_article(self, n):
        """The article of an item's English sentence: "a ", "an ", "the ", or a
        blank where the English is plural."""
        article = "a "
        if n in self.flagged("takesAn"):
            article = "an "
        if n in self.flagged("takesThe"):
            article = "the "
        if self.english_plural(n):
            article = " "
        return article


def build_of(binary):
    """The build directory of a built program."""
    return os.path.dirname(os.path.abspath(binary))
