#!/usr/bin/env python3
"""include_rules.py - fails when an include of the source tree breaks the layout's rules.

Four rules, each printed with the files that break it:
  - layers: a file includes only headers of its own area or of an area its area builds
    on (LAYERS; the demo's folders are areas of their own);
  - internal headers: X-internal.h / X_internal.h serve the folder they are in only,
    and so do the runtime's headers without its "sys" prefix;
  - no loops: no two modules include each other, directly or round a loop;
  - one system: a header only one system has (POSIX's, Win32's, X11's, SDL's, OpenAL's)
    is included in base/ or in a twin folder of one system (posix/, win32/, sdl/,
    openal/, winmm/) only; the rest is written once for both.
A module is a source with its header(s); an edge A -> B is a file of A including a
header of B with #include "...". Grouping (docs/ARCHITECTURE.md says why):
  - X.h, X.cpp, X-part.cpp and X-internal.h / X_internal.h of one folder are module X;
  - the runtime's public headers carry the prefix of their layer: base/sys_X.h is module X;
  - a generated half of a module is joined to it (GENERATED_PARTS).
Usage: include_rules.py [ROOT] (default: the checkout this script is in). Prints every
fault found and exits 1; prints a summary and exits 0 when none.
"""
import os
import re
import sys

FOLDERS = ("base", "wm", "texture", "sound", "demo", "tools")
FRAMEWORK = ("base", "wm", "sound", "texture")
# What each area may include besides itself: the framework's layers, then the demo's
# folders in their order (docs/ARCHITECTURE.md draws it), then the tools.
LAYERS = {
    "base": (),
    "wm": ("base",),
    "sound": ("base",),
    "texture": ("base", "wm"),
    "demo/core": FRAMEWORK,
    "demo/visuals": FRAMEWORK + ("demo/core",),
    "demo/shell": FRAMEWORK + ("demo/core",),
    "demo/playback": FRAMEWORK + ("demo/core", "demo/visuals", "demo/shell"),
    "demo/authoring": FRAMEWORK + ("demo/core", "demo/visuals", "demo/shell", "demo/playback"),
    "demo/capture": FRAMEWORK + ("demo/core", "demo/visuals", "demo/shell", "demo/playback"),
    "demo/app": FRAMEWORK
    + ("demo/core", "demo/visuals", "demo/shell", "demo/playback", "demo/authoring", "demo/capture"),
    "tools": FRAMEWORK + ("demo/core",),
}
# Areas whose public headers carry a prefix; their other headers are internal to the area.
PUBLIC_PREFIX = {"base": "sys"}
SOURCE_EXT = (".h", ".hpp", ".cpp", ".cc", ".c")
HEADER_PREFIXES = {"base": "sys_"}
# Files written by a generator for one module, named by the folder they stand in and
# their stem; they belong to the module they were written for.
GENERATED_PARTS = {
    ("wm", "gl_entry"): "gl",
    ("wm/generated", "gl_entry"): "gl",
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
SYSTEM_INCLUDE = re.compile(r'^\s*#\s*include\s+<([^>]+)>', re.MULTILINE)
# Headers of one system, and the folders that may include them.
ONE_SYSTEM = re.compile(r"^(unistd\.h|strings\.h|fcntl\.h|dirent\.h|dlfcn\.h|pthread\.h|fnmatch\.h|poll\.h|"
                        r"sys/.*|netinet/.*|arpa/.*|X11/.*|GL/glx.*|SDL.*|SDL2/.*|AL/.*|fontconfig/.*|"
                        r"windows\.h|winsock2\.h|ws2tcpip\.h|mmsystem\.h|shlobj\.h|io\.h|direct\.h)$")
TWIN_FOLDERS = ("posix", "win32", "sdl", "openal", "winmm")
# Includes allowed all the same, each with its reason.
ONE_SYSTEM_ALLOWED = {
    ("wm/wm_internal.h", "windows.h"): "the key table is indexed by Windows' own virtual-key codes there",
}
# Programs that exist for one system only: the data generator and the bench's bare start.
ONE_SYSTEM_PROGRAMS = ("tools/datagen/", "demo/capture/bare/")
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


def area_of(rel):
    """The layer a file belongs to: its top folder, or the demo's folder it is in."""
    parts = rel.split("/")
    if parts[0] == "demo" and len(parts) > 2:
        return "/".join(parts[:2])
    return parts[0]


def internal_fault(rel, header):
    """Why `rel` may not include the internal header `header`, or None."""
    stem = os.path.splitext(os.path.basename(header))[0]
    area = area_of(header)
    if stem.endswith(("-internal", "_internal")) and area_of(rel) != area:
        return f"{header} is internal to {area}/"
    prefix = PUBLIC_PREFIX.get(area)
    if prefix and header.endswith(".h") and not stem.startswith(prefix) and area_of(rel) != area:
        return f"{header} is internal to {area}/ (its public headers are {prefix}*.h)"
    return None


def scan(root):
    """Files under the folders, as paths relative to root."""
    files = []
    for top in FOLDERS:
        for dirpath, _, names in os.walk(os.path.join(root, top)):
            for name in names:
                if name.endswith(SOURCE_EXT):
                    files.append(os.path.relpath(os.path.join(dirpath, name), root))
    return sorted(files)


def one_system_fault(rel):
    """Whether `rel` must keep to headers every system has."""
    if rel.startswith("base/") or rel.startswith(ONE_SYSTEM_PROGRAMS):
        return False
    return not any(part in TWIN_FOLDERS for part in rel.split("/")[:-1])


def resolve(root, including, target):
    """The tree file an include names: from the tree's root first, then beside the includer."""
    for candidate in (target, os.path.join(os.path.dirname(including), target)):
        path = os.path.normpath(candidate)
        if os.path.isfile(os.path.join(root, path)):
            return path
    return None


def graph(root, faults=None):
    """module -> {module it includes: (file, header) first seen}; breaks of the layer and
    internal-header rules are appended to `faults`."""
    edges = {}
    for rel in scan(root):
        with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
            text = COMMENT.sub("", f.read())
        src = module_of(rel)
        edges.setdefault(src, {})
        if faults is not None and one_system_fault(rel):
            for target in SYSTEM_INCLUDE.findall(text):
                if ONE_SYSTEM.match(target) and (rel, target) not in ONE_SYSTEM_ALLOWED:
                    faults.append(f"one system: {rel} includes <{target}> (only base/ and the twin folders may)")
        for target in INCLUDE.findall(text):
            header = resolve(root, rel, target)
            if header is None:
                continue
            if faults is not None:
                src_area, dst_area = area_of(rel), area_of(header)
                if src_area != dst_area and dst_area not in LAYERS.get(src_area, ()):
                    faults.append(f"layer: {rel} includes {header} ({src_area} does not build on {dst_area})")
                why = internal_fault(rel, header)
                if why:
                    faults.append(f"internal: {rel} includes {header} ({why})")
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
    faults = []
    edges = graph(root, faults)
    loops = components(edges)
    for fault in faults:
        print(fault)
    if not loops and not faults:
        count = sum(len(v) for v in edges.values())
        print(f"include_rules: {len(LAYERS)} areas in their layers, internal headers kept inside, one system's "
              f"headers in base/ and the twin folders only, "
              f"no cycle among {len(edges)} modules and {count} edges")
        return 0
    for members in loops:
        loop = shortest_loop(edges, members)
        print(f"cycle: {' -> '.join(loop)}")
        for a, b in zip(loop, loop[1:]):
            rel, header = edges[a][b]
            print(f"  {rel} includes {header}")
        if len(members) > len(loop) - 1:
            print(f"  tangled with it: {', '.join(m for m in members if m not in loop)}")
    print(f"include_rules: {len(faults)} include(s) against the rules, "
          f"{len(loops)} group(s) of modules including each other")
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
