#!/usr/bin/env python3
"""Writes the sentence files data/sphrase/<theme>.txt from their UTF-8
sources, every <theme>.txt in this directory: the records' lines in order,
converted to code page 437 and ended by CR LF. Lines starting with "#" and
blank lines of the sources are not written. Run from anywhere; the outputs
are committed, and a test (SentenceFiles.*) checks that they match the
sources and that there is one for each exercise of the sentence menu: its
fixed ones and every theme of the object table."""

import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
OUT = HERE.parent.parent / "data" / "sphrase"


def record_lines(source):
    lines = []
    for line in source.read_text(encoding="utf-8").splitlines():
        if line.strip() == "" or line.startswith("#"):
            continue
        lines.append(line)
    return lines


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for source in sorted(HERE.glob("*.txt")):
        theme = source.stem
        lines = record_lines(source)
        if len(lines) != 45:
            sys.exit(f"{theme}.txt: {len(lines)} lines, nine records of five wanted")
        data = b"".join(line.encode("cp437") + b"\r\n" for line in lines)
        (OUT / (theme + ".txt")).write_bytes(data)


if __name__ == "__main__":
    main()
