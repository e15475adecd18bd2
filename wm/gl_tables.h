/* gl_tables.h - name tables of the GL loaders (inside the window manager only). */
#ifndef TVL_WM_GL_TABLES_H
#define TVL_WM_GL_TABLES_H

/* A name and the procedure variable it fills. */
struct wmProcEntry {
    const char* name;
    void* slot; /* address of the variable */
};

/* A name the extension check resolves, with what provides it: extension names and
 * "GL_VERSION_x_y" for a core version, separated by spaces; any one of them will do. */
struct wmExtProcEntry {
    const char* name;
    void* slot;
    const char* providers;
};

extern const wmProcEntry glCoreProcs[]; /* GL 1.1, then 1.2 to 1.4: the GL module */
extern const int glCoreProcsCount;
extern const wmExtProcEntry glExtProcs[]; /* extension and newer core names: glInitExt */
extern const int glExtProcsCount;
extern const wmProcEntry gluProcs[]; /* the GLU module */
extern const int gluProcsCount;
extern const char* const glStubNames[]; /* the framework table of gl_stub */
extern const int glStubNameCount;

#endif
