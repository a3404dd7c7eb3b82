#!/usr/bin/env python3
"""Fails on a literal with a non-ASCII character that is not converted with _l9 (see util/latin9.h)."""

import re
import sys

TOKEN = re.compile(
    r"""(?P<gap> \s+ | //[^\n]* | /\*.*?\*/ )
      | (?P<text> (?: R"(?P<mark>[^(\s]*)\(.*?\)(?P=mark)" | "(?:\\.|[^"\\])*" ) (?P<suffix>\w*) )
      | (?P<character> '(?:\\.|[^'\\])*' )
      | \d[\w']* | \w+ | .""",
    re.VERBOSE | re.DOTALL,
)


def unconverted_literals(source):
    """Yields the offsets of the faulty literals. Adjacent texts are one literal and share a suffix."""
    pieces = []
    for token in TOKEN.finditer(source + ";"):
        if token["text"]:
            pieces.append(token)
        elif not token["gap"]:
            if not any(piece["suffix"] == "_l9" for piece in pieces):
                yield from (piece.start() for piece in pieces if not piece[0].isascii())
            pieces = []
            if token["character"] and not token[0].isascii():
                yield token.start()


def main(paths):
    status = 0
    for path in paths:
        with open(path, encoding="utf-8") as file:
            source = file.read()
        for offset in unconverted_literals(source):
            line = source.count("\n", 0, offset) + 1
            print(f"{path}:{line}: non-ASCII literal without _l9", file=sys.stderr)
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
