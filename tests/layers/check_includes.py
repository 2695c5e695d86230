#!/usr/bin/env python3
"""Fails when a source file of one layer includes a header of a layer above it, or of another layer
at the same height. The heights follow the layer diagram of the design document."""
import pathlib
import re
import sys

HEIGHT = {
    "platform": 0,
    # The pure scoring half of session/ holds the level rules the model's puzzle reads.
    "session/scoring": 0.5,
    "exercise": 1,
    "toolkit": 1,
    "workscreen": 2,
    "render": 3,
    "session": 4,
    "title": 4,
    "interaction": 5,
    "shell": 6,
    "viewer": 6,
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+(?:/[a-z_]+)?)/')


def layer_named(folders: str) -> str:
    """A folder that is a layer of its own (session/scoring) or else its top folder."""
    return folders if folders in HEIGHT else folders.split("/")[0]


def layer_of(path: pathlib.Path, src: pathlib.Path) -> str:
    return layer_named("/".join(path.relative_to(src).parts[:2]))


def violations(src: pathlib.Path):
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp", ".inc") or not path.is_file():
            continue
        own = layer_of(path, src)
        if own not in HEIGHT:
            yield f"{path.relative_to(src)}: folder '{own}' is not a known layer"
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            m = INCLUDE.match(line)
            if not m or layer_named(m.group(1)) == own:
                continue
            other = layer_named(m.group(1))
            if other not in HEIGHT:
                yield f"{path.relative_to(src)}:{number}: includes unknown layer '{other}'"
            elif HEIGHT[other] >= HEIGHT[own]:
                yield (f"{path.relative_to(src)}:{number}: layer '{own}' includes '{other}', "
                       f"which is not below it")


def main() -> int:
    src = pathlib.Path(sys.argv[1])
    found = list(violations(src))
    for v in found:
        print(v)
    print(f"{len(found)} include(s) against the layer order")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
