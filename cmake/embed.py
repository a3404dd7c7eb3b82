#!/usr/bin/env python3
"""Usage: embed.py INPUT NAME OUTPUT [MARK]

Writes a C++ source that defines the PackedDocument NAME as INPUT, deflated. With a mark, the stream is followed by
"@(#)MARK|packed length|unpacked length|file name" and a zero byte, which lets one identify the file in the library.
"""

import pathlib
import sys
import zlib

SOURCE = """#include "talv_2015/documents/documents.h"

namespace dorv_77_2015 {{

constexpr unsigned char PACKED[] = {{{numbers}}};
const PackedDocument {name}{{"{file_name}", PACKED, {length}}};

}}  // namespace dorv_77_2015
"""


def main(source, name, output, mark=None):
    path = pathlib.Path(source)
    content = path.read_bytes()
    packed = zlib.compress(content, zlib.Z_BEST_COMPRESSION)
    if mark:
        packed += f"@(#){mark}|{len(packed)}|{len(content)}|{path.name}\0".encode()
    numbers = ",".join(map(str, packed))
    pathlib.Path(output).write_text(SOURCE.format(numbers=numbers, name=name, file_name=path.name, length=len(content)))


if __name__ == "__main__":
    main(*sys.argv[1:])
