"""Builds the assets into a folder, in parallel and only those that changed."""

import argparse
import fnmatch
import hashlib
import json
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from . import catalog


def fingerprint(name: str) -> str:
    tooling = Path(catalog.__file__).read_bytes()
    return hashlib.sha1(tooling + catalog.ASSETS[name].recipe()).hexdigest()


def make(target: Path) -> None:
    catalog.ASSETS[target.name].make(target)


def build(folder: Path, patterns: list[str]) -> None:
    folder.mkdir(parents=True, exist_ok=True)
    ledger = folder.with_name(folder.name + ".json")
    built = json.loads(ledger.read_text()) if ledger.exists() else {}
    for name in built.keys() - catalog.ASSETS.keys():
        (folder / name).unlink(missing_ok=True)
        del built[name]

    names = {name for pattern in patterns for name in fnmatch.filter(catalog.ASSETS, pattern)}
    wanted = {name: fingerprint(name) for name in sorted(names)}
    stale = [
        folder / name
        for name, mark in wanted.items()
        if built.get(name) != mark or not (folder / name).exists()
    ]
    with ProcessPoolExecutor(initializer=catalog.load) as pool:
        list(pool.map(make, stale))
    ledger.write_text(json.dumps(built | wanted, indent=0))
    print(f"art: made {len(stale)} of {len(wanted)} files")


if __name__ == "__main__":
    parser = argparse.ArgumentParser(prog="plovix_art", description=__doc__)
    parser.add_argument("folder", type=Path)
    parser.add_argument("patterns", nargs="*", default=["*"], help="only files named like these")
    arguments = parser.parse_args()
    catalog.load()
    build(arguments.folder, arguments.patterns)
