#!/usr/bin/env python3
"""Usage: embed.py INPUT NAME OUTPUT. Writes a C++ source that defines the PackedDocument NAME as INPUT, deflated."""

import pathlib
import sys
import zlib

SOURCE = """#include "generated/documents/documents.h"

namespace dorv_77_2015 {{

constexpr unsigned char PACKED[] = {{{numbers}}};
const PackedDocument {name}{{"{file_name}", PACKED, {length}}};

}}  // namespace dorv_77_2015
"""


def main(source, name, output):
    path = pathlib.Path(source)
    content = path.read_bytes()
    numbers = ",".join(map(str, zlib.compress(content, zlib.Z_BEST_COMPRESSION)))
    pathlib.Path(output).write_text(SOURCE.format(numbers=numbers, name=name, file_name=path.name, length=len(content)))


if __name__ == "__main__":
    main(*sys.argv[1:])
