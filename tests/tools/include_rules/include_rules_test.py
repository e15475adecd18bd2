#!/usr/bin/env python3
"""The include rules on a copy of the real tree: clean it passes; each planted include
against a rule fails it, naming the file and the rule."""
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.abspath(sys.argv[1])
SCRIPT = os.path.join(ROOT, "tools", "include_rules.py")
FOLDERS = ("base", "wm", "texture", "sound", "demo", "tools")

# (what it shows, file that gets the include, the include, what the report must say)
PLANTS = [
    ("framework layer upwards", "wm/dm.cpp", "texture/tx.h", "layer: wm/dm.cpp includes texture/tx.h"),
    ("framework into the demo", "base/log.cpp", "demo/core/exit.h", "layer: base/log.cpp includes demo/core/exit.h"),
    ("visuals into playback", "demo/visuals/fx.cpp", "demo/playback/timeline.h", "(demo/visuals does not build on demo/playback)"),
    ("sibling folders", "demo/capture/capture.cpp", "demo/authoring/reload.h", "(demo/capture does not build on demo/authoring)"),
    ("a tool into the demo's drawing", "tools/tvlpack/tvlpack.cpp", "demo/visuals/fx.h", "layer: tools/tvlpack/tvlpack.cpp"),
    ("internal header of another folder", "tools/tvlpack/tvlpack.cpp", "base/file-internal.h", "internal: tools/tvlpack/tvlpack.cpp includes base/file-internal.h"),
    ("runtime header without its prefix", "wm/wm.cpp", "base/msgbox.h", "(base/msgbox.h is internal to base/"),
    # within the rules: the same area, no loop
    ("a POSIX header above base", "demo/visuals/fx.cpp", "<unistd.h>", "one system: demo/visuals/fx.cpp includes <unistd.h>"),
    ("Win32 in the shared window manager", "wm/wm.cpp", "<windows.h>", "one system: wm/wm.cpp includes <windows.h>"),
    ("Win32 in its twin", "demo/shell/win32/window.cpp", "<windows.h>", None),
    ("SDL in its twin", "wm/sdl/window.cpp", "<SDL2/SDL.h>", None),
    ("same area", "demo/core/loading.cpp", "demo/core/exit.h", None),
    ("same area", "demo/core/options.h", "demo/core/loading.h", None),
    ("a layer below", "demo/app/main.cpp", "demo/visuals/fx.h", None),
]


def copy_tree(dst):
    for top in FOLDERS:
        shutil.copytree(os.path.join(ROOT, top), os.path.join(dst, top),
                        ignore=shutil.ignore_patterns("*.png", "*.jpg", "*.ogg", "*.dat", "corpus*"))


def run(root):
    r = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
    return r.returncode, r.stdout


def main():
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        clean = os.path.join(tmp, "clean")
        copy_tree(clean)
        code, out = run(clean)
        if code != 0:
            failures.append(f"the clean tree fails:\n{out}")
        for name, where, header, expect in PLANTS:
            tree = os.path.join(tmp, "planted")
            shutil.rmtree(tree, ignore_errors=True)
            copy_tree(tree)
            with open(os.path.join(tree, where), "a", encoding="utf-8") as f:
                f.write(f"\n#include {header}\n" if header.startswith("<") else f'\n#include "{header}"\n')
            code, out = run(tree)
            if expect is None:
                if code != 0:
                    failures.append(f"{name}: {where} including {header} is within the rules, yet:\n{out}")
            elif code != 1 or expect not in out:
                failures.append(f"{name}: {where} including {header}: exit {code}, wanted 1 and {expect!r}:\n{out}")
        # A loop: exit.h includes options.h and options.h includes exit.h.
        tree = os.path.join(tmp, "loop")
        copy_tree(tree)
        for a, b in (("demo/core/exit.h", "demo/core/options.h"), ("demo/core/options.h", "demo/core/exit.h")):
            with open(os.path.join(tree, a), "a", encoding="utf-8") as f:
                f.write(f'\n#include "{b}"\n')
        code, out = run(tree)
        if code != 1 or "cycle: demo/core/exit -> demo/core/options -> demo/core/exit" not in out:
            failures.append(f"a loop of two modules: exit {code}:\n{out}")
    for f in failures:
        print("FAIL", f)
    print(f"include_rules_test: {len(PLANTS) + 2 - len(failures)} of {len(PLANTS) + 2} cases as expected")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
