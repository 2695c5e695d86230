#!/usr/bin/env python3
"""Fails when an include crosses the layer order of the design document.

In src/ each layer includes only the layers below it (HEIGHT; layers at one height are siblings and
include none of each other). The platform core (the files src/platform/core.cmake names) and the
pure layers exercise/ and scoring/ include nothing of src/ but themselves and the platform core,
except that the model (exercise/) reads the level rules of scoring (PURE_ALSO); scoring therefore
stands just above the core, below every other layer. Inside platform/ are layers of their own:
- a backend, platform/sdl/, platform/headless/ or platform/web/ (with the library it wraps), is included only from
  its own folder and by the code that opens a backend (BACKEND_OPENERS, each with its reason; an
  entry naming no file fails);
- the rest of platform/ stands above the core and below the backends.
NOT_INCLUDED names layers that one layer must not include although they stand below it.
tools/, bench/ and fuzz/ are programs beside src/: they include what they need from src/ (any
layer, a backend too) and from their own folder, never from another one of them unless
PROGRAM_ALSO says why; src/ never includes them.
Usage: check_includes.py ROOT  (ROOT holds src/ and any of tools/, bench/, fuzz/)."""
import os
import pathlib
import re
import sys

HEIGHT = {
    "platform": 0,
    "scoring": 0.5,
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
CORE = "platform core"
# Folders inside a layer that are layers of their own, and their order inside their parent
# (the platform core is told apart by file, not by folder).
SUB_LAYERS = ("platform/sdl", "platform/headless", "platform/web")
ORDER_INSIDE = {CORE: 0, "platform": 1, "platform/sdl": 2, "platform/headless": 2, "platform/web": 2}
PURE = {CORE, "exercise", "scoring"}
# What a pure layer includes besides the core, with the reason.
PURE_ALSO = {"exercise": {"scoring": "the puzzle reads what each level allows"}}
BACKENDS = {"platform/sdl", "platform/headless", "platform/web"}
# The libraries a backend wraps belong to it: <SDL.h> is the SDL backend's, <emscripten.h> and
# <emscripten/html5.h> the web backend's.
BACKEND_LIBRARIES = (
    (re.compile(r"^SDL2?[/_.]"), "src/platform/sdl"),
    (re.compile(r"^emscripten[/.]"), "src/platform/web"),
)
BACKEND_OPENERS = {
    # The table of backends: chooses the headless, the SDL or the null backend from the launch
    # options, for both programs (built into the backends' library).
    "platform/open_backend.cpp": {"platform/headless", "platform/sdl", "platform/web"},
    # A program's main run at build time: it draws the icon on a headless screen of its own.
    "title/icon/make_icon.cpp": {"platform/headless"},
}
NOT_INCLUDED = {
    "viewer": {"workscreen": "RELEVO's screens use the widget kit alone"},
}
PROGRAMS = ("tools", "bench", "fuzz")
# A program folder that includes another one's headers, with the reason.
PROGRAM_ALSO = {"fuzz": {"tools": "it fuzzes the tools' readers"}}
SOURCE = (".h", ".cpp", ".inc", ".c")
QUOTED = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
ANGLED = re.compile(r"^\s*#\s*include\s*<([^>]+)>")


def core_files(src: pathlib.Path) -> set:
    """The stems of the platform core's files, as core.cmake lists them."""
    text = (src / "platform" / "core.cmake").read_text(encoding="utf-8")
    return set(re.findall(r"\$\{CMAKE_CURRENT_LIST_DIR\}/(\w+)\.(?:cpp|h)\b", text))


def layer_of(rel: pathlib.PurePosixPath, core: set) -> str:
    """The layer of a path relative to src/."""
    parts = rel.parts
    if len(parts) == 2 and parts[0] == "platform" and rel.stem in core:
        return CORE
    if len(parts) >= 3 and f"{parts[0]}/{parts[1]}" in SUB_LAYERS:
        return f"{parts[0]}/{parts[1]}"
    return parts[0]


def folder_of(layer: str) -> str:
    return "platform" if layer == CORE else layer.split("/")[0]


def height_of(layer: str) -> float:
    return HEIGHT[folder_of(layer)]


def included(path: pathlib.Path, line: str, root: pathlib.Path, roots: list):
    """The name an include line gives and the file it names, relative to ROOT, found as the
    compiler finds it: a bare or relative name next to the including file, any other in the first
    of `roots` (include folders) that holds it, else in the last. None for a line that is no
    include (or one of a library that is not a backend's)."""
    m = QUOTED.match(line)
    if m:
        name = m.group(1)
        if "/" not in name or name.startswith("."):
            found = pathlib.Path(os.path.normpath(path.parent / name))
        else:
            found = next((r / name for r in roots if (r / name).exists()), roots[-1] / name)
        return name, pathlib.PurePosixPath(os.path.relpath(found, root))
    m = ANGLED.match(line)
    if m:
        for library, folder in BACKEND_LIBRARIES:
            if library.match(m.group(1)):
                return m.group(1), pathlib.PurePosixPath(folder) / m.group(1)
    return None


def rule_broken(own: str, other: str, rel: str):
    """Why a file of layer `own` (at `rel` in src/) may not include a header of layer `other`."""
    if other == own:
        return None
    if other in BACKENDS:
        if other in BACKEND_OPENERS.get(rel, ()):
            return None
        return f"includes the backend '{other}', which only the code opening a backend includes"
    if own in PURE:
        allowed = other == CORE or other in PURE_ALSO.get(own, {})
        return None if allowed else f"pure layer '{own}' includes '{other}'"
    if other in NOT_INCLUDED.get(own, {}):
        return f"layer '{own}' includes '{other}': {NOT_INCLUDED[own][other]}"
    if folder_of(own) == folder_of(other):
        below = ORDER_INSIDE[other] < ORDER_INSIDE[own]
    else:
        below = height_of(other) < height_of(own)
    return None if below else f"layer '{own}' includes '{other}', which is not below it"


def sources(folder: pathlib.Path):
    for path in sorted(folder.rglob("*")):
        if path.suffix in SOURCE and path.is_file():
            yield path, path.read_text(encoding="utf-8").splitlines()


def program_folder(root: pathlib.Path, target: pathlib.PurePosixPath):
    """The program folder (tools/, bench/, fuzz/) that holds `target`, or None."""
    if target.parts[0] in PROGRAMS:
        return target.parts[0]
    if target.parts[0] == "src" and len(target.parts) > 2 and target.parts[1] not in HEIGHT:
        # Not in src/ but named as if it were, as `#include "common/x.h"` is.
        return next((p for p in PROGRAMS if target.parts[1] == p
                     or (root / p / target.parts[1]).is_dir()), None)
    return None


def src_violations(root: pathlib.Path, core: set):
    src = root / "src"
    for path, lines in sources(src):
        rel = path.relative_to(src).as_posix()
        own = layer_of(pathlib.PurePosixPath(rel), core)
        if folder_of(own) not in HEIGHT:
            yield f"src/{rel}: folder '{own}' is not a known layer"
            continue
        for number, line in enumerate(lines, 1):
            found = included(path, line, root, [src])
            if found is None:
                continue
            name, target = found
            where = f"src/{rel}:{number}"
            holder = program_folder(root, target)
            if holder:
                yield f"{where}: includes '{name}' of {holder}/: src/ never includes programs"
                continue
            if target.parts[0] != "src":
                yield f"{where}: includes '{name}', outside src/"
                continue
            other = layer_of(target.relative_to("src"), core)
            if folder_of(other) not in HEIGHT:
                yield f"{where}: includes unknown layer '{other}'"
                continue
            broken = rule_broken(own, other, rel)
            if broken:
                yield f"{where}: {broken}"


def program_violations(root: pathlib.Path, program: str):
    home = root / program
    also = PROGRAM_ALSO.get(program, {})
    roots = [home] + [root / other for other in also] + [root / "src"]
    for path, lines in sources(home):
        for number, line in enumerate(lines, 1):
            found = included(path, line, root, roots)
            if found is None:
                continue
            name, target = found
            where = f"{path.relative_to(root).as_posix()}:{number}"
            holder = program_folder(root, target)
            if holder == program and not (root / target).is_file():
                holder = None  # not beside it: the compiler looks on and finds it nowhere allowed
            if holder == program or holder in also or (
                    holder is None and target.parts[0] == "src" and target.parts[1] in HEIGHT):
                continue  # a file of its own folder, of one it may include, or a layer of src/
            if holder:
                yield f"{where}: includes '{name}' of {holder}/, another program folder"
            else:
                yield f"{where}: includes '{name}', neither in {program}/ nor in a layer of src/"


def violations(root: pathlib.Path):
    core = core_files(root / "src")
    for rel in BACKEND_OPENERS:
        if not (root / "src" / rel).is_file():
            yield f"src/{rel}: named as code opening a backend, but there is no such file"
    yield from src_violations(root, core)
    for program in PROGRAMS:
        if (root / program).is_dir():
            yield from program_violations(root, program)


def main() -> int:
    found = list(violations(pathlib.Path(sys.argv[1])))
    for v in found:
        print(v)
    print(f"{len(found)} include(s) against the layer order")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
