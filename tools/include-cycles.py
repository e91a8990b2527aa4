#!/usr/bin/env python3
"""Reports the cycles of the folder-level include graph of a top folder (game/ by default).

Usage: tools/include-cycles.py [--top game] [--files] [--upward]

An edge A -> B means a file in folder A includes a header of folder B (of the same top folder). Every
strongly connected set of two or more folders is printed with the edges that hold it together; with
--files each edge also names the files behind it. With --upward it also lists the includes that break
the rule of game/ (docs/MAP.md): a data or gameplay folder includes a header of the screens (GUI) or of
the app managers (Manager); the feature folders that hold screens (Speed, Roller, DailyReward) may.
Exits 1 when there is a cycle, so a check can use it.
"""

import argparse
import os
import re
import sys
from collections import defaultdict

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def folder_graph(root, top):
    edges = defaultdict(lambda: defaultdict(list))  # from folder -> to folder -> [(file, header)]
    folders = set()
    for dirpath, _, names in os.walk(os.path.join(root, top)):
        for name in names:
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(dirpath, name)
            rel = os.path.relpath(path, root)
            here = os.path.dirname(rel)
            folders.add(here)
            with open(path, encoding="utf-8") as source:
                for line in source:
                    match = INCLUDE.match(line)
                    if not match or not match.group(1).startswith(top + "/"):
                        continue
                    there = os.path.dirname(match.group(1))
                    if there != here:
                        edges[here][there].append((rel, match.group(1)))
    return folders, edges


def strong_components(nodes, edges):
    # Tarjan's algorithm, iterative so a deep tree cannot overflow the stack.
    index, low, on_stack, stack, result = {}, {}, set(), [], []
    counter = 0
    for start in sorted(nodes):
        if start in index:
            continue
        work = [(start, iter(sorted(edges.get(start, {}))))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            advanced = False
            for child in children:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(edges.get(child, {})))))
                    advanced = True
                    break
                if child in on_stack:
                    low[node] = min(low[node], index[child])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                component = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.append(member)
                    if member == node:
                        break
                result.append(sorted(component))
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--top", default="game", help="the top folder to read (default: game)")
    parser.add_argument("--files", action="store_true", help="name the files behind each edge")
    parser.add_argument("--upward", action="store_true", help="list includes of GUI and Manager headers "
                        "from the other folders")
    args = parser.parse_args()
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    if not os.path.isdir(os.path.join(root, args.top)):
        sys.exit(f"include-cycles: no folder '{args.top}' under {root}")

    folders, edges = folder_graph(root, args.top)
    cycles = [c for c in strong_components(folders, edges) if len(c) > 1]
    print(f"{len(folders)} folders, {sum(len(t) for t in edges.values())} folder edges, "
          f"{len(cycles)} cycle(s)")
    for number, members in enumerate(sorted(cycles, key=len, reverse=True), 1):
        inside = set(members)
        print(f"cycle {number}: {len(members)} folders")
        for member in members:
            print(f"  {member}")
        print("  held by:")
        for member in members:
            for target in sorted(t for t in edges[member] if t in inside):
                pairs = edges[member][target]
                print(f"    {member} -> {target} ({len(pairs)} include(s))")
                if args.files:
                    for source, header in sorted(pairs):
                        print(f"      {source}: {header}")
    if args.upward:
        upper = {f"{args.top}/GUI", f"{args.top}/Manager"}
        screens = upper | {f"{args.top}/{name}" for name in ("Speed", "Roller", "DailyReward")}
        found = sorted((source, header) for here, targets in edges.items() if here not in screens
                       for there, pairs in targets.items() if there in upper for source, header in pairs)
        print(f"{len(found)} include(s) of a {' or '.join(sorted(upper))} header from another folder")
        for source, header in found:
            print(f"  {source}: {header}")
    return 1 if cycles else 0


if __name__ == "__main__":
    sys.exit(main())
