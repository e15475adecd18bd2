#!/usr/bin/env python3
"""gen_gl_names.py - writes the GL entry-point tables of the window manager.

The program reaches GL and GLU only through procedure variables filled by name at
start-up. This script reads the system's GL headers and writes:
  wm/generated/gl_entry.h    one variable per entry point (typed with the headers' own
                             prototypes or PFN typedefs) and a macro that sends the GL name
                             to it;
  wm/generated/gl_entry.cpp  the variables and the name tables the four loaders walk; each
                             name the extension check resolves carries the extensions and
                             core versions that provide it (the header's #ifndef GL_xxx block
                             it is declared in).
Run it again only when the list of names changes:
  cmake --build BUILD --target regen_gl      (or: python3 wm/gen_gl_names.py)
  python3 wm/gen_gl_names.py --check         exits 1 when the checked-in copy differs
"""
import argparse
import os
import re
import subprocess
import sys

INC = "/usr/include/GL"
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "generated")
# Every generated file opens with this, so no one mends it by hand.
BANNER = ("/* GENERATED FILE - do not edit. Written by wm/gen_gl_names.py from the system's GL\n"
          " * headers; remake it with `cmake --build BUILD --target regen_gl`\n"
          " * (or `python3 wm/gen_gl_names.py`). */\n")

# GLU entry points the GLU module loads, in loading order.
GLU_NAMES = """gluLookAt gluOrtho2D gluPerspective gluPickMatrix gluProject gluUnProject
gluErrorString gluScaleImage gluBuild1DMipmaps gluBuild2DMipmaps gluNewQuadric
gluDeleteQuadric gluQuadricDrawStyle gluQuadricOrientation gluQuadricNormals
gluQuadricTexture gluQuadricCallback gluCylinder gluSphere gluDisk gluPartialDisk
gluNewNurbsRenderer gluDeleteNurbsRenderer gluLoadSamplingMatrices gluNurbsProperty
gluGetNurbsProperty gluBeginCurve gluEndCurve gluNurbsCurve gluBeginSurface gluEndSurface
gluNurbsSurface gluBeginTrim gluEndTrim gluPwlCurve gluNurbsCallback gluNewTess
gluTessCallback gluDeleteTess gluBeginPolygon gluEndPolygon gluNextContour gluTessVertex
gluTessProperty gluTessNormal gluGetString""".split()

# Vendors whose extension functions the extension check resolves.
EXT_VENDORS = ["ARB", "EXT", "NV", "ATI", "SGI", "SGIS", "SGIX", "SUN", "SUNX", "MESA",
               "APPLE", "IBM", "HP", "INTEL", "OML", "WIN", "3DFX"]
CORE_EXT_VERSIONS = ["GL_VERSION_1_2", "GL_VERSION_1_3", "GL_VERSION_1_4",
                     "GL_VERSION_1_5", "GL_VERSION_2_0"]
STUB_COUNT = 1191

# Entry points an extension shares with another one: the header declares each function
# once, under the first extension that brought it, but a driver may list only the other.
# (extension, block holding the functions, the functions it shares)
SHARED = [
    ("GL_ARB_vertex_program", "GL_ARB_fragment_program", r"\w+"),
    ("GL_ARB_vertex_shader", "GL_ARB_vertex_program", r"gl\w*VertexAttrib\w*"),
    ("GL_NV_fragment_program", "GL_ARB_fragment_program", r"gl\w*ProgramLocalParameter\w*"),
    ("GL_ARB_imaging", "GL_VERSION_1_4", r"glBlend(Color|Equation)"),
]

FUNC_GL = re.compile(r"GLAPI\s[^;]*?GLAPIENTRY\s+(\w+)\s*\(", re.S)
FUNC_EXT = re.compile(r"GLAPI\s[^;]*?APIENTRY\s+(\w+)\s*\(", re.S)


def unique(seq):
    seen, out = set(), []
    for s in seq:
        if s not in seen:
            seen.add(s)
            out.append(s)
    return out


def gl_h_lists():
    text = open(os.path.join(INC, "gl.h")).read()
    i12 = text.index("* OpenGL 1.2")
    imt = text.index("* GL_ARB_multitexture")
    core11 = FUNC_GL.findall(text[:i12])
    core1213 = FUNC_GL.findall(text[i12:imt])
    arb_mt = FUNC_GL.findall(text[imt:text.index("#endif /* GL_ARB_multitexture */")])
    return core11, core1213, arb_mt


def glext_sections():
    text = open(os.path.join(INC, "glext.h")).read()
    secs = re.findall(r"#ifndef (GL_\w+)\n#define \1 1\n(.*?)#endif /\* \1 \*/", text, re.S)
    return [(name, FUNC_EXT.findall(body)) for name, body in secs]


def providers(secs):
    """Name -> the extension and GL_VERSION_x_y blocks that provide it."""
    out = {}
    for n, fs in secs:
        for f in fs:
            out.setdefault(f, []).append(n)
    blocks = dict(secs)
    for ext, block, pattern in SHARED:
        for f in blocks[block]:
            if re.fullmatch(pattern, f) and ext not in out[f]:
                out[f].append(ext)
    return out


def available():
    """Prototypes and PFN typedefs visible after including gl.h and glu.h."""
    src = "#include <GL/gl.h>\n#include <GL/glu.h>\n"
    pp = subprocess.run(["g++", "-E", "-x", "c++", "-"], input=src, capture_output=True,
                        text=True, check=True).stdout
    protos = set(re.findall(r'visibility\("default"\)\)\)[^;(]*?\b(\w+)\s*\(', pp))
    protos |= set(re.findall(r"\bextern\b[^;(]*?\b(glu\w+)\s*\(", pp))
    typedefs = set(re.findall(r"\b(PFN\w+PROC)\b", pp))
    return protos, typedefs


def generate():
    core11, core1213, arb_mt = gl_h_lists()
    secs = glext_sections()
    core14 = [f for n, fs in secs if n == "GL_VERSION_1_4" for f in fs]
    protos, typedefs = available()

    def type_of(name):
        if name in protos:
            return "decltype(&::%s)" % name
        pfn = "PFN%sPROC" % name.upper()
        if pfn in typedefs:
            return pfn
        return None

    core_names = unique(core11 + core1213 + core14)
    ext_core = [f for n, fs in secs if n in CORE_EXT_VERSIONS for f in fs]
    ext_vendor = list(arb_mt)
    for n, fs in secs:
        m = re.match(r"GL_([A-Z0-9]+)_", n)
        if m and m.group(1) in EXT_VENDORS:
            ext_vendor += fs
    ext_names = unique(ext_core + core1213 + ext_vendor)

    core_names = [n for n in core_names if type_of(n)]
    ext_names = [n for n in ext_names if type_of(n)]
    glu_names = [n for n in GLU_NAMES if type_of(n)]
    missing_glu = set(GLU_NAMES) - set(glu_names)
    if missing_glu:
        sys.exit("GLU names without prototypes: %s" % sorted(missing_glu))
    stub_names = unique(core11 + [n for n in ext_vendor])[:STUB_COUNT]
    provided_by = providers(secs)
    orphans = [n for n in ext_names if n not in provided_by]
    if orphans:
        sys.exit("extension-check names without a providing block: %s" % orphans)

    all_vars = unique(core_names + ext_names + glu_names)

    h = [BANNER,
         "/* gl_entry.h - GL and GLU procedure variables (written by wm/gen_gl_names.py).\n"
         " *\n * Each GL name is a macro for its variable, so every call in the program goes\n"
         " * through the pointer that the loaders filled; nothing links the GL libraries.\n"
         " * Included by wm/gl.h only. */\n",
         "#ifndef TVL_WM_GL_ENTRY_H\n#define TVL_WM_GL_ENTRY_H\n\n"]
    for n in all_vars:
        h.append("extern %s tvl_%s;\n" % (type_of(n), n))
    h.append("\n")
    for n in all_vars:
        h.append("#define %s tvl_%s\n" % (n, n))
    h.append("\n#endif\n")

    c = [BANNER,
         "/* gl_entry.cpp - GL and GLU procedure variables and the loaders' name tables\n"
         " * (written by wm/gen_gl_names.py). */\n",
         '#include "wm/gl.h"\n#include "wm/gl_tables.h"\n\n']
    for n in all_vars:
        c.append("decltype(tvl_%s) tvl_%s = nullptr;\n" % (n, n))

    def table(var, names):
        c.append("\nconst wmProcEntry %s[] = {\n" % var)
        for n in names:
            c.append('    {"%s", reinterpret_cast<void*>(&tvl_%s)},\n' % (n, n))
        c.append("};\nconst int %sCount = %d;\n" % (var, len(names)))

    table("glCoreProcs", core_names)
    c.append("\nconst wmExtProcEntry glExtProcs[] = {\n")
    for n in ext_names:
        c.append('    {"%s", reinterpret_cast<void*>(&tvl_%s), "%s"},\n' % (n, n, " ".join(provided_by[n])))
    c.append("};\nconst int glExtProcsCount = %d;\n" % len(ext_names))
    table("gluProcs", glu_names)
    c.append("\nconst char* const glStubNames[] = {\n")
    for n in stub_names:
        c.append('    "%s",\n' % n)
    c.append("};\nconst int glStubNameCount = %d;\n" % len(stub_names))
    summary = "core %d (1.1: %d), ext %d, glu %d, stub %d, variables %d" % (
        len(core_names), len(core11), len(ext_names), len(glu_names), len(stub_names),
        len(all_vars))
    return {"gl_entry.h": "".join(h), "gl_entry.cpp": "".join(c)}, summary


def first_difference(old, new):
    """1-based line number and both lines where two texts part, or None."""
    a, b = old.splitlines(), new.splitlines()
    for i in range(max(len(a), len(b))):
        x = a[i] if i < len(a) else "<end of file>"
        y = b[i] if i < len(b) else "<end of file>"
        if x != y:
            return i + 1, x, y
    return None if old == new else (len(a) + 1, "", "")


def main():
    ap = argparse.ArgumentParser(description="Writes wm/generated/gl_entry.{h,cpp}.")
    ap.add_argument("--out", default=OUT, help="directory to write to (default: %(default)s)")
    ap.add_argument("--check", action="store_true",
                    help="write nothing; exit 1 when a file in --out differs from what would be written")
    args = ap.parse_args()
    files, summary = generate()
    if args.check:
        stale = 0
        for name, text in files.items():
            path = os.path.join(args.out, name)
            try:
                old = open(path, newline="").read()
            except OSError as e:
                print("%s: cannot be read (%s)" % (path, e.strerror))
                stale += 1
                continue
            diff = first_difference(old, text)
            if diff:
                print("%s: differs from the generator's output at line %d:\n  checked in: %s\n"
                      "  generated:  %s" % ((path,) + diff))
                stale += 1
        if stale:
            print("remake with: cmake --build BUILD --target regen_gl")
            return 1
        print("up to date: %s" % ", ".join(sorted(files)))
        return 0
    os.makedirs(args.out, exist_ok=True)
    for name, text in files.items():
        with open(os.path.join(args.out, name), "w", newline="") as f:
            f.write(text)
    print(summary)
    return 0


if __name__ == "__main__":
    sys.exit(main())
