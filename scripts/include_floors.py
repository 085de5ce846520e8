#!/usr/bin/env python3
"""Measures how the folders of src/ include each other, against the floors of
cmake/include_floors.cmake: the includes that point up a floor or across one,
and the loops of folders (the platform's and the game's) that include each
other. Prints every one it finds
and exits 1 when there is any.

    scripts/include_floors.py [--root DIR] [--edges]
"""
import argparse
import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent.parent
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def read_floors(table):
    text = re.sub(r"#[^\n]*", "", table.read_text())
    body = re.search(r"set\(POOL_INCLUDE_FLOORS([^)]*)\)", text).group(1)
    floors = re.findall(r'"([^"]+)"', body)
    return {folder: rank for rank, row in enumerate(floors) for folder in row.split()}


def folder_of(path):
    """'platform/render' for platform/render/sdl/x.cpp, 'game/tools' for
    game/tools/mop.cpp (game/ for a file at the game's top), 'app' for app/..."""
    parts = pathlib.PurePosixPath(path).parts
    return "/".join(parts[:2]) if parts[0] in ("platform", "game") and len(parts) > 2 else parts[0]


def floor_folder(folder):
    """The folder as the floors name it: the game is one floor."""
    return "game" if folder.startswith("game") else folder


def include_edges(src):
    for file in sorted(src.rglob("*")):
        if file.suffix not in (".cpp", ".hpp"):
            continue
        here = folder_of(file.relative_to(src).as_posix())
        for target in INCLUDE.findall(file.read_text()):
            if "/" in target:
                yield file.relative_to(src).as_posix(), here, target, folder_of(target)


def loops(graph):
    """The strongly connected groups of more than one folder (Tarjan)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for nxt in graph.get(node, ()):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == node:
                    break
            if len(group) > 1:
                found.append(sorted(group))

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--root", type=pathlib.Path, default=HERE, help="the tree to measure")
    parser.add_argument("--edges", action="store_true", help="also list every folder edge")
    args = parser.parse_args()
    rank = read_floors(HERE / "cmake" / "include_floors.cmake")

    graph, counts, up = {}, {}, []
    for file, here, target, there in include_edges(args.root / "src"):
        if here == there:
            continue
        graph.setdefault(here, set()).add(there)
        counts[(here, there)] = counts.get((here, there), 0) + 1
        low, high = floor_folder(here), floor_folder(there)
        if low != high and high in rank and rank.get(low, -1) <= rank[high]:
            up.append(f"{file} includes {target}")

    if args.edges:
        for (here, there), n in sorted(counts.items()):
            print(f"{here} -> {there}: {n}")
    for line in up:
        print(f"up or across a floor: {line}")
    groups = loops(graph)
    for group in groups:
        print("folder loop: " + " <-> ".join(group))
    pairs = sorted({tuple(sorted((a, b))) for a in graph for b in graph[a] if a in graph.get(b, ())})
    for a, b in pairs:
        print(f"folders including each other: {a} <-> {b}")
    print(f"{len(up)} include(s) up or across a floor, {len(groups)} folder loop(s) "
          f"({len(pairs)} pair(s) of folders including each other)")
    return 1 if up or groups else 0


if __name__ == "__main__":
    sys.exit(main())
