#!/usr/bin/env python3
"""include_cycles.py - fails when the modules of the source tree include each other in a loop.

A module is a source with its header(s); an edge A -> B is a file of A including a
header of B with #include "...". Grouping (docs/ARCHITECTURE.md says why):
  - X.h, X.cpp, X-part.cpp and X-internal.h / X_internal.h of one folder are module X;
  - the runtime's public headers carry the prefix of their layer: base/sys_X.h is module X;
  - a generated half of a module is joined to it (GENERATED_PARTS).
Usage: include_cycles.py [ROOT] (default: the checkout this script is in). Prints every
loop found as "a -> b -> ... -> a" and exits 1; prints a summary and exits 0 when none.
"""
import os
import re
import sys

FOLDERS = ("base", "wm", "texture", "sound", "demo", "tools")
SOURCE_EXT = (".h", ".hpp", ".cpp", ".cc", ".c")
HEADER_PREFIXES = {"base": "sys_"}
# Files written by a generator for one module, named by the folder they stand in and
# their stem; they belong to the module they were written for.
GENERATED_PARTS = {
    ("wm", "gl_entry"): "gl",
    ("wm/generated", "gl_entry"): "gl",
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
COMMENT = re.compile(r"/\*.*?\*/|//[^\n]*", re.DOTALL)


def module_of(rel):
    folder, name = os.path.split(rel)
    stem = os.path.splitext(name)[0]
    if (folder, stem) in GENERATED_PARTS:
        return f"{folder.split('/')[0]}/{GENERATED_PARTS[(folder, stem)]}"
    for suffix in ("-internal", "_internal"):
        if stem.endswith(suffix):
            stem = stem[: -len(suffix)]
    stem = stem.split("-", 1)[0]
    prefix = HEADER_PREFIXES.get(folder.split("/")[0])
    if prefix and stem.startswith(prefix) and len(stem) > len(prefix):
        stem = stem[len(prefix):]
    return f"{folder}/{stem}"


def scan(root):
    """Files under the folders, as paths relative to root."""
    files = []
    for top in FOLDERS:
        for dirpath, _, names in os.walk(os.path.join(root, top)):
            for name in names:
                if name.endswith(SOURCE_EXT):
                    files.append(os.path.relpath(os.path.join(dirpath, name), root))
    return sorted(files)


def resolve(root, including, target):
    """The tree file an include names: from the tree's root first, then beside the includer."""
    for candidate in (target, os.path.join(os.path.dirname(including), target)):
        path = os.path.normpath(candidate)
        if os.path.isfile(os.path.join(root, path)):
            return path
    return None


def graph(root):
    """module -> {module it includes: (file, header) first seen}."""
    edges = {}
    for rel in scan(root):
        with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
            text = COMMENT.sub("", f.read())
        src = module_of(rel)
        edges.setdefault(src, {})
        for target in INCLUDE.findall(text):
            header = resolve(root, rel, target)
            if header is None:
                continue
            dst = module_of(header)
            if dst != src:
                edges[src].setdefault(dst, (rel, header))
                edges.setdefault(dst, {})
    return edges


def components(edges):
    """Strongly connected components with more than one module (Tarjan, iterative)."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    counter = 0
    for start in sorted(edges):
        if start in index:
            continue
        work = [(start, iter(sorted(edges[start])))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in index:
                    index[child] = low[child] = counter
                    counter += 1
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(edges[child]))))
                elif child in on_stack:
                    low[node] = min(low[node], index[child])
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                member = []
                while True:
                    top = stack.pop()
                    on_stack.discard(top)
                    member.append(top)
                    if top == node:
                        break
                if len(member) > 1:
                    found.append(sorted(member))
    return found


def shortest_loop(edges, members):
    """One shortest loop through the first module of a component, staying inside it."""
    inside = set(members)
    start = members[0]
    previous = {start: None}
    queue = [start]
    while queue:
        node = queue.pop(0)
        for child in sorted(edges[node]):
            if child not in inside:
                continue
            if child == start:
                path = [node]
                while previous[path[-1]] is not None:
                    path.append(previous[path[-1]])
                return list(reversed(path)) + [start]
            if child not in previous:
                previous[child] = node
                queue.append(child)
    return members


def main(argv):
    root = os.path.abspath(argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    edges = graph(root)
    loops = components(edges)
    if not loops:
        count = sum(len(v) for v in edges.values())
        print(f"include_cycles: no cycle among {len(edges)} modules and {count} edges")
        return 0
    for members in loops:
        loop = shortest_loop(edges, members)
        print(f"cycle: {' -> '.join(loop)}")
        for a, b in zip(loop, loop[1:]):
            rel, header = edges[a][b]
            print(f"  {rel} includes {header}")
        if len(members) > len(loop) - 1:
            print(f"  tangled with it: {', '.join(m for m in members if m not in loop)}")
    print(f"include_cycles: {len(loops)} group(s) of modules include each other")
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
