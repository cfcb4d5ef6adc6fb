"""Fails if a file under the given source folder includes something that its room must not see."""

import graphlib
import re
import sys
from pathlib import Path

GAME = ("app/", "play/", "shop/", "levels/")
LIBRARY = re.compile(r"SDL|box2d|sqlite|jni|pugi")
LEVEL = re.compile(r"levels/Level\d+\.")


def fault(file: str, included: str, is_ours: bool) -> str | None:
    if not is_ours:
        if file.startswith(GAME) and LIBRARY.search(included):
            return "the game reaches its libraries through the engine"
    elif file.startswith("engine/") and not included.startswith("engine/"):
        return "the engine knows nothing of the game"
    elif file.startswith(GAME) and included.startswith("host/"):
        return "the game knows nothing of its hosts"
    elif LEVEL.match(included) and Path(file).stem not in (Path(included).stem, "LevelTable"):
        return "only the level table knows the levels"
    return None


def main(root: Path) -> None:
    faults = []
    graph = {}
    for path in sorted([*root.rglob("*.h"), *root.rglob("*.cpp")]):
        file = str(path.relative_to(root))
        includes = re.findall(r'^#include ([<"])(.+)[>"]', path.read_text(), re.MULTILINE)
        graph[file] = [name for quote, name in includes if quote == '"']
        for quote, name in includes:
            if reason := fault(file, name, quote == '"'):
                faults.append(f"{file} includes {name}, but {reason}")
    try:
        graphlib.TopologicalSorter(graph).prepare()
    except graphlib.CycleError as cycle:
        faults.append("these headers include each other: " + ", ".join(cycle.args[1]))
    if faults:
        sys.exit("\n".join(faults))


if __name__ == "__main__":
    main(Path(sys.argv[1]))
