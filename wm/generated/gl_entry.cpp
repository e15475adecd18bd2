/* GENERATED FILE - do not edit. Written by wm/gen_gl_names.py from the system's GL
 * headers; remake it with `cmake --build BUILD --target regen_gl`
 * (or `python3 wm/gen_gl_names.py`). */
/* gl_entry.cpp - GL and GLU procedure variables and the loaders' name tables
 * (written by wm/gen_gl_names.py). */
#include "wm/gl.h"
#include "wm/gl_tables.h"

decltype(tvl_glClearIndex) tvl_glClearIndex = nullptr;
decltype(tvl_glClearColor) tvl_glClearColor = nullptr;
decltype(tvl_glClear) tvl_glClear = nullptr;
decltype(tvl_glIndexMask) tvl_glIndexMask = nullptr;
decltype(tvl_glColorMask) tvl_glColorMask = nullptr;
decltype(tvl_glAlphaFunc) tvl_glAlphaFunc = nullptr;
decltype(tvl_glBlendFunc) tvl_glBlendFunc = nullptr;
decltype(tvl_glLogicOp) tvl_glLogicOp = nullptr;
decltype(tvl_glCullFace) tvl_glCullFace = nullptr;
decltype(tvl_glFrontFace) tvl_glFrontFace = nullptr;
decltype(tvl_glPointSize) tvl_glPointSize = nullptr;
decltype(tvl_glLineWidth) tvl_glLineWidth = nullptr;
decltype(tvl_glLineStipple) tvl_glLineStipple = nullptr;
decltype(tvl_glPolygonMode) tvl_glPolygonMode = nullptr;
decltype(tvl_glPolygonOffset) tvl_glPolygonOffset = nullptr;
decltype(tvl_glPolygonStipple) tvl_glPolygonStipple = nullptr;
decltype(tvl_glGetPolygonStipple) tvl_glGetPolygonStipple = nullptr;
decltype(tvl_glEdgeFlag) tvl_glEdgeFlag = nullptr;
decltype(tvl_glEdgeFlagv) tvl_glEdgeFlagv = nullptr;
decltype(tvl_glScissor) tvl_glScissor = nullptr;
decltype(tvl_glClipPlane) tvl_glClipPlane = nullptr;
decltype(tvl_glGetClipPlane) tvl_glGetClipPlane = nullptr;
decltype(tvl_glDrawBuffer) tvl_glDrawBuffer = nullptr;
decltype(tvl_glReadBuffer) tvl_glReadBuffer = nullptr;
decltype(tvl_glEnable) tvl_glEnable = nullptr;
decltype(tvl_glDisable) tvl_glDisable = nullptr;
decltype(tvl_glIsEnabled) tvl_glIsEnabled = nullptr;
decltype(tvl_glEnableClientState) tvl_glEnableClientState = nullptr;
decltype(tvl_glDisableClientState) tvl_glDisableClientState = nullptr;
decltype(tvl_glGetBooleanv) tvl_glGetBooleanv = nullptr;
decltype(tvl_glGetDoublev) tvl_glGetDoublev = nullptr;
decltype(tvl_glGetFloatv) tvl_glGetFloatv = nullptr;
decltype(tvl_glGetIntegerv) tvl_glGetIntegerv = nullptr;
decltype(tvl_glPushAttrib) tvl_glPushAttrib = nullptr;
decltype(tvl_glPopAttrib) tvl_glPopAttrib = nullptr;
decltype(tvl_glPushClientAttrib) tvl_glPushClientAttrib = nullptr;
decltype(tvl_glPopClientAttrib) tvl_glPopClientAttrib = nullptr;
decltype(tvl_glRenderMode) tvl_glRenderMode = nullptr;
decltype(tvl_glGetError) tvl_glGetError = nullptr;
decltype(tvl_glGetString) tvl_glGetString = nullptr;
decltype(tvl_glFinish) tvl_glFinish = nullptr;
decltype(tvl_glFlush) tvl_glFlush = nullptr;
decltype(tvl_glHint) tvl_glHint = nullptr;
decltype(tvl_glClearDepth) tvl_glClearDepth = nullptr;
decltype(tvl_glDepthFunc) tvl_glDepthFunc = nullptr;
decltype(tvl_glDepthMask) tvl_glDepthMask = nullptr;
decltype(tvl_glDepthRange) tvl_glDepthRange = nullptr;
decltype(tvl_glClearAccum) tvl_glClearAccum = nullptr;
decltype(tvl_glAccum) tvl_glAccum = nullptr;
decltype(tvl_glMatrixMode) tvl_glMatrixMode = nullptr;
decltype(tvl_glOrtho) tvl_glOrtho = nullptr;
decltype(tvl_glFrustum) tvl_glFrustum = nullptr;
decltype(tvl_glViewport) tvl_glViewport = nullptr;
decltype(tvl_glPushMatrix) tvl_glPushMatrix = nullptr;
decltype(tvl_glPopMatrix) tvl_glPopMatrix = nullptr;
decltype(tvl_glLoadIdentity) tvl_glLoadIdentity = nullptr;
decltype(tvl_glLoadMatrixd) tvl_glLoadMatrixd = nullptr;
decltype(tvl_glLoadMatrixf) tvl_glLoadMatrixf = nullptr;
decltype(tvl_glMultMatrixd) tvl_glMultMatrixd = nullptr;
decltype(tvl_glMultMatrixf) tvl_glMultMatrixf = nullptr;
decltype(tvl_glRotated) tvl_glRotated = nullptr;
decltype(tvl_glRotatef) tvl_glRotatef = nullptr;
decltype(tvl_glScaled) tvl_glScaled = nullptr;
decltype(tvl_glScalef) tvl_glScalef = nullptr;
decltype(tvl_glTranslated) tvl_glTranslated = nullptr;
decltype(tvl_glTranslatef) tvl_glTranslatef = nullptr;
decltype(tvl_glIsList) tvl_glIsList = nullptr;
decltype(tvl_glDeleteLists) tvl_glDeleteLists = nullptr;
decltype(tvl_glGenLists) tvl_glGenLists = nullptr;
decltype(tvl_glNewList) tvl_glNewList = nullptr;
decltype(tvl_glEndList) tvl_glEndList = nullptr;
decltype(tvl_glCallList) tvl_glCallList = nullptr;
decltype(tvl_glCallLists) tvl_glCallLists = nullptr;
decltype(tvl_glListBase) tvl_glListBase = nullptr;
decltype(tvl_glBegin) tvl_glBegin = nullptr;
decltype(tvl_glEnd) tvl_glEnd = nullptr;
decltype(tvl_glVertex2d) tvl_glVertex2d = nullptr;
decltype(tvl_glVertex2f) tvl_glVertex2f = nullptr;
decltype(tvl_glVertex2i) tvl_glVertex2i = nullptr;
decltype(tvl_glVertex2s) tvl_glVertex2s = nullptr;
decltype(tvl_glVertex3d) tvl_glVertex3d = nullptr;
decltype(tvl_glVertex3f) tvl_glVertex3f = nullptr;
decltype(tvl_glVertex3i) tvl_glVertex3i = nullptr;
decltype(tvl_glVertex3s) tvl_glVertex3s = nullptr;
decltype(tvl_glVertex4d) tvl_glVertex4d = nullptr;
decltype(tvl_glVertex4f) tvl_glVertex4f = nullptr;
decltype(tvl_glVertex4i) tvl_glVertex4i = nullptr;
decltype(tvl_glVertex4s) tvl_glVertex4s = nullptr;
decltype(tvl_glVertex2dv) tvl_glVertex2dv = nullptr;
decltype(tvl_glVertex2fv) tvl_glVertex2fv = nullptr;
decltype(tvl_glVertex2iv) tvl_glVertex2iv = nullptr;
decltype(tvl_glVertex2sv) tvl_glVertex2sv = nullptr;
decltype(tvl_glVertex3dv) tvl_glVertex3dv = nullptr;
decltype(tvl_glVertex3fv) tvl_glVertex3fv = nullptr;
decltype(tvl_glVertex3iv) tvl_glVertex3iv = nullptr;
decltype(tvl_glVertex3sv) tvl_glVertex3sv = nullptr;
decltype(tvl_glVertex4dv) tvl_glVertex4dv = nullptr;
decltype(tvl_glVertex4fv) tvl_glVertex4fv = nullptr;
decltype(tvl_glVertex4iv) tvl_glVertex4iv = nullptr;
decltype(tvl_glVertex4sv) tvl_glVertex4sv = nullptr;
decltype(tvl_glNormal3b) tvl_glNormal3b = nullptr;
decltype(tvl_glNormal3d) tvl_glNormal3d = nullptr;
decltype(tvl_glNormal3f) tvl_glNormal3f = nullptr;
decltype(tvl_glNormal3i) tvl_glNormal3i = nullptr;
decltype(tvl_glNormal3s) tvl_glNormal3s = nullptr;
decltype(tvl_glNormal3bv) tvl_glNormal3bv = nullptr;
decltype(tvl_glNormal3dv) tvl_glNormal3dv = nullptr;
decltype(tvl_glNormal3fv) tvl_glNormal3fv = nullptr;
decltype(tvl_glNormal3iv) tvl_glNormal3iv = nullptr;
decltype(tvl_glNormal3sv) tvl_glNormal3sv = nullptr;
decltype(tvl_glIndexd) tvl_glIndexd = nullptr;
decltype(tvl_glIndexf) tvl_glIndexf = nullptr;
decltype(tvl_glIndexi) tvl_glIndexi = nullptr;
decltype(tvl_glIndexs) tvl_glIndexs = nullptr;
decltype(tvl_glIndexub) tvl_glIndexub = nullptr;
decltype(tvl_glIndexdv) tvl_glIndexdv = nullptr;
decltype(tvl_glIndexfv) tvl_glIndexfv = nullptr;
decltype(tvl_glIndexiv) tvl_glIndexiv = nullptr;
decltype(tvl_glIndexsv) tvl_glIndexsv = nullptr;
decltype(tvl_glIndexubv) tvl_glIndexubv = nullptr;
decltype(tvl_glColor3b) tvl_glColor3b = nullptr;
decltype(tvl_glColor3d) tvl_glColor3d = nullptr;
decltype(tvl_glColor3f) tvl_glColor3f = nullptr;
decltype(tvl_glColor3i) tvl_glColor3i = nullptr;
decltype(tvl_glColor3s) tvl_glColor3s = nullptr;
decltype(tvl_glColor3ub) tvl_glColor3ub = nullptr;
decltype(tvl_glColor3ui) tvl_glColor3ui = nullptr;
decltype(tvl_glColor3us) tvl_glColor3us = nullptr;
decltype(tvl_glColor4b) tvl_glColor4b = nullptr;
decltype(tvl_glColor4d) tvl_glColor4d = nullptr;
decltype(tvl_glColor4f) tvl_glColor4f = nullptr;
decltype(tvl_glColor4i) tvl_glColor4i = nullptr;
decltype(tvl_glColor4s) tvl_glColor4s = nullptr;
decltype(tvl_glColor4ub) tvl_glColor4ub = nullptr;
decltype(tvl_glColor4ui) tvl_glColor4ui = nullptr;
decltype(tvl_glColor4us) tvl_glColor4us = nullptr;
decltype(tvl_glColor3bv) tvl_glColor3bv = nullptr;
decltype(tvl_glColor3dv) tvl_glColor3dv = nullptr;
decltype(tvl_glColor3fv) tvl_glColor3fv = nullptr;
decltype(tvl_glColor3iv) tvl_glColor3iv = nullptr;
decltype(tvl_glColor3sv) tvl_glColor3sv = nullptr;
decltype(tvl_glColor3ubv) tvl_glColor3ubv = nullptr;
decltype(tvl_glColor3uiv) tvl_glColor3uiv = nullptr;
decltype(tvl_glColor3usv) tvl_glColor3usv = nullptr;
decltype(tvl_glColor4bv) tvl_glColor4bv = nullptr;
decltype(tvl_glColor4dv) tvl_glColor4dv = nullptr;
decltype(tvl_glColor4fv) tvl_glColor4fv = nullptr;
decltype(tvl_glColor4iv) tvl_glColor4iv = nullptr;
decltype(tvl_glColor4sv) tvl_glColor4sv = nullptr;
decltype(tvl_glColor4ubv) tvl_glColor4ubv = nullptr;
decltype(tvl_glColor4uiv) tvl_glColor4uiv = nullptr;
decltype(tvl_glColor4usv) tvl_glColor4usv = nullptr;
decltype(tvl_glTexCoord1d) tvl_glTexCoord1d = nullptr;
decltype(tvl_glTexCoord1f) tvl_glTexCoord1f = nullptr;
decltype(tvl_glTexCoord1i) tvl_glTexCoord1i = nullptr;
decltype(tvl_glTexCoord1s) tvl_glTexCoord1s = nullptr;
decltype(tvl_glTexCoord2d) tvl_glTexCoord2d = nullptr;
decltype(tvl_glTexCoord2f) tvl_glTexCoord2f = nullptr;
decltype(tvl_glTexCoord2i) tvl_glTexCoord2i = nullptr;
decltype(tvl_glTexCoord2s) tvl_glTexCoord2s = nullptr;
decltype(tvl_glTexCoord3d) tvl_glTexCoord3d = nullptr;
decltype(tvl_glTexCoord3f) tvl_glTexCoord3f = nullptr;
decltype(tvl_glTexCoord3i) tvl_glTexCoord3i = nullptr;
decltype(tvl_glTexCoord3s) tvl_glTexCoord3s = nullptr;
decltype(tvl_glTexCoord4d) tvl_glTexCoord4d = nullptr;
decltype(tvl_glTexCoord4f) tvl_glTexCoord4f = nullptr;
decltype(tvl_glTexCoord4i) tvl_glTexCoord4i = nullptr;
decltype(tvl_glTexCoord4s) tvl_glTexCoord4s = nullptr;
decltype(tvl_glTexCoord1dv) tvl_glTexCoord1dv = nullptr;
decltype(tvl_glTexCoord1fv) tvl_glTexCoord1fv = nullptr;
decltype(tvl_glTexCoord1iv) tvl_glTexCoord1iv = nullptr;
decltype(tvl_glTexCoord1sv) tvl_glTexCoord1sv = nullptr;
decltype(tvl_glTexCoord2dv) tvl_glTexCoord2dv = nullptr;
decltype(tvl_glTexCoord2fv) tvl_glTexCoord2fv = nullptr;
decltype(tvl_glTexCoord2iv) tvl_glTexCoord2iv = nullptr;
decltype(tvl_glTexCoord2sv) tvl_glTexCoord2sv = nullptr;
decltype(tvl_glTexCoord3dv) tvl_glTexCoord3dv = nullptr;
decltype(tvl_glTexCoord3fv) tvl_glTexCoord3fv = nullptr;
decltype(tvl_glTexCoord3iv) tvl_glTexCoord3iv = nullptr;
decltype(tvl_glTexCoord3sv) tvl_glTexCoord3sv = nullptr;
decltype(tvl_glTexCoord4dv) tvl_glTexCoord4dv = nullptr;
decltype(tvl_glTexCoord4fv) tvl_glTexCoord4fv = nullptr;
decltype(tvl_glTexCoord4iv) tvl_glTexCoord4iv = nullptr;
decltype(tvl_glTexCoord4sv) tvl_glTexCoord4sv = nullptr;
decltype(tvl_glRasterPos2d) tvl_glRasterPos2d = nullptr;
decltype(tvl_glRasterPos2f) tvl_glRasterPos2f = nullptr;
decltype(tvl_glRasterPos2i) tvl_glRasterPos2i = nullptr;
decltype(tvl_glRasterPos2s) tvl_glRasterPos2s = nullptr;
decltype(tvl_glRasterPos3d) tvl_glRasterPos3d = nullptr;
decltype(tvl_glRasterPos3f) tvl_glRasterPos3f = nullptr;
decltype(tvl_glRasterPos3i) tvl_glRasterPos3i = nullptr;
decltype(tvl_glRasterPos3s) tvl_glRasterPos3s = nullptr;
decltype(tvl_glRasterPos4d) tvl_glRasterPos4d = nullptr;
decltype(tvl_glRasterPos4f) tvl_glRasterPos4f = nullptr;
decltype(tvl_glRasterPos4i) tvl_glRasterPos4i = nullptr;
decltype(tvl_glRasterPos4s) tvl_glRasterPos4s = nullptr;
decltype(tvl_glRasterPos2dv) tvl_glRasterPos2dv = nullptr;
decltype(tvl_glRasterPos2fv) tvl_glRasterPos2fv = nullptr;
decltype(tvl_glRasterPos2iv) tvl_glRasterPos2iv = nullptr;
decltype(tvl_glRasterPos2sv) tvl_glRasterPos2sv = nullptr;
decltype(tvl_glRasterPos3dv) tvl_glRasterPos3dv = nullptr;
decltype(tvl_glRasterPos3fv) tvl_glRasterPos3fv = nullptr;
decltype(tvl_glRasterPos3iv) tvl_glRasterPos3iv = nullptr;
decltype(tvl_glRasterPos3sv) tvl_glRasterPos3sv = nullptr;
decltype(tvl_glRasterPos4dv) tvl_glRasterPos4dv = nullptr;
decltype(tvl_glRasterPos4fv) tvl_glRasterPos4fv = nullptr;
decltype(tvl_glRasterPos4iv) tvl_glRasterPos4iv = nullptr;
decltype(tvl_glRasterPos4sv) tvl_glRasterPos4sv = nullptr;
decltype(tvl_glRectd) tvl_glRectd = nullptr;
decltype(tvl_glRectf) tvl_glRectf = nullptr;
decltype(tvl_glRecti) tvl_glRecti = nullptr;
decltype(tvl_glRects) tvl_glRects = nullptr;
decltype(tvl_glRectdv) tvl_glRectdv = nullptr;
decltype(tvl_glRectfv) tvl_glRectfv = nullptr;
decltype(tvl_glRectiv) tvl_glRectiv = nullptr;
decltype(tvl_glRectsv) tvl_glRectsv = nullptr;
decltype(tvl_glVertexPointer) tvl_glVertexPointer = nullptr;
decltype(tvl_glNormalPointer) tvl_glNormalPointer = nullptr;
decltype(tvl_glColorPointer) tvl_glColorPointer = nullptr;
decltype(tvl_glIndexPointer) tvl_glIndexPointer = nullptr;
decltype(tvl_glTexCoordPointer) tvl_glTexCoordPointer = nullptr;
decltype(tvl_glEdgeFlagPointer) tvl_glEdgeFlagPointer = nullptr;
decltype(tvl_glGetPointerv) tvl_glGetPointerv = nullptr;
decltype(tvl_glArrayElement) tvl_glArrayElement = nullptr;
decltype(tvl_glDrawArrays) tvl_glDrawArrays = nullptr;
decltype(tvl_glDrawElements) tvl_glDrawElements = nullptr;
decltype(tvl_glInterleavedArrays) tvl_glInterleavedArrays = nullptr;
decltype(tvl_glShadeModel) tvl_glShadeModel = nullptr;
decltype(tvl_glLightf) tvl_glLightf = nullptr;
decltype(tvl_glLighti) tvl_glLighti = nullptr;
decltype(tvl_glLightfv) tvl_glLightfv = nullptr;
decltype(tvl_glLightiv) tvl_glLightiv = nullptr;
decltype(tvl_glGetLightfv) tvl_glGetLightfv = nullptr;
decltype(tvl_glGetLightiv) tvl_glGetLightiv = nullptr;
decltype(tvl_glLightModelf) tvl_glLightModelf = nullptr;
decltype(tvl_glLightModeli) tvl_glLightModeli = nullptr;
decltype(tvl_glLightModelfv) tvl_glLightModelfv = nullptr;
decltype(tvl_glLightModeliv) tvl_glLightModeliv = nullptr;
decltype(tvl_glMaterialf) tvl_glMaterialf = nullptr;
decltype(tvl_glMateriali) tvl_glMateriali = nullptr;
decltype(tvl_glMaterialfv) tvl_glMaterialfv = nullptr;
decltype(tvl_glMaterialiv) tvl_glMaterialiv = nullptr;
decltype(tvl_glGetMaterialfv) tvl_glGetMaterialfv = nullptr;
decltype(tvl_glGetMaterialiv) tvl_glGetMaterialiv = nullptr;
decltype(tvl_glColorMaterial) tvl_glColorMaterial = nullptr;
decltype(tvl_glPixelZoom) tvl_glPixelZoom = nullptr;
decltype(tvl_glPixelStoref) tvl_glPixelStoref = nullptr;
decltype(tvl_glPixelStorei) tvl_glPixelStorei = nullptr;
decltype(tvl_glPixelTransferf) tvl_glPixelTransferf = nullptr;
decltype(tvl_glPixelTransferi) tvl_glPixelTransferi = nullptr;
decltype(tvl_glPixelMapfv) tvl_glPixelMapfv = nullptr;
decltype(tvl_glPixelMapuiv) tvl_glPixelMapuiv = nullptr;
decltype(tvl_glPixelMapusv) tvl_glPixelMapusv = nullptr;
decltype(tvl_glGetPixelMapfv) tvl_glGetPixelMapfv = nullptr;
decltype(tvl_glGetPixelMapuiv) tvl_glGetPixelMapuiv = nullptr;
decltype(tvl_glGetPixelMapusv) tvl_glGetPixelMapusv = nullptr;
decltype(tvl_glBitmap) tvl_glBitmap = nullptr;
decltype(tvl_glReadPixels) tvl_glReadPixels = nullptr;
decltype(tvl_glDrawPixels) tvl_glDrawPixels = nullptr;
decltype(tvl_glCopyPixels) tvl_glCopyPixels = nullptr;
decltype(tvl_glStencilFunc) tvl_glStencilFunc = nullptr;
decltype(tvl_glStencilMask) tvl_glStencilMask = nullptr;
decltype(tvl_glStencilOp) tvl_glStencilOp = nullptr;
decltype(tvl_glClearStencil) tvl_glClearStencil = nullptr;
decltype(tvl_glTexGend) tvl_glTexGend = nullptr;
decltype(tvl_glTexGenf) tvl_glTexGenf = nullptr;
decltype(tvl_glTexGeni) tvl_glTexGeni = nullptr;
decltype(tvl_glTexGendv) tvl_glTexGendv = nullptr;
decltype(tvl_glTexGenfv) tvl_glTexGenfv = nullptr;
decltype(tvl_glTexGeniv) tvl_glTexGeniv = nullptr;
decltype(tvl_glGetTexGendv) tvl_glGetTexGendv = nullptr;
decltype(tvl_glGetTexGenfv) tvl_glGetTexGenfv = nullptr;
decltype(tvl_glGetTexGeniv) tvl_glGetTexGeniv = nullptr;
decltype(tvl_glTexEnvf) tvl_glTexEnvf = nullptr;
decltype(tvl_glTexEnvi) tvl_glTexEnvi = nullptr;
decltype(tvl_glTexEnvfv) tvl_glTexEnvfv = nullptr;
decltype(tvl_glTexEnviv) tvl_glTexEnviv = nullptr;
decltype(tvl_glGetTexEnvfv) tvl_glGetTexEnvfv = nullptr;
decltype(tvl_glGetTexEnviv) tvl_glGetTexEnviv = nullptr;
decltype(tvl_glTexParameterf) tvl_glTexParameterf = nullptr;
decltype(tvl_glTexParameteri) tvl_glTexParameteri = nullptr;
decltype(tvl_glTexParameterfv) tvl_glTexParameterfv = nullptr;
decltype(tvl_glTexParameteriv) tvl_glTexParameteriv = nullptr;
decltype(tvl_glGetTexParameterfv) tvl_glGetTexParameterfv = nullptr;
decltype(tvl_glGetTexParameteriv) tvl_glGetTexParameteriv = nullptr;
decltype(tvl_glGetTexLevelParameterfv) tvl_glGetTexLevelParameterfv = nullptr;
decltype(tvl_glGetTexLevelParameteriv) tvl_glGetTexLevelParameteriv = nullptr;
decltype(tvl_glTexImage1D) tvl_glTexImage1D = nullptr;
decltype(tvl_glTexImage2D) tvl_glTexImage2D = nullptr;
decltype(tvl_glGetTexImage) tvl_glGetTexImage = nullptr;
decltype(tvl_glGenTextures) tvl_glGenTextures = nullptr;
decltype(tvl_glDeleteTextures) tvl_glDeleteTextures = nullptr;
decltype(tvl_glBindTexture) tvl_glBindTexture = nullptr;
decltype(tvl_glPrioritizeTextures) tvl_glPrioritizeTextures = nullptr;
decltype(tvl_glAreTexturesResident) tvl_glAreTexturesResident = nullptr;
decltype(tvl_glIsTexture) tvl_glIsTexture = nullptr;
decltype(tvl_glTexSubImage1D) tvl_glTexSubImage1D = nullptr;
decltype(tvl_glTexSubImage2D) tvl_glTexSubImage2D = nullptr;
decltype(tvl_glCopyTexImage1D) tvl_glCopyTexImage1D = nullptr;
decltype(tvl_glCopyTexImage2D) tvl_glCopyTexImage2D = nullptr;
decltype(tvl_glCopyTexSubImage1D) tvl_glCopyTexSubImage1D = nullptr;
decltype(tvl_glCopyTexSubImage2D) tvl_glCopyTexSubImage2D = nullptr;
decltype(tvl_glMap1d) tvl_glMap1d = nullptr;
decltype(tvl_glMap1f) tvl_glMap1f = nullptr;
decltype(tvl_glMap2d) tvl_glMap2d = nullptr;
decltype(tvl_glMap2f) tvl_glMap2f = nullptr;
decltype(tvl_glGetMapdv) tvl_glGetMapdv = nullptr;
decltype(tvl_glGetMapfv) tvl_glGetMapfv = nullptr;
decltype(tvl_glGetMapiv) tvl_glGetMapiv = nullptr;
decltype(tvl_glEvalCoord1d) tvl_glEvalCoord1d = nullptr;
decltype(tvl_glEvalCoord1f) tvl_glEvalCoord1f = nullptr;
decltype(tvl_glEvalCoord1dv) tvl_glEvalCoord1dv = nullptr;
decltype(tvl_glEvalCoord1fv) tvl_glEvalCoord1fv = nullptr;
decltype(tvl_glEvalCoord2d) tvl_glEvalCoord2d = nullptr;
decltype(tvl_glEvalCoord2f) tvl_glEvalCoord2f = nullptr;
decltype(tvl_glEvalCoord2dv) tvl_glEvalCoord2dv = nullptr;
decltype(tvl_glEvalCoord2fv) tvl_glEvalCoord2fv = nullptr;
decltype(tvl_glMapGrid1d) tvl_glMapGrid1d = nullptr;
decltype(tvl_glMapGrid1f) tvl_glMapGrid1f = nullptr;
decltype(tvl_glMapGrid2d) tvl_glMapGrid2d = nullptr;
decltype(tvl_glMapGrid2f) tvl_glMapGrid2f = nullptr;
decltype(tvl_glEvalPoint1) tvl_glEvalPoint1 = nullptr;
decltype(tvl_glEvalPoint2) tvl_glEvalPoint2 = nullptr;
decltype(tvl_glEvalMesh1) tvl_glEvalMesh1 = nullptr;
decltype(tvl_glEvalMesh2) tvl_glEvalMesh2 = nullptr;
decltype(tvl_glFogf) tvl_glFogf = nullptr;
decltype(tvl_glFogi) tvl_glFogi = nullptr;
decltype(tvl_glFogfv) tvl_glFogfv = nullptr;
decltype(tvl_glFogiv) tvl_glFogiv = nullptr;
decltype(tvl_glFeedbackBuffer) tvl_glFeedbackBuffer = nullptr;
decltype(tvl_glPassThrough) tvl_glPassThrough = nullptr;
decltype(tvl_glSelectBuffer) tvl_glSelectBuffer = nullptr;
decltype(tvl_glInitNames) tvl_glInitNames = nullptr;
decltype(tvl_glLoadName) tvl_glLoadName = nullptr;
decltype(tvl_glPushName) tvl_glPushName = nullptr;
decltype(tvl_glPopName) tvl_glPopName = nullptr;
decltype(tvl_glDrawRangeElements) tvl_glDrawRangeElements = nullptr;
decltype(tvl_glTexImage3D) tvl_glTexImage3D = nullptr;
decltype(tvl_glTexSubImage3D) tvl_glTexSubImage3D = nullptr;
decltype(tvl_glCopyTexSubImage3D) tvl_glCopyTexSubImage3D = nullptr;
decltype(tvl_glColorTable) tvl_glColorTable = nullptr;
decltype(tvl_glColorSubTable) tvl_glColorSubTable = nullptr;
decltype(tvl_glColorTableParameteriv) tvl_glColorTableParameteriv = nullptr;
decltype(tvl_glColorTableParameterfv) tvl_glColorTableParameterfv = nullptr;
decltype(tvl_glCopyColorSubTable) tvl_glCopyColorSubTable = nullptr;
decltype(tvl_glCopyColorTable) tvl_glCopyColorTable = nullptr;
decltype(tvl_glGetColorTable) tvl_glGetColorTable = nullptr;
decltype(tvl_glGetColorTableParameterfv) tvl_glGetColorTableParameterfv = nullptr;
decltype(tvl_glGetColorTableParameteriv) tvl_glGetColorTableParameteriv = nullptr;
decltype(tvl_glBlendEquation) tvl_glBlendEquation = nullptr;
decltype(tvl_glBlendColor) tvl_glBlendColor = nullptr;
decltype(tvl_glHistogram) tvl_glHistogram = nullptr;
decltype(tvl_glResetHistogram) tvl_glResetHistogram = nullptr;
decltype(tvl_glGetHistogram) tvl_glGetHistogram = nullptr;
decltype(tvl_glGetHistogramParameterfv) tvl_glGetHistogramParameterfv = nullptr;
decltype(tvl_glGetHistogramParameteriv) tvl_glGetHistogramParameteriv = nullptr;
decltype(tvl_glMinmax) tvl_glMinmax = nullptr;
decltype(tvl_glResetMinmax) tvl_glResetMinmax = nullptr;
decltype(tvl_glGetMinmax) tvl_glGetMinmax = nullptr;
decltype(tvl_glGetMinmaxParameterfv) tvl_glGetMinmaxParameterfv = nullptr;
decltype(tvl_glGetMinmaxParameteriv) tvl_glGetMinmaxParameteriv = nullptr;
decltype(tvl_glConvolutionFilter1D) tvl_glConvolutionFilter1D = nullptr;
decltype(tvl_glConvolutionFilter2D) tvl_glConvolutionFilter2D = nullptr;
decltype(tvl_glConvolutionParameterf) tvl_glConvolutionParameterf = nullptr;
decltype(tvl_glConvolutionParameterfv) tvl_glConvolutionParameterfv = nullptr;
decltype(tvl_glConvolutionParameteri) tvl_glConvolutionParameteri = nullptr;
decltype(tvl_glConvolutionParameteriv) tvl_glConvolutionParameteriv = nullptr;
decltype(tvl_glCopyConvolutionFilter1D) tvl_glCopyConvolutionFilter1D = nullptr;
decltype(tvl_glCopyConvolutionFilter2D) tvl_glCopyConvolutionFilter2D = nullptr;
decltype(tvl_glGetConvolutionFilter) tvl_glGetConvolutionFilter = nullptr;
decltype(tvl_glGetConvolutionParameterfv) tvl_glGetConvolutionParameterfv = nullptr;
decltype(tvl_glGetConvolutionParameteriv) tvl_glGetConvolutionParameteriv = nullptr;
decltype(tvl_glSeparableFilter2D) tvl_glSeparableFilter2D = nullptr;
decltype(tvl_glGetSeparableFilter) tvl_glGetSeparableFilter = nullptr;
decltype(tvl_glActiveTexture) tvl_glActiveTexture = nullptr;
decltype(tvl_glClientActiveTexture) tvl_glClientActiveTexture = nullptr;
decltype(tvl_glCompressedTexImage1D) tvl_glCompressedTexImage1D = nullptr;
decltype(tvl_glCompressedTexImage2D) tvl_glCompressedTexImage2D = nullptr;
decltype(tvl_glCompressedTexImage3D) tvl_glCompressedTexImage3D = nullptr;
decltype(tvl_glCompressedTexSubImage1D) tvl_glCompressedTexSubImage1D = nullptr;
decltype(tvl_glCompressedTexSubImage2D) tvl_glCompressedTexSubImage2D = nullptr;
decltype(tvl_glCompressedTexSubImage3D) tvl_glCompressedTexSubImage3D = nullptr;
decltype(tvl_glGetCompressedTexImage) tvl_glGetCompressedTexImage = nullptr;
decltype(tvl_glMultiTexCoord1d) tvl_glMultiTexCoord1d = nullptr;
decltype(tvl_glMultiTexCoord1dv) tvl_glMultiTexCoord1dv = nullptr;
decltype(tvl_glMultiTexCoord1f) tvl_glMultiTexCoord1f = nullptr;
decltype(tvl_glMultiTexCoord1fv) tvl_glMultiTexCoord1fv = nullptr;
decltype(tvl_glMultiTexCoord1i) tvl_glMultiTexCoord1i = nullptr;
decltype(tvl_glMultiTexCoord1iv) tvl_glMultiTexCoord1iv = nullptr;
decltype(tvl_glMultiTexCoord1s) tvl_glMultiTexCoord1s = nullptr;
decltype(tvl_glMultiTexCoord1sv) tvl_glMultiTexCoord1sv = nullptr;
decltype(tvl_glMultiTexCoord2d) tvl_glMultiTexCoord2d = nullptr;
decltype(tvl_glMultiTexCoord2dv) tvl_glMultiTexCoord2dv = nullptr;
decltype(tvl_glMultiTexCoord2f) tvl_glMultiTexCoord2f = nullptr;
decltype(tvl_glMultiTexCoord2fv) tvl_glMultiTexCoord2fv = nullptr;
decltype(tvl_glMultiTexCoord2i) tvl_glMultiTexCoord2i = nullptr;
decltype(tvl_glMultiTexCoord2iv) tvl_glMultiTexCoord2iv = nullptr;
decltype(tvl_glMultiTexCoord2s) tvl_glMultiTexCoord2s = nullptr;
decltype(tvl_glMultiTexCoord2sv) tvl_glMultiTexCoord2sv = nullptr;
decltype(tvl_glMultiTexCoord3d) tvl_glMultiTexCoord3d = nullptr;
decltype(tvl_glMultiTexCoord3dv) tvl_glMultiTexCoord3dv = nullptr;
decltype(tvl_glMultiTexCoord3f) tvl_glMultiTexCoord3f = nullptr;
decltype(tvl_glMultiTexCoord3fv) tvl_glMultiTexCoord3fv = nullptr;
decltype(tvl_glMultiTexCoord3i) tvl_glMultiTexCoord3i = nullptr;
decltype(tvl_glMultiTexCoord3iv) tvl_glMultiTexCoord3iv = nullptr;
decltype(tvl_glMultiTexCoord3s) tvl_glMultiTexCoord3s = nullptr;
decltype(tvl_glMultiTexCoord3sv) tvl_glMultiTexCoord3sv = nullptr;
decltype(tvl_glMultiTexCoord4d) tvl_glMultiTexCoord4d = nullptr;
decltype(tvl_glMultiTexCoord4dv) tvl_glMultiTexCoord4dv = nullptr;
decltype(tvl_glMultiTexCoord4f) tvl_glMultiTexCoord4f = nullptr;
decltype(tvl_glMultiTexCoord4fv) tvl_glMultiTexCoord4fv = nullptr;
decltype(tvl_glMultiTexCoord4i) tvl_glMultiTexCoord4i = nullptr;
decltype(tvl_glMultiTexCoord4iv) tvl_glMultiTexCoord4iv = nullptr;
decltype(tvl_glMultiTexCoord4s) tvl_glMultiTexCoord4s = nullptr;
decltype(tvl_glMultiTexCoord4sv) tvl_glMultiTexCoord4sv = nullptr;
decltype(tvl_glLoadTransposeMatrixd) tvl_glLoadTransposeMatrixd = nullptr;
decltype(tvl_glLoadTransposeMatrixf) tvl_glLoadTransposeMatrixf = nullptr;
decltype(tvl_glMultTransposeMatrixd) tvl_glMultTransposeMatrixd = nullptr;
decltype(tvl_glMultTransposeMatrixf) tvl_glMultTransposeMatrixf = nullptr;
decltype(tvl_glSampleCoverage) tvl_glSampleCoverage = nullptr;
decltype(tvl_glBlendFuncSeparate) tvl_glBlendFuncSeparate = nullptr;
decltype(tvl_glMultiDrawArrays) tvl_glMultiDrawArrays = nullptr;
decltype(tvl_glMultiDrawElements) tvl_glMultiDrawElements = nullptr;
decltype(tvl_glPointParameterf) tvl_glPointParameterf = nullptr;
decltype(tvl_glPointParameterfv) tvl_glPointParameterfv = nullptr;
decltype(tvl_glPointParameteri) tvl_glPointParameteri = nullptr;
decltype(tvl_glPointParameteriv) tvl_glPointParameteriv = nullptr;
decltype(tvl_glFogCoordf) tvl_glFogCoordf = nullptr;
decltype(tvl_glFogCoordfv) tvl_glFogCoordfv = nullptr;
decltype(tvl_glFogCoordd) tvl_glFogCoordd = nullptr;
decltype(tvl_glFogCoorddv) tvl_glFogCoorddv = nullptr;
decltype(tvl_glFogCoordPointer) tvl_glFogCoordPointer = nullptr;
decltype(tvl_glSecondaryColor3b) tvl_glSecondaryColor3b = nullptr;
decltype(tvl_glSecondaryColor3bv) tvl_glSecondaryColor3bv = nullptr;
decltype(tvl_glSecondaryColor3d) tvl_glSecondaryColor3d = nullptr;
decltype(tvl_glSecondaryColor3dv) tvl_glSecondaryColor3dv = nullptr;
decltype(tvl_glSecondaryColor3f) tvl_glSecondaryColor3f = nullptr;
decltype(tvl_glSecondaryColor3fv) tvl_glSecondaryColor3fv = nullptr;
decltype(tvl_glSecondaryColor3i) tvl_glSecondaryColor3i = nullptr;
decltype(tvl_glSecondaryColor3iv) tvl_glSecondaryColor3iv = nullptr;
decltype(tvl_glSecondaryColor3s) tvl_glSecondaryColor3s = nullptr;
decltype(tvl_glSecondaryColor3sv) tvl_glSecondaryColor3sv = nullptr;
decltype(tvl_glSecondaryColor3ub) tvl_glSecondaryColor3ub = nullptr;
decltype(tvl_glSecondaryColor3ubv) tvl_glSecondaryColor3ubv = nullptr;
decltype(tvl_glSecondaryColor3ui) tvl_glSecondaryColor3ui = nullptr;
decltype(tvl_glSecondaryColor3uiv) tvl_glSecondaryColor3uiv = nullptr;
decltype(tvl_glSecondaryColor3us) tvl_glSecondaryColor3us = nullptr;
decltype(tvl_glSecondaryColor3usv) tvl_glSecondaryColor3usv = nullptr;
decltype(tvl_glSecondaryColorPointer) tvl_glSecondaryColorPointer = nullptr;
decltype(tvl_glWindowPos2d) tvl_glWindowPos2d = nullptr;
decltype(tvl_glWindowPos2dv) tvl_glWindowPos2dv = nullptr;
decltype(tvl_glWindowPos2f) tvl_glWindowPos2f = nullptr;
decltype(tvl_glWindowPos2fv) tvl_glWindowPos2fv = nullptr;
decltype(tvl_glWindowPos2i) tvl_glWindowPos2i = nullptr;
decltype(tvl_glWindowPos2iv) tvl_glWindowPos2iv = nullptr;
decltype(tvl_glWindowPos2s) tvl_glWindowPos2s = nullptr;
decltype(tvl_glWindowPos2sv) tvl_glWindowPos2sv = nullptr;
decltype(tvl_glWindowPos3d) tvl_glWindowPos3d = nullptr;
decltype(tvl_glWindowPos3dv) tvl_glWindowPos3dv = nullptr;
decltype(tvl_glWindowPos3f) tvl_glWindowPos3f = nullptr;
decltype(tvl_glWindowPos3fv) tvl_glWindowPos3fv = nullptr;
decltype(tvl_glWindowPos3i) tvl_glWindowPos3i = nullptr;
decltype(tvl_glWindowPos3iv) tvl_glWindowPos3iv = nullptr;
decltype(tvl_glWindowPos3s) tvl_glWindowPos3s = nullptr;
decltype(tvl_glWindowPos3sv) tvl_glWindowPos3sv = nullptr;
decltype(tvl_glGenQueries) tvl_glGenQueries = nullptr;
decltype(tvl_glDeleteQueries) tvl_glDeleteQueries = nullptr;
decltype(tvl_glIsQuery) tvl_glIsQuery = nullptr;
decltype(tvl_glBeginQuery) tvl_glBeginQuery = nullptr;
decltype(tvl_glEndQuery) tvl_glEndQuery = nullptr;
decltype(tvl_glGetQueryiv) tvl_glGetQueryiv = nullptr;
decltype(tvl_glGetQueryObjectiv) tvl_glGetQueryObjectiv = nullptr;
decltype(tvl_glGetQueryObjectuiv) tvl_glGetQueryObjectuiv = nullptr;
decltype(tvl_glBindBuffer) tvl_glBindBuffer = nullptr;
decltype(tvl_glDeleteBuffers) tvl_glDeleteBuffers = nullptr;
decltype(tvl_glGenBuffers) tvl_glGenBuffers = nullptr;
decltype(tvl_glIsBuffer) tvl_glIsBuffer = nullptr;
decltype(tvl_glBufferData) tvl_glBufferData = nullptr;
decltype(tvl_glBufferSubData) tvl_glBufferSubData = nullptr;
decltype(tvl_glGetBufferSubData) tvl_glGetBufferSubData = nullptr;
decltype(tvl_glMapBuffer) tvl_glMapBuffer = nullptr;
decltype(tvl_glUnmapBuffer) tvl_glUnmapBuffer = nullptr;
decltype(tvl_glGetBufferParameteriv) tvl_glGetBufferParameteriv = nullptr;
decltype(tvl_glGetBufferPointerv) tvl_glGetBufferPointerv = nullptr;
decltype(tvl_glBlendEquationSeparate) tvl_glBlendEquationSeparate = nullptr;
decltype(tvl_glDrawBuffers) tvl_glDrawBuffers = nullptr;
decltype(tvl_glStencilOpSeparate) tvl_glStencilOpSeparate = nullptr;
decltype(tvl_glStencilFuncSeparate) tvl_glStencilFuncSeparate = nullptr;
decltype(tvl_glStencilMaskSeparate) tvl_glStencilMaskSeparate = nullptr;
decltype(tvl_glAttachShader) tvl_glAttachShader = nullptr;
decltype(tvl_glBindAttribLocation) tvl_glBindAttribLocation = nullptr;
decltype(tvl_glCompileShader) tvl_glCompileShader = nullptr;
decltype(tvl_glCreateProgram) tvl_glCreateProgram = nullptr;
decltype(tvl_glCreateShader) tvl_glCreateShader = nullptr;
decltype(tvl_glDeleteProgram) tvl_glDeleteProgram = nullptr;
decltype(tvl_glDeleteShader) tvl_glDeleteShader = nullptr;
decltype(tvl_glDetachShader) tvl_glDetachShader = nullptr;
decltype(tvl_glDisableVertexAttribArray) tvl_glDisableVertexAttribArray = nullptr;
decltype(tvl_glEnableVertexAttribArray) tvl_glEnableVertexAttribArray = nullptr;
decltype(tvl_glGetActiveAttrib) tvl_glGetActiveAttrib = nullptr;
decltype(tvl_glGetActiveUniform) tvl_glGetActiveUniform = nullptr;
decltype(tvl_glGetAttachedShaders) tvl_glGetAttachedShaders = nullptr;
decltype(tvl_glGetAttribLocation) tvl_glGetAttribLocation = nullptr;
decltype(tvl_glGetProgramiv) tvl_glGetProgramiv = nullptr;
decltype(tvl_glGetProgramInfoLog) tvl_glGetProgramInfoLog = nullptr;
decltype(tvl_glGetShaderiv) tvl_glGetShaderiv = nullptr;
decltype(tvl_glGetShaderInfoLog) tvl_glGetShaderInfoLog = nullptr;
decltype(tvl_glGetShaderSource) tvl_glGetShaderSource = nullptr;
decltype(tvl_glGetUniformLocation) tvl_glGetUniformLocation = nullptr;
decltype(tvl_glGetUniformfv) tvl_glGetUniformfv = nullptr;
decltype(tvl_glGetUniformiv) tvl_glGetUniformiv = nullptr;
decltype(tvl_glGetVertexAttribdv) tvl_glGetVertexAttribdv = nullptr;
decltype(tvl_glGetVertexAttribfv) tvl_glGetVertexAttribfv = nullptr;
decltype(tvl_glGetVertexAttribiv) tvl_glGetVertexAttribiv = nullptr;
decltype(tvl_glGetVertexAttribPointerv) tvl_glGetVertexAttribPointerv = nullptr;
decltype(tvl_glIsProgram) tvl_glIsProgram = nullptr;
decltype(tvl_glIsShader) tvl_glIsShader = nullptr;
decltype(tvl_glLinkProgram) tvl_glLinkProgram = nullptr;
decltype(tvl_glShaderSource) tvl_glShaderSource = nullptr;
decltype(tvl_glUseProgram) tvl_glUseProgram = nullptr;
decltype(tvl_glUniform1f) tvl_glUniform1f = nullptr;
decltype(tvl_glUniform2f) tvl_glUniform2f = nullptr;
decltype(tvl_glUniform3f) tvl_glUniform3f = nullptr;
decltype(tvl_glUniform4f) tvl_glUniform4f = nullptr;
decltype(tvl_glUniform1i) tvl_glUniform1i = nullptr;
decltype(tvl_glUniform2i) tvl_glUniform2i = nullptr;
decltype(tvl_glUniform3i) tvl_glUniform3i = nullptr;
decltype(tvl_glUniform4i) tvl_glUniform4i = nullptr;
decltype(tvl_glUniform1fv) tvl_glUniform1fv = nullptr;
decltype(tvl_glUniform2fv) tvl_glUniform2fv = nullptr;
decltype(tvl_glUniform3fv) tvl_glUniform3fv = nullptr;
decltype(tvl_glUniform4fv) tvl_glUniform4fv = nullptr;
decltype(tvl_glUniform1iv) tvl_glUniform1iv = nullptr;
decltype(tvl_glUniform2iv) tvl_glUniform2iv = nullptr;
decltype(tvl_glUniform3iv) tvl_glUniform3iv = nullptr;
decltype(tvl_glUniform4iv) tvl_glUniform4iv = nullptr;
decltype(tvl_glUniformMatrix2fv) tvl_glUniformMatrix2fv = nullptr;
decltype(tvl_glUniformMatrix3fv) tvl_glUniformMatrix3fv = nullptr;
decltype(tvl_glUniformMatrix4fv) tvl_glUniformMatrix4fv = nullptr;
decltype(tvl_glValidateProgram) tvl_glValidateProgram = nullptr;
decltype(tvl_glVertexAttrib1d) tvl_glVertexAttrib1d = nullptr;
decltype(tvl_glVertexAttrib1dv) tvl_glVertexAttrib1dv = nullptr;
decltype(tvl_glVertexAttrib1f) tvl_glVertexAttrib1f = nullptr;
decltype(tvl_glVertexAttrib1fv) tvl_glVertexAttrib1fv = nullptr;
decltype(tvl_glVertexAttrib1s) tvl_glVertexAttrib1s = nullptr;
decltype(tvl_glVertexAttrib1sv) tvl_glVertexAttrib1sv = nullptr;
decltype(tvl_glVertexAttrib2d) tvl_glVertexAttrib2d = nullptr;
decltype(tvl_glVertexAttrib2dv) tvl_glVertexAttrib2dv = nullptr;
decltype(tvl_glVertexAttrib2f) tvl_glVertexAttrib2f = nullptr;
decltype(tvl_glVertexAttrib2fv) tvl_glVertexAttrib2fv = nullptr;
decltype(tvl_glVertexAttrib2s) tvl_glVertexAttrib2s = nullptr;
decltype(tvl_glVertexAttrib2sv) tvl_glVertexAttrib2sv = nullptr;
decltype(tvl_glVertexAttrib3d) tvl_glVertexAttrib3d = nullptr;
decltype(tvl_glVertexAttrib3dv) tvl_glVertexAttrib3dv = nullptr;
decltype(tvl_glVertexAttrib3f) tvl_glVertexAttrib3f = nullptr;
decltype(tvl_glVertexAttrib3fv) tvl_glVertexAttrib3fv = nullptr;
decltype(tvl_glVertexAttrib3s) tvl_glVertexAttrib3s = nullptr;
decltype(tvl_glVertexAttrib3sv) tvl_glVertexAttrib3sv = nullptr;
decltype(tvl_glVertexAttrib4Nbv) tvl_glVertexAttrib4Nbv = nullptr;
decltype(tvl_glVertexAttrib4Niv) tvl_glVertexAttrib4Niv = nullptr;
decltype(tvl_glVertexAttrib4Nsv) tvl_glVertexAttrib4Nsv = nullptr;
decltype(tvl_glVertexAttrib4Nub) tvl_glVertexAttrib4Nub = nullptr;
decltype(tvl_glVertexAttrib4Nubv) tvl_glVertexAttrib4Nubv = nullptr;
decltype(tvl_glVertexAttrib4Nuiv) tvl_glVertexAttrib4Nuiv = nullptr;
decltype(tvl_glVertexAttrib4Nusv) tvl_glVertexAttrib4Nusv = nullptr;
decltype(tvl_glVertexAttrib4bv) tvl_glVertexAttrib4bv = nullptr;
decltype(tvl_glVertexAttrib4d) tvl_glVertexAttrib4d = nullptr;
decltype(tvl_glVertexAttrib4dv) tvl_glVertexAttrib4dv = nullptr;
decltype(tvl_glVertexAttrib4f) tvl_glVertexAttrib4f = nullptr;
decltype(tvl_glVertexAttrib4fv) tvl_glVertexAttrib4fv = nullptr;
decltype(tvl_glVertexAttrib4iv) tvl_glVertexAttrib4iv = nullptr;
decltype(tvl_glVertexAttrib4s) tvl_glVertexAttrib4s = nullptr;
decltype(tvl_glVertexAttrib4sv) tvl_glVertexAttrib4sv = nullptr;
decltype(tvl_glVertexAttrib4ubv) tvl_glVertexAttrib4ubv = nullptr;
decltype(tvl_glVertexAttrib4uiv) tvl_glVertexAttrib4uiv = nullptr;
decltype(tvl_glVertexAttrib4usv) tvl_glVertexAttrib4usv = nullptr;
decltype(tvl_glVertexAttribPointer) tvl_glVertexAttribPointer = nullptr;
decltype(tvl_glActiveTextureARB) tvl_glActiveTextureARB = nullptr;
decltype(tvl_glClientActiveTextureARB) tvl_glClientActiveTextureARB = nullptr;
decltype(tvl_glMultiTexCoord1dARB) tvl_glMultiTexCoord1dARB = nullptr;
decltype(tvl_glMultiTexCoord1dvARB) tvl_glMultiTexCoord1dvARB = nullptr;
decltype(tvl_glMultiTexCoord1fARB) tvl_glMultiTexCoord1fARB = nullptr;
decltype(tvl_glMultiTexCoord1fvARB) tvl_glMultiTexCoord1fvARB = nullptr;
decltype(tvl_glMultiTexCoord1iARB) tvl_glMultiTexCoord1iARB = nullptr;
decltype(tvl_glMultiTexCoord1ivARB) tvl_glMultiTexCoord1ivARB = nullptr;
decltype(tvl_glMultiTexCoord1sARB) tvl_glMultiTexCoord1sARB = nullptr;
decltype(tvl_glMultiTexCoord1svARB) tvl_glMultiTexCoord1svARB = nullptr;
decltype(tvl_glMultiTexCoord2dARB) tvl_glMultiTexCoord2dARB = nullptr;
decltype(tvl_glMultiTexCoord2dvARB) tvl_glMultiTexCoord2dvARB = nullptr;
decltype(tvl_glMultiTexCoord2fARB) tvl_glMultiTexCoord2fARB = nullptr;
decltype(tvl_glMultiTexCoord2fvARB) tvl_glMultiTexCoord2fvARB = nullptr;
decltype(tvl_glMultiTexCoord2iARB) tvl_glMultiTexCoord2iARB = nullptr;
decltype(tvl_glMultiTexCoord2ivARB) tvl_glMultiTexCoord2ivARB = nullptr;
decltype(tvl_glMultiTexCoord2sARB) tvl_glMultiTexCoord2sARB = nullptr;
decltype(tvl_glMultiTexCoord2svARB) tvl_glMultiTexCoord2svARB = nullptr;
decltype(tvl_glMultiTexCoord3dARB) tvl_glMultiTexCoord3dARB = nullptr;
decltype(tvl_glMultiTexCoord3dvARB) tvl_glMultiTexCoord3dvARB = nullptr;
decltype(tvl_glMultiTexCoord3fARB) tvl_glMultiTexCoord3fARB = nullptr;
decltype(tvl_glMultiTexCoord3fvARB) tvl_glMultiTexCoord3fvARB = nullptr;
decltype(tvl_glMultiTexCoord3iARB) tvl_glMultiTexCoord3iARB = nullptr;
decltype(tvl_glMultiTexCoord3ivARB) tvl_glMultiTexCoord3ivARB = nullptr;
decltype(tvl_glMultiTexCoord3sARB) tvl_glMultiTexCoord3sARB = nullptr;
decltype(tvl_glMultiTexCoord3svARB) tvl_glMultiTexCoord3svARB = nullptr;
decltype(tvl_glMultiTexCoord4dARB) tvl_glMultiTexCoord4dARB = nullptr;
decltype(tvl_glMultiTexCoord4dvARB) tvl_glMultiTexCoord4dvARB = nullptr;
decltype(tvl_glMultiTexCoord4fARB) tvl_glMultiTexCoord4fARB = nullptr;
decltype(tvl_glMultiTexCoord4fvARB) tvl_glMultiTexCoord4fvARB = nullptr;
decltype(tvl_glMultiTexCoord4iARB) tvl_glMultiTexCoord4iARB = nullptr;
decltype(tvl_glMultiTexCoord4ivARB) tvl_glMultiTexCoord4ivARB = nullptr;
decltype(tvl_glMultiTexCoord4sARB) tvl_glMultiTexCoord4sARB = nullptr;
decltype(tvl_glMultiTexCoord4svARB) tvl_glMultiTexCoord4svARB = nullptr;
decltype(tvl_glPrimitiveBoundingBoxARB) tvl_glPrimitiveBoundingBoxARB = nullptr;
decltype(tvl_glGetTextureHandleARB) tvl_glGetTextureHandleARB = nullptr;
decltype(tvl_glGetTextureSamplerHandleARB) tvl_glGetTextureSamplerHandleARB = nullptr;
decltype(tvl_glMakeTextureHandleResidentARB) tvl_glMakeTextureHandleResidentARB = nullptr;
decltype(tvl_glMakeTextureHandleNonResidentARB) tvl_glMakeTextureHandleNonResidentARB = nullptr;
decltype(tvl_glGetImageHandleARB) tvl_glGetImageHandleARB = nullptr;
decltype(tvl_glMakeImageHandleResidentARB) tvl_glMakeImageHandleResidentARB = nullptr;
decltype(tvl_glMakeImageHandleNonResidentARB) tvl_glMakeImageHandleNonResidentARB = nullptr;
decltype(tvl_glUniformHandleui64ARB) tvl_glUniformHandleui64ARB = nullptr;
decltype(tvl_glUniformHandleui64vARB) tvl_glUniformHandleui64vARB = nullptr;
decltype(tvl_glProgramUniformHandleui64ARB) tvl_glProgramUniformHandleui64ARB = nullptr;
decltype(tvl_glProgramUniformHandleui64vARB) tvl_glProgramUniformHandleui64vARB = nullptr;
decltype(tvl_glIsTextureHandleResidentARB) tvl_glIsTextureHandleResidentARB = nullptr;
decltype(tvl_glIsImageHandleResidentARB) tvl_glIsImageHandleResidentARB = nullptr;
decltype(tvl_glVertexAttribL1ui64ARB) tvl_glVertexAttribL1ui64ARB = nullptr;
decltype(tvl_glVertexAttribL1ui64vARB) tvl_glVertexAttribL1ui64vARB = nullptr;
decltype(tvl_glGetVertexAttribLui64vARB) tvl_glGetVertexAttribLui64vARB = nullptr;
decltype(tvl_glCreateSyncFromCLeventARB) tvl_glCreateSyncFromCLeventARB = nullptr;
decltype(tvl_glClampColorARB) tvl_glClampColorARB = nullptr;
decltype(tvl_glDispatchComputeGroupSizeARB) tvl_glDispatchComputeGroupSizeARB = nullptr;
decltype(tvl_glDebugMessageControlARB) tvl_glDebugMessageControlARB = nullptr;
decltype(tvl_glDebugMessageInsertARB) tvl_glDebugMessageInsertARB = nullptr;
decltype(tvl_glDebugMessageCallbackARB) tvl_glDebugMessageCallbackARB = nullptr;
decltype(tvl_glGetDebugMessageLogARB) tvl_glGetDebugMessageLogARB = nullptr;
decltype(tvl_glDrawBuffersARB) tvl_glDrawBuffersARB = nullptr;
decltype(tvl_glBlendEquationiARB) tvl_glBlendEquationiARB = nullptr;
decltype(tvl_glBlendEquationSeparateiARB) tvl_glBlendEquationSeparateiARB = nullptr;
decltype(tvl_glBlendFunciARB) tvl_glBlendFunciARB = nullptr;
decltype(tvl_glBlendFuncSeparateiARB) tvl_glBlendFuncSeparateiARB = nullptr;
decltype(tvl_glDrawArraysInstancedARB) tvl_glDrawArraysInstancedARB = nullptr;
decltype(tvl_glDrawElementsInstancedARB) tvl_glDrawElementsInstancedARB = nullptr;
decltype(tvl_glProgramStringARB) tvl_glProgramStringARB = nullptr;
decltype(tvl_glBindProgramARB) tvl_glBindProgramARB = nullptr;
decltype(tvl_glDeleteProgramsARB) tvl_glDeleteProgramsARB = nullptr;
decltype(tvl_glGenProgramsARB) tvl_glGenProgramsARB = nullptr;
decltype(tvl_glProgramEnvParameter4dARB) tvl_glProgramEnvParameter4dARB = nullptr;
decltype(tvl_glProgramEnvParameter4dvARB) tvl_glProgramEnvParameter4dvARB = nullptr;
decltype(tvl_glProgramEnvParameter4fARB) tvl_glProgramEnvParameter4fARB = nullptr;
decltype(tvl_glProgramEnvParameter4fvARB) tvl_glProgramEnvParameter4fvARB = nullptr;
decltype(tvl_glProgramLocalParameter4dARB) tvl_glProgramLocalParameter4dARB = nullptr;
decltype(tvl_glProgramLocalParameter4dvARB) tvl_glProgramLocalParameter4dvARB = nullptr;
decltype(tvl_glProgramLocalParameter4fARB) tvl_glProgramLocalParameter4fARB = nullptr;
decltype(tvl_glProgramLocalParameter4fvARB) tvl_glProgramLocalParameter4fvARB = nullptr;
decltype(tvl_glGetProgramEnvParameterdvARB) tvl_glGetProgramEnvParameterdvARB = nullptr;
decltype(tvl_glGetProgramEnvParameterfvARB) tvl_glGetProgramEnvParameterfvARB = nullptr;
decltype(tvl_glGetProgramLocalParameterdvARB) tvl_glGetProgramLocalParameterdvARB = nullptr;
decltype(tvl_glGetProgramLocalParameterfvARB) tvl_glGetProgramLocalParameterfvARB = nullptr;
decltype(tvl_glGetProgramivARB) tvl_glGetProgramivARB = nullptr;
decltype(tvl_glGetProgramStringARB) tvl_glGetProgramStringARB = nullptr;
decltype(tvl_glIsProgramARB) tvl_glIsProgramARB = nullptr;
decltype(tvl_glProgramParameteriARB) tvl_glProgramParameteriARB = nullptr;
decltype(tvl_glFramebufferTextureARB) tvl_glFramebufferTextureARB = nullptr;
decltype(tvl_glFramebufferTextureLayerARB) tvl_glFramebufferTextureLayerARB = nullptr;
decltype(tvl_glFramebufferTextureFaceARB) tvl_glFramebufferTextureFaceARB = nullptr;
decltype(tvl_glSpecializeShaderARB) tvl_glSpecializeShaderARB = nullptr;
decltype(tvl_glUniform1i64ARB) tvl_glUniform1i64ARB = nullptr;
decltype(tvl_glUniform2i64ARB) tvl_glUniform2i64ARB = nullptr;
decltype(tvl_glUniform3i64ARB) tvl_glUniform3i64ARB = nullptr;
decltype(tvl_glUniform4i64ARB) tvl_glUniform4i64ARB = nullptr;
decltype(tvl_glUniform1i64vARB) tvl_glUniform1i64vARB = nullptr;
decltype(tvl_glUniform2i64vARB) tvl_glUniform2i64vARB = nullptr;
decltype(tvl_glUniform3i64vARB) tvl_glUniform3i64vARB = nullptr;
decltype(tvl_glUniform4i64vARB) tvl_glUniform4i64vARB = nullptr;
decltype(tvl_glUniform1ui64ARB) tvl_glUniform1ui64ARB = nullptr;
decltype(tvl_glUniform2ui64ARB) tvl_glUniform2ui64ARB = nullptr;
decltype(tvl_glUniform3ui64ARB) tvl_glUniform3ui64ARB = nullptr;
decltype(tvl_glUniform4ui64ARB) tvl_glUniform4ui64ARB = nullptr;
decltype(tvl_glUniform1ui64vARB) tvl_glUniform1ui64vARB = nullptr;
decltype(tvl_glUniform2ui64vARB) tvl_glUniform2ui64vARB = nullptr;
decltype(tvl_glUniform3ui64vARB) tvl_glUniform3ui64vARB = nullptr;
decltype(tvl_glUniform4ui64vARB) tvl_glUniform4ui64vARB = nullptr;
decltype(tvl_glGetUniformi64vARB) tvl_glGetUniformi64vARB = nullptr;
decltype(tvl_glGetUniformui64vARB) tvl_glGetUniformui64vARB = nullptr;
decltype(tvl_glGetnUniformi64vARB) tvl_glGetnUniformi64vARB = nullptr;
decltype(tvl_glGetnUniformui64vARB) tvl_glGetnUniformui64vARB = nullptr;
decltype(tvl_glProgramUniform1i64ARB) tvl_glProgramUniform1i64ARB = nullptr;
decltype(tvl_glProgramUniform2i64ARB) tvl_glProgramUniform2i64ARB = nullptr;
decltype(tvl_glProgramUniform3i64ARB) tvl_glProgramUniform3i64ARB = nullptr;
decltype(tvl_glProgramUniform4i64ARB) tvl_glProgramUniform4i64ARB = nullptr;
decltype(tvl_glProgramUniform1i64vARB) tvl_glProgramUniform1i64vARB = nullptr;
decltype(tvl_glProgramUniform2i64vARB) tvl_glProgramUniform2i64vARB = nullptr;
decltype(tvl_glProgramUniform3i64vARB) tvl_glProgramUniform3i64vARB = nullptr;
decltype(tvl_glProgramUniform4i64vARB) tvl_glProgramUniform4i64vARB = nullptr;
decltype(tvl_glProgramUniform1ui64ARB) tvl_glProgramUniform1ui64ARB = nullptr;
decltype(tvl_glProgramUniform2ui64ARB) tvl_glProgramUniform2ui64ARB = nullptr;
decltype(tvl_glProgramUniform3ui64ARB) tvl_glProgramUniform3ui64ARB = nullptr;
decltype(tvl_glProgramUniform4ui64ARB) tvl_glProgramUniform4ui64ARB = nullptr;
decltype(tvl_glProgramUniform1ui64vARB) tvl_glProgramUniform1ui64vARB = nullptr;
decltype(tvl_glProgramUniform2ui64vARB) tvl_glProgramUniform2ui64vARB = nullptr;
decltype(tvl_glProgramUniform3ui64vARB) tvl_glProgramUniform3ui64vARB = nullptr;
decltype(tvl_glProgramUniform4ui64vARB) tvl_glProgramUniform4ui64vARB = nullptr;
decltype(tvl_glMultiDrawArraysIndirectCountARB) tvl_glMultiDrawArraysIndirectCountARB = nullptr;
decltype(tvl_glMultiDrawElementsIndirectCountARB) tvl_glMultiDrawElementsIndirectCountARB = nullptr;
decltype(tvl_glVertexAttribDivisorARB) tvl_glVertexAttribDivisorARB = nullptr;
decltype(tvl_glCurrentPaletteMatrixARB) tvl_glCurrentPaletteMatrixARB = nullptr;
decltype(tvl_glMatrixIndexubvARB) tvl_glMatrixIndexubvARB = nullptr;
decltype(tvl_glMatrixIndexusvARB) tvl_glMatrixIndexusvARB = nullptr;
decltype(tvl_glMatrixIndexuivARB) tvl_glMatrixIndexuivARB = nullptr;
decltype(tvl_glMatrixIndexPointerARB) tvl_glMatrixIndexPointerARB = nullptr;
decltype(tvl_glSampleCoverageARB) tvl_glSampleCoverageARB = nullptr;
decltype(tvl_glGenQueriesARB) tvl_glGenQueriesARB = nullptr;
decltype(tvl_glDeleteQueriesARB) tvl_glDeleteQueriesARB = nullptr;
decltype(tvl_glIsQueryARB) tvl_glIsQueryARB = nullptr;
decltype(tvl_glBeginQueryARB) tvl_glBeginQueryARB = nullptr;
decltype(tvl_glEndQueryARB) tvl_glEndQueryARB = nullptr;
decltype(tvl_glGetQueryivARB) tvl_glGetQueryivARB = nullptr;
decltype(tvl_glGetQueryObjectivARB) tvl_glGetQueryObjectivARB = nullptr;
decltype(tvl_glGetQueryObjectuivARB) tvl_glGetQueryObjectuivARB = nullptr;
decltype(tvl_glMaxShaderCompilerThreadsARB) tvl_glMaxShaderCompilerThreadsARB = nullptr;
decltype(tvl_glPointParameterfARB) tvl_glPointParameterfARB = nullptr;
decltype(tvl_glPointParameterfvARB) tvl_glPointParameterfvARB = nullptr;
decltype(tvl_glGetGraphicsResetStatusARB) tvl_glGetGraphicsResetStatusARB = nullptr;
decltype(tvl_glGetnTexImageARB) tvl_glGetnTexImageARB = nullptr;
decltype(tvl_glReadnPixelsARB) tvl_glReadnPixelsARB = nullptr;
decltype(tvl_glGetnCompressedTexImageARB) tvl_glGetnCompressedTexImageARB = nullptr;
decltype(tvl_glGetnUniformfvARB) tvl_glGetnUniformfvARB = nullptr;
decltype(tvl_glGetnUniformivARB) tvl_glGetnUniformivARB = nullptr;
decltype(tvl_glGetnUniformuivARB) tvl_glGetnUniformuivARB = nullptr;
decltype(tvl_glGetnUniformdvARB) tvl_glGetnUniformdvARB = nullptr;
decltype(tvl_glGetnMapdvARB) tvl_glGetnMapdvARB = nullptr;
decltype(tvl_glGetnMapfvARB) tvl_glGetnMapfvARB = nullptr;
decltype(tvl_glGetnMapivARB) tvl_glGetnMapivARB = nullptr;
decltype(tvl_glGetnPixelMapfvARB) tvl_glGetnPixelMapfvARB = nullptr;
decltype(tvl_glGetnPixelMapuivARB) tvl_glGetnPixelMapuivARB = nullptr;
decltype(tvl_glGetnPixelMapusvARB) tvl_glGetnPixelMapusvARB = nullptr;
decltype(tvl_glGetnPolygonStippleARB) tvl_glGetnPolygonStippleARB = nullptr;
decltype(tvl_glGetnColorTableARB) tvl_glGetnColorTableARB = nullptr;
decltype(tvl_glGetnConvolutionFilterARB) tvl_glGetnConvolutionFilterARB = nullptr;
decltype(tvl_glGetnSeparableFilterARB) tvl_glGetnSeparableFilterARB = nullptr;
decltype(tvl_glGetnHistogramARB) tvl_glGetnHistogramARB = nullptr;
decltype(tvl_glGetnMinmaxARB) tvl_glGetnMinmaxARB = nullptr;
decltype(tvl_glFramebufferSampleLocationsfvARB) tvl_glFramebufferSampleLocationsfvARB = nullptr;
decltype(tvl_glNamedFramebufferSampleLocationsfvARB) tvl_glNamedFramebufferSampleLocationsfvARB = nullptr;
decltype(tvl_glEvaluateDepthValuesARB) tvl_glEvaluateDepthValuesARB = nullptr;
decltype(tvl_glMinSampleShadingARB) tvl_glMinSampleShadingARB = nullptr;
decltype(tvl_glDeleteObjectARB) tvl_glDeleteObjectARB = nullptr;
decltype(tvl_glGetHandleARB) tvl_glGetHandleARB = nullptr;
decltype(tvl_glDetachObjectARB) tvl_glDetachObjectARB = nullptr;
decltype(tvl_glCreateShaderObjectARB) tvl_glCreateShaderObjectARB = nullptr;
decltype(tvl_glShaderSourceARB) tvl_glShaderSourceARB = nullptr;
decltype(tvl_glCompileShaderARB) tvl_glCompileShaderARB = nullptr;
decltype(tvl_glCreateProgramObjectARB) tvl_glCreateProgramObjectARB = nullptr;
decltype(tvl_glAttachObjectARB) tvl_glAttachObjectARB = nullptr;
decltype(tvl_glLinkProgramARB) tvl_glLinkProgramARB = nullptr;
decltype(tvl_glUseProgramObjectARB) tvl_glUseProgramObjectARB = nullptr;
decltype(tvl_glValidateProgramARB) tvl_glValidateProgramARB = nullptr;
decltype(tvl_glUniform1fARB) tvl_glUniform1fARB = nullptr;
decltype(tvl_glUniform2fARB) tvl_glUniform2fARB = nullptr;
decltype(tvl_glUniform3fARB) tvl_glUniform3fARB = nullptr;
decltype(tvl_glUniform4fARB) tvl_glUniform4fARB = nullptr;
decltype(tvl_glUniform1iARB) tvl_glUniform1iARB = nullptr;
decltype(tvl_glUniform2iARB) tvl_glUniform2iARB = nullptr;
decltype(tvl_glUniform3iARB) tvl_glUniform3iARB = nullptr;
decltype(tvl_glUniform4iARB) tvl_glUniform4iARB = nullptr;
decltype(tvl_glUniform1fvARB) tvl_glUniform1fvARB = nullptr;
decltype(tvl_glUniform2fvARB) tvl_glUniform2fvARB = nullptr;
decltype(tvl_glUniform3fvARB) tvl_glUniform3fvARB = nullptr;
decltype(tvl_glUniform4fvARB) tvl_glUniform4fvARB = nullptr;
decltype(tvl_glUniform1ivARB) tvl_glUniform1ivARB = nullptr;
decltype(tvl_glUniform2ivARB) tvl_glUniform2ivARB = nullptr;
decltype(tvl_glUniform3ivARB) tvl_glUniform3ivARB = nullptr;
decltype(tvl_glUniform4ivARB) tvl_glUniform4ivARB = nullptr;
decltype(tvl_glUniformMatrix2fvARB) tvl_glUniformMatrix2fvARB = nullptr;
decltype(tvl_glUniformMatrix3fvARB) tvl_glUniformMatrix3fvARB = nullptr;
decltype(tvl_glUniformMatrix4fvARB) tvl_glUniformMatrix4fvARB = nullptr;
decltype(tvl_glGetObjectParameterfvARB) tvl_glGetObjectParameterfvARB = nullptr;
decltype(tvl_glGetObjectParameterivARB) tvl_glGetObjectParameterivARB = nullptr;
decltype(tvl_glGetInfoLogARB) tvl_glGetInfoLogARB = nullptr;
decltype(tvl_glGetAttachedObjectsARB) tvl_glGetAttachedObjectsARB = nullptr;
decltype(tvl_glGetUniformLocationARB) tvl_glGetUniformLocationARB = nullptr;
decltype(tvl_glGetActiveUniformARB) tvl_glGetActiveUniformARB = nullptr;
decltype(tvl_glGetUniformfvARB) tvl_glGetUniformfvARB = nullptr;
decltype(tvl_glGetUniformivARB) tvl_glGetUniformivARB = nullptr;
decltype(tvl_glGetShaderSourceARB) tvl_glGetShaderSourceARB = nullptr;
decltype(tvl_glNamedStringARB) tvl_glNamedStringARB = nullptr;
decltype(tvl_glDeleteNamedStringARB) tvl_glDeleteNamedStringARB = nullptr;
decltype(tvl_glCompileShaderIncludeARB) tvl_glCompileShaderIncludeARB = nullptr;
decltype(tvl_glIsNamedStringARB) tvl_glIsNamedStringARB = nullptr;
decltype(tvl_glGetNamedStringARB) tvl_glGetNamedStringARB = nullptr;
decltype(tvl_glGetNamedStringivARB) tvl_glGetNamedStringivARB = nullptr;
decltype(tvl_glBufferPageCommitmentARB) tvl_glBufferPageCommitmentARB = nullptr;
decltype(tvl_glNamedBufferPageCommitmentEXT) tvl_glNamedBufferPageCommitmentEXT = nullptr;
decltype(tvl_glNamedBufferPageCommitmentARB) tvl_glNamedBufferPageCommitmentARB = nullptr;
decltype(tvl_glTexPageCommitmentARB) tvl_glTexPageCommitmentARB = nullptr;
decltype(tvl_glTexBufferARB) tvl_glTexBufferARB = nullptr;
decltype(tvl_glCompressedTexImage3DARB) tvl_glCompressedTexImage3DARB = nullptr;
decltype(tvl_glCompressedTexImage2DARB) tvl_glCompressedTexImage2DARB = nullptr;
decltype(tvl_glCompressedTexImage1DARB) tvl_glCompressedTexImage1DARB = nullptr;
decltype(tvl_glCompressedTexSubImage3DARB) tvl_glCompressedTexSubImage3DARB = nullptr;
decltype(tvl_glCompressedTexSubImage2DARB) tvl_glCompressedTexSubImage2DARB = nullptr;
decltype(tvl_glCompressedTexSubImage1DARB) tvl_glCompressedTexSubImage1DARB = nullptr;
decltype(tvl_glGetCompressedTexImageARB) tvl_glGetCompressedTexImageARB = nullptr;
decltype(tvl_glLoadTransposeMatrixfARB) tvl_glLoadTransposeMatrixfARB = nullptr;
decltype(tvl_glLoadTransposeMatrixdARB) tvl_glLoadTransposeMatrixdARB = nullptr;
decltype(tvl_glMultTransposeMatrixfARB) tvl_glMultTransposeMatrixfARB = nullptr;
decltype(tvl_glMultTransposeMatrixdARB) tvl_glMultTransposeMatrixdARB = nullptr;
decltype(tvl_glWeightbvARB) tvl_glWeightbvARB = nullptr;
decltype(tvl_glWeightsvARB) tvl_glWeightsvARB = nullptr;
decltype(tvl_glWeightivARB) tvl_glWeightivARB = nullptr;
decltype(tvl_glWeightfvARB) tvl_glWeightfvARB = nullptr;
decltype(tvl_glWeightdvARB) tvl_glWeightdvARB = nullptr;
decltype(tvl_glWeightubvARB) tvl_glWeightubvARB = nullptr;
decltype(tvl_glWeightusvARB) tvl_glWeightusvARB = nullptr;
decltype(tvl_glWeightuivARB) tvl_glWeightuivARB = nullptr;
decltype(tvl_glWeightPointerARB) tvl_glWeightPointerARB = nullptr;
decltype(tvl_glVertexBlendARB) tvl_glVertexBlendARB = nullptr;
decltype(tvl_glBindBufferARB) tvl_glBindBufferARB = nullptr;
decltype(tvl_glDeleteBuffersARB) tvl_glDeleteBuffersARB = nullptr;
decltype(tvl_glGenBuffersARB) tvl_glGenBuffersARB = nullptr;
decltype(tvl_glIsBufferARB) tvl_glIsBufferARB = nullptr;
decltype(tvl_glBufferDataARB) tvl_glBufferDataARB = nullptr;
decltype(tvl_glBufferSubDataARB) tvl_glBufferSubDataARB = nullptr;
decltype(tvl_glGetBufferSubDataARB) tvl_glGetBufferSubDataARB = nullptr;
decltype(tvl_glMapBufferARB) tvl_glMapBufferARB = nullptr;
decltype(tvl_glUnmapBufferARB) tvl_glUnmapBufferARB = nullptr;
decltype(tvl_glGetBufferParameterivARB) tvl_glGetBufferParameterivARB = nullptr;
decltype(tvl_glGetBufferPointervARB) tvl_glGetBufferPointervARB = nullptr;
decltype(tvl_glVertexAttrib1dARB) tvl_glVertexAttrib1dARB = nullptr;
decltype(tvl_glVertexAttrib1dvARB) tvl_glVertexAttrib1dvARB = nullptr;
decltype(tvl_glVertexAttrib1fARB) tvl_glVertexAttrib1fARB = nullptr;
decltype(tvl_glVertexAttrib1fvARB) tvl_glVertexAttrib1fvARB = nullptr;
decltype(tvl_glVertexAttrib1sARB) tvl_glVertexAttrib1sARB = nullptr;
decltype(tvl_glVertexAttrib1svARB) tvl_glVertexAttrib1svARB = nullptr;
decltype(tvl_glVertexAttrib2dARB) tvl_glVertexAttrib2dARB = nullptr;
decltype(tvl_glVertexAttrib2dvARB) tvl_glVertexAttrib2dvARB = nullptr;
decltype(tvl_glVertexAttrib2fARB) tvl_glVertexAttrib2fARB = nullptr;
decltype(tvl_glVertexAttrib2fvARB) tvl_glVertexAttrib2fvARB = nullptr;
decltype(tvl_glVertexAttrib2sARB) tvl_glVertexAttrib2sARB = nullptr;
decltype(tvl_glVertexAttrib2svARB) tvl_glVertexAttrib2svARB = nullptr;
decltype(tvl_glVertexAttrib3dARB) tvl_glVertexAttrib3dARB = nullptr;
decltype(tvl_glVertexAttrib3dvARB) tvl_glVertexAttrib3dvARB = nullptr;
decltype(tvl_glVertexAttrib3fARB) tvl_glVertexAttrib3fARB = nullptr;
decltype(tvl_glVertexAttrib3fvARB) tvl_glVertexAttrib3fvARB = nullptr;
decltype(tvl_glVertexAttrib3sARB) tvl_glVertexAttrib3sARB = nullptr;
decltype(tvl_glVertexAttrib3svARB) tvl_glVertexAttrib3svARB = nullptr;
decltype(tvl_glVertexAttrib4NbvARB) tvl_glVertexAttrib4NbvARB = nullptr;
decltype(tvl_glVertexAttrib4NivARB) tvl_glVertexAttrib4NivARB = nullptr;
decltype(tvl_glVertexAttrib4NsvARB) tvl_glVertexAttrib4NsvARB = nullptr;
decltype(tvl_glVertexAttrib4NubARB) tvl_glVertexAttrib4NubARB = nullptr;
decltype(tvl_glVertexAttrib4NubvARB) tvl_glVertexAttrib4NubvARB = nullptr;
decltype(tvl_glVertexAttrib4NuivARB) tvl_glVertexAttrib4NuivARB = nullptr;
decltype(tvl_glVertexAttrib4NusvARB) tvl_glVertexAttrib4NusvARB = nullptr;
decltype(tvl_glVertexAttrib4bvARB) tvl_glVertexAttrib4bvARB = nullptr;
decltype(tvl_glVertexAttrib4dARB) tvl_glVertexAttrib4dARB = nullptr;
decltype(tvl_glVertexAttrib4dvARB) tvl_glVertexAttrib4dvARB = nullptr;
decltype(tvl_glVertexAttrib4fARB) tvl_glVertexAttrib4fARB = nullptr;
decltype(tvl_glVertexAttrib4fvARB) tvl_glVertexAttrib4fvARB = nullptr;
decltype(tvl_glVertexAttrib4ivARB) tvl_glVertexAttrib4ivARB = nullptr;
decltype(tvl_glVertexAttrib4sARB) tvl_glVertexAttrib4sARB = nullptr;
decltype(tvl_glVertexAttrib4svARB) tvl_glVertexAttrib4svARB = nullptr;
decltype(tvl_glVertexAttrib4ubvARB) tvl_glVertexAttrib4ubvARB = nullptr;
decltype(tvl_glVertexAttrib4uivARB) tvl_glVertexAttrib4uivARB = nullptr;
decltype(tvl_glVertexAttrib4usvARB) tvl_glVertexAttrib4usvARB = nullptr;
decltype(tvl_glVertexAttribPointerARB) tvl_glVertexAttribPointerARB = nullptr;
decltype(tvl_glEnableVertexAttribArrayARB) tvl_glEnableVertexAttribArrayARB = nullptr;
decltype(tvl_glDisableVertexAttribArrayARB) tvl_glDisableVertexAttribArrayARB = nullptr;
decltype(tvl_glGetVertexAttribdvARB) tvl_glGetVertexAttribdvARB = nullptr;
decltype(tvl_glGetVertexAttribfvARB) tvl_glGetVertexAttribfvARB = nullptr;
decltype(tvl_glGetVertexAttribivARB) tvl_glGetVertexAttribivARB = nullptr;
decltype(tvl_glGetVertexAttribPointervARB) tvl_glGetVertexAttribPointervARB = nullptr;
decltype(tvl_glBindAttribLocationARB) tvl_glBindAttribLocationARB = nullptr;
decltype(tvl_glGetActiveAttribARB) tvl_glGetActiveAttribARB = nullptr;
decltype(tvl_glGetAttribLocationARB) tvl_glGetAttribLocationARB = nullptr;
decltype(tvl_glDepthRangeArraydvNV) tvl_glDepthRangeArraydvNV = nullptr;
decltype(tvl_glDepthRangeIndexeddNV) tvl_glDepthRangeIndexeddNV = nullptr;
decltype(tvl_glWindowPos2dARB) tvl_glWindowPos2dARB = nullptr;
decltype(tvl_glWindowPos2dvARB) tvl_glWindowPos2dvARB = nullptr;
decltype(tvl_glWindowPos2fARB) tvl_glWindowPos2fARB = nullptr;
decltype(tvl_glWindowPos2fvARB) tvl_glWindowPos2fvARB = nullptr;
decltype(tvl_glWindowPos2iARB) tvl_glWindowPos2iARB = nullptr;
decltype(tvl_glWindowPos2ivARB) tvl_glWindowPos2ivARB = nullptr;
decltype(tvl_glWindowPos2sARB) tvl_glWindowPos2sARB = nullptr;
decltype(tvl_glWindowPos2svARB) tvl_glWindowPos2svARB = nullptr;
decltype(tvl_glWindowPos3dARB) tvl_glWindowPos3dARB = nullptr;
decltype(tvl_glWindowPos3dvARB) tvl_glWindowPos3dvARB = nullptr;
decltype(tvl_glWindowPos3fARB) tvl_glWindowPos3fARB = nullptr;
decltype(tvl_glWindowPos3fvARB) tvl_glWindowPos3fvARB = nullptr;
decltype(tvl_glWindowPos3iARB) tvl_glWindowPos3iARB = nullptr;
decltype(tvl_glWindowPos3ivARB) tvl_glWindowPos3ivARB = nullptr;
decltype(tvl_glWindowPos3sARB) tvl_glWindowPos3sARB = nullptr;
decltype(tvl_glWindowPos3svARB) tvl_glWindowPos3svARB = nullptr;
decltype(tvl_glTbufferMask3DFX) tvl_glTbufferMask3DFX = nullptr;
decltype(tvl_glElementPointerAPPLE) tvl_glElementPointerAPPLE = nullptr;
decltype(tvl_glDrawElementArrayAPPLE) tvl_glDrawElementArrayAPPLE = nullptr;
decltype(tvl_glDrawRangeElementArrayAPPLE) tvl_glDrawRangeElementArrayAPPLE = nullptr;
decltype(tvl_glMultiDrawElementArrayAPPLE) tvl_glMultiDrawElementArrayAPPLE = nullptr;
decltype(tvl_glMultiDrawRangeElementArrayAPPLE) tvl_glMultiDrawRangeElementArrayAPPLE = nullptr;
decltype(tvl_glGenFencesAPPLE) tvl_glGenFencesAPPLE = nullptr;
decltype(tvl_glDeleteFencesAPPLE) tvl_glDeleteFencesAPPLE = nullptr;
decltype(tvl_glSetFenceAPPLE) tvl_glSetFenceAPPLE = nullptr;
decltype(tvl_glIsFenceAPPLE) tvl_glIsFenceAPPLE = nullptr;
decltype(tvl_glTestFenceAPPLE) tvl_glTestFenceAPPLE = nullptr;
decltype(tvl_glFinishFenceAPPLE) tvl_glFinishFenceAPPLE = nullptr;
decltype(tvl_glTestObjectAPPLE) tvl_glTestObjectAPPLE = nullptr;
decltype(tvl_glFinishObjectAPPLE) tvl_glFinishObjectAPPLE = nullptr;
decltype(tvl_glBufferParameteriAPPLE) tvl_glBufferParameteriAPPLE = nullptr;
decltype(tvl_glFlushMappedBufferRangeAPPLE) tvl_glFlushMappedBufferRangeAPPLE = nullptr;
decltype(tvl_glObjectPurgeableAPPLE) tvl_glObjectPurgeableAPPLE = nullptr;
decltype(tvl_glObjectUnpurgeableAPPLE) tvl_glObjectUnpurgeableAPPLE = nullptr;
decltype(tvl_glGetObjectParameterivAPPLE) tvl_glGetObjectParameterivAPPLE = nullptr;
decltype(tvl_glTextureRangeAPPLE) tvl_glTextureRangeAPPLE = nullptr;
decltype(tvl_glGetTexParameterPointervAPPLE) tvl_glGetTexParameterPointervAPPLE = nullptr;
decltype(tvl_glBindVertexArrayAPPLE) tvl_glBindVertexArrayAPPLE = nullptr;
decltype(tvl_glDeleteVertexArraysAPPLE) tvl_glDeleteVertexArraysAPPLE = nullptr;
decltype(tvl_glGenVertexArraysAPPLE) tvl_glGenVertexArraysAPPLE = nullptr;
decltype(tvl_glIsVertexArrayAPPLE) tvl_glIsVertexArrayAPPLE = nullptr;
decltype(tvl_glVertexArrayRangeAPPLE) tvl_glVertexArrayRangeAPPLE = nullptr;
decltype(tvl_glFlushVertexArrayRangeAPPLE) tvl_glFlushVertexArrayRangeAPPLE = nullptr;
decltype(tvl_glVertexArrayParameteriAPPLE) tvl_glVertexArrayParameteriAPPLE = nullptr;
decltype(tvl_glEnableVertexAttribAPPLE) tvl_glEnableVertexAttribAPPLE = nullptr;
decltype(tvl_glDisableVertexAttribAPPLE) tvl_glDisableVertexAttribAPPLE = nullptr;
decltype(tvl_glIsVertexAttribEnabledAPPLE) tvl_glIsVertexAttribEnabledAPPLE = nullptr;
decltype(tvl_glMapVertexAttrib1dAPPLE) tvl_glMapVertexAttrib1dAPPLE = nullptr;
decltype(tvl_glMapVertexAttrib1fAPPLE) tvl_glMapVertexAttrib1fAPPLE = nullptr;
decltype(tvl_glMapVertexAttrib2dAPPLE) tvl_glMapVertexAttrib2dAPPLE = nullptr;
decltype(tvl_glMapVertexAttrib2fAPPLE) tvl_glMapVertexAttrib2fAPPLE = nullptr;
decltype(tvl_glDrawBuffersATI) tvl_glDrawBuffersATI = nullptr;
decltype(tvl_glElementPointerATI) tvl_glElementPointerATI = nullptr;
decltype(tvl_glDrawElementArrayATI) tvl_glDrawElementArrayATI = nullptr;
decltype(tvl_glDrawRangeElementArrayATI) tvl_glDrawRangeElementArrayATI = nullptr;
decltype(tvl_glTexBumpParameterivATI) tvl_glTexBumpParameterivATI = nullptr;
decltype(tvl_glTexBumpParameterfvATI) tvl_glTexBumpParameterfvATI = nullptr;
decltype(tvl_glGetTexBumpParameterivATI) tvl_glGetTexBumpParameterivATI = nullptr;
decltype(tvl_glGetTexBumpParameterfvATI) tvl_glGetTexBumpParameterfvATI = nullptr;
decltype(tvl_glGenFragmentShadersATI) tvl_glGenFragmentShadersATI = nullptr;
decltype(tvl_glBindFragmentShaderATI) tvl_glBindFragmentShaderATI = nullptr;
decltype(tvl_glDeleteFragmentShaderATI) tvl_glDeleteFragmentShaderATI = nullptr;
decltype(tvl_glBeginFragmentShaderATI) tvl_glBeginFragmentShaderATI = nullptr;
decltype(tvl_glEndFragmentShaderATI) tvl_glEndFragmentShaderATI = nullptr;
decltype(tvl_glPassTexCoordATI) tvl_glPassTexCoordATI = nullptr;
decltype(tvl_glSampleMapATI) tvl_glSampleMapATI = nullptr;
decltype(tvl_glColorFragmentOp1ATI) tvl_glColorFragmentOp1ATI = nullptr;
decltype(tvl_glColorFragmentOp2ATI) tvl_glColorFragmentOp2ATI = nullptr;
decltype(tvl_glColorFragmentOp3ATI) tvl_glColorFragmentOp3ATI = nullptr;
decltype(tvl_glAlphaFragmentOp1ATI) tvl_glAlphaFragmentOp1ATI = nullptr;
decltype(tvl_glAlphaFragmentOp2ATI) tvl_glAlphaFragmentOp2ATI = nullptr;
decltype(tvl_glAlphaFragmentOp3ATI) tvl_glAlphaFragmentOp3ATI = nullptr;
decltype(tvl_glSetFragmentShaderConstantATI) tvl_glSetFragmentShaderConstantATI = nullptr;
decltype(tvl_glMapObjectBufferATI) tvl_glMapObjectBufferATI = nullptr;
decltype(tvl_glUnmapObjectBufferATI) tvl_glUnmapObjectBufferATI = nullptr;
decltype(tvl_glPNTrianglesiATI) tvl_glPNTrianglesiATI = nullptr;
decltype(tvl_glPNTrianglesfATI) tvl_glPNTrianglesfATI = nullptr;
decltype(tvl_glStencilOpSeparateATI) tvl_glStencilOpSeparateATI = nullptr;
decltype(tvl_glStencilFuncSeparateATI) tvl_glStencilFuncSeparateATI = nullptr;
decltype(tvl_glNewObjectBufferATI) tvl_glNewObjectBufferATI = nullptr;
decltype(tvl_glIsObjectBufferATI) tvl_glIsObjectBufferATI = nullptr;
decltype(tvl_glUpdateObjectBufferATI) tvl_glUpdateObjectBufferATI = nullptr;
decltype(tvl_glGetObjectBufferfvATI) tvl_glGetObjectBufferfvATI = nullptr;
decltype(tvl_glGetObjectBufferivATI) tvl_glGetObjectBufferivATI = nullptr;
decltype(tvl_glFreeObjectBufferATI) tvl_glFreeObjectBufferATI = nullptr;
decltype(tvl_glArrayObjectATI) tvl_glArrayObjectATI = nullptr;
decltype(tvl_glGetArrayObjectfvATI) tvl_glGetArrayObjectfvATI = nullptr;
decltype(tvl_glGetArrayObjectivATI) tvl_glGetArrayObjectivATI = nullptr;
decltype(tvl_glVariantArrayObjectATI) tvl_glVariantArrayObjectATI = nullptr;
decltype(tvl_glGetVariantArrayObjectfvATI) tvl_glGetVariantArrayObjectfvATI = nullptr;
decltype(tvl_glGetVariantArrayObjectivATI) tvl_glGetVariantArrayObjectivATI = nullptr;
decltype(tvl_glVertexAttribArrayObjectATI) tvl_glVertexAttribArrayObjectATI = nullptr;
decltype(tvl_glGetVertexAttribArrayObjectfvATI) tvl_glGetVertexAttribArrayObjectfvATI = nullptr;
decltype(tvl_glGetVertexAttribArrayObjectivATI) tvl_glGetVertexAttribArrayObjectivATI = nullptr;
decltype(tvl_glVertexStream1sATI) tvl_glVertexStream1sATI = nullptr;
decltype(tvl_glVertexStream1svATI) tvl_glVertexStream1svATI = nullptr;
decltype(tvl_glVertexStream1iATI) tvl_glVertexStream1iATI = nullptr;
decltype(tvl_glVertexStream1ivATI) tvl_glVertexStream1ivATI = nullptr;
decltype(tvl_glVertexStream1fATI) tvl_glVertexStream1fATI = nullptr;
decltype(tvl_glVertexStream1fvATI) tvl_glVertexStream1fvATI = nullptr;
decltype(tvl_glVertexStream1dATI) tvl_glVertexStream1dATI = nullptr;
decltype(tvl_glVertexStream1dvATI) tvl_glVertexStream1dvATI = nullptr;
decltype(tvl_glVertexStream2sATI) tvl_glVertexStream2sATI = nullptr;
decltype(tvl_glVertexStream2svATI) tvl_glVertexStream2svATI = nullptr;
decltype(tvl_glVertexStream2iATI) tvl_glVertexStream2iATI = nullptr;
decltype(tvl_glVertexStream2ivATI) tvl_glVertexStream2ivATI = nullptr;
decltype(tvl_glVertexStream2fATI) tvl_glVertexStream2fATI = nullptr;
decltype(tvl_glVertexStream2fvATI) tvl_glVertexStream2fvATI = nullptr;
decltype(tvl_glVertexStream2dATI) tvl_glVertexStream2dATI = nullptr;
decltype(tvl_glVertexStream2dvATI) tvl_glVertexStream2dvATI = nullptr;
decltype(tvl_glVertexStream3sATI) tvl_glVertexStream3sATI = nullptr;
decltype(tvl_glVertexStream3svATI) tvl_glVertexStream3svATI = nullptr;
decltype(tvl_glVertexStream3iATI) tvl_glVertexStream3iATI = nullptr;
decltype(tvl_glVertexStream3ivATI) tvl_glVertexStream3ivATI = nullptr;
decltype(tvl_glVertexStream3fATI) tvl_glVertexStream3fATI = nullptr;
decltype(tvl_glVertexStream3fvATI) tvl_glVertexStream3fvATI = nullptr;
decltype(tvl_glVertexStream3dATI) tvl_glVertexStream3dATI = nullptr;
decltype(tvl_glVertexStream3dvATI) tvl_glVertexStream3dvATI = nullptr;
decltype(tvl_glVertexStream4sATI) tvl_glVertexStream4sATI = nullptr;
decltype(tvl_glVertexStream4svATI) tvl_glVertexStream4svATI = nullptr;
decltype(tvl_glVertexStream4iATI) tvl_glVertexStream4iATI = nullptr;
decltype(tvl_glVertexStream4ivATI) tvl_glVertexStream4ivATI = nullptr;
decltype(tvl_glVertexStream4fATI) tvl_glVertexStream4fATI = nullptr;
decltype(tvl_glVertexStream4fvATI) tvl_glVertexStream4fvATI = nullptr;
decltype(tvl_glVertexStream4dATI) tvl_glVertexStream4dATI = nullptr;
decltype(tvl_glVertexStream4dvATI) tvl_glVertexStream4dvATI = nullptr;
decltype(tvl_glNormalStream3bATI) tvl_glNormalStream3bATI = nullptr;
decltype(tvl_glNormalStream3bvATI) tvl_glNormalStream3bvATI = nullptr;
decltype(tvl_glNormalStream3sATI) tvl_glNormalStream3sATI = nullptr;
decltype(tvl_glNormalStream3svATI) tvl_glNormalStream3svATI = nullptr;
decltype(tvl_glNormalStream3iATI) tvl_glNormalStream3iATI = nullptr;
decltype(tvl_glNormalStream3ivATI) tvl_glNormalStream3ivATI = nullptr;
decltype(tvl_glNormalStream3fATI) tvl_glNormalStream3fATI = nullptr;
decltype(tvl_glNormalStream3fvATI) tvl_glNormalStream3fvATI = nullptr;
decltype(tvl_glNormalStream3dATI) tvl_glNormalStream3dATI = nullptr;
decltype(tvl_glNormalStream3dvATI) tvl_glNormalStream3dvATI = nullptr;
decltype(tvl_glClientActiveVertexStreamATI) tvl_glClientActiveVertexStreamATI = nullptr;
decltype(tvl_glVertexBlendEnviATI) tvl_glVertexBlendEnviATI = nullptr;
decltype(tvl_glVertexBlendEnvfATI) tvl_glVertexBlendEnvfATI = nullptr;
decltype(tvl_glEGLImageTargetTexStorageEXT) tvl_glEGLImageTargetTexStorageEXT = nullptr;
decltype(tvl_glEGLImageTargetTextureStorageEXT) tvl_glEGLImageTargetTextureStorageEXT = nullptr;
decltype(tvl_glUniformBufferEXT) tvl_glUniformBufferEXT = nullptr;
decltype(tvl_glGetUniformBufferSizeEXT) tvl_glGetUniformBufferSizeEXT = nullptr;
decltype(tvl_glGetUniformOffsetEXT) tvl_glGetUniformOffsetEXT = nullptr;
decltype(tvl_glBlendColorEXT) tvl_glBlendColorEXT = nullptr;
decltype(tvl_glBlendEquationSeparateEXT) tvl_glBlendEquationSeparateEXT = nullptr;
decltype(tvl_glBlendFuncSeparateEXT) tvl_glBlendFuncSeparateEXT = nullptr;
decltype(tvl_glBlendEquationEXT) tvl_glBlendEquationEXT = nullptr;
decltype(tvl_glColorSubTableEXT) tvl_glColorSubTableEXT = nullptr;
decltype(tvl_glCopyColorSubTableEXT) tvl_glCopyColorSubTableEXT = nullptr;
decltype(tvl_glLockArraysEXT) tvl_glLockArraysEXT = nullptr;
decltype(tvl_glUnlockArraysEXT) tvl_glUnlockArraysEXT = nullptr;
decltype(tvl_glConvolutionFilter1DEXT) tvl_glConvolutionFilter1DEXT = nullptr;
decltype(tvl_glConvolutionFilter2DEXT) tvl_glConvolutionFilter2DEXT = nullptr;
decltype(tvl_glConvolutionParameterfEXT) tvl_glConvolutionParameterfEXT = nullptr;
decltype(tvl_glConvolutionParameterfvEXT) tvl_glConvolutionParameterfvEXT = nullptr;
decltype(tvl_glConvolutionParameteriEXT) tvl_glConvolutionParameteriEXT = nullptr;
decltype(tvl_glConvolutionParameterivEXT) tvl_glConvolutionParameterivEXT = nullptr;
decltype(tvl_glCopyConvolutionFilter1DEXT) tvl_glCopyConvolutionFilter1DEXT = nullptr;
decltype(tvl_glCopyConvolutionFilter2DEXT) tvl_glCopyConvolutionFilter2DEXT = nullptr;
decltype(tvl_glGetConvolutionFilterEXT) tvl_glGetConvolutionFilterEXT = nullptr;
decltype(tvl_glGetConvolutionParameterfvEXT) tvl_glGetConvolutionParameterfvEXT = nullptr;
decltype(tvl_glGetConvolutionParameterivEXT) tvl_glGetConvolutionParameterivEXT = nullptr;
decltype(tvl_glGetSeparableFilterEXT) tvl_glGetSeparableFilterEXT = nullptr;
decltype(tvl_glSeparableFilter2DEXT) tvl_glSeparableFilter2DEXT = nullptr;
decltype(tvl_glTangent3bEXT) tvl_glTangent3bEXT = nullptr;
decltype(tvl_glTangent3bvEXT) tvl_glTangent3bvEXT = nullptr;
decltype(tvl_glTangent3dEXT) tvl_glTangent3dEXT = nullptr;
decltype(tvl_glTangent3dvEXT) tvl_glTangent3dvEXT = nullptr;
decltype(tvl_glTangent3fEXT) tvl_glTangent3fEXT = nullptr;
decltype(tvl_glTangent3fvEXT) tvl_glTangent3fvEXT = nullptr;
decltype(tvl_glTangent3iEXT) tvl_glTangent3iEXT = nullptr;
decltype(tvl_glTangent3ivEXT) tvl_glTangent3ivEXT = nullptr;
decltype(tvl_glTangent3sEXT) tvl_glTangent3sEXT = nullptr;
decltype(tvl_glTangent3svEXT) tvl_glTangent3svEXT = nullptr;
decltype(tvl_glBinormal3bEXT) tvl_glBinormal3bEXT = nullptr;
decltype(tvl_glBinormal3bvEXT) tvl_glBinormal3bvEXT = nullptr;
decltype(tvl_glBinormal3dEXT) tvl_glBinormal3dEXT = nullptr;
decltype(tvl_glBinormal3dvEXT) tvl_glBinormal3dvEXT = nullptr;
decltype(tvl_glBinormal3fEXT) tvl_glBinormal3fEXT = nullptr;
decltype(tvl_glBinormal3fvEXT) tvl_glBinormal3fvEXT = nullptr;
decltype(tvl_glBinormal3iEXT) tvl_glBinormal3iEXT = nullptr;
decltype(tvl_glBinormal3ivEXT) tvl_glBinormal3ivEXT = nullptr;
decltype(tvl_glBinormal3sEXT) tvl_glBinormal3sEXT = nullptr;
decltype(tvl_glBinormal3svEXT) tvl_glBinormal3svEXT = nullptr;
decltype(tvl_glTangentPointerEXT) tvl_glTangentPointerEXT = nullptr;
decltype(tvl_glBinormalPointerEXT) tvl_glBinormalPointerEXT = nullptr;
decltype(tvl_glCopyTexImage1DEXT) tvl_glCopyTexImage1DEXT = nullptr;
decltype(tvl_glCopyTexImage2DEXT) tvl_glCopyTexImage2DEXT = nullptr;
decltype(tvl_glCopyTexSubImage1DEXT) tvl_glCopyTexSubImage1DEXT = nullptr;
decltype(tvl_glCopyTexSubImage2DEXT) tvl_glCopyTexSubImage2DEXT = nullptr;
decltype(tvl_glCopyTexSubImage3DEXT) tvl_glCopyTexSubImage3DEXT = nullptr;
decltype(tvl_glCullParameterdvEXT) tvl_glCullParameterdvEXT = nullptr;
decltype(tvl_glCullParameterfvEXT) tvl_glCullParameterfvEXT = nullptr;
decltype(tvl_glLabelObjectEXT) tvl_glLabelObjectEXT = nullptr;
decltype(tvl_glGetObjectLabelEXT) tvl_glGetObjectLabelEXT = nullptr;
decltype(tvl_glInsertEventMarkerEXT) tvl_glInsertEventMarkerEXT = nullptr;
decltype(tvl_glPushGroupMarkerEXT) tvl_glPushGroupMarkerEXT = nullptr;
decltype(tvl_glPopGroupMarkerEXT) tvl_glPopGroupMarkerEXT = nullptr;
decltype(tvl_glDepthBoundsEXT) tvl_glDepthBoundsEXT = nullptr;
decltype(tvl_glMatrixLoadfEXT) tvl_glMatrixLoadfEXT = nullptr;
decltype(tvl_glMatrixLoaddEXT) tvl_glMatrixLoaddEXT = nullptr;
decltype(tvl_glMatrixMultfEXT) tvl_glMatrixMultfEXT = nullptr;
decltype(tvl_glMatrixMultdEXT) tvl_glMatrixMultdEXT = nullptr;
decltype(tvl_glMatrixLoadIdentityEXT) tvl_glMatrixLoadIdentityEXT = nullptr;
decltype(tvl_glMatrixRotatefEXT) tvl_glMatrixRotatefEXT = nullptr;
decltype(tvl_glMatrixRotatedEXT) tvl_glMatrixRotatedEXT = nullptr;
decltype(tvl_glMatrixScalefEXT) tvl_glMatrixScalefEXT = nullptr;
decltype(tvl_glMatrixScaledEXT) tvl_glMatrixScaledEXT = nullptr;
decltype(tvl_glMatrixTranslatefEXT) tvl_glMatrixTranslatefEXT = nullptr;
decltype(tvl_glMatrixTranslatedEXT) tvl_glMatrixTranslatedEXT = nullptr;
decltype(tvl_glMatrixFrustumEXT) tvl_glMatrixFrustumEXT = nullptr;
decltype(tvl_glMatrixOrthoEXT) tvl_glMatrixOrthoEXT = nullptr;
decltype(tvl_glMatrixPopEXT) tvl_glMatrixPopEXT = nullptr;
decltype(tvl_glMatrixPushEXT) tvl_glMatrixPushEXT = nullptr;
decltype(tvl_glClientAttribDefaultEXT) tvl_glClientAttribDefaultEXT = nullptr;
decltype(tvl_glPushClientAttribDefaultEXT) tvl_glPushClientAttribDefaultEXT = nullptr;
decltype(tvl_glTextureParameterfEXT) tvl_glTextureParameterfEXT = nullptr;
decltype(tvl_glTextureParameterfvEXT) tvl_glTextureParameterfvEXT = nullptr;
decltype(tvl_glTextureParameteriEXT) tvl_glTextureParameteriEXT = nullptr;
decltype(tvl_glTextureParameterivEXT) tvl_glTextureParameterivEXT = nullptr;
decltype(tvl_glTextureImage1DEXT) tvl_glTextureImage1DEXT = nullptr;
decltype(tvl_glTextureImage2DEXT) tvl_glTextureImage2DEXT = nullptr;
decltype(tvl_glTextureSubImage1DEXT) tvl_glTextureSubImage1DEXT = nullptr;
decltype(tvl_glTextureSubImage2DEXT) tvl_glTextureSubImage2DEXT = nullptr;
decltype(tvl_glCopyTextureImage1DEXT) tvl_glCopyTextureImage1DEXT = nullptr;
decltype(tvl_glCopyTextureImage2DEXT) tvl_glCopyTextureImage2DEXT = nullptr;
decltype(tvl_glCopyTextureSubImage1DEXT) tvl_glCopyTextureSubImage1DEXT = nullptr;
decltype(tvl_glCopyTextureSubImage2DEXT) tvl_glCopyTextureSubImage2DEXT = nullptr;
decltype(tvl_glGetTextureImageEXT) tvl_glGetTextureImageEXT = nullptr;
decltype(tvl_glGetTextureParameterfvEXT) tvl_glGetTextureParameterfvEXT = nullptr;
decltype(tvl_glGetTextureParameterivEXT) tvl_glGetTextureParameterivEXT = nullptr;
decltype(tvl_glGetTextureLevelParameterfvEXT) tvl_glGetTextureLevelParameterfvEXT = nullptr;
decltype(tvl_glGetTextureLevelParameterivEXT) tvl_glGetTextureLevelParameterivEXT = nullptr;
decltype(tvl_glTextureImage3DEXT) tvl_glTextureImage3DEXT = nullptr;
decltype(tvl_glTextureSubImage3DEXT) tvl_glTextureSubImage3DEXT = nullptr;
decltype(tvl_glCopyTextureSubImage3DEXT) tvl_glCopyTextureSubImage3DEXT = nullptr;
decltype(tvl_glBindMultiTextureEXT) tvl_glBindMultiTextureEXT = nullptr;
decltype(tvl_glMultiTexCoordPointerEXT) tvl_glMultiTexCoordPointerEXT = nullptr;
decltype(tvl_glMultiTexEnvfEXT) tvl_glMultiTexEnvfEXT = nullptr;
decltype(tvl_glMultiTexEnvfvEXT) tvl_glMultiTexEnvfvEXT = nullptr;
decltype(tvl_glMultiTexEnviEXT) tvl_glMultiTexEnviEXT = nullptr;
decltype(tvl_glMultiTexEnvivEXT) tvl_glMultiTexEnvivEXT = nullptr;
decltype(tvl_glMultiTexGendEXT) tvl_glMultiTexGendEXT = nullptr;
decltype(tvl_glMultiTexGendvEXT) tvl_glMultiTexGendvEXT = nullptr;
decltype(tvl_glMultiTexGenfEXT) tvl_glMultiTexGenfEXT = nullptr;
decltype(tvl_glMultiTexGenfvEXT) tvl_glMultiTexGenfvEXT = nullptr;
decltype(tvl_glMultiTexGeniEXT) tvl_glMultiTexGeniEXT = nullptr;
decltype(tvl_glMultiTexGenivEXT) tvl_glMultiTexGenivEXT = nullptr;
decltype(tvl_glGetMultiTexEnvfvEXT) tvl_glGetMultiTexEnvfvEXT = nullptr;
decltype(tvl_glGetMultiTexEnvivEXT) tvl_glGetMultiTexEnvivEXT = nullptr;
decltype(tvl_glGetMultiTexGendvEXT) tvl_glGetMultiTexGendvEXT = nullptr;
decltype(tvl_glGetMultiTexGenfvEXT) tvl_glGetMultiTexGenfvEXT = nullptr;
decltype(tvl_glGetMultiTexGenivEXT) tvl_glGetMultiTexGenivEXT = nullptr;
decltype(tvl_glMultiTexParameteriEXT) tvl_glMultiTexParameteriEXT = nullptr;
decltype(tvl_glMultiTexParameterivEXT) tvl_glMultiTexParameterivEXT = nullptr;
decltype(tvl_glMultiTexParameterfEXT) tvl_glMultiTexParameterfEXT = nullptr;
decltype(tvl_glMultiTexParameterfvEXT) tvl_glMultiTexParameterfvEXT = nullptr;
decltype(tvl_glMultiTexImage1DEXT) tvl_glMultiTexImage1DEXT = nullptr;
decltype(tvl_glMultiTexImage2DEXT) tvl_glMultiTexImage2DEXT = nullptr;
decltype(tvl_glMultiTexSubImage1DEXT) tvl_glMultiTexSubImage1DEXT = nullptr;
decltype(tvl_glMultiTexSubImage2DEXT) tvl_glMultiTexSubImage2DEXT = nullptr;
decltype(tvl_glCopyMultiTexImage1DEXT) tvl_glCopyMultiTexImage1DEXT = nullptr;
decltype(tvl_glCopyMultiTexImage2DEXT) tvl_glCopyMultiTexImage2DEXT = nullptr;
decltype(tvl_glCopyMultiTexSubImage1DEXT) tvl_glCopyMultiTexSubImage1DEXT = nullptr;
decltype(tvl_glCopyMultiTexSubImage2DEXT) tvl_glCopyMultiTexSubImage2DEXT = nullptr;
decltype(tvl_glGetMultiTexImageEXT) tvl_glGetMultiTexImageEXT = nullptr;
decltype(tvl_glGetMultiTexParameterfvEXT) tvl_glGetMultiTexParameterfvEXT = nullptr;
decltype(tvl_glGetMultiTexParameterivEXT) tvl_glGetMultiTexParameterivEXT = nullptr;
decltype(tvl_glGetMultiTexLevelParameterfvEXT) tvl_glGetMultiTexLevelParameterfvEXT = nullptr;
decltype(tvl_glGetMultiTexLevelParameterivEXT) tvl_glGetMultiTexLevelParameterivEXT = nullptr;
decltype(tvl_glMultiTexImage3DEXT) tvl_glMultiTexImage3DEXT = nullptr;
decltype(tvl_glMultiTexSubImage3DEXT) tvl_glMultiTexSubImage3DEXT = nullptr;
decltype(tvl_glCopyMultiTexSubImage3DEXT) tvl_glCopyMultiTexSubImage3DEXT = nullptr;
decltype(tvl_glEnableClientStateIndexedEXT) tvl_glEnableClientStateIndexedEXT = nullptr;
decltype(tvl_glDisableClientStateIndexedEXT) tvl_glDisableClientStateIndexedEXT = nullptr;
decltype(tvl_glGetFloatIndexedvEXT) tvl_glGetFloatIndexedvEXT = nullptr;
decltype(tvl_glGetDoubleIndexedvEXT) tvl_glGetDoubleIndexedvEXT = nullptr;
decltype(tvl_glGetPointerIndexedvEXT) tvl_glGetPointerIndexedvEXT = nullptr;
decltype(tvl_glEnableIndexedEXT) tvl_glEnableIndexedEXT = nullptr;
decltype(tvl_glDisableIndexedEXT) tvl_glDisableIndexedEXT = nullptr;
decltype(tvl_glIsEnabledIndexedEXT) tvl_glIsEnabledIndexedEXT = nullptr;
decltype(tvl_glGetIntegerIndexedvEXT) tvl_glGetIntegerIndexedvEXT = nullptr;
decltype(tvl_glGetBooleanIndexedvEXT) tvl_glGetBooleanIndexedvEXT = nullptr;
decltype(tvl_glCompressedTextureImage3DEXT) tvl_glCompressedTextureImage3DEXT = nullptr;
decltype(tvl_glCompressedTextureImage2DEXT) tvl_glCompressedTextureImage2DEXT = nullptr;
decltype(tvl_glCompressedTextureImage1DEXT) tvl_glCompressedTextureImage1DEXT = nullptr;
decltype(tvl_glCompressedTextureSubImage3DEXT) tvl_glCompressedTextureSubImage3DEXT = nullptr;
decltype(tvl_glCompressedTextureSubImage2DEXT) tvl_glCompressedTextureSubImage2DEXT = nullptr;
decltype(tvl_glCompressedTextureSubImage1DEXT) tvl_glCompressedTextureSubImage1DEXT = nullptr;
decltype(tvl_glGetCompressedTextureImageEXT) tvl_glGetCompressedTextureImageEXT = nullptr;
decltype(tvl_glCompressedMultiTexImage3DEXT) tvl_glCompressedMultiTexImage3DEXT = nullptr;
decltype(tvl_glCompressedMultiTexImage2DEXT) tvl_glCompressedMultiTexImage2DEXT = nullptr;
decltype(tvl_glCompressedMultiTexImage1DEXT) tvl_glCompressedMultiTexImage1DEXT = nullptr;
decltype(tvl_glCompressedMultiTexSubImage3DEXT) tvl_glCompressedMultiTexSubImage3DEXT = nullptr;
decltype(tvl_glCompressedMultiTexSubImage2DEXT) tvl_glCompressedMultiTexSubImage2DEXT = nullptr;
decltype(tvl_glCompressedMultiTexSubImage1DEXT) tvl_glCompressedMultiTexSubImage1DEXT = nullptr;
decltype(tvl_glGetCompressedMultiTexImageEXT) tvl_glGetCompressedMultiTexImageEXT = nullptr;
decltype(tvl_glMatrixLoadTransposefEXT) tvl_glMatrixLoadTransposefEXT = nullptr;
decltype(tvl_glMatrixLoadTransposedEXT) tvl_glMatrixLoadTransposedEXT = nullptr;
decltype(tvl_glMatrixMultTransposefEXT) tvl_glMatrixMultTransposefEXT = nullptr;
decltype(tvl_glMatrixMultTransposedEXT) tvl_glMatrixMultTransposedEXT = nullptr;
decltype(tvl_glNamedBufferDataEXT) tvl_glNamedBufferDataEXT = nullptr;
decltype(tvl_glNamedBufferSubDataEXT) tvl_glNamedBufferSubDataEXT = nullptr;
decltype(tvl_glMapNamedBufferEXT) tvl_glMapNamedBufferEXT = nullptr;
decltype(tvl_glUnmapNamedBufferEXT) tvl_glUnmapNamedBufferEXT = nullptr;
decltype(tvl_glGetNamedBufferParameterivEXT) tvl_glGetNamedBufferParameterivEXT = nullptr;
decltype(tvl_glGetNamedBufferPointervEXT) tvl_glGetNamedBufferPointervEXT = nullptr;
decltype(tvl_glGetNamedBufferSubDataEXT) tvl_glGetNamedBufferSubDataEXT = nullptr;
decltype(tvl_glProgramUniform1fEXT) tvl_glProgramUniform1fEXT = nullptr;
decltype(tvl_glProgramUniform2fEXT) tvl_glProgramUniform2fEXT = nullptr;
decltype(tvl_glProgramUniform3fEXT) tvl_glProgramUniform3fEXT = nullptr;
decltype(tvl_glProgramUniform4fEXT) tvl_glProgramUniform4fEXT = nullptr;
decltype(tvl_glProgramUniform1iEXT) tvl_glProgramUniform1iEXT = nullptr;
decltype(tvl_glProgramUniform2iEXT) tvl_glProgramUniform2iEXT = nullptr;
decltype(tvl_glProgramUniform3iEXT) tvl_glProgramUniform3iEXT = nullptr;
decltype(tvl_glProgramUniform4iEXT) tvl_glProgramUniform4iEXT = nullptr;
decltype(tvl_glProgramUniform1fvEXT) tvl_glProgramUniform1fvEXT = nullptr;
decltype(tvl_glProgramUniform2fvEXT) tvl_glProgramUniform2fvEXT = nullptr;
decltype(tvl_glProgramUniform3fvEXT) tvl_glProgramUniform3fvEXT = nullptr;
decltype(tvl_glProgramUniform4fvEXT) tvl_glProgramUniform4fvEXT = nullptr;
decltype(tvl_glProgramUniform1ivEXT) tvl_glProgramUniform1ivEXT = nullptr;
decltype(tvl_glProgramUniform2ivEXT) tvl_glProgramUniform2ivEXT = nullptr;
decltype(tvl_glProgramUniform3ivEXT) tvl_glProgramUniform3ivEXT = nullptr;
decltype(tvl_glProgramUniform4ivEXT) tvl_glProgramUniform4ivEXT = nullptr;
decltype(tvl_glProgramUniformMatrix2fvEXT) tvl_glProgramUniformMatrix2fvEXT = nullptr;
decltype(tvl_glProgramUniformMatrix3fvEXT) tvl_glProgramUniformMatrix3fvEXT = nullptr;
decltype(tvl_glProgramUniformMatrix4fvEXT) tvl_glProgramUniformMatrix4fvEXT = nullptr;
decltype(tvl_glProgramUniformMatrix2x3fvEXT) tvl_glProgramUniformMatrix2x3fvEXT = nullptr;
decltype(tvl_glProgramUniformMatrix3x2fvEXT) tvl_glProgramUniformMatrix3x2fvEXT = nullptr;
decltype(tvl_glProgramUniformMatrix2x4fvEXT) tvl_glProgramUniformMatrix2x4fvEXT = nullptr;
decltype(tvl_glProgramUniformMatrix4x2fvEXT) tvl_glProgramUniformMatrix4x2fvEXT = nullptr;
decltype(tvl_glProgramUniformMatrix3x4fvEXT) tvl_glProgramUniformMatrix3x4fvEXT = nullptr;
decltype(tvl_glProgramUniformMatrix4x3fvEXT) tvl_glProgramUniformMatrix4x3fvEXT = nullptr;
decltype(tvl_glTextureBufferEXT) tvl_glTextureBufferEXT = nullptr;
decltype(tvl_glMultiTexBufferEXT) tvl_glMultiTexBufferEXT = nullptr;
decltype(tvl_glTextureParameterIivEXT) tvl_glTextureParameterIivEXT = nullptr;
decltype(tvl_glTextureParameterIuivEXT) tvl_glTextureParameterIuivEXT = nullptr;
decltype(tvl_glGetTextureParameterIivEXT) tvl_glGetTextureParameterIivEXT = nullptr;
decltype(tvl_glGetTextureParameterIuivEXT) tvl_glGetTextureParameterIuivEXT = nullptr;
decltype(tvl_glMultiTexParameterIivEXT) tvl_glMultiTexParameterIivEXT = nullptr;
decltype(tvl_glMultiTexParameterIuivEXT) tvl_glMultiTexParameterIuivEXT = nullptr;
decltype(tvl_glGetMultiTexParameterIivEXT) tvl_glGetMultiTexParameterIivEXT = nullptr;
decltype(tvl_glGetMultiTexParameterIuivEXT) tvl_glGetMultiTexParameterIuivEXT = nullptr;
decltype(tvl_glProgramUniform1uiEXT) tvl_glProgramUniform1uiEXT = nullptr;
decltype(tvl_glProgramUniform2uiEXT) tvl_glProgramUniform2uiEXT = nullptr;
decltype(tvl_glProgramUniform3uiEXT) tvl_glProgramUniform3uiEXT = nullptr;
decltype(tvl_glProgramUniform4uiEXT) tvl_glProgramUniform4uiEXT = nullptr;
decltype(tvl_glProgramUniform1uivEXT) tvl_glProgramUniform1uivEXT = nullptr;
decltype(tvl_glProgramUniform2uivEXT) tvl_glProgramUniform2uivEXT = nullptr;
decltype(tvl_glProgramUniform3uivEXT) tvl_glProgramUniform3uivEXT = nullptr;
decltype(tvl_glProgramUniform4uivEXT) tvl_glProgramUniform4uivEXT = nullptr;
decltype(tvl_glNamedProgramLocalParameters4fvEXT) tvl_glNamedProgramLocalParameters4fvEXT = nullptr;
decltype(tvl_glNamedProgramLocalParameterI4iEXT) tvl_glNamedProgramLocalParameterI4iEXT = nullptr;
decltype(tvl_glNamedProgramLocalParameterI4ivEXT) tvl_glNamedProgramLocalParameterI4ivEXT = nullptr;
decltype(tvl_glNamedProgramLocalParametersI4ivEXT) tvl_glNamedProgramLocalParametersI4ivEXT = nullptr;
decltype(tvl_glNamedProgramLocalParameterI4uiEXT) tvl_glNamedProgramLocalParameterI4uiEXT = nullptr;
decltype(tvl_glNamedProgramLocalParameterI4uivEXT) tvl_glNamedProgramLocalParameterI4uivEXT = nullptr;
decltype(tvl_glNamedProgramLocalParametersI4uivEXT) tvl_glNamedProgramLocalParametersI4uivEXT = nullptr;
decltype(tvl_glGetNamedProgramLocalParameterIivEXT) tvl_glGetNamedProgramLocalParameterIivEXT = nullptr;
decltype(tvl_glGetNamedProgramLocalParameterIuivEXT) tvl_glGetNamedProgramLocalParameterIuivEXT = nullptr;
decltype(tvl_glEnableClientStateiEXT) tvl_glEnableClientStateiEXT = nullptr;
decltype(tvl_glDisableClientStateiEXT) tvl_glDisableClientStateiEXT = nullptr;
decltype(tvl_glGetFloati_vEXT) tvl_glGetFloati_vEXT = nullptr;
decltype(tvl_glGetDoublei_vEXT) tvl_glGetDoublei_vEXT = nullptr;
decltype(tvl_glGetPointeri_vEXT) tvl_glGetPointeri_vEXT = nullptr;
decltype(tvl_glNamedProgramStringEXT) tvl_glNamedProgramStringEXT = nullptr;
decltype(tvl_glNamedProgramLocalParameter4dEXT) tvl_glNamedProgramLocalParameter4dEXT = nullptr;
decltype(tvl_glNamedProgramLocalParameter4dvEXT) tvl_glNamedProgramLocalParameter4dvEXT = nullptr;
decltype(tvl_glNamedProgramLocalParameter4fEXT) tvl_glNamedProgramLocalParameter4fEXT = nullptr;
decltype(tvl_glNamedProgramLocalParameter4fvEXT) tvl_glNamedProgramLocalParameter4fvEXT = nullptr;
decltype(tvl_glGetNamedProgramLocalParameterdvEXT) tvl_glGetNamedProgramLocalParameterdvEXT = nullptr;
decltype(tvl_glGetNamedProgramLocalParameterfvEXT) tvl_glGetNamedProgramLocalParameterfvEXT = nullptr;
decltype(tvl_glGetNamedProgramivEXT) tvl_glGetNamedProgramivEXT = nullptr;
decltype(tvl_glGetNamedProgramStringEXT) tvl_glGetNamedProgramStringEXT = nullptr;
decltype(tvl_glNamedRenderbufferStorageEXT) tvl_glNamedRenderbufferStorageEXT = nullptr;
decltype(tvl_glGetNamedRenderbufferParameterivEXT) tvl_glGetNamedRenderbufferParameterivEXT = nullptr;
decltype(tvl_glNamedRenderbufferStorageMultisampleEXT) tvl_glNamedRenderbufferStorageMultisampleEXT = nullptr;
decltype(tvl_glNamedRenderbufferStorageMultisampleCoverageEXT) tvl_glNamedRenderbufferStorageMultisampleCoverageEXT = nullptr;
decltype(tvl_glCheckNamedFramebufferStatusEXT) tvl_glCheckNamedFramebufferStatusEXT = nullptr;
decltype(tvl_glNamedFramebufferTexture1DEXT) tvl_glNamedFramebufferTexture1DEXT = nullptr;
decltype(tvl_glNamedFramebufferTexture2DEXT) tvl_glNamedFramebufferTexture2DEXT = nullptr;
decltype(tvl_glNamedFramebufferTexture3DEXT) tvl_glNamedFramebufferTexture3DEXT = nullptr;
decltype(tvl_glNamedFramebufferRenderbufferEXT) tvl_glNamedFramebufferRenderbufferEXT = nullptr;
decltype(tvl_glGetNamedFramebufferAttachmentParameterivEXT) tvl_glGetNamedFramebufferAttachmentParameterivEXT = nullptr;
decltype(tvl_glGenerateTextureMipmapEXT) tvl_glGenerateTextureMipmapEXT = nullptr;
decltype(tvl_glGenerateMultiTexMipmapEXT) tvl_glGenerateMultiTexMipmapEXT = nullptr;
decltype(tvl_glFramebufferDrawBufferEXT) tvl_glFramebufferDrawBufferEXT = nullptr;
decltype(tvl_glFramebufferDrawBuffersEXT) tvl_glFramebufferDrawBuffersEXT = nullptr;
decltype(tvl_glFramebufferReadBufferEXT) tvl_glFramebufferReadBufferEXT = nullptr;
decltype(tvl_glGetFramebufferParameterivEXT) tvl_glGetFramebufferParameterivEXT = nullptr;
decltype(tvl_glNamedCopyBufferSubDataEXT) tvl_glNamedCopyBufferSubDataEXT = nullptr;
decltype(tvl_glNamedFramebufferTextureEXT) tvl_glNamedFramebufferTextureEXT = nullptr;
decltype(tvl_glNamedFramebufferTextureLayerEXT) tvl_glNamedFramebufferTextureLayerEXT = nullptr;
decltype(tvl_glNamedFramebufferTextureFaceEXT) tvl_glNamedFramebufferTextureFaceEXT = nullptr;
decltype(tvl_glTextureRenderbufferEXT) tvl_glTextureRenderbufferEXT = nullptr;
decltype(tvl_glMultiTexRenderbufferEXT) tvl_glMultiTexRenderbufferEXT = nullptr;
decltype(tvl_glVertexArrayVertexOffsetEXT) tvl_glVertexArrayVertexOffsetEXT = nullptr;
decltype(tvl_glVertexArrayColorOffsetEXT) tvl_glVertexArrayColorOffsetEXT = nullptr;
decltype(tvl_glVertexArrayEdgeFlagOffsetEXT) tvl_glVertexArrayEdgeFlagOffsetEXT = nullptr;
decltype(tvl_glVertexArrayIndexOffsetEXT) tvl_glVertexArrayIndexOffsetEXT = nullptr;
decltype(tvl_glVertexArrayNormalOffsetEXT) tvl_glVertexArrayNormalOffsetEXT = nullptr;
decltype(tvl_glVertexArrayTexCoordOffsetEXT) tvl_glVertexArrayTexCoordOffsetEXT = nullptr;
decltype(tvl_glVertexArrayMultiTexCoordOffsetEXT) tvl_glVertexArrayMultiTexCoordOffsetEXT = nullptr;
decltype(tvl_glVertexArrayFogCoordOffsetEXT) tvl_glVertexArrayFogCoordOffsetEXT = nullptr;
decltype(tvl_glVertexArraySecondaryColorOffsetEXT) tvl_glVertexArraySecondaryColorOffsetEXT = nullptr;
decltype(tvl_glVertexArrayVertexAttribOffsetEXT) tvl_glVertexArrayVertexAttribOffsetEXT = nullptr;
decltype(tvl_glVertexArrayVertexAttribIOffsetEXT) tvl_glVertexArrayVertexAttribIOffsetEXT = nullptr;
decltype(tvl_glEnableVertexArrayEXT) tvl_glEnableVertexArrayEXT = nullptr;
decltype(tvl_glDisableVertexArrayEXT) tvl_glDisableVertexArrayEXT = nullptr;
decltype(tvl_glEnableVertexArrayAttribEXT) tvl_glEnableVertexArrayAttribEXT = nullptr;
decltype(tvl_glDisableVertexArrayAttribEXT) tvl_glDisableVertexArrayAttribEXT = nullptr;
decltype(tvl_glGetVertexArrayIntegervEXT) tvl_glGetVertexArrayIntegervEXT = nullptr;
decltype(tvl_glGetVertexArrayPointervEXT) tvl_glGetVertexArrayPointervEXT = nullptr;
decltype(tvl_glGetVertexArrayIntegeri_vEXT) tvl_glGetVertexArrayIntegeri_vEXT = nullptr;
decltype(tvl_glGetVertexArrayPointeri_vEXT) tvl_glGetVertexArrayPointeri_vEXT = nullptr;
decltype(tvl_glMapNamedBufferRangeEXT) tvl_glMapNamedBufferRangeEXT = nullptr;
decltype(tvl_glFlushMappedNamedBufferRangeEXT) tvl_glFlushMappedNamedBufferRangeEXT = nullptr;
decltype(tvl_glNamedBufferStorageEXT) tvl_glNamedBufferStorageEXT = nullptr;
decltype(tvl_glClearNamedBufferDataEXT) tvl_glClearNamedBufferDataEXT = nullptr;
decltype(tvl_glClearNamedBufferSubDataEXT) tvl_glClearNamedBufferSubDataEXT = nullptr;
decltype(tvl_glNamedFramebufferParameteriEXT) tvl_glNamedFramebufferParameteriEXT = nullptr;
decltype(tvl_glGetNamedFramebufferParameterivEXT) tvl_glGetNamedFramebufferParameterivEXT = nullptr;
decltype(tvl_glProgramUniform1dEXT) tvl_glProgramUniform1dEXT = nullptr;
decltype(tvl_glProgramUniform2dEXT) tvl_glProgramUniform2dEXT = nullptr;
decltype(tvl_glProgramUniform3dEXT) tvl_glProgramUniform3dEXT = nullptr;
decltype(tvl_glProgramUniform4dEXT) tvl_glProgramUniform4dEXT = nullptr;
decltype(tvl_glProgramUniform1dvEXT) tvl_glProgramUniform1dvEXT = nullptr;
decltype(tvl_glProgramUniform2dvEXT) tvl_glProgramUniform2dvEXT = nullptr;
decltype(tvl_glProgramUniform3dvEXT) tvl_glProgramUniform3dvEXT = nullptr;
decltype(tvl_glProgramUniform4dvEXT) tvl_glProgramUniform4dvEXT = nullptr;
decltype(tvl_glProgramUniformMatrix2dvEXT) tvl_glProgramUniformMatrix2dvEXT = nullptr;
decltype(tvl_glProgramUniformMatrix3dvEXT) tvl_glProgramUniformMatrix3dvEXT = nullptr;
decltype(tvl_glProgramUniformMatrix4dvEXT) tvl_glProgramUniformMatrix4dvEXT = nullptr;
decltype(tvl_glProgramUniformMatrix2x3dvEXT) tvl_glProgramUniformMatrix2x3dvEXT = nullptr;
decltype(tvl_glProgramUniformMatrix2x4dvEXT) tvl_glProgramUniformMatrix2x4dvEXT = nullptr;
decltype(tvl_glProgramUniformMatrix3x2dvEXT) tvl_glProgramUniformMatrix3x2dvEXT = nullptr;
decltype(tvl_glProgramUniformMatrix3x4dvEXT) tvl_glProgramUniformMatrix3x4dvEXT = nullptr;
decltype(tvl_glProgramUniformMatrix4x2dvEXT) tvl_glProgramUniformMatrix4x2dvEXT = nullptr;
decltype(tvl_glProgramUniformMatrix4x3dvEXT) tvl_glProgramUniformMatrix4x3dvEXT = nullptr;
decltype(tvl_glTextureBufferRangeEXT) tvl_glTextureBufferRangeEXT = nullptr;
decltype(tvl_glTextureStorage1DEXT) tvl_glTextureStorage1DEXT = nullptr;
decltype(tvl_glTextureStorage2DEXT) tvl_glTextureStorage2DEXT = nullptr;
decltype(tvl_glTextureStorage3DEXT) tvl_glTextureStorage3DEXT = nullptr;
decltype(tvl_glTextureStorage2DMultisampleEXT) tvl_glTextureStorage2DMultisampleEXT = nullptr;
decltype(tvl_glTextureStorage3DMultisampleEXT) tvl_glTextureStorage3DMultisampleEXT = nullptr;
decltype(tvl_glVertexArrayBindVertexBufferEXT) tvl_glVertexArrayBindVertexBufferEXT = nullptr;
decltype(tvl_glVertexArrayVertexAttribFormatEXT) tvl_glVertexArrayVertexAttribFormatEXT = nullptr;
decltype(tvl_glVertexArrayVertexAttribIFormatEXT) tvl_glVertexArrayVertexAttribIFormatEXT = nullptr;
decltype(tvl_glVertexArrayVertexAttribLFormatEXT) tvl_glVertexArrayVertexAttribLFormatEXT = nullptr;
decltype(tvl_glVertexArrayVertexAttribBindingEXT) tvl_glVertexArrayVertexAttribBindingEXT = nullptr;
decltype(tvl_glVertexArrayVertexBindingDivisorEXT) tvl_glVertexArrayVertexBindingDivisorEXT = nullptr;
decltype(tvl_glVertexArrayVertexAttribLOffsetEXT) tvl_glVertexArrayVertexAttribLOffsetEXT = nullptr;
decltype(tvl_glTexturePageCommitmentEXT) tvl_glTexturePageCommitmentEXT = nullptr;
decltype(tvl_glVertexArrayVertexAttribDivisorEXT) tvl_glVertexArrayVertexAttribDivisorEXT = nullptr;
decltype(tvl_glColorMaskIndexedEXT) tvl_glColorMaskIndexedEXT = nullptr;
decltype(tvl_glDrawArraysInstancedEXT) tvl_glDrawArraysInstancedEXT = nullptr;
decltype(tvl_glDrawElementsInstancedEXT) tvl_glDrawElementsInstancedEXT = nullptr;
decltype(tvl_glDrawRangeElementsEXT) tvl_glDrawRangeElementsEXT = nullptr;
decltype(tvl_glBufferStorageExternalEXT) tvl_glBufferStorageExternalEXT = nullptr;
decltype(tvl_glNamedBufferStorageExternalEXT) tvl_glNamedBufferStorageExternalEXT = nullptr;
decltype(tvl_glFogCoordfEXT) tvl_glFogCoordfEXT = nullptr;
decltype(tvl_glFogCoordfvEXT) tvl_glFogCoordfvEXT = nullptr;
decltype(tvl_glFogCoorddEXT) tvl_glFogCoorddEXT = nullptr;
decltype(tvl_glFogCoorddvEXT) tvl_glFogCoorddvEXT = nullptr;
decltype(tvl_glFogCoordPointerEXT) tvl_glFogCoordPointerEXT = nullptr;
decltype(tvl_glBlitFramebufferEXT) tvl_glBlitFramebufferEXT = nullptr;
decltype(tvl_glRenderbufferStorageMultisampleEXT) tvl_glRenderbufferStorageMultisampleEXT = nullptr;
decltype(tvl_glIsRenderbufferEXT) tvl_glIsRenderbufferEXT = nullptr;
decltype(tvl_glBindRenderbufferEXT) tvl_glBindRenderbufferEXT = nullptr;
decltype(tvl_glDeleteRenderbuffersEXT) tvl_glDeleteRenderbuffersEXT = nullptr;
decltype(tvl_glGenRenderbuffersEXT) tvl_glGenRenderbuffersEXT = nullptr;
decltype(tvl_glRenderbufferStorageEXT) tvl_glRenderbufferStorageEXT = nullptr;
decltype(tvl_glGetRenderbufferParameterivEXT) tvl_glGetRenderbufferParameterivEXT = nullptr;
decltype(tvl_glIsFramebufferEXT) tvl_glIsFramebufferEXT = nullptr;
decltype(tvl_glBindFramebufferEXT) tvl_glBindFramebufferEXT = nullptr;
decltype(tvl_glDeleteFramebuffersEXT) tvl_glDeleteFramebuffersEXT = nullptr;
decltype(tvl_glGenFramebuffersEXT) tvl_glGenFramebuffersEXT = nullptr;
decltype(tvl_glCheckFramebufferStatusEXT) tvl_glCheckFramebufferStatusEXT = nullptr;
decltype(tvl_glFramebufferTexture1DEXT) tvl_glFramebufferTexture1DEXT = nullptr;
decltype(tvl_glFramebufferTexture2DEXT) tvl_glFramebufferTexture2DEXT = nullptr;
decltype(tvl_glFramebufferTexture3DEXT) tvl_glFramebufferTexture3DEXT = nullptr;
decltype(tvl_glFramebufferRenderbufferEXT) tvl_glFramebufferRenderbufferEXT = nullptr;
decltype(tvl_glGetFramebufferAttachmentParameterivEXT) tvl_glGetFramebufferAttachmentParameterivEXT = nullptr;
decltype(tvl_glGenerateMipmapEXT) tvl_glGenerateMipmapEXT = nullptr;
decltype(tvl_glProgramParameteriEXT) tvl_glProgramParameteriEXT = nullptr;
decltype(tvl_glProgramEnvParameters4fvEXT) tvl_glProgramEnvParameters4fvEXT = nullptr;
decltype(tvl_glProgramLocalParameters4fvEXT) tvl_glProgramLocalParameters4fvEXT = nullptr;
decltype(tvl_glGetUniformuivEXT) tvl_glGetUniformuivEXT = nullptr;
decltype(tvl_glBindFragDataLocationEXT) tvl_glBindFragDataLocationEXT = nullptr;
decltype(tvl_glGetFragDataLocationEXT) tvl_glGetFragDataLocationEXT = nullptr;
decltype(tvl_glUniform1uiEXT) tvl_glUniform1uiEXT = nullptr;
decltype(tvl_glUniform2uiEXT) tvl_glUniform2uiEXT = nullptr;
decltype(tvl_glUniform3uiEXT) tvl_glUniform3uiEXT = nullptr;
decltype(tvl_glUniform4uiEXT) tvl_glUniform4uiEXT = nullptr;
decltype(tvl_glUniform1uivEXT) tvl_glUniform1uivEXT = nullptr;
decltype(tvl_glUniform2uivEXT) tvl_glUniform2uivEXT = nullptr;
decltype(tvl_glUniform3uivEXT) tvl_glUniform3uivEXT = nullptr;
decltype(tvl_glUniform4uivEXT) tvl_glUniform4uivEXT = nullptr;
decltype(tvl_glVertexAttribI1iEXT) tvl_glVertexAttribI1iEXT = nullptr;
decltype(tvl_glVertexAttribI2iEXT) tvl_glVertexAttribI2iEXT = nullptr;
decltype(tvl_glVertexAttribI3iEXT) tvl_glVertexAttribI3iEXT = nullptr;
decltype(tvl_glVertexAttribI4iEXT) tvl_glVertexAttribI4iEXT = nullptr;
decltype(tvl_glVertexAttribI1uiEXT) tvl_glVertexAttribI1uiEXT = nullptr;
decltype(tvl_glVertexAttribI2uiEXT) tvl_glVertexAttribI2uiEXT = nullptr;
decltype(tvl_glVertexAttribI3uiEXT) tvl_glVertexAttribI3uiEXT = nullptr;
decltype(tvl_glVertexAttribI4uiEXT) tvl_glVertexAttribI4uiEXT = nullptr;
decltype(tvl_glVertexAttribI1ivEXT) tvl_glVertexAttribI1ivEXT = nullptr;
decltype(tvl_glVertexAttribI2ivEXT) tvl_glVertexAttribI2ivEXT = nullptr;
decltype(tvl_glVertexAttribI3ivEXT) tvl_glVertexAttribI3ivEXT = nullptr;
decltype(tvl_glVertexAttribI4ivEXT) tvl_glVertexAttribI4ivEXT = nullptr;
decltype(tvl_glVertexAttribI1uivEXT) tvl_glVertexAttribI1uivEXT = nullptr;
decltype(tvl_glVertexAttribI2uivEXT) tvl_glVertexAttribI2uivEXT = nullptr;
decltype(tvl_glVertexAttribI3uivEXT) tvl_glVertexAttribI3uivEXT = nullptr;
decltype(tvl_glVertexAttribI4uivEXT) tvl_glVertexAttribI4uivEXT = nullptr;
decltype(tvl_glVertexAttribI4bvEXT) tvl_glVertexAttribI4bvEXT = nullptr;
decltype(tvl_glVertexAttribI4svEXT) tvl_glVertexAttribI4svEXT = nullptr;
decltype(tvl_glVertexAttribI4ubvEXT) tvl_glVertexAttribI4ubvEXT = nullptr;
decltype(tvl_glVertexAttribI4usvEXT) tvl_glVertexAttribI4usvEXT = nullptr;
decltype(tvl_glVertexAttribIPointerEXT) tvl_glVertexAttribIPointerEXT = nullptr;
decltype(tvl_glGetVertexAttribIivEXT) tvl_glGetVertexAttribIivEXT = nullptr;
decltype(tvl_glGetVertexAttribIuivEXT) tvl_glGetVertexAttribIuivEXT = nullptr;
decltype(tvl_glGetHistogramEXT) tvl_glGetHistogramEXT = nullptr;
decltype(tvl_glGetHistogramParameterfvEXT) tvl_glGetHistogramParameterfvEXT = nullptr;
decltype(tvl_glGetHistogramParameterivEXT) tvl_glGetHistogramParameterivEXT = nullptr;
decltype(tvl_glGetMinmaxEXT) tvl_glGetMinmaxEXT = nullptr;
decltype(tvl_glGetMinmaxParameterfvEXT) tvl_glGetMinmaxParameterfvEXT = nullptr;
decltype(tvl_glGetMinmaxParameterivEXT) tvl_glGetMinmaxParameterivEXT = nullptr;
decltype(tvl_glHistogramEXT) tvl_glHistogramEXT = nullptr;
decltype(tvl_glMinmaxEXT) tvl_glMinmaxEXT = nullptr;
decltype(tvl_glResetHistogramEXT) tvl_glResetHistogramEXT = nullptr;
decltype(tvl_glResetMinmaxEXT) tvl_glResetMinmaxEXT = nullptr;
decltype(tvl_glIndexFuncEXT) tvl_glIndexFuncEXT = nullptr;
decltype(tvl_glIndexMaterialEXT) tvl_glIndexMaterialEXT = nullptr;
decltype(tvl_glApplyTextureEXT) tvl_glApplyTextureEXT = nullptr;
decltype(tvl_glTextureLightEXT) tvl_glTextureLightEXT = nullptr;
decltype(tvl_glTextureMaterialEXT) tvl_glTextureMaterialEXT = nullptr;
decltype(tvl_glGetUnsignedBytevEXT) tvl_glGetUnsignedBytevEXT = nullptr;
decltype(tvl_glGetUnsignedBytei_vEXT) tvl_glGetUnsignedBytei_vEXT = nullptr;
decltype(tvl_glDeleteMemoryObjectsEXT) tvl_glDeleteMemoryObjectsEXT = nullptr;
decltype(tvl_glIsMemoryObjectEXT) tvl_glIsMemoryObjectEXT = nullptr;
decltype(tvl_glCreateMemoryObjectsEXT) tvl_glCreateMemoryObjectsEXT = nullptr;
decltype(tvl_glMemoryObjectParameterivEXT) tvl_glMemoryObjectParameterivEXT = nullptr;
decltype(tvl_glGetMemoryObjectParameterivEXT) tvl_glGetMemoryObjectParameterivEXT = nullptr;
decltype(tvl_glTexStorageMem2DEXT) tvl_glTexStorageMem2DEXT = nullptr;
decltype(tvl_glTexStorageMem2DMultisampleEXT) tvl_glTexStorageMem2DMultisampleEXT = nullptr;
decltype(tvl_glTexStorageMem3DEXT) tvl_glTexStorageMem3DEXT = nullptr;
decltype(tvl_glTexStorageMem3DMultisampleEXT) tvl_glTexStorageMem3DMultisampleEXT = nullptr;
decltype(tvl_glBufferStorageMemEXT) tvl_glBufferStorageMemEXT = nullptr;
decltype(tvl_glTextureStorageMem2DEXT) tvl_glTextureStorageMem2DEXT = nullptr;
decltype(tvl_glTextureStorageMem2DMultisampleEXT) tvl_glTextureStorageMem2DMultisampleEXT = nullptr;
decltype(tvl_glTextureStorageMem3DEXT) tvl_glTextureStorageMem3DEXT = nullptr;
decltype(tvl_glTextureStorageMem3DMultisampleEXT) tvl_glTextureStorageMem3DMultisampleEXT = nullptr;
decltype(tvl_glNamedBufferStorageMemEXT) tvl_glNamedBufferStorageMemEXT = nullptr;
decltype(tvl_glTexStorageMem1DEXT) tvl_glTexStorageMem1DEXT = nullptr;
decltype(tvl_glTextureStorageMem1DEXT) tvl_glTextureStorageMem1DEXT = nullptr;
decltype(tvl_glImportMemoryFdEXT) tvl_glImportMemoryFdEXT = nullptr;
decltype(tvl_glImportMemoryWin32HandleEXT) tvl_glImportMemoryWin32HandleEXT = nullptr;
decltype(tvl_glImportMemoryWin32NameEXT) tvl_glImportMemoryWin32NameEXT = nullptr;
decltype(tvl_glMultiDrawArraysEXT) tvl_glMultiDrawArraysEXT = nullptr;
decltype(tvl_glMultiDrawElementsEXT) tvl_glMultiDrawElementsEXT = nullptr;
decltype(tvl_glSampleMaskEXT) tvl_glSampleMaskEXT = nullptr;
decltype(tvl_glSamplePatternEXT) tvl_glSamplePatternEXT = nullptr;
decltype(tvl_glColorTableEXT) tvl_glColorTableEXT = nullptr;
decltype(tvl_glGetColorTableEXT) tvl_glGetColorTableEXT = nullptr;
decltype(tvl_glGetColorTableParameterivEXT) tvl_glGetColorTableParameterivEXT = nullptr;
decltype(tvl_glGetColorTableParameterfvEXT) tvl_glGetColorTableParameterfvEXT = nullptr;
decltype(tvl_glPixelTransformParameteriEXT) tvl_glPixelTransformParameteriEXT = nullptr;
decltype(tvl_glPixelTransformParameterfEXT) tvl_glPixelTransformParameterfEXT = nullptr;
decltype(tvl_glPixelTransformParameterivEXT) tvl_glPixelTransformParameterivEXT = nullptr;
decltype(tvl_glPixelTransformParameterfvEXT) tvl_glPixelTransformParameterfvEXT = nullptr;
decltype(tvl_glGetPixelTransformParameterivEXT) tvl_glGetPixelTransformParameterivEXT = nullptr;
decltype(tvl_glGetPixelTransformParameterfvEXT) tvl_glGetPixelTransformParameterfvEXT = nullptr;
decltype(tvl_glPointParameterfEXT) tvl_glPointParameterfEXT = nullptr;
decltype(tvl_glPointParameterfvEXT) tvl_glPointParameterfvEXT = nullptr;
decltype(tvl_glPolygonOffsetEXT) tvl_glPolygonOffsetEXT = nullptr;
decltype(tvl_glPolygonOffsetClampEXT) tvl_glPolygonOffsetClampEXT = nullptr;
decltype(tvl_glProvokingVertexEXT) tvl_glProvokingVertexEXT = nullptr;
decltype(tvl_glRasterSamplesEXT) tvl_glRasterSamplesEXT = nullptr;
decltype(tvl_glSecondaryColor3bEXT) tvl_glSecondaryColor3bEXT = nullptr;
decltype(tvl_glSecondaryColor3bvEXT) tvl_glSecondaryColor3bvEXT = nullptr;
decltype(tvl_glSecondaryColor3dEXT) tvl_glSecondaryColor3dEXT = nullptr;
decltype(tvl_glSecondaryColor3dvEXT) tvl_glSecondaryColor3dvEXT = nullptr;
decltype(tvl_glSecondaryColor3fEXT) tvl_glSecondaryColor3fEXT = nullptr;
decltype(tvl_glSecondaryColor3fvEXT) tvl_glSecondaryColor3fvEXT = nullptr;
decltype(tvl_glSecondaryColor3iEXT) tvl_glSecondaryColor3iEXT = nullptr;
decltype(tvl_glSecondaryColor3ivEXT) tvl_glSecondaryColor3ivEXT = nullptr;
decltype(tvl_glSecondaryColor3sEXT) tvl_glSecondaryColor3sEXT = nullptr;
decltype(tvl_glSecondaryColor3svEXT) tvl_glSecondaryColor3svEXT = nullptr;
decltype(tvl_glSecondaryColor3ubEXT) tvl_glSecondaryColor3ubEXT = nullptr;
decltype(tvl_glSecondaryColor3ubvEXT) tvl_glSecondaryColor3ubvEXT = nullptr;
decltype(tvl_glSecondaryColor3uiEXT) tvl_glSecondaryColor3uiEXT = nullptr;
decltype(tvl_glSecondaryColor3uivEXT) tvl_glSecondaryColor3uivEXT = nullptr;
decltype(tvl_glSecondaryColor3usEXT) tvl_glSecondaryColor3usEXT = nullptr;
decltype(tvl_glSecondaryColor3usvEXT) tvl_glSecondaryColor3usvEXT = nullptr;
decltype(tvl_glSecondaryColorPointerEXT) tvl_glSecondaryColorPointerEXT = nullptr;
decltype(tvl_glGenSemaphoresEXT) tvl_glGenSemaphoresEXT = nullptr;
decltype(tvl_glDeleteSemaphoresEXT) tvl_glDeleteSemaphoresEXT = nullptr;
decltype(tvl_glIsSemaphoreEXT) tvl_glIsSemaphoreEXT = nullptr;
decltype(tvl_glSemaphoreParameterui64vEXT) tvl_glSemaphoreParameterui64vEXT = nullptr;
decltype(tvl_glGetSemaphoreParameterui64vEXT) tvl_glGetSemaphoreParameterui64vEXT = nullptr;
decltype(tvl_glWaitSemaphoreEXT) tvl_glWaitSemaphoreEXT = nullptr;
decltype(tvl_glSignalSemaphoreEXT) tvl_glSignalSemaphoreEXT = nullptr;
decltype(tvl_glImportSemaphoreFdEXT) tvl_glImportSemaphoreFdEXT = nullptr;
decltype(tvl_glImportSemaphoreWin32HandleEXT) tvl_glImportSemaphoreWin32HandleEXT = nullptr;
decltype(tvl_glImportSemaphoreWin32NameEXT) tvl_glImportSemaphoreWin32NameEXT = nullptr;
decltype(tvl_glUseShaderProgramEXT) tvl_glUseShaderProgramEXT = nullptr;
decltype(tvl_glActiveProgramEXT) tvl_glActiveProgramEXT = nullptr;
decltype(tvl_glCreateShaderProgramEXT) tvl_glCreateShaderProgramEXT = nullptr;
decltype(tvl_glFramebufferFetchBarrierEXT) tvl_glFramebufferFetchBarrierEXT = nullptr;
decltype(tvl_glBindImageTextureEXT) tvl_glBindImageTextureEXT = nullptr;
decltype(tvl_glMemoryBarrierEXT) tvl_glMemoryBarrierEXT = nullptr;
decltype(tvl_glStencilClearTagEXT) tvl_glStencilClearTagEXT = nullptr;
decltype(tvl_glActiveStencilFaceEXT) tvl_glActiveStencilFaceEXT = nullptr;
decltype(tvl_glTexSubImage1DEXT) tvl_glTexSubImage1DEXT = nullptr;
decltype(tvl_glTexSubImage2DEXT) tvl_glTexSubImage2DEXT = nullptr;
decltype(tvl_glTexImage3DEXT) tvl_glTexImage3DEXT = nullptr;
decltype(tvl_glTexSubImage3DEXT) tvl_glTexSubImage3DEXT = nullptr;
decltype(tvl_glFramebufferTextureLayerEXT) tvl_glFramebufferTextureLayerEXT = nullptr;
decltype(tvl_glTexBufferEXT) tvl_glTexBufferEXT = nullptr;
decltype(tvl_glTexParameterIivEXT) tvl_glTexParameterIivEXT = nullptr;
decltype(tvl_glTexParameterIuivEXT) tvl_glTexParameterIuivEXT = nullptr;
decltype(tvl_glGetTexParameterIivEXT) tvl_glGetTexParameterIivEXT = nullptr;
decltype(tvl_glGetTexParameterIuivEXT) tvl_glGetTexParameterIuivEXT = nullptr;
decltype(tvl_glClearColorIiEXT) tvl_glClearColorIiEXT = nullptr;
decltype(tvl_glClearColorIuiEXT) tvl_glClearColorIuiEXT = nullptr;
decltype(tvl_glAreTexturesResidentEXT) tvl_glAreTexturesResidentEXT = nullptr;
decltype(tvl_glBindTextureEXT) tvl_glBindTextureEXT = nullptr;
decltype(tvl_glDeleteTexturesEXT) tvl_glDeleteTexturesEXT = nullptr;
decltype(tvl_glGenTexturesEXT) tvl_glGenTexturesEXT = nullptr;
decltype(tvl_glIsTextureEXT) tvl_glIsTextureEXT = nullptr;
decltype(tvl_glPrioritizeTexturesEXT) tvl_glPrioritizeTexturesEXT = nullptr;
decltype(tvl_glTextureNormalEXT) tvl_glTextureNormalEXT = nullptr;
decltype(tvl_glTexStorage1DEXT) tvl_glTexStorage1DEXT = nullptr;
decltype(tvl_glTexStorage2DEXT) tvl_glTexStorage2DEXT = nullptr;
decltype(tvl_glTexStorage3DEXT) tvl_glTexStorage3DEXT = nullptr;
decltype(tvl_glGetQueryObjecti64vEXT) tvl_glGetQueryObjecti64vEXT = nullptr;
decltype(tvl_glGetQueryObjectui64vEXT) tvl_glGetQueryObjectui64vEXT = nullptr;
decltype(tvl_glBeginTransformFeedbackEXT) tvl_glBeginTransformFeedbackEXT = nullptr;
decltype(tvl_glEndTransformFeedbackEXT) tvl_glEndTransformFeedbackEXT = nullptr;
decltype(tvl_glBindBufferRangeEXT) tvl_glBindBufferRangeEXT = nullptr;
decltype(tvl_glBindBufferOffsetEXT) tvl_glBindBufferOffsetEXT = nullptr;
decltype(tvl_glBindBufferBaseEXT) tvl_glBindBufferBaseEXT = nullptr;
decltype(tvl_glTransformFeedbackVaryingsEXT) tvl_glTransformFeedbackVaryingsEXT = nullptr;
decltype(tvl_glGetTransformFeedbackVaryingEXT) tvl_glGetTransformFeedbackVaryingEXT = nullptr;
decltype(tvl_glArrayElementEXT) tvl_glArrayElementEXT = nullptr;
decltype(tvl_glColorPointerEXT) tvl_glColorPointerEXT = nullptr;
decltype(tvl_glDrawArraysEXT) tvl_glDrawArraysEXT = nullptr;
decltype(tvl_glEdgeFlagPointerEXT) tvl_glEdgeFlagPointerEXT = nullptr;
decltype(tvl_glGetPointervEXT) tvl_glGetPointervEXT = nullptr;
decltype(tvl_glIndexPointerEXT) tvl_glIndexPointerEXT = nullptr;
decltype(tvl_glNormalPointerEXT) tvl_glNormalPointerEXT = nullptr;
decltype(tvl_glTexCoordPointerEXT) tvl_glTexCoordPointerEXT = nullptr;
decltype(tvl_glVertexPointerEXT) tvl_glVertexPointerEXT = nullptr;
decltype(tvl_glVertexAttribL1dEXT) tvl_glVertexAttribL1dEXT = nullptr;
decltype(tvl_glVertexAttribL2dEXT) tvl_glVertexAttribL2dEXT = nullptr;
decltype(tvl_glVertexAttribL3dEXT) tvl_glVertexAttribL3dEXT = nullptr;
decltype(tvl_glVertexAttribL4dEXT) tvl_glVertexAttribL4dEXT = nullptr;
decltype(tvl_glVertexAttribL1dvEXT) tvl_glVertexAttribL1dvEXT = nullptr;
decltype(tvl_glVertexAttribL2dvEXT) tvl_glVertexAttribL2dvEXT = nullptr;
decltype(tvl_glVertexAttribL3dvEXT) tvl_glVertexAttribL3dvEXT = nullptr;
decltype(tvl_glVertexAttribL4dvEXT) tvl_glVertexAttribL4dvEXT = nullptr;
decltype(tvl_glVertexAttribLPointerEXT) tvl_glVertexAttribLPointerEXT = nullptr;
decltype(tvl_glGetVertexAttribLdvEXT) tvl_glGetVertexAttribLdvEXT = nullptr;
decltype(tvl_glBeginVertexShaderEXT) tvl_glBeginVertexShaderEXT = nullptr;
decltype(tvl_glEndVertexShaderEXT) tvl_glEndVertexShaderEXT = nullptr;
decltype(tvl_glBindVertexShaderEXT) tvl_glBindVertexShaderEXT = nullptr;
decltype(tvl_glGenVertexShadersEXT) tvl_glGenVertexShadersEXT = nullptr;
decltype(tvl_glDeleteVertexShaderEXT) tvl_glDeleteVertexShaderEXT = nullptr;
decltype(tvl_glShaderOp1EXT) tvl_glShaderOp1EXT = nullptr;
decltype(tvl_glShaderOp2EXT) tvl_glShaderOp2EXT = nullptr;
decltype(tvl_glShaderOp3EXT) tvl_glShaderOp3EXT = nullptr;
decltype(tvl_glSwizzleEXT) tvl_glSwizzleEXT = nullptr;
decltype(tvl_glWriteMaskEXT) tvl_glWriteMaskEXT = nullptr;
decltype(tvl_glInsertComponentEXT) tvl_glInsertComponentEXT = nullptr;
decltype(tvl_glExtractComponentEXT) tvl_glExtractComponentEXT = nullptr;
decltype(tvl_glGenSymbolsEXT) tvl_glGenSymbolsEXT = nullptr;
decltype(tvl_glSetInvariantEXT) tvl_glSetInvariantEXT = nullptr;
decltype(tvl_glSetLocalConstantEXT) tvl_glSetLocalConstantEXT = nullptr;
decltype(tvl_glVariantbvEXT) tvl_glVariantbvEXT = nullptr;
decltype(tvl_glVariantsvEXT) tvl_glVariantsvEXT = nullptr;
decltype(tvl_glVariantivEXT) tvl_glVariantivEXT = nullptr;
decltype(tvl_glVariantfvEXT) tvl_glVariantfvEXT = nullptr;
decltype(tvl_glVariantdvEXT) tvl_glVariantdvEXT = nullptr;
decltype(tvl_glVariantubvEXT) tvl_glVariantubvEXT = nullptr;
decltype(tvl_glVariantusvEXT) tvl_glVariantusvEXT = nullptr;
decltype(tvl_glVariantuivEXT) tvl_glVariantuivEXT = nullptr;
decltype(tvl_glVariantPointerEXT) tvl_glVariantPointerEXT = nullptr;
decltype(tvl_glEnableVariantClientStateEXT) tvl_glEnableVariantClientStateEXT = nullptr;
decltype(tvl_glDisableVariantClientStateEXT) tvl_glDisableVariantClientStateEXT = nullptr;
decltype(tvl_glBindLightParameterEXT) tvl_glBindLightParameterEXT = nullptr;
decltype(tvl_glBindMaterialParameterEXT) tvl_glBindMaterialParameterEXT = nullptr;
decltype(tvl_glBindTexGenParameterEXT) tvl_glBindTexGenParameterEXT = nullptr;
decltype(tvl_glBindTextureUnitParameterEXT) tvl_glBindTextureUnitParameterEXT = nullptr;
decltype(tvl_glBindParameterEXT) tvl_glBindParameterEXT = nullptr;
decltype(tvl_glIsVariantEnabledEXT) tvl_glIsVariantEnabledEXT = nullptr;
decltype(tvl_glGetVariantBooleanvEXT) tvl_glGetVariantBooleanvEXT = nullptr;
decltype(tvl_glGetVariantIntegervEXT) tvl_glGetVariantIntegervEXT = nullptr;
decltype(tvl_glGetVariantFloatvEXT) tvl_glGetVariantFloatvEXT = nullptr;
decltype(tvl_glGetVariantPointervEXT) tvl_glGetVariantPointervEXT = nullptr;
decltype(tvl_glGetInvariantBooleanvEXT) tvl_glGetInvariantBooleanvEXT = nullptr;
decltype(tvl_glGetInvariantIntegervEXT) tvl_glGetInvariantIntegervEXT = nullptr;
decltype(tvl_glGetInvariantFloatvEXT) tvl_glGetInvariantFloatvEXT = nullptr;
decltype(tvl_glGetLocalConstantBooleanvEXT) tvl_glGetLocalConstantBooleanvEXT = nullptr;
decltype(tvl_glGetLocalConstantIntegervEXT) tvl_glGetLocalConstantIntegervEXT = nullptr;
decltype(tvl_glGetLocalConstantFloatvEXT) tvl_glGetLocalConstantFloatvEXT = nullptr;
decltype(tvl_glVertexWeightfEXT) tvl_glVertexWeightfEXT = nullptr;
decltype(tvl_glVertexWeightfvEXT) tvl_glVertexWeightfvEXT = nullptr;
decltype(tvl_glVertexWeightPointerEXT) tvl_glVertexWeightPointerEXT = nullptr;
decltype(tvl_glAcquireKeyedMutexWin32EXT) tvl_glAcquireKeyedMutexWin32EXT = nullptr;
decltype(tvl_glReleaseKeyedMutexWin32EXT) tvl_glReleaseKeyedMutexWin32EXT = nullptr;
decltype(tvl_glWindowRectanglesEXT) tvl_glWindowRectanglesEXT = nullptr;
decltype(tvl_glImportSyncEXT) tvl_glImportSyncEXT = nullptr;
decltype(tvl_glImageTransformParameteriHP) tvl_glImageTransformParameteriHP = nullptr;
decltype(tvl_glImageTransformParameterfHP) tvl_glImageTransformParameterfHP = nullptr;
decltype(tvl_glImageTransformParameterivHP) tvl_glImageTransformParameterivHP = nullptr;
decltype(tvl_glImageTransformParameterfvHP) tvl_glImageTransformParameterfvHP = nullptr;
decltype(tvl_glGetImageTransformParameterivHP) tvl_glGetImageTransformParameterivHP = nullptr;
decltype(tvl_glGetImageTransformParameterfvHP) tvl_glGetImageTransformParameterfvHP = nullptr;
decltype(tvl_glMultiModeDrawArraysIBM) tvl_glMultiModeDrawArraysIBM = nullptr;
decltype(tvl_glMultiModeDrawElementsIBM) tvl_glMultiModeDrawElementsIBM = nullptr;
decltype(tvl_glFlushStaticDataIBM) tvl_glFlushStaticDataIBM = nullptr;
decltype(tvl_glColorPointerListIBM) tvl_glColorPointerListIBM = nullptr;
decltype(tvl_glSecondaryColorPointerListIBM) tvl_glSecondaryColorPointerListIBM = nullptr;
decltype(tvl_glEdgeFlagPointerListIBM) tvl_glEdgeFlagPointerListIBM = nullptr;
decltype(tvl_glFogCoordPointerListIBM) tvl_glFogCoordPointerListIBM = nullptr;
decltype(tvl_glIndexPointerListIBM) tvl_glIndexPointerListIBM = nullptr;
decltype(tvl_glNormalPointerListIBM) tvl_glNormalPointerListIBM = nullptr;
decltype(tvl_glTexCoordPointerListIBM) tvl_glTexCoordPointerListIBM = nullptr;
decltype(tvl_glVertexPointerListIBM) tvl_glVertexPointerListIBM = nullptr;
decltype(tvl_glApplyFramebufferAttachmentCMAAINTEL) tvl_glApplyFramebufferAttachmentCMAAINTEL = nullptr;
decltype(tvl_glSyncTextureINTEL) tvl_glSyncTextureINTEL = nullptr;
decltype(tvl_glUnmapTexture2DINTEL) tvl_glUnmapTexture2DINTEL = nullptr;
decltype(tvl_glMapTexture2DINTEL) tvl_glMapTexture2DINTEL = nullptr;
decltype(tvl_glVertexPointervINTEL) tvl_glVertexPointervINTEL = nullptr;
decltype(tvl_glNormalPointervINTEL) tvl_glNormalPointervINTEL = nullptr;
decltype(tvl_glColorPointervINTEL) tvl_glColorPointervINTEL = nullptr;
decltype(tvl_glTexCoordPointervINTEL) tvl_glTexCoordPointervINTEL = nullptr;
decltype(tvl_glBeginPerfQueryINTEL) tvl_glBeginPerfQueryINTEL = nullptr;
decltype(tvl_glCreatePerfQueryINTEL) tvl_glCreatePerfQueryINTEL = nullptr;
decltype(tvl_glDeletePerfQueryINTEL) tvl_glDeletePerfQueryINTEL = nullptr;
decltype(tvl_glEndPerfQueryINTEL) tvl_glEndPerfQueryINTEL = nullptr;
decltype(tvl_glGetFirstPerfQueryIdINTEL) tvl_glGetFirstPerfQueryIdINTEL = nullptr;
decltype(tvl_glGetNextPerfQueryIdINTEL) tvl_glGetNextPerfQueryIdINTEL = nullptr;
decltype(tvl_glGetPerfCounterInfoINTEL) tvl_glGetPerfCounterInfoINTEL = nullptr;
decltype(tvl_glGetPerfQueryDataINTEL) tvl_glGetPerfQueryDataINTEL = nullptr;
decltype(tvl_glGetPerfQueryIdByNameINTEL) tvl_glGetPerfQueryIdByNameINTEL = nullptr;
decltype(tvl_glGetPerfQueryInfoINTEL) tvl_glGetPerfQueryInfoINTEL = nullptr;
decltype(tvl_glFramebufferParameteriMESA) tvl_glFramebufferParameteriMESA = nullptr;
decltype(tvl_glGetFramebufferParameterivMESA) tvl_glGetFramebufferParameterivMESA = nullptr;
decltype(tvl_glResizeBuffersMESA) tvl_glResizeBuffersMESA = nullptr;
decltype(tvl_glWindowPos2dMESA) tvl_glWindowPos2dMESA = nullptr;
decltype(tvl_glWindowPos2dvMESA) tvl_glWindowPos2dvMESA = nullptr;
decltype(tvl_glWindowPos2fMESA) tvl_glWindowPos2fMESA = nullptr;
decltype(tvl_glWindowPos2fvMESA) tvl_glWindowPos2fvMESA = nullptr;
decltype(tvl_glWindowPos2iMESA) tvl_glWindowPos2iMESA = nullptr;
decltype(tvl_glWindowPos2ivMESA) tvl_glWindowPos2ivMESA = nullptr;
decltype(tvl_glWindowPos2sMESA) tvl_glWindowPos2sMESA = nullptr;
decltype(tvl_glWindowPos2svMESA) tvl_glWindowPos2svMESA = nullptr;
decltype(tvl_glWindowPos3dMESA) tvl_glWindowPos3dMESA = nullptr;
decltype(tvl_glWindowPos3dvMESA) tvl_glWindowPos3dvMESA = nullptr;
decltype(tvl_glWindowPos3fMESA) tvl_glWindowPos3fMESA = nullptr;
decltype(tvl_glWindowPos3fvMESA) tvl_glWindowPos3fvMESA = nullptr;
decltype(tvl_glWindowPos3iMESA) tvl_glWindowPos3iMESA = nullptr;
decltype(tvl_glWindowPos3ivMESA) tvl_glWindowPos3ivMESA = nullptr;
decltype(tvl_glWindowPos3sMESA) tvl_glWindowPos3sMESA = nullptr;
decltype(tvl_glWindowPos3svMESA) tvl_glWindowPos3svMESA = nullptr;
decltype(tvl_glWindowPos4dMESA) tvl_glWindowPos4dMESA = nullptr;
decltype(tvl_glWindowPos4dvMESA) tvl_glWindowPos4dvMESA = nullptr;
decltype(tvl_glWindowPos4fMESA) tvl_glWindowPos4fMESA = nullptr;
decltype(tvl_glWindowPos4fvMESA) tvl_glWindowPos4fvMESA = nullptr;
decltype(tvl_glWindowPos4iMESA) tvl_glWindowPos4iMESA = nullptr;
decltype(tvl_glWindowPos4ivMESA) tvl_glWindowPos4ivMESA = nullptr;
decltype(tvl_glWindowPos4sMESA) tvl_glWindowPos4sMESA = nullptr;
decltype(tvl_glWindowPos4svMESA) tvl_glWindowPos4svMESA = nullptr;
decltype(tvl_glAlphaToCoverageDitherControlNV) tvl_glAlphaToCoverageDitherControlNV = nullptr;
decltype(tvl_glMultiDrawArraysIndirectBindlessNV) tvl_glMultiDrawArraysIndirectBindlessNV = nullptr;
decltype(tvl_glMultiDrawElementsIndirectBindlessNV) tvl_glMultiDrawElementsIndirectBindlessNV = nullptr;
decltype(tvl_glMultiDrawArraysIndirectBindlessCountNV) tvl_glMultiDrawArraysIndirectBindlessCountNV = nullptr;
decltype(tvl_glMultiDrawElementsIndirectBindlessCountNV) tvl_glMultiDrawElementsIndirectBindlessCountNV = nullptr;
decltype(tvl_glGetTextureHandleNV) tvl_glGetTextureHandleNV = nullptr;
decltype(tvl_glGetTextureSamplerHandleNV) tvl_glGetTextureSamplerHandleNV = nullptr;
decltype(tvl_glMakeTextureHandleResidentNV) tvl_glMakeTextureHandleResidentNV = nullptr;
decltype(tvl_glMakeTextureHandleNonResidentNV) tvl_glMakeTextureHandleNonResidentNV = nullptr;
decltype(tvl_glGetImageHandleNV) tvl_glGetImageHandleNV = nullptr;
decltype(tvl_glMakeImageHandleResidentNV) tvl_glMakeImageHandleResidentNV = nullptr;
decltype(tvl_glMakeImageHandleNonResidentNV) tvl_glMakeImageHandleNonResidentNV = nullptr;
decltype(tvl_glUniformHandleui64NV) tvl_glUniformHandleui64NV = nullptr;
decltype(tvl_glUniformHandleui64vNV) tvl_glUniformHandleui64vNV = nullptr;
decltype(tvl_glProgramUniformHandleui64NV) tvl_glProgramUniformHandleui64NV = nullptr;
decltype(tvl_glProgramUniformHandleui64vNV) tvl_glProgramUniformHandleui64vNV = nullptr;
decltype(tvl_glIsTextureHandleResidentNV) tvl_glIsTextureHandleResidentNV = nullptr;
decltype(tvl_glIsImageHandleResidentNV) tvl_glIsImageHandleResidentNV = nullptr;
decltype(tvl_glBlendParameteriNV) tvl_glBlendParameteriNV = nullptr;
decltype(tvl_glBlendBarrierNV) tvl_glBlendBarrierNV = nullptr;
decltype(tvl_glViewportPositionWScaleNV) tvl_glViewportPositionWScaleNV = nullptr;
decltype(tvl_glCreateStatesNV) tvl_glCreateStatesNV = nullptr;
decltype(tvl_glDeleteStatesNV) tvl_glDeleteStatesNV = nullptr;
decltype(tvl_glIsStateNV) tvl_glIsStateNV = nullptr;
decltype(tvl_glStateCaptureNV) tvl_glStateCaptureNV = nullptr;
decltype(tvl_glGetCommandHeaderNV) tvl_glGetCommandHeaderNV = nullptr;
decltype(tvl_glGetStageIndexNV) tvl_glGetStageIndexNV = nullptr;
decltype(tvl_glDrawCommandsNV) tvl_glDrawCommandsNV = nullptr;
decltype(tvl_glDrawCommandsAddressNV) tvl_glDrawCommandsAddressNV = nullptr;
decltype(tvl_glDrawCommandsStatesNV) tvl_glDrawCommandsStatesNV = nullptr;
decltype(tvl_glDrawCommandsStatesAddressNV) tvl_glDrawCommandsStatesAddressNV = nullptr;
decltype(tvl_glCreateCommandListsNV) tvl_glCreateCommandListsNV = nullptr;
decltype(tvl_glDeleteCommandListsNV) tvl_glDeleteCommandListsNV = nullptr;
decltype(tvl_glIsCommandListNV) tvl_glIsCommandListNV = nullptr;
decltype(tvl_glListDrawCommandsStatesClientNV) tvl_glListDrawCommandsStatesClientNV = nullptr;
decltype(tvl_glCommandListSegmentsNV) tvl_glCommandListSegmentsNV = nullptr;
decltype(tvl_glCompileCommandListNV) tvl_glCompileCommandListNV = nullptr;
decltype(tvl_glCallCommandListNV) tvl_glCallCommandListNV = nullptr;
decltype(tvl_glBeginConditionalRenderNV) tvl_glBeginConditionalRenderNV = nullptr;
decltype(tvl_glEndConditionalRenderNV) tvl_glEndConditionalRenderNV = nullptr;
decltype(tvl_glSubpixelPrecisionBiasNV) tvl_glSubpixelPrecisionBiasNV = nullptr;
decltype(tvl_glConservativeRasterParameterfNV) tvl_glConservativeRasterParameterfNV = nullptr;
decltype(tvl_glConservativeRasterParameteriNV) tvl_glConservativeRasterParameteriNV = nullptr;
decltype(tvl_glCopyImageSubDataNV) tvl_glCopyImageSubDataNV = nullptr;
decltype(tvl_glDepthRangedNV) tvl_glDepthRangedNV = nullptr;
decltype(tvl_glClearDepthdNV) tvl_glClearDepthdNV = nullptr;
decltype(tvl_glDepthBoundsdNV) tvl_glDepthBoundsdNV = nullptr;
decltype(tvl_glDrawTextureNV) tvl_glDrawTextureNV = nullptr;
decltype(tvl_glDrawVkImageNV) tvl_glDrawVkImageNV = nullptr;
decltype(tvl_glGetVkProcAddrNV) tvl_glGetVkProcAddrNV = nullptr;
decltype(tvl_glWaitVkSemaphoreNV) tvl_glWaitVkSemaphoreNV = nullptr;
decltype(tvl_glSignalVkSemaphoreNV) tvl_glSignalVkSemaphoreNV = nullptr;
decltype(tvl_glSignalVkFenceNV) tvl_glSignalVkFenceNV = nullptr;
decltype(tvl_glMapControlPointsNV) tvl_glMapControlPointsNV = nullptr;
decltype(tvl_glMapParameterivNV) tvl_glMapParameterivNV = nullptr;
decltype(tvl_glMapParameterfvNV) tvl_glMapParameterfvNV = nullptr;
decltype(tvl_glGetMapControlPointsNV) tvl_glGetMapControlPointsNV = nullptr;
decltype(tvl_glGetMapParameterivNV) tvl_glGetMapParameterivNV = nullptr;
decltype(tvl_glGetMapParameterfvNV) tvl_glGetMapParameterfvNV = nullptr;
decltype(tvl_glGetMapAttribParameterivNV) tvl_glGetMapAttribParameterivNV = nullptr;
decltype(tvl_glGetMapAttribParameterfvNV) tvl_glGetMapAttribParameterfvNV = nullptr;
decltype(tvl_glEvalMapsNV) tvl_glEvalMapsNV = nullptr;
decltype(tvl_glGetMultisamplefvNV) tvl_glGetMultisamplefvNV = nullptr;
decltype(tvl_glSampleMaskIndexedNV) tvl_glSampleMaskIndexedNV = nullptr;
decltype(tvl_glTexRenderbufferNV) tvl_glTexRenderbufferNV = nullptr;
decltype(tvl_glDeleteFencesNV) tvl_glDeleteFencesNV = nullptr;
decltype(tvl_glGenFencesNV) tvl_glGenFencesNV = nullptr;
decltype(tvl_glIsFenceNV) tvl_glIsFenceNV = nullptr;
decltype(tvl_glTestFenceNV) tvl_glTestFenceNV = nullptr;
decltype(tvl_glGetFenceivNV) tvl_glGetFenceivNV = nullptr;
decltype(tvl_glFinishFenceNV) tvl_glFinishFenceNV = nullptr;
decltype(tvl_glSetFenceNV) tvl_glSetFenceNV = nullptr;
decltype(tvl_glFragmentCoverageColorNV) tvl_glFragmentCoverageColorNV = nullptr;
decltype(tvl_glProgramNamedParameter4fNV) tvl_glProgramNamedParameter4fNV = nullptr;
decltype(tvl_glProgramNamedParameter4fvNV) tvl_glProgramNamedParameter4fvNV = nullptr;
decltype(tvl_glProgramNamedParameter4dNV) tvl_glProgramNamedParameter4dNV = nullptr;
decltype(tvl_glProgramNamedParameter4dvNV) tvl_glProgramNamedParameter4dvNV = nullptr;
decltype(tvl_glGetProgramNamedParameterfvNV) tvl_glGetProgramNamedParameterfvNV = nullptr;
decltype(tvl_glGetProgramNamedParameterdvNV) tvl_glGetProgramNamedParameterdvNV = nullptr;
decltype(tvl_glCoverageModulationTableNV) tvl_glCoverageModulationTableNV = nullptr;
decltype(tvl_glGetCoverageModulationTableNV) tvl_glGetCoverageModulationTableNV = nullptr;
decltype(tvl_glCoverageModulationNV) tvl_glCoverageModulationNV = nullptr;
decltype(tvl_glRenderbufferStorageMultisampleCoverageNV) tvl_glRenderbufferStorageMultisampleCoverageNV = nullptr;
decltype(tvl_glProgramVertexLimitNV) tvl_glProgramVertexLimitNV = nullptr;
decltype(tvl_glFramebufferTextureEXT) tvl_glFramebufferTextureEXT = nullptr;
decltype(tvl_glFramebufferTextureFaceEXT) tvl_glFramebufferTextureFaceEXT = nullptr;
decltype(tvl_glRenderGpuMaskNV) tvl_glRenderGpuMaskNV = nullptr;
decltype(tvl_glMulticastBufferSubDataNV) tvl_glMulticastBufferSubDataNV = nullptr;
decltype(tvl_glMulticastCopyBufferSubDataNV) tvl_glMulticastCopyBufferSubDataNV = nullptr;
decltype(tvl_glMulticastCopyImageSubDataNV) tvl_glMulticastCopyImageSubDataNV = nullptr;
decltype(tvl_glMulticastBlitFramebufferNV) tvl_glMulticastBlitFramebufferNV = nullptr;
decltype(tvl_glMulticastFramebufferSampleLocationsfvNV) tvl_glMulticastFramebufferSampleLocationsfvNV = nullptr;
decltype(tvl_glMulticastBarrierNV) tvl_glMulticastBarrierNV = nullptr;
decltype(tvl_glMulticastWaitSyncNV) tvl_glMulticastWaitSyncNV = nullptr;
decltype(tvl_glMulticastGetQueryObjectivNV) tvl_glMulticastGetQueryObjectivNV = nullptr;
decltype(tvl_glMulticastGetQueryObjectuivNV) tvl_glMulticastGetQueryObjectuivNV = nullptr;
decltype(tvl_glMulticastGetQueryObjecti64vNV) tvl_glMulticastGetQueryObjecti64vNV = nullptr;
decltype(tvl_glMulticastGetQueryObjectui64vNV) tvl_glMulticastGetQueryObjectui64vNV = nullptr;
decltype(tvl_glProgramLocalParameterI4iNV) tvl_glProgramLocalParameterI4iNV = nullptr;
decltype(tvl_glProgramLocalParameterI4ivNV) tvl_glProgramLocalParameterI4ivNV = nullptr;
decltype(tvl_glProgramLocalParametersI4ivNV) tvl_glProgramLocalParametersI4ivNV = nullptr;
decltype(tvl_glProgramLocalParameterI4uiNV) tvl_glProgramLocalParameterI4uiNV = nullptr;
decltype(tvl_glProgramLocalParameterI4uivNV) tvl_glProgramLocalParameterI4uivNV = nullptr;
decltype(tvl_glProgramLocalParametersI4uivNV) tvl_glProgramLocalParametersI4uivNV = nullptr;
decltype(tvl_glProgramEnvParameterI4iNV) tvl_glProgramEnvParameterI4iNV = nullptr;
decltype(tvl_glProgramEnvParameterI4ivNV) tvl_glProgramEnvParameterI4ivNV = nullptr;
decltype(tvl_glProgramEnvParametersI4ivNV) tvl_glProgramEnvParametersI4ivNV = nullptr;
decltype(tvl_glProgramEnvParameterI4uiNV) tvl_glProgramEnvParameterI4uiNV = nullptr;
decltype(tvl_glProgramEnvParameterI4uivNV) tvl_glProgramEnvParameterI4uivNV = nullptr;
decltype(tvl_glProgramEnvParametersI4uivNV) tvl_glProgramEnvParametersI4uivNV = nullptr;
decltype(tvl_glGetProgramLocalParameterIivNV) tvl_glGetProgramLocalParameterIivNV = nullptr;
decltype(tvl_glGetProgramLocalParameterIuivNV) tvl_glGetProgramLocalParameterIuivNV = nullptr;
decltype(tvl_glGetProgramEnvParameterIivNV) tvl_glGetProgramEnvParameterIivNV = nullptr;
decltype(tvl_glGetProgramEnvParameterIuivNV) tvl_glGetProgramEnvParameterIuivNV = nullptr;
decltype(tvl_glProgramSubroutineParametersuivNV) tvl_glProgramSubroutineParametersuivNV = nullptr;
decltype(tvl_glGetProgramSubroutineParameteruivNV) tvl_glGetProgramSubroutineParameteruivNV = nullptr;
decltype(tvl_glVertex2hNV) tvl_glVertex2hNV = nullptr;
decltype(tvl_glVertex2hvNV) tvl_glVertex2hvNV = nullptr;
decltype(tvl_glVertex3hNV) tvl_glVertex3hNV = nullptr;
decltype(tvl_glVertex3hvNV) tvl_glVertex3hvNV = nullptr;
decltype(tvl_glVertex4hNV) tvl_glVertex4hNV = nullptr;
decltype(tvl_glVertex4hvNV) tvl_glVertex4hvNV = nullptr;
decltype(tvl_glNormal3hNV) tvl_glNormal3hNV = nullptr;
decltype(tvl_glNormal3hvNV) tvl_glNormal3hvNV = nullptr;
decltype(tvl_glColor3hNV) tvl_glColor3hNV = nullptr;
decltype(tvl_glColor3hvNV) tvl_glColor3hvNV = nullptr;
decltype(tvl_glColor4hNV) tvl_glColor4hNV = nullptr;
decltype(tvl_glColor4hvNV) tvl_glColor4hvNV = nullptr;
decltype(tvl_glTexCoord1hNV) tvl_glTexCoord1hNV = nullptr;
decltype(tvl_glTexCoord1hvNV) tvl_glTexCoord1hvNV = nullptr;
decltype(tvl_glTexCoord2hNV) tvl_glTexCoord2hNV = nullptr;
decltype(tvl_glTexCoord2hvNV) tvl_glTexCoord2hvNV = nullptr;
decltype(tvl_glTexCoord3hNV) tvl_glTexCoord3hNV = nullptr;
decltype(tvl_glTexCoord3hvNV) tvl_glTexCoord3hvNV = nullptr;
decltype(tvl_glTexCoord4hNV) tvl_glTexCoord4hNV = nullptr;
decltype(tvl_glTexCoord4hvNV) tvl_glTexCoord4hvNV = nullptr;
decltype(tvl_glMultiTexCoord1hNV) tvl_glMultiTexCoord1hNV = nullptr;
decltype(tvl_glMultiTexCoord1hvNV) tvl_glMultiTexCoord1hvNV = nullptr;
decltype(tvl_glMultiTexCoord2hNV) tvl_glMultiTexCoord2hNV = nullptr;
decltype(tvl_glMultiTexCoord2hvNV) tvl_glMultiTexCoord2hvNV = nullptr;
decltype(tvl_glMultiTexCoord3hNV) tvl_glMultiTexCoord3hNV = nullptr;
decltype(tvl_glMultiTexCoord3hvNV) tvl_glMultiTexCoord3hvNV = nullptr;
decltype(tvl_glMultiTexCoord4hNV) tvl_glMultiTexCoord4hNV = nullptr;
decltype(tvl_glMultiTexCoord4hvNV) tvl_glMultiTexCoord4hvNV = nullptr;
decltype(tvl_glFogCoordhNV) tvl_glFogCoordhNV = nullptr;
decltype(tvl_glFogCoordhvNV) tvl_glFogCoordhvNV = nullptr;
decltype(tvl_glSecondaryColor3hNV) tvl_glSecondaryColor3hNV = nullptr;
decltype(tvl_glSecondaryColor3hvNV) tvl_glSecondaryColor3hvNV = nullptr;
decltype(tvl_glVertexWeighthNV) tvl_glVertexWeighthNV = nullptr;
decltype(tvl_glVertexWeighthvNV) tvl_glVertexWeighthvNV = nullptr;
decltype(tvl_glVertexAttrib1hNV) tvl_glVertexAttrib1hNV = nullptr;
decltype(tvl_glVertexAttrib1hvNV) tvl_glVertexAttrib1hvNV = nullptr;
decltype(tvl_glVertexAttrib2hNV) tvl_glVertexAttrib2hNV = nullptr;
decltype(tvl_glVertexAttrib2hvNV) tvl_glVertexAttrib2hvNV = nullptr;
decltype(tvl_glVertexAttrib3hNV) tvl_glVertexAttrib3hNV = nullptr;
decltype(tvl_glVertexAttrib3hvNV) tvl_glVertexAttrib3hvNV = nullptr;
decltype(tvl_glVertexAttrib4hNV) tvl_glVertexAttrib4hNV = nullptr;
decltype(tvl_glVertexAttrib4hvNV) tvl_glVertexAttrib4hvNV = nullptr;
decltype(tvl_glVertexAttribs1hvNV) tvl_glVertexAttribs1hvNV = nullptr;
decltype(tvl_glVertexAttribs2hvNV) tvl_glVertexAttribs2hvNV = nullptr;
decltype(tvl_glVertexAttribs3hvNV) tvl_glVertexAttribs3hvNV = nullptr;
decltype(tvl_glVertexAttribs4hvNV) tvl_glVertexAttribs4hvNV = nullptr;
decltype(tvl_glGetInternalformatSampleivNV) tvl_glGetInternalformatSampleivNV = nullptr;
decltype(tvl_glGetMemoryObjectDetachedResourcesuivNV) tvl_glGetMemoryObjectDetachedResourcesuivNV = nullptr;
decltype(tvl_glResetMemoryObjectParameterNV) tvl_glResetMemoryObjectParameterNV = nullptr;
decltype(tvl_glTexAttachMemoryNV) tvl_glTexAttachMemoryNV = nullptr;
decltype(tvl_glBufferAttachMemoryNV) tvl_glBufferAttachMemoryNV = nullptr;
decltype(tvl_glTextureAttachMemoryNV) tvl_glTextureAttachMemoryNV = nullptr;
decltype(tvl_glNamedBufferAttachMemoryNV) tvl_glNamedBufferAttachMemoryNV = nullptr;
decltype(tvl_glBufferPageCommitmentMemNV) tvl_glBufferPageCommitmentMemNV = nullptr;
decltype(tvl_glTexPageCommitmentMemNV) tvl_glTexPageCommitmentMemNV = nullptr;
decltype(tvl_glNamedBufferPageCommitmentMemNV) tvl_glNamedBufferPageCommitmentMemNV = nullptr;
decltype(tvl_glTexturePageCommitmentMemNV) tvl_glTexturePageCommitmentMemNV = nullptr;
decltype(tvl_glDrawMeshTasksNV) tvl_glDrawMeshTasksNV = nullptr;
decltype(tvl_glDrawMeshTasksIndirectNV) tvl_glDrawMeshTasksIndirectNV = nullptr;
decltype(tvl_glMultiDrawMeshTasksIndirectNV) tvl_glMultiDrawMeshTasksIndirectNV = nullptr;
decltype(tvl_glMultiDrawMeshTasksIndirectCountNV) tvl_glMultiDrawMeshTasksIndirectCountNV = nullptr;
decltype(tvl_glGenOcclusionQueriesNV) tvl_glGenOcclusionQueriesNV = nullptr;
decltype(tvl_glDeleteOcclusionQueriesNV) tvl_glDeleteOcclusionQueriesNV = nullptr;
decltype(tvl_glIsOcclusionQueryNV) tvl_glIsOcclusionQueryNV = nullptr;
decltype(tvl_glBeginOcclusionQueryNV) tvl_glBeginOcclusionQueryNV = nullptr;
decltype(tvl_glEndOcclusionQueryNV) tvl_glEndOcclusionQueryNV = nullptr;
decltype(tvl_glGetOcclusionQueryivNV) tvl_glGetOcclusionQueryivNV = nullptr;
decltype(tvl_glGetOcclusionQueryuivNV) tvl_glGetOcclusionQueryuivNV = nullptr;
decltype(tvl_glProgramBufferParametersfvNV) tvl_glProgramBufferParametersfvNV = nullptr;
decltype(tvl_glProgramBufferParametersIivNV) tvl_glProgramBufferParametersIivNV = nullptr;
decltype(tvl_glProgramBufferParametersIuivNV) tvl_glProgramBufferParametersIuivNV = nullptr;
decltype(tvl_glGenPathsNV) tvl_glGenPathsNV = nullptr;
decltype(tvl_glDeletePathsNV) tvl_glDeletePathsNV = nullptr;
decltype(tvl_glIsPathNV) tvl_glIsPathNV = nullptr;
decltype(tvl_glPathCommandsNV) tvl_glPathCommandsNV = nullptr;
decltype(tvl_glPathCoordsNV) tvl_glPathCoordsNV = nullptr;
decltype(tvl_glPathSubCommandsNV) tvl_glPathSubCommandsNV = nullptr;
decltype(tvl_glPathSubCoordsNV) tvl_glPathSubCoordsNV = nullptr;
decltype(tvl_glPathStringNV) tvl_glPathStringNV = nullptr;
decltype(tvl_glPathGlyphsNV) tvl_glPathGlyphsNV = nullptr;
decltype(tvl_glPathGlyphRangeNV) tvl_glPathGlyphRangeNV = nullptr;
decltype(tvl_glWeightPathsNV) tvl_glWeightPathsNV = nullptr;
decltype(tvl_glCopyPathNV) tvl_glCopyPathNV = nullptr;
decltype(tvl_glInterpolatePathsNV) tvl_glInterpolatePathsNV = nullptr;
decltype(tvl_glTransformPathNV) tvl_glTransformPathNV = nullptr;
decltype(tvl_glPathParameterivNV) tvl_glPathParameterivNV = nullptr;
decltype(tvl_glPathParameteriNV) tvl_glPathParameteriNV = nullptr;
decltype(tvl_glPathParameterfvNV) tvl_glPathParameterfvNV = nullptr;
decltype(tvl_glPathParameterfNV) tvl_glPathParameterfNV = nullptr;
decltype(tvl_glPathDashArrayNV) tvl_glPathDashArrayNV = nullptr;
decltype(tvl_glPathStencilFuncNV) tvl_glPathStencilFuncNV = nullptr;
decltype(tvl_glPathStencilDepthOffsetNV) tvl_glPathStencilDepthOffsetNV = nullptr;
decltype(tvl_glStencilFillPathNV) tvl_glStencilFillPathNV = nullptr;
decltype(tvl_glStencilStrokePathNV) tvl_glStencilStrokePathNV = nullptr;
decltype(tvl_glStencilFillPathInstancedNV) tvl_glStencilFillPathInstancedNV = nullptr;
decltype(tvl_glStencilStrokePathInstancedNV) tvl_glStencilStrokePathInstancedNV = nullptr;
decltype(tvl_glPathCoverDepthFuncNV) tvl_glPathCoverDepthFuncNV = nullptr;
decltype(tvl_glCoverFillPathNV) tvl_glCoverFillPathNV = nullptr;
decltype(tvl_glCoverStrokePathNV) tvl_glCoverStrokePathNV = nullptr;
decltype(tvl_glCoverFillPathInstancedNV) tvl_glCoverFillPathInstancedNV = nullptr;
decltype(tvl_glCoverStrokePathInstancedNV) tvl_glCoverStrokePathInstancedNV = nullptr;
decltype(tvl_glGetPathParameterivNV) tvl_glGetPathParameterivNV = nullptr;
decltype(tvl_glGetPathParameterfvNV) tvl_glGetPathParameterfvNV = nullptr;
decltype(tvl_glGetPathCommandsNV) tvl_glGetPathCommandsNV = nullptr;
decltype(tvl_glGetPathCoordsNV) tvl_glGetPathCoordsNV = nullptr;
decltype(tvl_glGetPathDashArrayNV) tvl_glGetPathDashArrayNV = nullptr;
decltype(tvl_glGetPathMetricsNV) tvl_glGetPathMetricsNV = nullptr;
decltype(tvl_glGetPathMetricRangeNV) tvl_glGetPathMetricRangeNV = nullptr;
decltype(tvl_glGetPathSpacingNV) tvl_glGetPathSpacingNV = nullptr;
decltype(tvl_glIsPointInFillPathNV) tvl_glIsPointInFillPathNV = nullptr;
decltype(tvl_glIsPointInStrokePathNV) tvl_glIsPointInStrokePathNV = nullptr;
decltype(tvl_glGetPathLengthNV) tvl_glGetPathLengthNV = nullptr;
decltype(tvl_glPointAlongPathNV) tvl_glPointAlongPathNV = nullptr;
decltype(tvl_glMatrixLoad3x2fNV) tvl_glMatrixLoad3x2fNV = nullptr;
decltype(tvl_glMatrixLoad3x3fNV) tvl_glMatrixLoad3x3fNV = nullptr;
decltype(tvl_glMatrixLoadTranspose3x3fNV) tvl_glMatrixLoadTranspose3x3fNV = nullptr;
decltype(tvl_glMatrixMult3x2fNV) tvl_glMatrixMult3x2fNV = nullptr;
decltype(tvl_glMatrixMult3x3fNV) tvl_glMatrixMult3x3fNV = nullptr;
decltype(tvl_glMatrixMultTranspose3x3fNV) tvl_glMatrixMultTranspose3x3fNV = nullptr;
decltype(tvl_glStencilThenCoverFillPathNV) tvl_glStencilThenCoverFillPathNV = nullptr;
decltype(tvl_glStencilThenCoverStrokePathNV) tvl_glStencilThenCoverStrokePathNV = nullptr;
decltype(tvl_glStencilThenCoverFillPathInstancedNV) tvl_glStencilThenCoverFillPathInstancedNV = nullptr;
decltype(tvl_glStencilThenCoverStrokePathInstancedNV) tvl_glStencilThenCoverStrokePathInstancedNV = nullptr;
decltype(tvl_glPathGlyphIndexRangeNV) tvl_glPathGlyphIndexRangeNV = nullptr;
decltype(tvl_glPathGlyphIndexArrayNV) tvl_glPathGlyphIndexArrayNV = nullptr;
decltype(tvl_glPathMemoryGlyphIndexArrayNV) tvl_glPathMemoryGlyphIndexArrayNV = nullptr;
decltype(tvl_glProgramPathFragmentInputGenNV) tvl_glProgramPathFragmentInputGenNV = nullptr;
decltype(tvl_glGetProgramResourcefvNV) tvl_glGetProgramResourcefvNV = nullptr;
decltype(tvl_glPathColorGenNV) tvl_glPathColorGenNV = nullptr;
decltype(tvl_glPathTexGenNV) tvl_glPathTexGenNV = nullptr;
decltype(tvl_glPathFogGenNV) tvl_glPathFogGenNV = nullptr;
decltype(tvl_glGetPathColorGenivNV) tvl_glGetPathColorGenivNV = nullptr;
decltype(tvl_glGetPathColorGenfvNV) tvl_glGetPathColorGenfvNV = nullptr;
decltype(tvl_glGetPathTexGenivNV) tvl_glGetPathTexGenivNV = nullptr;
decltype(tvl_glGetPathTexGenfvNV) tvl_glGetPathTexGenfvNV = nullptr;
decltype(tvl_glPixelDataRangeNV) tvl_glPixelDataRangeNV = nullptr;
decltype(tvl_glFlushPixelDataRangeNV) tvl_glFlushPixelDataRangeNV = nullptr;
decltype(tvl_glPointParameteriNV) tvl_glPointParameteriNV = nullptr;
decltype(tvl_glPointParameterivNV) tvl_glPointParameterivNV = nullptr;
decltype(tvl_glPresentFrameKeyedNV) tvl_glPresentFrameKeyedNV = nullptr;
decltype(tvl_glPresentFrameDualFillNV) tvl_glPresentFrameDualFillNV = nullptr;
decltype(tvl_glGetVideoivNV) tvl_glGetVideoivNV = nullptr;
decltype(tvl_glGetVideouivNV) tvl_glGetVideouivNV = nullptr;
decltype(tvl_glGetVideoi64vNV) tvl_glGetVideoi64vNV = nullptr;
decltype(tvl_glGetVideoui64vNV) tvl_glGetVideoui64vNV = nullptr;
decltype(tvl_glPrimitiveRestartNV) tvl_glPrimitiveRestartNV = nullptr;
decltype(tvl_glPrimitiveRestartIndexNV) tvl_glPrimitiveRestartIndexNV = nullptr;
decltype(tvl_glQueryResourceNV) tvl_glQueryResourceNV = nullptr;
decltype(tvl_glGenQueryResourceTagNV) tvl_glGenQueryResourceTagNV = nullptr;
decltype(tvl_glDeleteQueryResourceTagNV) tvl_glDeleteQueryResourceTagNV = nullptr;
decltype(tvl_glQueryResourceTagNV) tvl_glQueryResourceTagNV = nullptr;
decltype(tvl_glCombinerParameterfvNV) tvl_glCombinerParameterfvNV = nullptr;
decltype(tvl_glCombinerParameterfNV) tvl_glCombinerParameterfNV = nullptr;
decltype(tvl_glCombinerParameterivNV) tvl_glCombinerParameterivNV = nullptr;
decltype(tvl_glCombinerParameteriNV) tvl_glCombinerParameteriNV = nullptr;
decltype(tvl_glCombinerInputNV) tvl_glCombinerInputNV = nullptr;
decltype(tvl_glCombinerOutputNV) tvl_glCombinerOutputNV = nullptr;
decltype(tvl_glFinalCombinerInputNV) tvl_glFinalCombinerInputNV = nullptr;
decltype(tvl_glGetCombinerInputParameterfvNV) tvl_glGetCombinerInputParameterfvNV = nullptr;
decltype(tvl_glGetCombinerInputParameterivNV) tvl_glGetCombinerInputParameterivNV = nullptr;
decltype(tvl_glGetCombinerOutputParameterfvNV) tvl_glGetCombinerOutputParameterfvNV = nullptr;
decltype(tvl_glGetCombinerOutputParameterivNV) tvl_glGetCombinerOutputParameterivNV = nullptr;
decltype(tvl_glGetFinalCombinerInputParameterfvNV) tvl_glGetFinalCombinerInputParameterfvNV = nullptr;
decltype(tvl_glGetFinalCombinerInputParameterivNV) tvl_glGetFinalCombinerInputParameterivNV = nullptr;
decltype(tvl_glCombinerStageParameterfvNV) tvl_glCombinerStageParameterfvNV = nullptr;
decltype(tvl_glGetCombinerStageParameterfvNV) tvl_glGetCombinerStageParameterfvNV = nullptr;
decltype(tvl_glFramebufferSampleLocationsfvNV) tvl_glFramebufferSampleLocationsfvNV = nullptr;
decltype(tvl_glNamedFramebufferSampleLocationsfvNV) tvl_glNamedFramebufferSampleLocationsfvNV = nullptr;
decltype(tvl_glResolveDepthValuesNV) tvl_glResolveDepthValuesNV = nullptr;
decltype(tvl_glScissorExclusiveNV) tvl_glScissorExclusiveNV = nullptr;
decltype(tvl_glScissorExclusiveArrayvNV) tvl_glScissorExclusiveArrayvNV = nullptr;
decltype(tvl_glMakeBufferResidentNV) tvl_glMakeBufferResidentNV = nullptr;
decltype(tvl_glMakeBufferNonResidentNV) tvl_glMakeBufferNonResidentNV = nullptr;
decltype(tvl_glIsBufferResidentNV) tvl_glIsBufferResidentNV = nullptr;
decltype(tvl_glMakeNamedBufferResidentNV) tvl_glMakeNamedBufferResidentNV = nullptr;
decltype(tvl_glMakeNamedBufferNonResidentNV) tvl_glMakeNamedBufferNonResidentNV = nullptr;
decltype(tvl_glIsNamedBufferResidentNV) tvl_glIsNamedBufferResidentNV = nullptr;
decltype(tvl_glGetBufferParameterui64vNV) tvl_glGetBufferParameterui64vNV = nullptr;
decltype(tvl_glGetNamedBufferParameterui64vNV) tvl_glGetNamedBufferParameterui64vNV = nullptr;
decltype(tvl_glGetIntegerui64vNV) tvl_glGetIntegerui64vNV = nullptr;
decltype(tvl_glUniformui64NV) tvl_glUniformui64NV = nullptr;
decltype(tvl_glUniformui64vNV) tvl_glUniformui64vNV = nullptr;
decltype(tvl_glProgramUniformui64NV) tvl_glProgramUniformui64NV = nullptr;
decltype(tvl_glProgramUniformui64vNV) tvl_glProgramUniformui64vNV = nullptr;
decltype(tvl_glBindShadingRateImageNV) tvl_glBindShadingRateImageNV = nullptr;
decltype(tvl_glGetShadingRateImagePaletteNV) tvl_glGetShadingRateImagePaletteNV = nullptr;
decltype(tvl_glGetShadingRateSampleLocationivNV) tvl_glGetShadingRateSampleLocationivNV = nullptr;
decltype(tvl_glShadingRateImageBarrierNV) tvl_glShadingRateImageBarrierNV = nullptr;
decltype(tvl_glShadingRateImagePaletteNV) tvl_glShadingRateImagePaletteNV = nullptr;
decltype(tvl_glShadingRateSampleOrderNV) tvl_glShadingRateSampleOrderNV = nullptr;
decltype(tvl_glShadingRateSampleOrderCustomNV) tvl_glShadingRateSampleOrderCustomNV = nullptr;
decltype(tvl_glTextureBarrierNV) tvl_glTextureBarrierNV = nullptr;
decltype(tvl_glTexImage2DMultisampleCoverageNV) tvl_glTexImage2DMultisampleCoverageNV = nullptr;
decltype(tvl_glTexImage3DMultisampleCoverageNV) tvl_glTexImage3DMultisampleCoverageNV = nullptr;
decltype(tvl_glTextureImage2DMultisampleNV) tvl_glTextureImage2DMultisampleNV = nullptr;
decltype(tvl_glTextureImage3DMultisampleNV) tvl_glTextureImage3DMultisampleNV = nullptr;
decltype(tvl_glTextureImage2DMultisampleCoverageNV) tvl_glTextureImage2DMultisampleCoverageNV = nullptr;
decltype(tvl_glTextureImage3DMultisampleCoverageNV) tvl_glTextureImage3DMultisampleCoverageNV = nullptr;
decltype(tvl_glCreateSemaphoresNV) tvl_glCreateSemaphoresNV = nullptr;
decltype(tvl_glSemaphoreParameterivNV) tvl_glSemaphoreParameterivNV = nullptr;
decltype(tvl_glGetSemaphoreParameterivNV) tvl_glGetSemaphoreParameterivNV = nullptr;
decltype(tvl_glBeginTransformFeedbackNV) tvl_glBeginTransformFeedbackNV = nullptr;
decltype(tvl_glEndTransformFeedbackNV) tvl_glEndTransformFeedbackNV = nullptr;
decltype(tvl_glTransformFeedbackAttribsNV) tvl_glTransformFeedbackAttribsNV = nullptr;
decltype(tvl_glBindBufferRangeNV) tvl_glBindBufferRangeNV = nullptr;
decltype(tvl_glBindBufferOffsetNV) tvl_glBindBufferOffsetNV = nullptr;
decltype(tvl_glBindBufferBaseNV) tvl_glBindBufferBaseNV = nullptr;
decltype(tvl_glTransformFeedbackVaryingsNV) tvl_glTransformFeedbackVaryingsNV = nullptr;
decltype(tvl_glActiveVaryingNV) tvl_glActiveVaryingNV = nullptr;
decltype(tvl_glGetVaryingLocationNV) tvl_glGetVaryingLocationNV = nullptr;
decltype(tvl_glGetActiveVaryingNV) tvl_glGetActiveVaryingNV = nullptr;
decltype(tvl_glGetTransformFeedbackVaryingNV) tvl_glGetTransformFeedbackVaryingNV = nullptr;
decltype(tvl_glTransformFeedbackStreamAttribsNV) tvl_glTransformFeedbackStreamAttribsNV = nullptr;
decltype(tvl_glBindTransformFeedbackNV) tvl_glBindTransformFeedbackNV = nullptr;
decltype(tvl_glDeleteTransformFeedbacksNV) tvl_glDeleteTransformFeedbacksNV = nullptr;
decltype(tvl_glGenTransformFeedbacksNV) tvl_glGenTransformFeedbacksNV = nullptr;
decltype(tvl_glIsTransformFeedbackNV) tvl_glIsTransformFeedbackNV = nullptr;
decltype(tvl_glPauseTransformFeedbackNV) tvl_glPauseTransformFeedbackNV = nullptr;
decltype(tvl_glResumeTransformFeedbackNV) tvl_glResumeTransformFeedbackNV = nullptr;
decltype(tvl_glDrawTransformFeedbackNV) tvl_glDrawTransformFeedbackNV = nullptr;
decltype(tvl_glVDPAUInitNV) tvl_glVDPAUInitNV = nullptr;
decltype(tvl_glVDPAUFiniNV) tvl_glVDPAUFiniNV = nullptr;
decltype(tvl_glVDPAURegisterVideoSurfaceNV) tvl_glVDPAURegisterVideoSurfaceNV = nullptr;
decltype(tvl_glVDPAURegisterOutputSurfaceNV) tvl_glVDPAURegisterOutputSurfaceNV = nullptr;
decltype(tvl_glVDPAUIsSurfaceNV) tvl_glVDPAUIsSurfaceNV = nullptr;
decltype(tvl_glVDPAUUnregisterSurfaceNV) tvl_glVDPAUUnregisterSurfaceNV = nullptr;
decltype(tvl_glVDPAUGetSurfaceivNV) tvl_glVDPAUGetSurfaceivNV = nullptr;
decltype(tvl_glVDPAUSurfaceAccessNV) tvl_glVDPAUSurfaceAccessNV = nullptr;
decltype(tvl_glVDPAUMapSurfacesNV) tvl_glVDPAUMapSurfacesNV = nullptr;
decltype(tvl_glVDPAUUnmapSurfacesNV) tvl_glVDPAUUnmapSurfacesNV = nullptr;
decltype(tvl_glVDPAURegisterVideoSurfaceWithPictureStructureNV) tvl_glVDPAURegisterVideoSurfaceWithPictureStructureNV = nullptr;
decltype(tvl_glFlushVertexArrayRangeNV) tvl_glFlushVertexArrayRangeNV = nullptr;
decltype(tvl_glVertexArrayRangeNV) tvl_glVertexArrayRangeNV = nullptr;
decltype(tvl_glVertexAttribL1i64NV) tvl_glVertexAttribL1i64NV = nullptr;
decltype(tvl_glVertexAttribL2i64NV) tvl_glVertexAttribL2i64NV = nullptr;
decltype(tvl_glVertexAttribL3i64NV) tvl_glVertexAttribL3i64NV = nullptr;
decltype(tvl_glVertexAttribL4i64NV) tvl_glVertexAttribL4i64NV = nullptr;
decltype(tvl_glVertexAttribL1i64vNV) tvl_glVertexAttribL1i64vNV = nullptr;
decltype(tvl_glVertexAttribL2i64vNV) tvl_glVertexAttribL2i64vNV = nullptr;
decltype(tvl_glVertexAttribL3i64vNV) tvl_glVertexAttribL3i64vNV = nullptr;
decltype(tvl_glVertexAttribL4i64vNV) tvl_glVertexAttribL4i64vNV = nullptr;
decltype(tvl_glVertexAttribL1ui64NV) tvl_glVertexAttribL1ui64NV = nullptr;
decltype(tvl_glVertexAttribL2ui64NV) tvl_glVertexAttribL2ui64NV = nullptr;
decltype(tvl_glVertexAttribL3ui64NV) tvl_glVertexAttribL3ui64NV = nullptr;
decltype(tvl_glVertexAttribL4ui64NV) tvl_glVertexAttribL4ui64NV = nullptr;
decltype(tvl_glVertexAttribL1ui64vNV) tvl_glVertexAttribL1ui64vNV = nullptr;
decltype(tvl_glVertexAttribL2ui64vNV) tvl_glVertexAttribL2ui64vNV = nullptr;
decltype(tvl_glVertexAttribL3ui64vNV) tvl_glVertexAttribL3ui64vNV = nullptr;
decltype(tvl_glVertexAttribL4ui64vNV) tvl_glVertexAttribL4ui64vNV = nullptr;
decltype(tvl_glGetVertexAttribLi64vNV) tvl_glGetVertexAttribLi64vNV = nullptr;
decltype(tvl_glGetVertexAttribLui64vNV) tvl_glGetVertexAttribLui64vNV = nullptr;
decltype(tvl_glVertexAttribLFormatNV) tvl_glVertexAttribLFormatNV = nullptr;
decltype(tvl_glBufferAddressRangeNV) tvl_glBufferAddressRangeNV = nullptr;
decltype(tvl_glVertexFormatNV) tvl_glVertexFormatNV = nullptr;
decltype(tvl_glNormalFormatNV) tvl_glNormalFormatNV = nullptr;
decltype(tvl_glColorFormatNV) tvl_glColorFormatNV = nullptr;
decltype(tvl_glIndexFormatNV) tvl_glIndexFormatNV = nullptr;
decltype(tvl_glTexCoordFormatNV) tvl_glTexCoordFormatNV = nullptr;
decltype(tvl_glEdgeFlagFormatNV) tvl_glEdgeFlagFormatNV = nullptr;
decltype(tvl_glSecondaryColorFormatNV) tvl_glSecondaryColorFormatNV = nullptr;
decltype(tvl_glFogCoordFormatNV) tvl_glFogCoordFormatNV = nullptr;
decltype(tvl_glVertexAttribFormatNV) tvl_glVertexAttribFormatNV = nullptr;
decltype(tvl_glVertexAttribIFormatNV) tvl_glVertexAttribIFormatNV = nullptr;
decltype(tvl_glGetIntegerui64i_vNV) tvl_glGetIntegerui64i_vNV = nullptr;
decltype(tvl_glAreProgramsResidentNV) tvl_glAreProgramsResidentNV = nullptr;
decltype(tvl_glBindProgramNV) tvl_glBindProgramNV = nullptr;
decltype(tvl_glDeleteProgramsNV) tvl_glDeleteProgramsNV = nullptr;
decltype(tvl_glExecuteProgramNV) tvl_glExecuteProgramNV = nullptr;
decltype(tvl_glGenProgramsNV) tvl_glGenProgramsNV = nullptr;
decltype(tvl_glGetProgramParameterdvNV) tvl_glGetProgramParameterdvNV = nullptr;
decltype(tvl_glGetProgramParameterfvNV) tvl_glGetProgramParameterfvNV = nullptr;
decltype(tvl_glGetProgramivNV) tvl_glGetProgramivNV = nullptr;
decltype(tvl_glGetProgramStringNV) tvl_glGetProgramStringNV = nullptr;
decltype(tvl_glGetTrackMatrixivNV) tvl_glGetTrackMatrixivNV = nullptr;
decltype(tvl_glGetVertexAttribdvNV) tvl_glGetVertexAttribdvNV = nullptr;
decltype(tvl_glGetVertexAttribfvNV) tvl_glGetVertexAttribfvNV = nullptr;
decltype(tvl_glGetVertexAttribivNV) tvl_glGetVertexAttribivNV = nullptr;
decltype(tvl_glGetVertexAttribPointervNV) tvl_glGetVertexAttribPointervNV = nullptr;
decltype(tvl_glIsProgramNV) tvl_glIsProgramNV = nullptr;
decltype(tvl_glLoadProgramNV) tvl_glLoadProgramNV = nullptr;
decltype(tvl_glProgramParameter4dNV) tvl_glProgramParameter4dNV = nullptr;
decltype(tvl_glProgramParameter4dvNV) tvl_glProgramParameter4dvNV = nullptr;
decltype(tvl_glProgramParameter4fNV) tvl_glProgramParameter4fNV = nullptr;
decltype(tvl_glProgramParameter4fvNV) tvl_glProgramParameter4fvNV = nullptr;
decltype(tvl_glProgramParameters4dvNV) tvl_glProgramParameters4dvNV = nullptr;
decltype(tvl_glProgramParameters4fvNV) tvl_glProgramParameters4fvNV = nullptr;
decltype(tvl_glRequestResidentProgramsNV) tvl_glRequestResidentProgramsNV = nullptr;
decltype(tvl_glTrackMatrixNV) tvl_glTrackMatrixNV = nullptr;
decltype(tvl_glVertexAttribPointerNV) tvl_glVertexAttribPointerNV = nullptr;
decltype(tvl_glVertexAttrib1dNV) tvl_glVertexAttrib1dNV = nullptr;
decltype(tvl_glVertexAttrib1dvNV) tvl_glVertexAttrib1dvNV = nullptr;
decltype(tvl_glVertexAttrib1fNV) tvl_glVertexAttrib1fNV = nullptr;
decltype(tvl_glVertexAttrib1fvNV) tvl_glVertexAttrib1fvNV = nullptr;
decltype(tvl_glVertexAttrib1sNV) tvl_glVertexAttrib1sNV = nullptr;
decltype(tvl_glVertexAttrib1svNV) tvl_glVertexAttrib1svNV = nullptr;
decltype(tvl_glVertexAttrib2dNV) tvl_glVertexAttrib2dNV = nullptr;
decltype(tvl_glVertexAttrib2dvNV) tvl_glVertexAttrib2dvNV = nullptr;
decltype(tvl_glVertexAttrib2fNV) tvl_glVertexAttrib2fNV = nullptr;
decltype(tvl_glVertexAttrib2fvNV) tvl_glVertexAttrib2fvNV = nullptr;
decltype(tvl_glVertexAttrib2sNV) tvl_glVertexAttrib2sNV = nullptr;
decltype(tvl_glVertexAttrib2svNV) tvl_glVertexAttrib2svNV = nullptr;
decltype(tvl_glVertexAttrib3dNV) tvl_glVertexAttrib3dNV = nullptr;
decltype(tvl_glVertexAttrib3dvNV) tvl_glVertexAttrib3dvNV = nullptr;
decltype(tvl_glVertexAttrib3fNV) tvl_glVertexAttrib3fNV = nullptr;
decltype(tvl_glVertexAttrib3fvNV) tvl_glVertexAttrib3fvNV = nullptr;
decltype(tvl_glVertexAttrib3sNV) tvl_glVertexAttrib3sNV = nullptr;
decltype(tvl_glVertexAttrib3svNV) tvl_glVertexAttrib3svNV = nullptr;
decltype(tvl_glVertexAttrib4dNV) tvl_glVertexAttrib4dNV = nullptr;
decltype(tvl_glVertexAttrib4dvNV) tvl_glVertexAttrib4dvNV = nullptr;
decltype(tvl_glVertexAttrib4fNV) tvl_glVertexAttrib4fNV = nullptr;
decltype(tvl_glVertexAttrib4fvNV) tvl_glVertexAttrib4fvNV = nullptr;
decltype(tvl_glVertexAttrib4sNV) tvl_glVertexAttrib4sNV = nullptr;
decltype(tvl_glVertexAttrib4svNV) tvl_glVertexAttrib4svNV = nullptr;
decltype(tvl_glVertexAttrib4ubNV) tvl_glVertexAttrib4ubNV = nullptr;
decltype(tvl_glVertexAttrib4ubvNV) tvl_glVertexAttrib4ubvNV = nullptr;
decltype(tvl_glVertexAttribs1dvNV) tvl_glVertexAttribs1dvNV = nullptr;
decltype(tvl_glVertexAttribs1fvNV) tvl_glVertexAttribs1fvNV = nullptr;
decltype(tvl_glVertexAttribs1svNV) tvl_glVertexAttribs1svNV = nullptr;
decltype(tvl_glVertexAttribs2dvNV) tvl_glVertexAttribs2dvNV = nullptr;
decltype(tvl_glVertexAttribs2fvNV) tvl_glVertexAttribs2fvNV = nullptr;
decltype(tvl_glVertexAttribs2svNV) tvl_glVertexAttribs2svNV = nullptr;
decltype(tvl_glVertexAttribs3dvNV) tvl_glVertexAttribs3dvNV = nullptr;
decltype(tvl_glVertexAttribs3fvNV) tvl_glVertexAttribs3fvNV = nullptr;
decltype(tvl_glVertexAttribs3svNV) tvl_glVertexAttribs3svNV = nullptr;
decltype(tvl_glVertexAttribs4dvNV) tvl_glVertexAttribs4dvNV = nullptr;
decltype(tvl_glVertexAttribs4fvNV) tvl_glVertexAttribs4fvNV = nullptr;
decltype(tvl_glVertexAttribs4svNV) tvl_glVertexAttribs4svNV = nullptr;
decltype(tvl_glVertexAttribs4ubvNV) tvl_glVertexAttribs4ubvNV = nullptr;
decltype(tvl_glBeginVideoCaptureNV) tvl_glBeginVideoCaptureNV = nullptr;
decltype(tvl_glBindVideoCaptureStreamBufferNV) tvl_glBindVideoCaptureStreamBufferNV = nullptr;
decltype(tvl_glBindVideoCaptureStreamTextureNV) tvl_glBindVideoCaptureStreamTextureNV = nullptr;
decltype(tvl_glEndVideoCaptureNV) tvl_glEndVideoCaptureNV = nullptr;
decltype(tvl_glGetVideoCaptureivNV) tvl_glGetVideoCaptureivNV = nullptr;
decltype(tvl_glGetVideoCaptureStreamivNV) tvl_glGetVideoCaptureStreamivNV = nullptr;
decltype(tvl_glGetVideoCaptureStreamfvNV) tvl_glGetVideoCaptureStreamfvNV = nullptr;
decltype(tvl_glGetVideoCaptureStreamdvNV) tvl_glGetVideoCaptureStreamdvNV = nullptr;
decltype(tvl_glVideoCaptureNV) tvl_glVideoCaptureNV = nullptr;
decltype(tvl_glVideoCaptureStreamParameterivNV) tvl_glVideoCaptureStreamParameterivNV = nullptr;
decltype(tvl_glVideoCaptureStreamParameterfvNV) tvl_glVideoCaptureStreamParameterfvNV = nullptr;
decltype(tvl_glVideoCaptureStreamParameterdvNV) tvl_glVideoCaptureStreamParameterdvNV = nullptr;
decltype(tvl_glViewportSwizzleNV) tvl_glViewportSwizzleNV = nullptr;
decltype(tvl_glDetailTexFuncSGIS) tvl_glDetailTexFuncSGIS = nullptr;
decltype(tvl_glGetDetailTexFuncSGIS) tvl_glGetDetailTexFuncSGIS = nullptr;
decltype(tvl_glFogFuncSGIS) tvl_glFogFuncSGIS = nullptr;
decltype(tvl_glGetFogFuncSGIS) tvl_glGetFogFuncSGIS = nullptr;
decltype(tvl_glSampleMaskSGIS) tvl_glSampleMaskSGIS = nullptr;
decltype(tvl_glSamplePatternSGIS) tvl_glSamplePatternSGIS = nullptr;
decltype(tvl_glPixelTexGenParameteriSGIS) tvl_glPixelTexGenParameteriSGIS = nullptr;
decltype(tvl_glPixelTexGenParameterivSGIS) tvl_glPixelTexGenParameterivSGIS = nullptr;
decltype(tvl_glPixelTexGenParameterfSGIS) tvl_glPixelTexGenParameterfSGIS = nullptr;
decltype(tvl_glPixelTexGenParameterfvSGIS) tvl_glPixelTexGenParameterfvSGIS = nullptr;
decltype(tvl_glGetPixelTexGenParameterivSGIS) tvl_glGetPixelTexGenParameterivSGIS = nullptr;
decltype(tvl_glGetPixelTexGenParameterfvSGIS) tvl_glGetPixelTexGenParameterfvSGIS = nullptr;
decltype(tvl_glPointParameterfSGIS) tvl_glPointParameterfSGIS = nullptr;
decltype(tvl_glPointParameterfvSGIS) tvl_glPointParameterfvSGIS = nullptr;
decltype(tvl_glSharpenTexFuncSGIS) tvl_glSharpenTexFuncSGIS = nullptr;
decltype(tvl_glGetSharpenTexFuncSGIS) tvl_glGetSharpenTexFuncSGIS = nullptr;
decltype(tvl_glTexImage4DSGIS) tvl_glTexImage4DSGIS = nullptr;
decltype(tvl_glTexSubImage4DSGIS) tvl_glTexSubImage4DSGIS = nullptr;
decltype(tvl_glTextureColorMaskSGIS) tvl_glTextureColorMaskSGIS = nullptr;
decltype(tvl_glGetTexFilterFuncSGIS) tvl_glGetTexFilterFuncSGIS = nullptr;
decltype(tvl_glTexFilterFuncSGIS) tvl_glTexFilterFuncSGIS = nullptr;
decltype(tvl_glAsyncMarkerSGIX) tvl_glAsyncMarkerSGIX = nullptr;
decltype(tvl_glFinishAsyncSGIX) tvl_glFinishAsyncSGIX = nullptr;
decltype(tvl_glPollAsyncSGIX) tvl_glPollAsyncSGIX = nullptr;
decltype(tvl_glGenAsyncMarkersSGIX) tvl_glGenAsyncMarkersSGIX = nullptr;
decltype(tvl_glDeleteAsyncMarkersSGIX) tvl_glDeleteAsyncMarkersSGIX = nullptr;
decltype(tvl_glIsAsyncMarkerSGIX) tvl_glIsAsyncMarkerSGIX = nullptr;
decltype(tvl_glFlushRasterSGIX) tvl_glFlushRasterSGIX = nullptr;
decltype(tvl_glFragmentColorMaterialSGIX) tvl_glFragmentColorMaterialSGIX = nullptr;
decltype(tvl_glFragmentLightfSGIX) tvl_glFragmentLightfSGIX = nullptr;
decltype(tvl_glFragmentLightfvSGIX) tvl_glFragmentLightfvSGIX = nullptr;
decltype(tvl_glFragmentLightiSGIX) tvl_glFragmentLightiSGIX = nullptr;
decltype(tvl_glFragmentLightivSGIX) tvl_glFragmentLightivSGIX = nullptr;
decltype(tvl_glFragmentLightModelfSGIX) tvl_glFragmentLightModelfSGIX = nullptr;
decltype(tvl_glFragmentLightModelfvSGIX) tvl_glFragmentLightModelfvSGIX = nullptr;
decltype(tvl_glFragmentLightModeliSGIX) tvl_glFragmentLightModeliSGIX = nullptr;
decltype(tvl_glFragmentLightModelivSGIX) tvl_glFragmentLightModelivSGIX = nullptr;
decltype(tvl_glFragmentMaterialfSGIX) tvl_glFragmentMaterialfSGIX = nullptr;
decltype(tvl_glFragmentMaterialfvSGIX) tvl_glFragmentMaterialfvSGIX = nullptr;
decltype(tvl_glFragmentMaterialiSGIX) tvl_glFragmentMaterialiSGIX = nullptr;
decltype(tvl_glFragmentMaterialivSGIX) tvl_glFragmentMaterialivSGIX = nullptr;
decltype(tvl_glGetFragmentLightfvSGIX) tvl_glGetFragmentLightfvSGIX = nullptr;
decltype(tvl_glGetFragmentLightivSGIX) tvl_glGetFragmentLightivSGIX = nullptr;
decltype(tvl_glGetFragmentMaterialfvSGIX) tvl_glGetFragmentMaterialfvSGIX = nullptr;
decltype(tvl_glGetFragmentMaterialivSGIX) tvl_glGetFragmentMaterialivSGIX = nullptr;
decltype(tvl_glLightEnviSGIX) tvl_glLightEnviSGIX = nullptr;
decltype(tvl_glFrameZoomSGIX) tvl_glFrameZoomSGIX = nullptr;
decltype(tvl_glIglooInterfaceSGIX) tvl_glIglooInterfaceSGIX = nullptr;
decltype(tvl_glGetInstrumentsSGIX) tvl_glGetInstrumentsSGIX = nullptr;
decltype(tvl_glInstrumentsBufferSGIX) tvl_glInstrumentsBufferSGIX = nullptr;
decltype(tvl_glPollInstrumentsSGIX) tvl_glPollInstrumentsSGIX = nullptr;
decltype(tvl_glReadInstrumentsSGIX) tvl_glReadInstrumentsSGIX = nullptr;
decltype(tvl_glStartInstrumentsSGIX) tvl_glStartInstrumentsSGIX = nullptr;
decltype(tvl_glStopInstrumentsSGIX) tvl_glStopInstrumentsSGIX = nullptr;
decltype(tvl_glGetListParameterfvSGIX) tvl_glGetListParameterfvSGIX = nullptr;
decltype(tvl_glGetListParameterivSGIX) tvl_glGetListParameterivSGIX = nullptr;
decltype(tvl_glListParameterfSGIX) tvl_glListParameterfSGIX = nullptr;
decltype(tvl_glListParameterfvSGIX) tvl_glListParameterfvSGIX = nullptr;
decltype(tvl_glListParameteriSGIX) tvl_glListParameteriSGIX = nullptr;
decltype(tvl_glListParameterivSGIX) tvl_glListParameterivSGIX = nullptr;
decltype(tvl_glPixelTexGenSGIX) tvl_glPixelTexGenSGIX = nullptr;
decltype(tvl_glDeformationMap3dSGIX) tvl_glDeformationMap3dSGIX = nullptr;
decltype(tvl_glDeformationMap3fSGIX) tvl_glDeformationMap3fSGIX = nullptr;
decltype(tvl_glDeformSGIX) tvl_glDeformSGIX = nullptr;
decltype(tvl_glLoadIdentityDeformationMapSGIX) tvl_glLoadIdentityDeformationMapSGIX = nullptr;
decltype(tvl_glReferencePlaneSGIX) tvl_glReferencePlaneSGIX = nullptr;
decltype(tvl_glSpriteParameterfSGIX) tvl_glSpriteParameterfSGIX = nullptr;
decltype(tvl_glSpriteParameterfvSGIX) tvl_glSpriteParameterfvSGIX = nullptr;
decltype(tvl_glSpriteParameteriSGIX) tvl_glSpriteParameteriSGIX = nullptr;
decltype(tvl_glSpriteParameterivSGIX) tvl_glSpriteParameterivSGIX = nullptr;
decltype(tvl_glTagSampleBufferSGIX) tvl_glTagSampleBufferSGIX = nullptr;
decltype(tvl_glColorTableSGI) tvl_glColorTableSGI = nullptr;
decltype(tvl_glColorTableParameterfvSGI) tvl_glColorTableParameterfvSGI = nullptr;
decltype(tvl_glColorTableParameterivSGI) tvl_glColorTableParameterivSGI = nullptr;
decltype(tvl_glCopyColorTableSGI) tvl_glCopyColorTableSGI = nullptr;
decltype(tvl_glGetColorTableSGI) tvl_glGetColorTableSGI = nullptr;
decltype(tvl_glGetColorTableParameterfvSGI) tvl_glGetColorTableParameterfvSGI = nullptr;
decltype(tvl_glGetColorTableParameterivSGI) tvl_glGetColorTableParameterivSGI = nullptr;
decltype(tvl_glFinishTextureSUNX) tvl_glFinishTextureSUNX = nullptr;
decltype(tvl_glGlobalAlphaFactorbSUN) tvl_glGlobalAlphaFactorbSUN = nullptr;
decltype(tvl_glGlobalAlphaFactorsSUN) tvl_glGlobalAlphaFactorsSUN = nullptr;
decltype(tvl_glGlobalAlphaFactoriSUN) tvl_glGlobalAlphaFactoriSUN = nullptr;
decltype(tvl_glGlobalAlphaFactorfSUN) tvl_glGlobalAlphaFactorfSUN = nullptr;
decltype(tvl_glGlobalAlphaFactordSUN) tvl_glGlobalAlphaFactordSUN = nullptr;
decltype(tvl_glGlobalAlphaFactorubSUN) tvl_glGlobalAlphaFactorubSUN = nullptr;
decltype(tvl_glGlobalAlphaFactorusSUN) tvl_glGlobalAlphaFactorusSUN = nullptr;
decltype(tvl_glGlobalAlphaFactoruiSUN) tvl_glGlobalAlphaFactoruiSUN = nullptr;
decltype(tvl_glDrawMeshArraysSUN) tvl_glDrawMeshArraysSUN = nullptr;
decltype(tvl_glReplacementCodeuiSUN) tvl_glReplacementCodeuiSUN = nullptr;
decltype(tvl_glReplacementCodeusSUN) tvl_glReplacementCodeusSUN = nullptr;
decltype(tvl_glReplacementCodeubSUN) tvl_glReplacementCodeubSUN = nullptr;
decltype(tvl_glReplacementCodeuivSUN) tvl_glReplacementCodeuivSUN = nullptr;
decltype(tvl_glReplacementCodeusvSUN) tvl_glReplacementCodeusvSUN = nullptr;
decltype(tvl_glReplacementCodeubvSUN) tvl_glReplacementCodeubvSUN = nullptr;
decltype(tvl_glReplacementCodePointerSUN) tvl_glReplacementCodePointerSUN = nullptr;
decltype(tvl_glColor4ubVertex2fSUN) tvl_glColor4ubVertex2fSUN = nullptr;
decltype(tvl_glColor4ubVertex2fvSUN) tvl_glColor4ubVertex2fvSUN = nullptr;
decltype(tvl_glColor4ubVertex3fSUN) tvl_glColor4ubVertex3fSUN = nullptr;
decltype(tvl_glColor4ubVertex3fvSUN) tvl_glColor4ubVertex3fvSUN = nullptr;
decltype(tvl_glColor3fVertex3fSUN) tvl_glColor3fVertex3fSUN = nullptr;
decltype(tvl_glColor3fVertex3fvSUN) tvl_glColor3fVertex3fvSUN = nullptr;
decltype(tvl_glNormal3fVertex3fSUN) tvl_glNormal3fVertex3fSUN = nullptr;
decltype(tvl_glNormal3fVertex3fvSUN) tvl_glNormal3fVertex3fvSUN = nullptr;
decltype(tvl_glColor4fNormal3fVertex3fSUN) tvl_glColor4fNormal3fVertex3fSUN = nullptr;
decltype(tvl_glColor4fNormal3fVertex3fvSUN) tvl_glColor4fNormal3fVertex3fvSUN = nullptr;
decltype(tvl_glTexCoord2fVertex3fSUN) tvl_glTexCoord2fVertex3fSUN = nullptr;
decltype(tvl_glTexCoord2fVertex3fvSUN) tvl_glTexCoord2fVertex3fvSUN = nullptr;
decltype(tvl_glTexCoord4fVertex4fSUN) tvl_glTexCoord4fVertex4fSUN = nullptr;
decltype(tvl_glTexCoord4fVertex4fvSUN) tvl_glTexCoord4fVertex4fvSUN = nullptr;
decltype(tvl_glTexCoord2fColor4ubVertex3fSUN) tvl_glTexCoord2fColor4ubVertex3fSUN = nullptr;
decltype(tvl_glTexCoord2fColor4ubVertex3fvSUN) tvl_glTexCoord2fColor4ubVertex3fvSUN = nullptr;
decltype(tvl_glTexCoord2fColor3fVertex3fSUN) tvl_glTexCoord2fColor3fVertex3fSUN = nullptr;
decltype(tvl_glTexCoord2fColor3fVertex3fvSUN) tvl_glTexCoord2fColor3fVertex3fvSUN = nullptr;
decltype(tvl_glTexCoord2fNormal3fVertex3fSUN) tvl_glTexCoord2fNormal3fVertex3fSUN = nullptr;
decltype(tvl_glTexCoord2fNormal3fVertex3fvSUN) tvl_glTexCoord2fNormal3fVertex3fvSUN = nullptr;
decltype(tvl_glTexCoord2fColor4fNormal3fVertex3fSUN) tvl_glTexCoord2fColor4fNormal3fVertex3fSUN = nullptr;
decltype(tvl_glTexCoord2fColor4fNormal3fVertex3fvSUN) tvl_glTexCoord2fColor4fNormal3fVertex3fvSUN = nullptr;
decltype(tvl_glTexCoord4fColor4fNormal3fVertex4fSUN) tvl_glTexCoord4fColor4fNormal3fVertex4fSUN = nullptr;
decltype(tvl_glTexCoord4fColor4fNormal3fVertex4fvSUN) tvl_glTexCoord4fColor4fNormal3fVertex4fvSUN = nullptr;
decltype(tvl_glReplacementCodeuiVertex3fSUN) tvl_glReplacementCodeuiVertex3fSUN = nullptr;
decltype(tvl_glReplacementCodeuiVertex3fvSUN) tvl_glReplacementCodeuiVertex3fvSUN = nullptr;
decltype(tvl_glReplacementCodeuiColor4ubVertex3fSUN) tvl_glReplacementCodeuiColor4ubVertex3fSUN = nullptr;
decltype(tvl_glReplacementCodeuiColor4ubVertex3fvSUN) tvl_glReplacementCodeuiColor4ubVertex3fvSUN = nullptr;
decltype(tvl_glReplacementCodeuiColor3fVertex3fSUN) tvl_glReplacementCodeuiColor3fVertex3fSUN = nullptr;
decltype(tvl_glReplacementCodeuiColor3fVertex3fvSUN) tvl_glReplacementCodeuiColor3fVertex3fvSUN = nullptr;
decltype(tvl_glReplacementCodeuiNormal3fVertex3fSUN) tvl_glReplacementCodeuiNormal3fVertex3fSUN = nullptr;
decltype(tvl_glReplacementCodeuiNormal3fVertex3fvSUN) tvl_glReplacementCodeuiNormal3fVertex3fvSUN = nullptr;
decltype(tvl_glReplacementCodeuiColor4fNormal3fVertex3fSUN) tvl_glReplacementCodeuiColor4fNormal3fVertex3fSUN = nullptr;
decltype(tvl_glReplacementCodeuiColor4fNormal3fVertex3fvSUN) tvl_glReplacementCodeuiColor4fNormal3fVertex3fvSUN = nullptr;
decltype(tvl_glReplacementCodeuiTexCoord2fVertex3fSUN) tvl_glReplacementCodeuiTexCoord2fVertex3fSUN = nullptr;
decltype(tvl_glReplacementCodeuiTexCoord2fVertex3fvSUN) tvl_glReplacementCodeuiTexCoord2fVertex3fvSUN = nullptr;
decltype(tvl_glReplacementCodeuiTexCoord2fNormal3fVertex3fSUN) tvl_glReplacementCodeuiTexCoord2fNormal3fVertex3fSUN = nullptr;
decltype(tvl_glReplacementCodeuiTexCoord2fNormal3fVertex3fvSUN) tvl_glReplacementCodeuiTexCoord2fNormal3fVertex3fvSUN = nullptr;
decltype(tvl_glReplacementCodeuiTexCoord2fColor4fNormal3fVertex3fSUN) tvl_glReplacementCodeuiTexCoord2fColor4fNormal3fVertex3fSUN = nullptr;
decltype(tvl_glReplacementCodeuiTexCoord2fColor4fNormal3fVertex3fvSUN) tvl_glReplacementCodeuiTexCoord2fColor4fNormal3fVertex3fvSUN = nullptr;
decltype(tvl_gluLookAt) tvl_gluLookAt = nullptr;
decltype(tvl_gluOrtho2D) tvl_gluOrtho2D = nullptr;
decltype(tvl_gluPerspective) tvl_gluPerspective = nullptr;
decltype(tvl_gluPickMatrix) tvl_gluPickMatrix = nullptr;
decltype(tvl_gluProject) tvl_gluProject = nullptr;
decltype(tvl_gluUnProject) tvl_gluUnProject = nullptr;
decltype(tvl_gluErrorString) tvl_gluErrorString = nullptr;
decltype(tvl_gluScaleImage) tvl_gluScaleImage = nullptr;
decltype(tvl_gluBuild1DMipmaps) tvl_gluBuild1DMipmaps = nullptr;
decltype(tvl_gluBuild2DMipmaps) tvl_gluBuild2DMipmaps = nullptr;
decltype(tvl_gluNewQuadric) tvl_gluNewQuadric = nullptr;
decltype(tvl_gluDeleteQuadric) tvl_gluDeleteQuadric = nullptr;
decltype(tvl_gluQuadricDrawStyle) tvl_gluQuadricDrawStyle = nullptr;
decltype(tvl_gluQuadricOrientation) tvl_gluQuadricOrientation = nullptr;
decltype(tvl_gluQuadricNormals) tvl_gluQuadricNormals = nullptr;
decltype(tvl_gluQuadricTexture) tvl_gluQuadricTexture = nullptr;
decltype(tvl_gluQuadricCallback) tvl_gluQuadricCallback = nullptr;
decltype(tvl_gluCylinder) tvl_gluCylinder = nullptr;
decltype(tvl_gluSphere) tvl_gluSphere = nullptr;
decltype(tvl_gluDisk) tvl_gluDisk = nullptr;
decltype(tvl_gluPartialDisk) tvl_gluPartialDisk = nullptr;
decltype(tvl_gluNewNurbsRenderer) tvl_gluNewNurbsRenderer = nullptr;
decltype(tvl_gluDeleteNurbsRenderer) tvl_gluDeleteNurbsRenderer = nullptr;
decltype(tvl_gluLoadSamplingMatrices) tvl_gluLoadSamplingMatrices = nullptr;
decltype(tvl_gluNurbsProperty) tvl_gluNurbsProperty = nullptr;
decltype(tvl_gluGetNurbsProperty) tvl_gluGetNurbsProperty = nullptr;
decltype(tvl_gluBeginCurve) tvl_gluBeginCurve = nullptr;
decltype(tvl_gluEndCurve) tvl_gluEndCurve = nullptr;
decltype(tvl_gluNurbsCurve) tvl_gluNurbsCurve = nullptr;
decltype(tvl_gluBeginSurface) tvl_gluBeginSurface = nullptr;
decltype(tvl_gluEndSurface) tvl_gluEndSurface = nullptr;
decltype(tvl_gluNurbsSurface) tvl_gluNurbsSurface = nullptr;
decltype(tvl_gluBeginTrim) tvl_gluBeginTrim = nullptr;
decltype(tvl_gluEndTrim) tvl_gluEndTrim = nullptr;
decltype(tvl_gluPwlCurve) tvl_gluPwlCurve = nullptr;
decltype(tvl_gluNurbsCallback) tvl_gluNurbsCallback = nullptr;
decltype(tvl_gluNewTess) tvl_gluNewTess = nullptr;
decltype(tvl_gluTessCallback) tvl_gluTessCallback = nullptr;
decltype(tvl_gluDeleteTess) tvl_gluDeleteTess = nullptr;
decltype(tvl_gluBeginPolygon) tvl_gluBeginPolygon = nullptr;
decltype(tvl_gluEndPolygon) tvl_gluEndPolygon = nullptr;
decltype(tvl_gluNextContour) tvl_gluNextContour = nullptr;
decltype(tvl_gluTessVertex) tvl_gluTessVertex = nullptr;
decltype(tvl_gluTessProperty) tvl_gluTessProperty = nullptr;
decltype(tvl_gluTessNormal) tvl_gluTessNormal = nullptr;
decltype(tvl_gluGetString) tvl_gluGetString = nullptr;

const wmProcEntry glCoreProcs[] = {
    {"glClearIndex", reinterpret_cast<void*>(&tvl_glClearIndex)},
    {"glClearColor", reinterpret_cast<void*>(&tvl_glClearColor)},
    {"glClear", reinterpret_cast<void*>(&tvl_glClear)},
    {"glIndexMask", reinterpret_cast<void*>(&tvl_glIndexMask)},
    {"glColorMask", reinterpret_cast<void*>(&tvl_glColorMask)},
    {"glAlphaFunc", reinterpret_cast<void*>(&tvl_glAlphaFunc)},
    {"glBlendFunc", reinterpret_cast<void*>(&tvl_glBlendFunc)},
    {"glLogicOp", reinterpret_cast<void*>(&tvl_glLogicOp)},
    {"glCullFace", reinterpret_cast<void*>(&tvl_glCullFace)},
    {"glFrontFace", reinterpret_cast<void*>(&tvl_glFrontFace)},
    {"glPointSize", reinterpret_cast<void*>(&tvl_glPointSize)},
    {"glLineWidth", reinterpret_cast<void*>(&tvl_glLineWidth)},
    {"glLineStipple", reinterpret_cast<void*>(&tvl_glLineStipple)},
    {"glPolygonMode", reinterpret_cast<void*>(&tvl_glPolygonMode)},
    {"glPolygonOffset", reinterpret_cast<void*>(&tvl_glPolygonOffset)},
    {"glPolygonStipple", reinterpret_cast<void*>(&tvl_glPolygonStipple)},
    {"glGetPolygonStipple", reinterpret_cast<void*>(&tvl_glGetPolygonStipple)},
    {"glEdgeFlag", reinterpret_cast<void*>(&tvl_glEdgeFlag)},
    {"glEdgeFlagv", reinterpret_cast<void*>(&tvl_glEdgeFlagv)},
    {"glScissor", reinterpret_cast<void*>(&tvl_glScissor)},
    {"glClipPlane", reinterpret_cast<void*>(&tvl_glClipPlane)},
    {"glGetClipPlane", reinterpret_cast<void*>(&tvl_glGetClipPlane)},
    {"glDrawBuffer", reinterpret_cast<void*>(&tvl_glDrawBuffer)},
    {"glReadBuffer", reinterpret_cast<void*>(&tvl_glReadBuffer)},
    {"glEnable", reinterpret_cast<void*>(&tvl_glEnable)},
    {"glDisable", reinterpret_cast<void*>(&tvl_glDisable)},
    {"glIsEnabled", reinterpret_cast<void*>(&tvl_glIsEnabled)},
    {"glEnableClientState", reinterpret_cast<void*>(&tvl_glEnableClientState)},
    {"glDisableClientState", reinterpret_cast<void*>(&tvl_glDisableClientState)},
    {"glGetBooleanv", reinterpret_cast<void*>(&tvl_glGetBooleanv)},
    {"glGetDoublev", reinterpret_cast<void*>(&tvl_glGetDoublev)},
    {"glGetFloatv", reinterpret_cast<void*>(&tvl_glGetFloatv)},
    {"glGetIntegerv", reinterpret_cast<void*>(&tvl_glGetIntegerv)},
    {"glPushAttrib", reinterpret_cast<void*>(&tvl_glPushAttrib)},
    {"glPopAttrib", reinterpret_cast<void*>(&tvl_glPopAttrib)},
    {"glPushClientAttrib", reinterpret_cast<void*>(&tvl_glPushClientAttrib)},
    {"glPopClientAttrib", reinterpret_cast<void*>(&tvl_glPopClientAttrib)},
    {"glRenderMode", reinterpret_cast<void*>(&tvl_glRenderMode)},
    {"glGetError", reinterpret_cast<void*>(&tvl_glGetError)},
    {"glGetString", reinterpret_cast<void*>(&tvl_glGetString)},
    {"glFinish", reinterpret_cast<void*>(&tvl_glFinish)},
    {"glFlush", reinterpret_cast<void*>(&tvl_glFlush)},
    {"glHint", reinterpret_cast<void*>(&tvl_glHint)},
    {"glClearDepth", reinterpret_cast<void*>(&tvl_glClearDepth)},
    {"glDepthFunc", reinterpret_cast<void*>(&tvl_glDepthFunc)},
    {"glDepthMask", reinterpret_cast<void*>(&tvl_glDepthMask)},
    {"glDepthRange", reinterpret_cast<void*>(&tvl_glDepthRange)},
    {"glClearAccum", reinterpret_cast<void*>(&tvl_glClearAccum)},
    {"glAccum", reinterpret_cast<void*>(&tvl_glAccum)},
    {"glMatrixMode", reinterpret_cast<void*>(&tvl_glMatrixMode)},
    {"glOrtho", reinterpret_cast<void*>(&tvl_glOrtho)},
    {"glFrustum", reinterpret_cast<void*>(&tvl_glFrustum)},
    {"glViewport", reinterpret_cast<void*>(&tvl_glViewport)},
    {"glPushMatrix", reinterpret_cast<void*>(&tvl_glPushMatrix)},
    {"glPopMatrix", reinterpret_cast<void*>(&tvl_glPopMatrix)},
    {"glLoadIdentity", reinterpret_cast<void*>(&tvl_glLoadIdentity)},
    {"glLoadMatrixd", reinterpret_cast<void*>(&tvl_glLoadMatrixd)},
    {"glLoadMatrixf", reinterpret_cast<void*>(&tvl_glLoadMatrixf)},
    {"glMultMatrixd", reinterpret_cast<void*>(&tvl_glMultMatrixd)},
    {"glMultMatrixf", reinterpret_cast<void*>(&tvl_glMultMatrixf)},
    {"glRotated", reinterpret_cast<void*>(&tvl_glRotated)},
    {"glRotatef", reinterpret_cast<void*>(&tvl_glRotatef)},
    {"glScaled", reinterpret_cast<void*>(&tvl_glScaled)},
    {"glScalef", reinterpret_cast<void*>(&tvl_glScalef)},
    {"glTranslated", reinterpret_cast<void*>(&tvl_glTranslated)},
    {"glTranslatef", reinterpret_cast<void*>(&tvl_glTranslatef)},
    {"glIsList", reinterpret_cast<void*>(&tvl_glIsList)},
    {"glDeleteLists", reinterpret_cast<void*>(&tvl_glDeleteLists)},
    {"glGenLists", reinterpret_cast<void*>(&tvl_glGenLists)},
    {"glNewList", reinterpret_cast<void*>(&tvl_glNewList)},
    {"glEndList", reinterpret_cast<void*>(&tvl_glEndList)},
    {"glCallList", reinterpret_cast<void*>(&tvl_glCallList)},
    {"glCallLists", reinterpret_cast<void*>(&tvl_glCallLists)},
    {"glListBase", reinterpret_cast<void*>(&tvl_glListBase)},
    {"glBegin", reinterpret_cast<void*>(&tvl_glBegin)},
    {"glEnd", reinterpret_cast<void*>(&tvl_glEnd)},
    {"glVertex2d", reinterpret_cast<void*>(&tvl_glVertex2d)},
    {"glVertex2f", reinterpret_cast<void*>(&tvl_glVertex2f)},
    {"glVertex2i", reinterpret_cast<void*>(&tvl_glVertex2i)},
    {"glVertex2s", reinterpret_cast<void*>(&tvl_glVertex2s)},
    {"glVertex3d", reinterpret_cast<void*>(&tvl_glVertex3d)},
    {"glVertex3f", reinterpret_cast<void*>(&tvl_glVertex3f)},
    {"glVertex3i", reinterpret_cast<void*>(&tvl_glVertex3i)},
    {"glVertex3s", reinterpret_cast<void*>(&tvl_glVertex3s)},
    {"glVertex4d", reinterpret_cast<void*>(&tvl_glVertex4d)},
    {"glVertex4f", reinterpret_cast<void*>(&tvl_glVertex4f)},
    {"glVertex4i", reinterpret_cast<void*>(&tvl_glVertex4i)},
    {"glVertex4s", reinterpret_cast<void*>(&tvl_glVertex4s)},
    {"glVertex2dv", reinterpret_cast<void*>(&tvl_glVertex2dv)},
    {"glVertex2fv", reinterpret_cast<void*>(&tvl_glVertex2fv)},
    {"glVertex2iv", reinterpret_cast<void*>(&tvl_glVertex2iv)},
    {"glVertex2sv", reinterpret_cast<void*>(&tvl_glVertex2sv)},
    {"glVertex3dv", reinterpret_cast<void*>(&tvl_glVertex3dv)},
    {"glVertex3fv", reinterpret_cast<void*>(&tvl_glVertex3fv)},
    {"glVertex3iv", reinterpret_cast<void*>(&tvl_glVertex3iv)},
    {"glVertex3sv", reinterpret_cast<void*>(&tvl_glVertex3sv)},
    {"glVertex4dv", reinterpret_cast<void*>(&tvl_glVertex4dv)},
    {"glVertex4fv", reinterpret_cast<void*>(&tvl_glVertex4fv)},
    {"glVertex4iv", reinterpret_cast<void*>(&tvl_glVertex4iv)},
    {"glVertex4sv", reinterpret_cast<void*>(&tvl_glVertex4sv)},
    {"glNormal3b", reinterpret_cast<void*>(&tvl_glNormal3b)},
    {"glNormal3d", reinterpret_cast<void*>(&tvl_glNormal3d)},
    {"glNormal3f", reinterpret_cast<void*>(&tvl_glNormal3f)},
    {"glNormal3i", reinterpret_cast<void*>(&tvl_glNormal3i)},
    {"glNormal3s", reinterpret_cast<void*>(&tvl_glNormal3s)},
    {"glNormal3bv", reinterpret_cast<void*>(&tvl_glNormal3bv)},
    {"glNormal3dv", reinterpret_cast<void*>(&tvl_glNormal3dv)},
    {"glNormal3fv", reinterpret_cast<void*>(&tvl_glNormal3fv)},
    {"glNormal3iv", reinterpret_cast<void*>(&tvl_glNormal3iv)},
    {"glNormal3sv", reinterpret_cast<void*>(&tvl_glNormal3sv)},
    {"glIndexd", reinterpret_cast<void*>(&tvl_glIndexd)},
    {"glIndexf", reinterpret_cast<void*>(&tvl_glIndexf)},
    {"glIndexi", reinterpret_cast<void*>(&tvl_glIndexi)},
    {"glIndexs", reinterpret_cast<void*>(&tvl_glIndexs)},
    {"glIndexub", reinterpret_cast<void*>(&tvl_glIndexub)},
    {"glIndexdv", reinterpret_cast<void*>(&tvl_glIndexdv)},
    {"glIndexfv", reinterpret_cast<void*>(&tvl_glIndexfv)},
    {"glIndexiv", reinterpret_cast<void*>(&tvl_glIndexiv)},
    {"glIndexsv", reinterpret_cast<void*>(&tvl_glIndexsv)},
    {"glIndexubv", reinterpret_cast<void*>(&tvl_glIndexubv)},
    {"glColor3b", reinterpret_cast<void*>(&tvl_glColor3b)},
    {"glColor3d", reinterpret_cast<void*>(&tvl_glColor3d)},
    {"glColor3f", reinterpret_cast<void*>(&tvl_glColor3f)},
    {"glColor3i", reinterpret_cast<void*>(&tvl_glColor3i)},
    {"glColor3s", reinterpret_cast<void*>(&tvl_glColor3s)},
    {"glColor3ub", reinterpret_cast<void*>(&tvl_glColor3ub)},
    {"glColor3ui", reinterpret_cast<void*>(&tvl_glColor3ui)},
    {"glColor3us", reinterpret_cast<void*>(&tvl_glColor3us)},
    {"glColor4b", reinterpret_cast<void*>(&tvl_glColor4b)},
    {"glColor4d", reinterpret_cast<void*>(&tvl_glColor4d)},
    {"glColor4f", reinterpret_cast<void*>(&tvl_glColor4f)},
    {"glColor4i", reinterpret_cast<void*>(&tvl_glColor4i)},
    {"glColor4s", reinterpret_cast<void*>(&tvl_glColor4s)},
    {"glColor4ub", reinterpret_cast<void*>(&tvl_glColor4ub)},
    {"glColor4ui", reinterpret_cast<void*>(&tvl_glColor4ui)},
    {"glColor4us", reinterpret_cast<void*>(&tvl_glColor4us)},
    {"glColor3bv", reinterpret_cast<void*>(&tvl_glColor3bv)},
    {"glColor3dv", reinterpret_cast<void*>(&tvl_glColor3dv)},
    {"glColor3fv", reinterpret_cast<void*>(&tvl_glColor3fv)},
    {"glColor3iv", reinterpret_cast<void*>(&tvl_glColor3iv)},
    {"glColor3sv", reinterpret_cast<void*>(&tvl_glColor3sv)},
    {"glColor3ubv", reinterpret_cast<void*>(&tvl_glColor3ubv)},
    {"glColor3uiv", reinterpret_cast<void*>(&tvl_glColor3uiv)},
    {"glColor3usv", reinterpret_cast<void*>(&tvl_glColor3usv)},
    {"glColor4bv", reinterpret_cast<void*>(&tvl_glColor4bv)},
    {"glColor4dv", reinterpret_cast<void*>(&tvl_glColor4dv)},
    {"glColor4fv", reinterpret_cast<void*>(&tvl_glColor4fv)},
    {"glColor4iv", reinterpret_cast<void*>(&tvl_glColor4iv)},
    {"glColor4sv", reinterpret_cast<void*>(&tvl_glColor4sv)},
    {"glColor4ubv", reinterpret_cast<void*>(&tvl_glColor4ubv)},
    {"glColor4uiv", reinterpret_cast<void*>(&tvl_glColor4uiv)},
    {"glColor4usv", reinterpret_cast<void*>(&tvl_glColor4usv)},
    {"glTexCoord1d", reinterpret_cast<void*>(&tvl_glTexCoord1d)},
    {"glTexCoord1f", reinterpret_cast<void*>(&tvl_glTexCoord1f)},
    {"glTexCoord1i", reinterpret_cast<void*>(&tvl_glTexCoord1i)},
    {"glTexCoord1s", reinterpret_cast<void*>(&tvl_glTexCoord1s)},
    {"glTexCoord2d", reinterpret_cast<void*>(&tvl_glTexCoord2d)},
    {"glTexCoord2f", reinterpret_cast<void*>(&tvl_glTexCoord2f)},
    {"glTexCoord2i", reinterpret_cast<void*>(&tvl_glTexCoord2i)},
    {"glTexCoord2s", reinterpret_cast<void*>(&tvl_glTexCoord2s)},
    {"glTexCoord3d", reinterpret_cast<void*>(&tvl_glTexCoord3d)},
    {"glTexCoord3f", reinterpret_cast<void*>(&tvl_glTexCoord3f)},
    {"glTexCoord3i", reinterpret_cast<void*>(&tvl_glTexCoord3i)},
    {"glTexCoord3s", reinterpret_cast<void*>(&tvl_glTexCoord3s)},
    {"glTexCoord4d", reinterpret_cast<void*>(&tvl_glTexCoord4d)},
    {"glTexCoord4f", reinterpret_cast<void*>(&tvl_glTexCoord4f)},
    {"glTexCoord4i", reinterpret_cast<void*>(&tvl_glTexCoord4i)},
    {"glTexCoord4s", reinterpret_cast<void*>(&tvl_glTexCoord4s)},
    {"glTexCoord1dv", reinterpret_cast<void*>(&tvl_glTexCoord1dv)},
    {"glTexCoord1fv", reinterpret_cast<void*>(&tvl_glTexCoord1fv)},
    {"glTexCoord1iv", reinterpret_cast<void*>(&tvl_glTexCoord1iv)},
    {"glTexCoord1sv", reinterpret_cast<void*>(&tvl_glTexCoord1sv)},
    {"glTexCoord2dv", reinterpret_cast<void*>(&tvl_glTexCoord2dv)},
    {"glTexCoord2fv", reinterpret_cast<void*>(&tvl_glTexCoord2fv)},
    {"glTexCoord2iv", reinterpret_cast<void*>(&tvl_glTexCoord2iv)},
    {"glTexCoord2sv", reinterpret_cast<void*>(&tvl_glTexCoord2sv)},
    {"glTexCoord3dv", reinterpret_cast<void*>(&tvl_glTexCoord3dv)},
    {"glTexCoord3fv", reinterpret_cast<void*>(&tvl_glTexCoord3fv)},
    {"glTexCoord3iv", reinterpret_cast<void*>(&tvl_glTexCoord3iv)},
    {"glTexCoord3sv", reinterpret_cast<void*>(&tvl_glTexCoord3sv)},
    {"glTexCoord4dv", reinterpret_cast<void*>(&tvl_glTexCoord4dv)},
    {"glTexCoord4fv", reinterpret_cast<void*>(&tvl_glTexCoord4fv)},
    {"glTexCoord4iv", reinterpret_cast<void*>(&tvl_glTexCoord4iv)},
    {"glTexCoord4sv", reinterpret_cast<void*>(&tvl_glTexCoord4sv)},
    {"glRasterPos2d", reinterpret_cast<void*>(&tvl_glRasterPos2d)},
    {"glRasterPos2f", reinterpret_cast<void*>(&tvl_glRasterPos2f)},
    {"glRasterPos2i", reinterpret_cast<void*>(&tvl_glRasterPos2i)},
    {"glRasterPos2s", reinterpret_cast<void*>(&tvl_glRasterPos2s)},
    {"glRasterPos3d", reinterpret_cast<void*>(&tvl_glRasterPos3d)},
    {"glRasterPos3f", reinterpret_cast<void*>(&tvl_glRasterPos3f)},
    {"glRasterPos3i", reinterpret_cast<void*>(&tvl_glRasterPos3i)},
    {"glRasterPos3s", reinterpret_cast<void*>(&tvl_glRasterPos3s)},
    {"glRasterPos4d", reinterpret_cast<void*>(&tvl_glRasterPos4d)},
    {"glRasterPos4f", reinterpret_cast<void*>(&tvl_glRasterPos4f)},
    {"glRasterPos4i", reinterpret_cast<void*>(&tvl_glRasterPos4i)},
    {"glRasterPos4s", reinterpret_cast<void*>(&tvl_glRasterPos4s)},
    {"glRasterPos2dv", reinterpret_cast<void*>(&tvl_glRasterPos2dv)},
    {"glRasterPos2fv", reinterpret_cast<void*>(&tvl_glRasterPos2fv)},
    {"glRasterPos2iv", reinterpret_cast<void*>(&tvl_glRasterPos2iv)},
    {"glRasterPos2sv", reinterpret_cast<void*>(&tvl_glRasterPos2sv)},
    {"glRasterPos3dv", reinterpret_cast<void*>(&tvl_glRasterPos3dv)},
    {"glRasterPos3fv", reinterpret_cast<void*>(&tvl_glRasterPos3fv)},
    {"glRasterPos3iv", reinterpret_cast<void*>(&tvl_glRasterPos3iv)},
    {"glRasterPos3sv", reinterpret_cast<void*>(&tvl_glRasterPos3sv)},
    {"glRasterPos4dv", reinterpret_cast<void*>(&tvl_glRasterPos4dv)},
    {"glRasterPos4fv", reinterpret_cast<void*>(&tvl_glRasterPos4fv)},
    {"glRasterPos4iv", reinterpret_cast<void*>(&tvl_glRasterPos4iv)},
    {"glRasterPos4sv", reinterpret_cast<void*>(&tvl_glRasterPos4sv)},
    {"glRectd", reinterpret_cast<void*>(&tvl_glRectd)},
    {"glRectf", reinterpret_cast<void*>(&tvl_glRectf)},
    {"glRecti", reinterpret_cast<void*>(&tvl_glRecti)},
    {"glRects", reinterpret_cast<void*>(&tvl_glRects)},
    {"glRectdv", reinterpret_cast<void*>(&tvl_glRectdv)},
    {"glRectfv", reinterpret_cast<void*>(&tvl_glRectfv)},
    {"glRectiv", reinterpret_cast<void*>(&tvl_glRectiv)},
    {"glRectsv", reinterpret_cast<void*>(&tvl_glRectsv)},
    {"glVertexPointer", reinterpret_cast<void*>(&tvl_glVertexPointer)},
    {"glNormalPointer", reinterpret_cast<void*>(&tvl_glNormalPointer)},
    {"glColorPointer", reinterpret_cast<void*>(&tvl_glColorPointer)},
    {"glIndexPointer", reinterpret_cast<void*>(&tvl_glIndexPointer)},
    {"glTexCoordPointer", reinterpret_cast<void*>(&tvl_glTexCoordPointer)},
    {"glEdgeFlagPointer", reinterpret_cast<void*>(&tvl_glEdgeFlagPointer)},
    {"glGetPointerv", reinterpret_cast<void*>(&tvl_glGetPointerv)},
    {"glArrayElement", reinterpret_cast<void*>(&tvl_glArrayElement)},
    {"glDrawArrays", reinterpret_cast<void*>(&tvl_glDrawArrays)},
    {"glDrawElements", reinterpret_cast<void*>(&tvl_glDrawElements)},
    {"glInterleavedArrays", reinterpret_cast<void*>(&tvl_glInterleavedArrays)},
    {"glShadeModel", reinterpret_cast<void*>(&tvl_glShadeModel)},
    {"glLightf", reinterpret_cast<void*>(&tvl_glLightf)},
    {"glLighti", reinterpret_cast<void*>(&tvl_glLighti)},
    {"glLightfv", reinterpret_cast<void*>(&tvl_glLightfv)},
    {"glLightiv", reinterpret_cast<void*>(&tvl_glLightiv)},
    {"glGetLightfv", reinterpret_cast<void*>(&tvl_glGetLightfv)},
    {"glGetLightiv", reinterpret_cast<void*>(&tvl_glGetLightiv)},
    {"glLightModelf", reinterpret_cast<void*>(&tvl_glLightModelf)},
    {"glLightModeli", reinterpret_cast<void*>(&tvl_glLightModeli)},
    {"glLightModelfv", reinterpret_cast<void*>(&tvl_glLightModelfv)},
    {"glLightModeliv", reinterpret_cast<void*>(&tvl_glLightModeliv)},
    {"glMaterialf", reinterpret_cast<void*>(&tvl_glMaterialf)},
    {"glMateriali", reinterpret_cast<void*>(&tvl_glMateriali)},
    {"glMaterialfv", reinterpret_cast<void*>(&tvl_glMaterialfv)},
    {"glMaterialiv", reinterpret_cast<void*>(&tvl_glMaterialiv)},
    {"glGetMaterialfv", reinterpret_cast<void*>(&tvl_glGetMaterialfv)},
    {"glGetMaterialiv", reinterpret_cast<void*>(&tvl_glGetMaterialiv)},
    {"glColorMaterial", reinterpret_cast<void*>(&tvl_glColorMaterial)},
    {"glPixelZoom", reinterpret_cast<void*>(&tvl_glPixelZoom)},
    {"glPixelStoref", reinterpret_cast<void*>(&tvl_glPixelStoref)},
    {"glPixelStorei", reinterpret_cast<void*>(&tvl_glPixelStorei)},
    {"glPixelTransferf", reinterpret_cast<void*>(&tvl_glPixelTransferf)},
    {"glPixelTransferi", reinterpret_cast<void*>(&tvl_glPixelTransferi)},
    {"glPixelMapfv", reinterpret_cast<void*>(&tvl_glPixelMapfv)},
    {"glPixelMapuiv", reinterpret_cast<void*>(&tvl_glPixelMapuiv)},
    {"glPixelMapusv", reinterpret_cast<void*>(&tvl_glPixelMapusv)},
    {"glGetPixelMapfv", reinterpret_cast<void*>(&tvl_glGetPixelMapfv)},
    {"glGetPixelMapuiv", reinterpret_cast<void*>(&tvl_glGetPixelMapuiv)},
    {"glGetPixelMapusv", reinterpret_cast<void*>(&tvl_glGetPixelMapusv)},
    {"glBitmap", reinterpret_cast<void*>(&tvl_glBitmap)},
    {"glReadPixels", reinterpret_cast<void*>(&tvl_glReadPixels)},
    {"glDrawPixels", reinterpret_cast<void*>(&tvl_glDrawPixels)},
    {"glCopyPixels", reinterpret_cast<void*>(&tvl_glCopyPixels)},
    {"glStencilFunc", reinterpret_cast<void*>(&tvl_glStencilFunc)},
    {"glStencilMask", reinterpret_cast<void*>(&tvl_glStencilMask)},
    {"glStencilOp", reinterpret_cast<void*>(&tvl_glStencilOp)},
    {"glClearStencil", reinterpret_cast<void*>(&tvl_glClearStencil)},
    {"glTexGend", reinterpret_cast<void*>(&tvl_glTexGend)},
    {"glTexGenf", reinterpret_cast<void*>(&tvl_glTexGenf)},
    {"glTexGeni", reinterpret_cast<void*>(&tvl_glTexGeni)},
    {"glTexGendv", reinterpret_cast<void*>(&tvl_glTexGendv)},
    {"glTexGenfv", reinterpret_cast<void*>(&tvl_glTexGenfv)},
    {"glTexGeniv", reinterpret_cast<void*>(&tvl_glTexGeniv)},
    {"glGetTexGendv", reinterpret_cast<void*>(&tvl_glGetTexGendv)},
    {"glGetTexGenfv", reinterpret_cast<void*>(&tvl_glGetTexGenfv)},
    {"glGetTexGeniv", reinterpret_cast<void*>(&tvl_glGetTexGeniv)},
    {"glTexEnvf", reinterpret_cast<void*>(&tvl_glTexEnvf)},
    {"glTexEnvi", reinterpret_cast<void*>(&tvl_glTexEnvi)},
    {"glTexEnvfv", reinterpret_cast<void*>(&tvl_glTexEnvfv)},
    {"glTexEnviv", reinterpret_cast<void*>(&tvl_glTexEnviv)},
    {"glGetTexEnvfv", reinterpret_cast<void*>(&tvl_glGetTexEnvfv)},
    {"glGetTexEnviv", reinterpret_cast<void*>(&tvl_glGetTexEnviv)},
    {"glTexParameterf", reinterpret_cast<void*>(&tvl_glTexParameterf)},
    {"glTexParameteri", reinterpret_cast<void*>(&tvl_glTexParameteri)},
    {"glTexParameterfv", reinterpret_cast<void*>(&tvl_glTexParameterfv)},
    {"glTexParameteriv", reinterpret_cast<void*>(&tvl_glTexParameteriv)},
    {"glGetTexParameterfv", reinterpret_cast<void*>(&tvl_glGetTexParameterfv)},
    {"glGetTexParameteriv", reinterpret_cast<void*>(&tvl_glGetTexParameteriv)},
    {"glGetTexLevelParameterfv", reinterpret_cast<void*>(&tvl_glGetTexLevelParameterfv)},
    {"glGetTexLevelParameteriv", reinterpret_cast<void*>(&tvl_glGetTexLevelParameteriv)},
    {"glTexImage1D", reinterpret_cast<void*>(&tvl_glTexImage1D)},
    {"glTexImage2D", reinterpret_cast<void*>(&tvl_glTexImage2D)},
    {"glGetTexImage", reinterpret_cast<void*>(&tvl_glGetTexImage)},
    {"glGenTextures", reinterpret_cast<void*>(&tvl_glGenTextures)},
    {"glDeleteTextures", reinterpret_cast<void*>(&tvl_glDeleteTextures)},
    {"glBindTexture", reinterpret_cast<void*>(&tvl_glBindTexture)},
    {"glPrioritizeTextures", reinterpret_cast<void*>(&tvl_glPrioritizeTextures)},
    {"glAreTexturesResident", reinterpret_cast<void*>(&tvl_glAreTexturesResident)},
    {"glIsTexture", reinterpret_cast<void*>(&tvl_glIsTexture)},
    {"glTexSubImage1D", reinterpret_cast<void*>(&tvl_glTexSubImage1D)},
    {"glTexSubImage2D", reinterpret_cast<void*>(&tvl_glTexSubImage2D)},
    {"glCopyTexImage1D", reinterpret_cast<void*>(&tvl_glCopyTexImage1D)},
    {"glCopyTexImage2D", reinterpret_cast<void*>(&tvl_glCopyTexImage2D)},
    {"glCopyTexSubImage1D", reinterpret_cast<void*>(&tvl_glCopyTexSubImage1D)},
    {"glCopyTexSubImage2D", reinterpret_cast<void*>(&tvl_glCopyTexSubImage2D)},
    {"glMap1d", reinterpret_cast<void*>(&tvl_glMap1d)},
    {"glMap1f", reinterpret_cast<void*>(&tvl_glMap1f)},
    {"glMap2d", reinterpret_cast<void*>(&tvl_glMap2d)},
    {"glMap2f", reinterpret_cast<void*>(&tvl_glMap2f)},
    {"glGetMapdv", reinterpret_cast<void*>(&tvl_glGetMapdv)},
    {"glGetMapfv", reinterpret_cast<void*>(&tvl_glGetMapfv)},
    {"glGetMapiv", reinterpret_cast<void*>(&tvl_glGetMapiv)},
    {"glEvalCoord1d", reinterpret_cast<void*>(&tvl_glEvalCoord1d)},
    {"glEvalCoord1f", reinterpret_cast<void*>(&tvl_glEvalCoord1f)},
    {"glEvalCoord1dv", reinterpret_cast<void*>(&tvl_glEvalCoord1dv)},
    {"glEvalCoord1fv", reinterpret_cast<void*>(&tvl_glEvalCoord1fv)},
    {"glEvalCoord2d", reinterpret_cast<void*>(&tvl_glEvalCoord2d)},
    {"glEvalCoord2f", reinterpret_cast<void*>(&tvl_glEvalCoord2f)},
    {"glEvalCoord2dv", reinterpret_cast<void*>(&tvl_glEvalCoord2dv)},
    {"glEvalCoord2fv", reinterpret_cast<void*>(&tvl_glEvalCoord2fv)},
    {"glMapGrid1d", reinterpret_cast<void*>(&tvl_glMapGrid1d)},
    {"glMapGrid1f", reinterpret_cast<void*>(&tvl_glMapGrid1f)},
    {"glMapGrid2d", reinterpret_cast<void*>(&tvl_glMapGrid2d)},
    {"glMapGrid2f", reinterpret_cast<void*>(&tvl_glMapGrid2f)},
    {"glEvalPoint1", reinterpret_cast<void*>(&tvl_glEvalPoint1)},
    {"glEvalPoint2", reinterpret_cast<void*>(&tvl_glEvalPoint2)},
    {"glEvalMesh1", reinterpret_cast<void*>(&tvl_glEvalMesh1)},
    {"glEvalMesh2", reinterpret_cast<void*>(&tvl_glEvalMesh2)},
    {"glFogf", reinterpret_cast<void*>(&tvl_glFogf)},
    {"glFogi", reinterpret_cast<void*>(&tvl_glFogi)},
    {"glFogfv", reinterpret_cast<void*>(&tvl_glFogfv)},
    {"glFogiv", reinterpret_cast<void*>(&tvl_glFogiv)},
    {"glFeedbackBuffer", reinterpret_cast<void*>(&tvl_glFeedbackBuffer)},
    {"glPassThrough", reinterpret_cast<void*>(&tvl_glPassThrough)},
    {"glSelectBuffer", reinterpret_cast<void*>(&tvl_glSelectBuffer)},
    {"glInitNames", reinterpret_cast<void*>(&tvl_glInitNames)},
    {"glLoadName", reinterpret_cast<void*>(&tvl_glLoadName)},
    {"glPushName", reinterpret_cast<void*>(&tvl_glPushName)},
    {"glPopName", reinterpret_cast<void*>(&tvl_glPopName)},
    {"glDrawRangeElements", reinterpret_cast<void*>(&tvl_glDrawRangeElements)},
    {"glTexImage3D", reinterpret_cast<void*>(&tvl_glTexImage3D)},
    {"glTexSubImage3D", reinterpret_cast<void*>(&tvl_glTexSubImage3D)},
    {"glCopyTexSubImage3D", reinterpret_cast<void*>(&tvl_glCopyTexSubImage3D)},
    {"glColorTable", reinterpret_cast<void*>(&tvl_glColorTable)},
    {"glColorSubTable", reinterpret_cast<void*>(&tvl_glColorSubTable)},
    {"glColorTableParameteriv", reinterpret_cast<void*>(&tvl_glColorTableParameteriv)},
    {"glColorTableParameterfv", reinterpret_cast<void*>(&tvl_glColorTableParameterfv)},
    {"glCopyColorSubTable", reinterpret_cast<void*>(&tvl_glCopyColorSubTable)},
    {"glCopyColorTable", reinterpret_cast<void*>(&tvl_glCopyColorTable)},
    {"glGetColorTable", reinterpret_cast<void*>(&tvl_glGetColorTable)},
    {"glGetColorTableParameterfv", reinterpret_cast<void*>(&tvl_glGetColorTableParameterfv)},
    {"glGetColorTableParameteriv", reinterpret_cast<void*>(&tvl_glGetColorTableParameteriv)},
    {"glBlendEquation", reinterpret_cast<void*>(&tvl_glBlendEquation)},
    {"glBlendColor", reinterpret_cast<void*>(&tvl_glBlendColor)},
    {"glHistogram", reinterpret_cast<void*>(&tvl_glHistogram)},
    {"glResetHistogram", reinterpret_cast<void*>(&tvl_glResetHistogram)},
    {"glGetHistogram", reinterpret_cast<void*>(&tvl_glGetHistogram)},
    {"glGetHistogramParameterfv", reinterpret_cast<void*>(&tvl_glGetHistogramParameterfv)},
    {"glGetHistogramParameteriv", reinterpret_cast<void*>(&tvl_glGetHistogramParameteriv)},
    {"glMinmax", reinterpret_cast<void*>(&tvl_glMinmax)},
    {"glResetMinmax", reinterpret_cast<void*>(&tvl_glResetMinmax)},
    {"glGetMinmax", reinterpret_cast<void*>(&tvl_glGetMinmax)},
    {"glGetMinmaxParameterfv", reinterpret_cast<void*>(&tvl_glGetMinmaxParameterfv)},
    {"glGetMinmaxParameteriv", reinterpret_cast<void*>(&tvl_glGetMinmaxParameteriv)},
    {"glConvolutionFilter1D", reinterpret_cast<void*>(&tvl_glConvolutionFilter1D)},
    {"glConvolutionFilter2D", reinterpret_cast<void*>(&tvl_glConvolutionFilter2D)},
    {"glConvolutionParameterf", reinterpret_cast<void*>(&tvl_glConvolutionParameterf)},
    {"glConvolutionParameterfv", reinterpret_cast<void*>(&tvl_glConvolutionParameterfv)},
    {"glConvolutionParameteri", reinterpret_cast<void*>(&tvl_glConvolutionParameteri)},
    {"glConvolutionParameteriv", reinterpret_cast<void*>(&tvl_glConvolutionParameteriv)},
    {"glCopyConvolutionFilter1D", reinterpret_cast<void*>(&tvl_glCopyConvolutionFilter1D)},
    {"glCopyConvolutionFilter2D", reinterpret_cast<void*>(&tvl_glCopyConvolutionFilter2D)},
    {"glGetConvolutionFilter", reinterpret_cast<void*>(&tvl_glGetConvolutionFilter)},
    {"glGetConvolutionParameterfv", reinterpret_cast<void*>(&tvl_glGetConvolutionParameterfv)},
    {"glGetConvolutionParameteriv", reinterpret_cast<void*>(&tvl_glGetConvolutionParameteriv)},
    {"glSeparableFilter2D", reinterpret_cast<void*>(&tvl_glSeparableFilter2D)},
    {"glGetSeparableFilter", reinterpret_cast<void*>(&tvl_glGetSeparableFilter)},
    {"glActiveTexture", reinterpret_cast<void*>(&tvl_glActiveTexture)},
    {"glClientActiveTexture", reinterpret_cast<void*>(&tvl_glClientActiveTexture)},
    {"glCompressedTexImage1D", reinterpret_cast<void*>(&tvl_glCompressedTexImage1D)},
    {"glCompressedTexImage2D", reinterpret_cast<void*>(&tvl_glCompressedTexImage2D)},
    {"glCompressedTexImage3D", reinterpret_cast<void*>(&tvl_glCompressedTexImage3D)},
    {"glCompressedTexSubImage1D", reinterpret_cast<void*>(&tvl_glCompressedTexSubImage1D)},
    {"glCompressedTexSubImage2D", reinterpret_cast<void*>(&tvl_glCompressedTexSubImage2D)},
    {"glCompressedTexSubImage3D", reinterpret_cast<void*>(&tvl_glCompressedTexSubImage3D)},
    {"glGetCompressedTexImage", reinterpret_cast<void*>(&tvl_glGetCompressedTexImage)},
    {"glMultiTexCoord1d", reinterpret_cast<void*>(&tvl_glMultiTexCoord1d)},
    {"glMultiTexCoord1dv", reinterpret_cast<void*>(&tvl_glMultiTexCoord1dv)},
    {"glMultiTexCoord1f", reinterpret_cast<void*>(&tvl_glMultiTexCoord1f)},
    {"glMultiTexCoord1fv", reinterpret_cast<void*>(&tvl_glMultiTexCoord1fv)},
    {"glMultiTexCoord1i", reinterpret_cast<void*>(&tvl_glMultiTexCoord1i)},
    {"glMultiTexCoord1iv", reinterpret_cast<void*>(&tvl_glMultiTexCoord1iv)},
    {"glMultiTexCoord1s", reinterpret_cast<void*>(&tvl_glMultiTexCoord1s)},
    {"glMultiTexCoord1sv", reinterpret_cast<void*>(&tvl_glMultiTexCoord1sv)},
    {"glMultiTexCoord2d", reinterpret_cast<void*>(&tvl_glMultiTexCoord2d)},
    {"glMultiTexCoord2dv", reinterpret_cast<void*>(&tvl_glMultiTexCoord2dv)},
    {"glMultiTexCoord2f", reinterpret_cast<void*>(&tvl_glMultiTexCoord2f)},
    {"glMultiTexCoord2fv", reinterpret_cast<void*>(&tvl_glMultiTexCoord2fv)},
    {"glMultiTexCoord2i", reinterpret_cast<void*>(&tvl_glMultiTexCoord2i)},
    {"glMultiTexCoord2iv", reinterpret_cast<void*>(&tvl_glMultiTexCoord2iv)},
    {"glMultiTexCoord2s", reinterpret_cast<void*>(&tvl_glMultiTexCoord2s)},
    {"glMultiTexCoord2sv", reinterpret_cast<void*>(&tvl_glMultiTexCoord2sv)},
    {"glMultiTexCoord3d", reinterpret_cast<void*>(&tvl_glMultiTexCoord3d)},
    {"glMultiTexCoord3dv", reinterpret_cast<void*>(&tvl_glMultiTexCoord3dv)},
    {"glMultiTexCoord3f", reinterpret_cast<void*>(&tvl_glMultiTexCoord3f)},
    {"glMultiTexCoord3fv", reinterpret_cast<void*>(&tvl_glMultiTexCoord3fv)},
    {"glMultiTexCoord3i", reinterpret_cast<void*>(&tvl_glMultiTexCoord3i)},
    {"glMultiTexCoord3iv", reinterpret_cast<void*>(&tvl_glMultiTexCoord3iv)},
    {"glMultiTexCoord3s", reinterpret_cast<void*>(&tvl_glMultiTexCoord3s)},
    {"glMultiTexCoord3sv", reinterpret_cast<void*>(&tvl_glMultiTexCoord3sv)},
    {"glMultiTexCoord4d", reinterpret_cast<void*>(&tvl_glMultiTexCoord4d)},
    {"glMultiTexCoord4dv", reinterpret_cast<void*>(&tvl_glMultiTexCoord4dv)},
    {"glMultiTexCoord4f", reinterpret_cast<void*>(&tvl_glMultiTexCoord4f)},
    {"glMultiTexCoord4fv", reinterpret_cast<void*>(&tvl_glMultiTexCoord4fv)},
    {"glMultiTexCoord4i", reinterpret_cast<void*>(&tvl_glMultiTexCoord4i)},
    {"glMultiTexCoord4iv", reinterpret_cast<void*>(&tvl_glMultiTexCoord4iv)},
    {"glMultiTexCoord4s", reinterpret_cast<void*>(&tvl_glMultiTexCoord4s)},
    {"glMultiTexCoord4sv", reinterpret_cast<void*>(&tvl_glMultiTexCoord4sv)},
    {"glLoadTransposeMatrixd", reinterpret_cast<void*>(&tvl_glLoadTransposeMatrixd)},
    {"glLoadTransposeMatrixf", reinterpret_cast<void*>(&tvl_glLoadTransposeMatrixf)},
    {"glMultTransposeMatrixd", reinterpret_cast<void*>(&tvl_glMultTransposeMatrixd)},
    {"glMultTransposeMatrixf", reinterpret_cast<void*>(&tvl_glMultTransposeMatrixf)},
    {"glSampleCoverage", reinterpret_cast<void*>(&tvl_glSampleCoverage)},
    {"glBlendFuncSeparate", reinterpret_cast<void*>(&tvl_glBlendFuncSeparate)},
    {"glMultiDrawArrays", reinterpret_cast<void*>(&tvl_glMultiDrawArrays)},
    {"glMultiDrawElements", reinterpret_cast<void*>(&tvl_glMultiDrawElements)},
    {"glPointParameterf", reinterpret_cast<void*>(&tvl_glPointParameterf)},
    {"glPointParameterfv", reinterpret_cast<void*>(&tvl_glPointParameterfv)},
    {"glPointParameteri", reinterpret_cast<void*>(&tvl_glPointParameteri)},
    {"glPointParameteriv", reinterpret_cast<void*>(&tvl_glPointParameteriv)},
    {"glFogCoordf", reinterpret_cast<void*>(&tvl_glFogCoordf)},
    {"glFogCoordfv", reinterpret_cast<void*>(&tvl_glFogCoordfv)},
    {"glFogCoordd", reinterpret_cast<void*>(&tvl_glFogCoordd)},
    {"glFogCoorddv", reinterpret_cast<void*>(&tvl_glFogCoorddv)},
    {"glFogCoordPointer", reinterpret_cast<void*>(&tvl_glFogCoordPointer)},
    {"glSecondaryColor3b", reinterpret_cast<void*>(&tvl_glSecondaryColor3b)},
    {"glSecondaryColor3bv", reinterpret_cast<void*>(&tvl_glSecondaryColor3bv)},
    {"glSecondaryColor3d", reinterpret_cast<void*>(&tvl_glSecondaryColor3d)},
    {"glSecondaryColor3dv", reinterpret_cast<void*>(&tvl_glSecondaryColor3dv)},
    {"glSecondaryColor3f", reinterpret_cast<void*>(&tvl_glSecondaryColor3f)},
    {"glSecondaryColor3fv", reinterpret_cast<void*>(&tvl_glSecondaryColor3fv)},
    {"glSecondaryColor3i", reinterpret_cast<void*>(&tvl_glSecondaryColor3i)},
    {"glSecondaryColor3iv", reinterpret_cast<void*>(&tvl_glSecondaryColor3iv)},
    {"glSecondaryColor3s", reinterpret_cast<void*>(&tvl_glSecondaryColor3s)},
    {"glSecondaryColor3sv", reinterpret_cast<void*>(&tvl_glSecondaryColor3sv)},
    {"glSecondaryColor3ub", reinterpret_cast<void*>(&tvl_glSecondaryColor3ub)},
    {"glSecondaryColor3ubv", reinterpret_cast<void*>(&tvl_glSecondaryColor3ubv)},
    {"glSecondaryColor3ui", reinterpret_cast<void*>(&tvl_glSecondaryColor3ui)},
    {"glSecondaryColor3uiv", reinterpret_cast<void*>(&tvl_glSecondaryColor3uiv)},
    {"glSecondaryColor3us", reinterpret_cast<void*>(&tvl_glSecondaryColor3us)},
    {"glSecondaryColor3usv", reinterpret_cast<void*>(&tvl_glSecondaryColor3usv)},
    {"glSecondaryColorPointer", reinterpret_cast<void*>(&tvl_glSecondaryColorPointer)},
    {"glWindowPos2d", reinterpret_cast<void*>(&tvl_glWindowPos2d)},
    {"glWindowPos2dv", reinterpret_cast<void*>(&tvl_glWindowPos2dv)},
    {"glWindowPos2f", reinterpret_cast<void*>(&tvl_glWindowPos2f)},
    {"glWindowPos2fv", reinterpret_cast<void*>(&tvl_glWindowPos2fv)},
    {"glWindowPos2i", reinterpret_cast<void*>(&tvl_glWindowPos2i)},
    {"glWindowPos2iv", reinterpret_cast<void*>(&tvl_glWindowPos2iv)},
    {"glWindowPos2s", reinterpret_cast<void*>(&tvl_glWindowPos2s)},
    {"glWindowPos2sv", reinterpret_cast<void*>(&tvl_glWindowPos2sv)},
    {"glWindowPos3d", reinterpret_cast<void*>(&tvl_glWindowPos3d)},
    {"glWindowPos3dv", reinterpret_cast<void*>(&tvl_glWindowPos3dv)},
    {"glWindowPos3f", reinterpret_cast<void*>(&tvl_glWindowPos3f)},
    {"glWindowPos3fv", reinterpret_cast<void*>(&tvl_glWindowPos3fv)},
    {"glWindowPos3i", reinterpret_cast<void*>(&tvl_glWindowPos3i)},
    {"glWindowPos3iv", reinterpret_cast<void*>(&tvl_glWindowPos3iv)},
    {"glWindowPos3s", reinterpret_cast<void*>(&tvl_glWindowPos3s)},
    {"glWindowPos3sv", reinterpret_cast<void*>(&tvl_glWindowPos3sv)},
};
const int glCoreProcsCount = 465;

const wmExtProcEntry glExtProcs[] = {
    {"glDrawRangeElements", reinterpret_cast<void*>(&tvl_glDrawRangeElements), "GL_VERSION_1_2"},
    {"glTexImage3D", reinterpret_cast<void*>(&tvl_glTexImage3D), "GL_VERSION_1_2"},
    {"glTexSubImage3D", reinterpret_cast<void*>(&tvl_glTexSubImage3D), "GL_VERSION_1_2"},
    {"glCopyTexSubImage3D", reinterpret_cast<void*>(&tvl_glCopyTexSubImage3D), "GL_VERSION_1_2"},
    {"glActiveTexture", reinterpret_cast<void*>(&tvl_glActiveTexture), "GL_VERSION_1_3"},
    {"glSampleCoverage", reinterpret_cast<void*>(&tvl_glSampleCoverage), "GL_VERSION_1_3"},
    {"glCompressedTexImage3D", reinterpret_cast<void*>(&tvl_glCompressedTexImage3D), "GL_VERSION_1_3"},
    {"glCompressedTexImage2D", reinterpret_cast<void*>(&tvl_glCompressedTexImage2D), "GL_VERSION_1_3"},
    {"glCompressedTexImage1D", reinterpret_cast<void*>(&tvl_glCompressedTexImage1D), "GL_VERSION_1_3"},
    {"glCompressedTexSubImage3D", reinterpret_cast<void*>(&tvl_glCompressedTexSubImage3D), "GL_VERSION_1_3"},
    {"glCompressedTexSubImage2D", reinterpret_cast<void*>(&tvl_glCompressedTexSubImage2D), "GL_VERSION_1_3"},
    {"glCompressedTexSubImage1D", reinterpret_cast<void*>(&tvl_glCompressedTexSubImage1D), "GL_VERSION_1_3"},
    {"glGetCompressedTexImage", reinterpret_cast<void*>(&tvl_glGetCompressedTexImage), "GL_VERSION_1_3"},
    {"glClientActiveTexture", reinterpret_cast<void*>(&tvl_glClientActiveTexture), "GL_VERSION_1_3"},
    {"glMultiTexCoord1d", reinterpret_cast<void*>(&tvl_glMultiTexCoord1d), "GL_VERSION_1_3"},
    {"glMultiTexCoord1dv", reinterpret_cast<void*>(&tvl_glMultiTexCoord1dv), "GL_VERSION_1_3"},
    {"glMultiTexCoord1f", reinterpret_cast<void*>(&tvl_glMultiTexCoord1f), "GL_VERSION_1_3"},
    {"glMultiTexCoord1fv", reinterpret_cast<void*>(&tvl_glMultiTexCoord1fv), "GL_VERSION_1_3"},
    {"glMultiTexCoord1i", reinterpret_cast<void*>(&tvl_glMultiTexCoord1i), "GL_VERSION_1_3"},
    {"glMultiTexCoord1iv", reinterpret_cast<void*>(&tvl_glMultiTexCoord1iv), "GL_VERSION_1_3"},
    {"glMultiTexCoord1s", reinterpret_cast<void*>(&tvl_glMultiTexCoord1s), "GL_VERSION_1_3"},
    {"glMultiTexCoord1sv", reinterpret_cast<void*>(&tvl_glMultiTexCoord1sv), "GL_VERSION_1_3"},
    {"glMultiTexCoord2d", reinterpret_cast<void*>(&tvl_glMultiTexCoord2d), "GL_VERSION_1_3"},
    {"glMultiTexCoord2dv", reinterpret_cast<void*>(&tvl_glMultiTexCoord2dv), "GL_VERSION_1_3"},
    {"glMultiTexCoord2f", reinterpret_cast<void*>(&tvl_glMultiTexCoord2f), "GL_VERSION_1_3"},
    {"glMultiTexCoord2fv", reinterpret_cast<void*>(&tvl_glMultiTexCoord2fv), "GL_VERSION_1_3"},
    {"glMultiTexCoord2i", reinterpret_cast<void*>(&tvl_glMultiTexCoord2i), "GL_VERSION_1_3"},
    {"glMultiTexCoord2iv", reinterpret_cast<void*>(&tvl_glMultiTexCoord2iv), "GL_VERSION_1_3"},
    {"glMultiTexCoord2s", reinterpret_cast<void*>(&tvl_glMultiTexCoord2s), "GL_VERSION_1_3"},
    {"glMultiTexCoord2sv", reinterpret_cast<void*>(&tvl_glMultiTexCoord2sv), "GL_VERSION_1_3"},
    {"glMultiTexCoord3d", reinterpret_cast<void*>(&tvl_glMultiTexCoord3d), "GL_VERSION_1_3"},
    {"glMultiTexCoord3dv", reinterpret_cast<void*>(&tvl_glMultiTexCoord3dv), "GL_VERSION_1_3"},
    {"glMultiTexCoord3f", reinterpret_cast<void*>(&tvl_glMultiTexCoord3f), "GL_VERSION_1_3"},
    {"glMultiTexCoord3fv", reinterpret_cast<void*>(&tvl_glMultiTexCoord3fv), "GL_VERSION_1_3"},
    {"glMultiTexCoord3i", reinterpret_cast<void*>(&tvl_glMultiTexCoord3i), "GL_VERSION_1_3"},
    {"glMultiTexCoord3iv", reinterpret_cast<void*>(&tvl_glMultiTexCoord3iv), "GL_VERSION_1_3"},
    {"glMultiTexCoord3s", reinterpret_cast<void*>(&tvl_glMultiTexCoord3s), "GL_VERSION_1_3"},
    {"glMultiTexCoord3sv", reinterpret_cast<void*>(&tvl_glMultiTexCoord3sv), "GL_VERSION_1_3"},
    {"glMultiTexCoord4d", reinterpret_cast<void*>(&tvl_glMultiTexCoord4d), "GL_VERSION_1_3"},
    {"glMultiTexCoord4dv", reinterpret_cast<void*>(&tvl_glMultiTexCoord4dv), "GL_VERSION_1_3"},
    {"glMultiTexCoord4f", reinterpret_cast<void*>(&tvl_glMultiTexCoord4f), "GL_VERSION_1_3"},
    {"glMultiTexCoord4fv", reinterpret_cast<void*>(&tvl_glMultiTexCoord4fv), "GL_VERSION_1_3"},
    {"glMultiTexCoord4i", reinterpret_cast<void*>(&tvl_glMultiTexCoord4i), "GL_VERSION_1_3"},
    {"glMultiTexCoord4iv", reinterpret_cast<void*>(&tvl_glMultiTexCoord4iv), "GL_VERSION_1_3"},
    {"glMultiTexCoord4s", reinterpret_cast<void*>(&tvl_glMultiTexCoord4s), "GL_VERSION_1_3"},
    {"glMultiTexCoord4sv", reinterpret_cast<void*>(&tvl_glMultiTexCoord4sv), "GL_VERSION_1_3"},
    {"glLoadTransposeMatrixf", reinterpret_cast<void*>(&tvl_glLoadTransposeMatrixf), "GL_VERSION_1_3"},
    {"glLoadTransposeMatrixd", reinterpret_cast<void*>(&tvl_glLoadTransposeMatrixd), "GL_VERSION_1_3"},
    {"glMultTransposeMatrixf", reinterpret_cast<void*>(&tvl_glMultTransposeMatrixf), "GL_VERSION_1_3"},
    {"glMultTransposeMatrixd", reinterpret_cast<void*>(&tvl_glMultTransposeMatrixd), "GL_VERSION_1_3"},
    {"glBlendFuncSeparate", reinterpret_cast<void*>(&tvl_glBlendFuncSeparate), "GL_VERSION_1_4"},
    {"glMultiDrawArrays", reinterpret_cast<void*>(&tvl_glMultiDrawArrays), "GL_VERSION_1_4"},
    {"glMultiDrawElements", reinterpret_cast<void*>(&tvl_glMultiDrawElements), "GL_VERSION_1_4"},
    {"glPointParameterf", reinterpret_cast<void*>(&tvl_glPointParameterf), "GL_VERSION_1_4"},
    {"glPointParameterfv", reinterpret_cast<void*>(&tvl_glPointParameterfv), "GL_VERSION_1_4"},
    {"glPointParameteri", reinterpret_cast<void*>(&tvl_glPointParameteri), "GL_VERSION_1_4"},
    {"glPointParameteriv", reinterpret_cast<void*>(&tvl_glPointParameteriv), "GL_VERSION_1_4"},
    {"glFogCoordf", reinterpret_cast<void*>(&tvl_glFogCoordf), "GL_VERSION_1_4"},
    {"glFogCoordfv", reinterpret_cast<void*>(&tvl_glFogCoordfv), "GL_VERSION_1_4"},
    {"glFogCoordd", reinterpret_cast<void*>(&tvl_glFogCoordd), "GL_VERSION_1_4"},
    {"glFogCoorddv", reinterpret_cast<void*>(&tvl_glFogCoorddv), "GL_VERSION_1_4"},
    {"glFogCoordPointer", reinterpret_cast<void*>(&tvl_glFogCoordPointer), "GL_VERSION_1_4"},
    {"glSecondaryColor3b", reinterpret_cast<void*>(&tvl_glSecondaryColor3b), "GL_VERSION_1_4"},
    {"glSecondaryColor3bv", reinterpret_cast<void*>(&tvl_glSecondaryColor3bv), "GL_VERSION_1_4"},
    {"glSecondaryColor3d", reinterpret_cast<void*>(&tvl_glSecondaryColor3d), "GL_VERSION_1_4"},
    {"glSecondaryColor3dv", reinterpret_cast<void*>(&tvl_glSecondaryColor3dv), "GL_VERSION_1_4"},
    {"glSecondaryColor3f", reinterpret_cast<void*>(&tvl_glSecondaryColor3f), "GL_VERSION_1_4"},
    {"glSecondaryColor3fv", reinterpret_cast<void*>(&tvl_glSecondaryColor3fv), "GL_VERSION_1_4"},
    {"glSecondaryColor3i", reinterpret_cast<void*>(&tvl_glSecondaryColor3i), "GL_VERSION_1_4"},
    {"glSecondaryColor3iv", reinterpret_cast<void*>(&tvl_glSecondaryColor3iv), "GL_VERSION_1_4"},
    {"glSecondaryColor3s", reinterpret_cast<void*>(&tvl_glSecondaryColor3s), "GL_VERSION_1_4"},
    {"glSecondaryColor3sv", reinterpret_cast<void*>(&tvl_glSecondaryColor3sv), "GL_VERSION_1_4"},
    {"glSecondaryColor3ub", reinterpret_cast<void*>(&tvl_glSecondaryColor3ub), "GL_VERSION_1_4"},
    {"glSecondaryColor3ubv", reinterpret_cast<void*>(&tvl_glSecondaryColor3ubv), "GL_VERSION_1_4"},
    {"glSecondaryColor3ui", reinterpret_cast<void*>(&tvl_glSecondaryColor3ui), "GL_VERSION_1_4"},
    {"glSecondaryColor3uiv", reinterpret_cast<void*>(&tvl_glSecondaryColor3uiv), "GL_VERSION_1_4"},
    {"glSecondaryColor3us", reinterpret_cast<void*>(&tvl_glSecondaryColor3us), "GL_VERSION_1_4"},
    {"glSecondaryColor3usv", reinterpret_cast<void*>(&tvl_glSecondaryColor3usv), "GL_VERSION_1_4"},
    {"glSecondaryColorPointer", reinterpret_cast<void*>(&tvl_glSecondaryColorPointer), "GL_VERSION_1_4"},
    {"glWindowPos2d", reinterpret_cast<void*>(&tvl_glWindowPos2d), "GL_VERSION_1_4"},
    {"glWindowPos2dv", reinterpret_cast<void*>(&tvl_glWindowPos2dv), "GL_VERSION_1_4"},
    {"glWindowPos2f", reinterpret_cast<void*>(&tvl_glWindowPos2f), "GL_VERSION_1_4"},
    {"glWindowPos2fv", reinterpret_cast<void*>(&tvl_glWindowPos2fv), "GL_VERSION_1_4"},
    {"glWindowPos2i", reinterpret_cast<void*>(&tvl_glWindowPos2i), "GL_VERSION_1_4"},
    {"glWindowPos2iv", reinterpret_cast<void*>(&tvl_glWindowPos2iv), "GL_VERSION_1_4"},
    {"glWindowPos2s", reinterpret_cast<void*>(&tvl_glWindowPos2s), "GL_VERSION_1_4"},
    {"glWindowPos2sv", reinterpret_cast<void*>(&tvl_glWindowPos2sv), "GL_VERSION_1_4"},
    {"glWindowPos3d", reinterpret_cast<void*>(&tvl_glWindowPos3d), "GL_VERSION_1_4"},
    {"glWindowPos3dv", reinterpret_cast<void*>(&tvl_glWindowPos3dv), "GL_VERSION_1_4"},
    {"glWindowPos3f", reinterpret_cast<void*>(&tvl_glWindowPos3f), "GL_VERSION_1_4"},
    {"glWindowPos3fv", reinterpret_cast<void*>(&tvl_glWindowPos3fv), "GL_VERSION_1_4"},
    {"glWindowPos3i", reinterpret_cast<void*>(&tvl_glWindowPos3i), "GL_VERSION_1_4"},
    {"glWindowPos3iv", reinterpret_cast<void*>(&tvl_glWindowPos3iv), "GL_VERSION_1_4"},
    {"glWindowPos3s", reinterpret_cast<void*>(&tvl_glWindowPos3s), "GL_VERSION_1_4"},
    {"glWindowPos3sv", reinterpret_cast<void*>(&tvl_glWindowPos3sv), "GL_VERSION_1_4"},
    {"glBlendColor", reinterpret_cast<void*>(&tvl_glBlendColor), "GL_VERSION_1_4 GL_ARB_imaging"},
    {"glBlendEquation", reinterpret_cast<void*>(&tvl_glBlendEquation), "GL_VERSION_1_4 GL_ARB_imaging"},
    {"glGenQueries", reinterpret_cast<void*>(&tvl_glGenQueries), "GL_VERSION_1_5"},
    {"glDeleteQueries", reinterpret_cast<void*>(&tvl_glDeleteQueries), "GL_VERSION_1_5"},
    {"glIsQuery", reinterpret_cast<void*>(&tvl_glIsQuery), "GL_VERSION_1_5"},
    {"glBeginQuery", reinterpret_cast<void*>(&tvl_glBeginQuery), "GL_VERSION_1_5"},
    {"glEndQuery", reinterpret_cast<void*>(&tvl_glEndQuery), "GL_VERSION_1_5"},
    {"glGetQueryiv", reinterpret_cast<void*>(&tvl_glGetQueryiv), "GL_VERSION_1_5"},
    {"glGetQueryObjectiv", reinterpret_cast<void*>(&tvl_glGetQueryObjectiv), "GL_VERSION_1_5"},
    {"glGetQueryObjectuiv", reinterpret_cast<void*>(&tvl_glGetQueryObjectuiv), "GL_VERSION_1_5"},
    {"glBindBuffer", reinterpret_cast<void*>(&tvl_glBindBuffer), "GL_VERSION_1_5"},
    {"glDeleteBuffers", reinterpret_cast<void*>(&tvl_glDeleteBuffers), "GL_VERSION_1_5"},
    {"glGenBuffers", reinterpret_cast<void*>(&tvl_glGenBuffers), "GL_VERSION_1_5"},
    {"glIsBuffer", reinterpret_cast<void*>(&tvl_glIsBuffer), "GL_VERSION_1_5"},
    {"glBufferData", reinterpret_cast<void*>(&tvl_glBufferData), "GL_VERSION_1_5"},
    {"glBufferSubData", reinterpret_cast<void*>(&tvl_glBufferSubData), "GL_VERSION_1_5"},
    {"glGetBufferSubData", reinterpret_cast<void*>(&tvl_glGetBufferSubData), "GL_VERSION_1_5"},
    {"glMapBuffer", reinterpret_cast<void*>(&tvl_glMapBuffer), "GL_VERSION_1_5"},
    {"glUnmapBuffer", reinterpret_cast<void*>(&tvl_glUnmapBuffer), "GL_VERSION_1_5"},
    {"glGetBufferParameteriv", reinterpret_cast<void*>(&tvl_glGetBufferParameteriv), "GL_VERSION_1_5"},
    {"glGetBufferPointerv", reinterpret_cast<void*>(&tvl_glGetBufferPointerv), "GL_VERSION_1_5"},
    {"glBlendEquationSeparate", reinterpret_cast<void*>(&tvl_glBlendEquationSeparate), "GL_VERSION_2_0"},
    {"glDrawBuffers", reinterpret_cast<void*>(&tvl_glDrawBuffers), "GL_VERSION_2_0"},
    {"glStencilOpSeparate", reinterpret_cast<void*>(&tvl_glStencilOpSeparate), "GL_VERSION_2_0"},
    {"glStencilFuncSeparate", reinterpret_cast<void*>(&tvl_glStencilFuncSeparate), "GL_VERSION_2_0"},
    {"glStencilMaskSeparate", reinterpret_cast<void*>(&tvl_glStencilMaskSeparate), "GL_VERSION_2_0"},
    {"glAttachShader", reinterpret_cast<void*>(&tvl_glAttachShader), "GL_VERSION_2_0"},
    {"glBindAttribLocation", reinterpret_cast<void*>(&tvl_glBindAttribLocation), "GL_VERSION_2_0"},
    {"glCompileShader", reinterpret_cast<void*>(&tvl_glCompileShader), "GL_VERSION_2_0"},
    {"glCreateProgram", reinterpret_cast<void*>(&tvl_glCreateProgram), "GL_VERSION_2_0"},
    {"glCreateShader", reinterpret_cast<void*>(&tvl_glCreateShader), "GL_VERSION_2_0"},
    {"glDeleteProgram", reinterpret_cast<void*>(&tvl_glDeleteProgram), "GL_VERSION_2_0"},
    {"glDeleteShader", reinterpret_cast<void*>(&tvl_glDeleteShader), "GL_VERSION_2_0"},
    {"glDetachShader", reinterpret_cast<void*>(&tvl_glDetachShader), "GL_VERSION_2_0"},
    {"glDisableVertexAttribArray", reinterpret_cast<void*>(&tvl_glDisableVertexAttribArray), "GL_VERSION_2_0"},
    {"glEnableVertexAttribArray", reinterpret_cast<void*>(&tvl_glEnableVertexAttribArray), "GL_VERSION_2_0"},
    {"glGetActiveAttrib", reinterpret_cast<void*>(&tvl_glGetActiveAttrib), "GL_VERSION_2_0"},
    {"glGetActiveUniform", reinterpret_cast<void*>(&tvl_glGetActiveUniform), "GL_VERSION_2_0"},
    {"glGetAttachedShaders", reinterpret_cast<void*>(&tvl_glGetAttachedShaders), "GL_VERSION_2_0"},
    {"glGetAttribLocation", reinterpret_cast<void*>(&tvl_glGetAttribLocation), "GL_VERSION_2_0"},
    {"glGetProgramiv", reinterpret_cast<void*>(&tvl_glGetProgramiv), "GL_VERSION_2_0"},
    {"glGetProgramInfoLog", reinterpret_cast<void*>(&tvl_glGetProgramInfoLog), "GL_VERSION_2_0"},
    {"glGetShaderiv", reinterpret_cast<void*>(&tvl_glGetShaderiv), "GL_VERSION_2_0"},
    {"glGetShaderInfoLog", reinterpret_cast<void*>(&tvl_glGetShaderInfoLog), "GL_VERSION_2_0"},
    {"glGetShaderSource", reinterpret_cast<void*>(&tvl_glGetShaderSource), "GL_VERSION_2_0"},
    {"glGetUniformLocation", reinterpret_cast<void*>(&tvl_glGetUniformLocation), "GL_VERSION_2_0"},
    {"glGetUniformfv", reinterpret_cast<void*>(&tvl_glGetUniformfv), "GL_VERSION_2_0"},
    {"glGetUniformiv", reinterpret_cast<void*>(&tvl_glGetUniformiv), "GL_VERSION_2_0"},
    {"glGetVertexAttribdv", reinterpret_cast<void*>(&tvl_glGetVertexAttribdv), "GL_VERSION_2_0"},
    {"glGetVertexAttribfv", reinterpret_cast<void*>(&tvl_glGetVertexAttribfv), "GL_VERSION_2_0"},
    {"glGetVertexAttribiv", reinterpret_cast<void*>(&tvl_glGetVertexAttribiv), "GL_VERSION_2_0"},
    {"glGetVertexAttribPointerv", reinterpret_cast<void*>(&tvl_glGetVertexAttribPointerv), "GL_VERSION_2_0"},
    {"glIsProgram", reinterpret_cast<void*>(&tvl_glIsProgram), "GL_VERSION_2_0"},
    {"glIsShader", reinterpret_cast<void*>(&tvl_glIsShader), "GL_VERSION_2_0"},
    {"glLinkProgram", reinterpret_cast<void*>(&tvl_glLinkProgram), "GL_VERSION_2_0"},
    {"glShaderSource", reinterpret_cast<void*>(&tvl_glShaderSource), "GL_VERSION_2_0"},
    {"glUseProgram", reinterpret_cast<void*>(&tvl_glUseProgram), "GL_VERSION_2_0"},
    {"glUniform1f", reinterpret_cast<void*>(&tvl_glUniform1f), "GL_VERSION_2_0"},
    {"glUniform2f", reinterpret_cast<void*>(&tvl_glUniform2f), "GL_VERSION_2_0"},
    {"glUniform3f", reinterpret_cast<void*>(&tvl_glUniform3f), "GL_VERSION_2_0"},
    {"glUniform4f", reinterpret_cast<void*>(&tvl_glUniform4f), "GL_VERSION_2_0"},
    {"glUniform1i", reinterpret_cast<void*>(&tvl_glUniform1i), "GL_VERSION_2_0"},
    {"glUniform2i", reinterpret_cast<void*>(&tvl_glUniform2i), "GL_VERSION_2_0"},
    {"glUniform3i", reinterpret_cast<void*>(&tvl_glUniform3i), "GL_VERSION_2_0"},
    {"glUniform4i", reinterpret_cast<void*>(&tvl_glUniform4i), "GL_VERSION_2_0"},
    {"glUniform1fv", reinterpret_cast<void*>(&tvl_glUniform1fv), "GL_VERSION_2_0"},
    {"glUniform2fv", reinterpret_cast<void*>(&tvl_glUniform2fv), "GL_VERSION_2_0"},
    {"glUniform3fv", reinterpret_cast<void*>(&tvl_glUniform3fv), "GL_VERSION_2_0"},
    {"glUniform4fv", reinterpret_cast<void*>(&tvl_glUniform4fv), "GL_VERSION_2_0"},
    {"glUniform1iv", reinterpret_cast<void*>(&tvl_glUniform1iv), "GL_VERSION_2_0"},
    {"glUniform2iv", reinterpret_cast<void*>(&tvl_glUniform2iv), "GL_VERSION_2_0"},
    {"glUniform3iv", reinterpret_cast<void*>(&tvl_glUniform3iv), "GL_VERSION_2_0"},
    {"glUniform4iv", reinterpret_cast<void*>(&tvl_glUniform4iv), "GL_VERSION_2_0"},
    {"glUniformMatrix2fv", reinterpret_cast<void*>(&tvl_glUniformMatrix2fv), "GL_VERSION_2_0"},
    {"glUniformMatrix3fv", reinterpret_cast<void*>(&tvl_glUniformMatrix3fv), "GL_VERSION_2_0"},
    {"glUniformMatrix4fv", reinterpret_cast<void*>(&tvl_glUniformMatrix4fv), "GL_VERSION_2_0"},
    {"glValidateProgram", reinterpret_cast<void*>(&tvl_glValidateProgram), "GL_VERSION_2_0"},
    {"glVertexAttrib1d", reinterpret_cast<void*>(&tvl_glVertexAttrib1d), "GL_VERSION_2_0"},
    {"glVertexAttrib1dv", reinterpret_cast<void*>(&tvl_glVertexAttrib1dv), "GL_VERSION_2_0"},
    {"glVertexAttrib1f", reinterpret_cast<void*>(&tvl_glVertexAttrib1f), "GL_VERSION_2_0"},
    {"glVertexAttrib1fv", reinterpret_cast<void*>(&tvl_glVertexAttrib1fv), "GL_VERSION_2_0"},
    {"glVertexAttrib1s", reinterpret_cast<void*>(&tvl_glVertexAttrib1s), "GL_VERSION_2_0"},
    {"glVertexAttrib1sv", reinterpret_cast<void*>(&tvl_glVertexAttrib1sv), "GL_VERSION_2_0"},
    {"glVertexAttrib2d", reinterpret_cast<void*>(&tvl_glVertexAttrib2d), "GL_VERSION_2_0"},
    {"glVertexAttrib2dv", reinterpret_cast<void*>(&tvl_glVertexAttrib2dv), "GL_VERSION_2_0"},
    {"glVertexAttrib2f", reinterpret_cast<void*>(&tvl_glVertexAttrib2f), "GL_VERSION_2_0"},
    {"glVertexAttrib2fv", reinterpret_cast<void*>(&tvl_glVertexAttrib2fv), "GL_VERSION_2_0"},
    {"glVertexAttrib2s", reinterpret_cast<void*>(&tvl_glVertexAttrib2s), "GL_VERSION_2_0"},
    {"glVertexAttrib2sv", reinterpret_cast<void*>(&tvl_glVertexAttrib2sv), "GL_VERSION_2_0"},
    {"glVertexAttrib3d", reinterpret_cast<void*>(&tvl_glVertexAttrib3d), "GL_VERSION_2_0"},
    {"glVertexAttrib3dv", reinterpret_cast<void*>(&tvl_glVertexAttrib3dv), "GL_VERSION_2_0"},
    {"glVertexAttrib3f", reinterpret_cast<void*>(&tvl_glVertexAttrib3f), "GL_VERSION_2_0"},
    {"glVertexAttrib3fv", reinterpret_cast<void*>(&tvl_glVertexAttrib3fv), "GL_VERSION_2_0"},
    {"glVertexAttrib3s", reinterpret_cast<void*>(&tvl_glVertexAttrib3s), "GL_VERSION_2_0"},
    {"glVertexAttrib3sv", reinterpret_cast<void*>(&tvl_glVertexAttrib3sv), "GL_VERSION_2_0"},
    {"glVertexAttrib4Nbv", reinterpret_cast<void*>(&tvl_glVertexAttrib4Nbv), "GL_VERSION_2_0"},
    {"glVertexAttrib4Niv", reinterpret_cast<void*>(&tvl_glVertexAttrib4Niv), "GL_VERSION_2_0"},
    {"glVertexAttrib4Nsv", reinterpret_cast<void*>(&tvl_glVertexAttrib4Nsv), "GL_VERSION_2_0"},
    {"glVertexAttrib4Nub", reinterpret_cast<void*>(&tvl_glVertexAttrib4Nub), "GL_VERSION_2_0"},
    {"glVertexAttrib4Nubv", reinterpret_cast<void*>(&tvl_glVertexAttrib4Nubv), "GL_VERSION_2_0"},
    {"glVertexAttrib4Nuiv", reinterpret_cast<void*>(&tvl_glVertexAttrib4Nuiv), "GL_VERSION_2_0"},
    {"glVertexAttrib4Nusv", reinterpret_cast<void*>(&tvl_glVertexAttrib4Nusv), "GL_VERSION_2_0"},
    {"glVertexAttrib4bv", reinterpret_cast<void*>(&tvl_glVertexAttrib4bv), "GL_VERSION_2_0"},
    {"glVertexAttrib4d", reinterpret_cast<void*>(&tvl_glVertexAttrib4d), "GL_VERSION_2_0"},
    {"glVertexAttrib4dv", reinterpret_cast<void*>(&tvl_glVertexAttrib4dv), "GL_VERSION_2_0"},
    {"glVertexAttrib4f", reinterpret_cast<void*>(&tvl_glVertexAttrib4f), "GL_VERSION_2_0"},
    {"glVertexAttrib4fv", reinterpret_cast<void*>(&tvl_glVertexAttrib4fv), "GL_VERSION_2_0"},
    {"glVertexAttrib4iv", reinterpret_cast<void*>(&tvl_glVertexAttrib4iv), "GL_VERSION_2_0"},
    {"glVertexAttrib4s", reinterpret_cast<void*>(&tvl_glVertexAttrib4s), "GL_VERSION_2_0"},
    {"glVertexAttrib4sv", reinterpret_cast<void*>(&tvl_glVertexAttrib4sv), "GL_VERSION_2_0"},
    {"glVertexAttrib4ubv", reinterpret_cast<void*>(&tvl_glVertexAttrib4ubv), "GL_VERSION_2_0"},
    {"glVertexAttrib4uiv", reinterpret_cast<void*>(&tvl_glVertexAttrib4uiv), "GL_VERSION_2_0"},
    {"glVertexAttrib4usv", reinterpret_cast<void*>(&tvl_glVertexAttrib4usv), "GL_VERSION_2_0"},
    {"glVertexAttribPointer", reinterpret_cast<void*>(&tvl_glVertexAttribPointer), "GL_VERSION_2_0"},
    {"glColorTable", reinterpret_cast<void*>(&tvl_glColorTable), "GL_ARB_imaging"},
    {"glColorSubTable", reinterpret_cast<void*>(&tvl_glColorSubTable), "GL_ARB_imaging"},
    {"glColorTableParameteriv", reinterpret_cast<void*>(&tvl_glColorTableParameteriv), "GL_ARB_imaging"},
    {"glColorTableParameterfv", reinterpret_cast<void*>(&tvl_glColorTableParameterfv), "GL_ARB_imaging"},
    {"glCopyColorSubTable", reinterpret_cast<void*>(&tvl_glCopyColorSubTable), "GL_ARB_imaging"},
    {"glCopyColorTable", reinterpret_cast<void*>(&tvl_glCopyColorTable), "GL_ARB_imaging"},
    {"glGetColorTable", reinterpret_cast<void*>(&tvl_glGetColorTable), "GL_ARB_imaging"},
    {"glGetColorTableParameterfv", reinterpret_cast<void*>(&tvl_glGetColorTableParameterfv), "GL_ARB_imaging"},
    {"glGetColorTableParameteriv", reinterpret_cast<void*>(&tvl_glGetColorTableParameteriv), "GL_ARB_imaging"},
    {"glHistogram", reinterpret_cast<void*>(&tvl_glHistogram), "GL_ARB_imaging"},
    {"glResetHistogram", reinterpret_cast<void*>(&tvl_glResetHistogram), "GL_ARB_imaging"},
    {"glGetHistogram", reinterpret_cast<void*>(&tvl_glGetHistogram), "GL_ARB_imaging"},
    {"glGetHistogramParameterfv", reinterpret_cast<void*>(&tvl_glGetHistogramParameterfv), "GL_ARB_imaging"},
    {"glGetHistogramParameteriv", reinterpret_cast<void*>(&tvl_glGetHistogramParameteriv), "GL_ARB_imaging"},
    {"glMinmax", reinterpret_cast<void*>(&tvl_glMinmax), "GL_ARB_imaging"},
    {"glResetMinmax", reinterpret_cast<void*>(&tvl_glResetMinmax), "GL_ARB_imaging"},
    {"glGetMinmax", reinterpret_cast<void*>(&tvl_glGetMinmax), "GL_ARB_imaging"},
    {"glGetMinmaxParameterfv", reinterpret_cast<void*>(&tvl_glGetMinmaxParameterfv), "GL_ARB_imaging"},
    {"glGetMinmaxParameteriv", reinterpret_cast<void*>(&tvl_glGetMinmaxParameteriv), "GL_ARB_imaging"},
    {"glConvolutionFilter1D", reinterpret_cast<void*>(&tvl_glConvolutionFilter1D), "GL_ARB_imaging"},
    {"glConvolutionFilter2D", reinterpret_cast<void*>(&tvl_glConvolutionFilter2D), "GL_ARB_imaging"},
    {"glConvolutionParameterf", reinterpret_cast<void*>(&tvl_glConvolutionParameterf), "GL_ARB_imaging"},
    {"glConvolutionParameterfv", reinterpret_cast<void*>(&tvl_glConvolutionParameterfv), "GL_ARB_imaging"},
    {"glConvolutionParameteri", reinterpret_cast<void*>(&tvl_glConvolutionParameteri), "GL_ARB_imaging"},
    {"glConvolutionParameteriv", reinterpret_cast<void*>(&tvl_glConvolutionParameteriv), "GL_ARB_imaging"},
    {"glCopyConvolutionFilter1D", reinterpret_cast<void*>(&tvl_glCopyConvolutionFilter1D), "GL_ARB_imaging"},
    {"glCopyConvolutionFilter2D", reinterpret_cast<void*>(&tvl_glCopyConvolutionFilter2D), "GL_ARB_imaging"},
    {"glGetConvolutionFilter", reinterpret_cast<void*>(&tvl_glGetConvolutionFilter), "GL_ARB_imaging"},
    {"glGetConvolutionParameterfv", reinterpret_cast<void*>(&tvl_glGetConvolutionParameterfv), "GL_ARB_imaging"},
    {"glGetConvolutionParameteriv", reinterpret_cast<void*>(&tvl_glGetConvolutionParameteriv), "GL_ARB_imaging"},
    {"glSeparableFilter2D", reinterpret_cast<void*>(&tvl_glSeparableFilter2D), "GL_ARB_imaging"},
    {"glGetSeparableFilter", reinterpret_cast<void*>(&tvl_glGetSeparableFilter), "GL_ARB_imaging"},
    {"glActiveTextureARB", reinterpret_cast<void*>(&tvl_glActiveTextureARB), "GL_ARB_multitexture"},
    {"glClientActiveTextureARB", reinterpret_cast<void*>(&tvl_glClientActiveTextureARB), "GL_ARB_multitexture"},
    {"glMultiTexCoord1dARB", reinterpret_cast<void*>(&tvl_glMultiTexCoord1dARB), "GL_ARB_multitexture"},
    {"glMultiTexCoord1dvARB", reinterpret_cast<void*>(&tvl_glMultiTexCoord1dvARB), "GL_ARB_multitexture"},
    {"glMultiTexCoord1fARB", reinterpret_cast<void*>(&tvl_glMultiTexCoord1fARB), "GL_ARB_multitexture"},
    {"glMultiTexCoord1fvARB", reinterpret_cast<void*>(&tvl_glMultiTexCoord1fvARB), "GL_ARB_multitexture"},
    {"glMultiTexCoord1iARB", reinterpret_cast<void*>(&tvl_glMultiTexCoord1iARB), "GL_ARB_multitexture"},
    {"glMultiTexCoord1ivARB", reinterpret_cast<void*>(&tvl_glMultiTexCoord1ivARB), "GL_ARB_multitexture"},
    {"glMultiTexCoord1sARB", reinterpret_cast<void*>(&tvl_glMultiTexCoord1sARB), "GL_ARB_multitexture"},
    {"glMultiTexCoord1svARB", reinterpret_cast<void*>(&tvl_glMultiTexCoord1svARB), "GL_ARB_multitexture"},
    {"glMultiTexCoord2dARB", reinterpret_cast<void*>(&tvl_glMultiTexCoord2dARB), "GL_ARB_multitexture"},
    {"glMultiTexCoord2dvARB", reinterpret_cast<void*>(&tvl_glMultiTexCoord2dvARB), "GL_ARB_multitexture"},
    {"glMultiTexCoord2fARB", reinterpret_cast<void*>(&tvl_glMultiTexCoord2fARB), "GL_ARB_multitexture"},
    {"glMultiTexCoord2fvARB", reinterpret_cast<void*>(&tvl_glMultiTexCoord2fvARB), "GL_ARB_multitexture"},
    {"glMultiTexCoord2iARB", reinterpret_cast<void*>(&tvl_glMultiTexCoord2iARB), "GL_ARB_multitexture"},
    {"glMultiTexCoord2ivARB", reinterpret_cast<void*>(&tvl_glMultiTexCoord2ivARB), "GL_ARB_multitexture"},
    {"glMultiTexCoord2sARB", reinterpret_cast<void*>(&tvl_glMultiTexCoord2sARB), "GL_ARB_multitexture"},
    {"glMultiTexCoord2svARB", reinterpret_cast<void*>(&tvl_glMultiTexCoord2svARB), "GL_ARB_multitexture"},
    {"glMultiTexCoord3dARB", reinterpret_cast<void*>(&tvl_glMultiTexCoord3dARB), "GL_ARB_multitexture"},
    {"glMultiTexCoord3dvARB", reinterpret_cast<void*>(&tvl_glMultiTexCoord3dvARB), "GL_ARB_multitexture"},
    {"glMultiTexCoord3fARB", reinterpret_cast<void*>(&tvl_glMultiTexCoord3fARB), "GL_ARB_multitexture"},
    {"glMultiTexCoord3fvARB", reinterpret_cast<void*>(&tvl_glMultiTexCoord3fvARB), "GL_ARB_multitexture"},
    {"glMultiTexCoord3iARB", reinterpret_cast<void*>(&tvl_glMultiTexCoord3iARB), "GL_ARB_multitexture"},
    {"glMultiTexCoord3ivARB", reinterpret_cast<void*>(&tvl_glMultiTexCoord3ivARB), "GL_ARB_multitexture"},
    {"glMultiTexCoord3sARB", reinterpret_cast<void*>(&tvl_glMultiTexCoord3sARB), "GL_ARB_multitexture"},
    {"glMultiTexCoord3svARB", reinterpret_cast<void*>(&tvl_glMultiTexCoord3svARB), "GL_ARB_multitexture"},
    {"glMultiTexCoord4dARB", reinterpret_cast<void*>(&tvl_glMultiTexCoord4dARB), "GL_ARB_multitexture"},
    {"glMultiTexCoord4dvARB", reinterpret_cast<void*>(&tvl_glMultiTexCoord4dvARB), "GL_ARB_multitexture"},
    {"glMultiTexCoord4fARB", reinterpret_cast<void*>(&tvl_glMultiTexCoord4fARB), "GL_ARB_multitexture"},
    {"glMultiTexCoord4fvARB", reinterpret_cast<void*>(&tvl_glMultiTexCoord4fvARB), "GL_ARB_multitexture"},
    {"glMultiTexCoord4iARB", reinterpret_cast<void*>(&tvl_glMultiTexCoord4iARB), "GL_ARB_multitexture"},
    {"glMultiTexCoord4ivARB", reinterpret_cast<void*>(&tvl_glMultiTexCoord4ivARB), "GL_ARB_multitexture"},
    {"glMultiTexCoord4sARB", reinterpret_cast<void*>(&tvl_glMultiTexCoord4sARB), "GL_ARB_multitexture"},
    {"glMultiTexCoord4svARB", reinterpret_cast<void*>(&tvl_glMultiTexCoord4svARB), "GL_ARB_multitexture"},
    {"glPrimitiveBoundingBoxARB", reinterpret_cast<void*>(&tvl_glPrimitiveBoundingBoxARB), "GL_ARB_ES3_2_compatibility"},
    {"glGetTextureHandleARB", reinterpret_cast<void*>(&tvl_glGetTextureHandleARB), "GL_ARB_bindless_texture"},
    {"glGetTextureSamplerHandleARB", reinterpret_cast<void*>(&tvl_glGetTextureSamplerHandleARB), "GL_ARB_bindless_texture"},
    {"glMakeTextureHandleResidentARB", reinterpret_cast<void*>(&tvl_glMakeTextureHandleResidentARB), "GL_ARB_bindless_texture"},
    {"glMakeTextureHandleNonResidentARB", reinterpret_cast<void*>(&tvl_glMakeTextureHandleNonResidentARB), "GL_ARB_bindless_texture"},
    {"glGetImageHandleARB", reinterpret_cast<void*>(&tvl_glGetImageHandleARB), "GL_ARB_bindless_texture"},
    {"glMakeImageHandleResidentARB", reinterpret_cast<void*>(&tvl_glMakeImageHandleResidentARB), "GL_ARB_bindless_texture"},
    {"glMakeImageHandleNonResidentARB", reinterpret_cast<void*>(&tvl_glMakeImageHandleNonResidentARB), "GL_ARB_bindless_texture"},
    {"glUniformHandleui64ARB", reinterpret_cast<void*>(&tvl_glUniformHandleui64ARB), "GL_ARB_bindless_texture"},
    {"glUniformHandleui64vARB", reinterpret_cast<void*>(&tvl_glUniformHandleui64vARB), "GL_ARB_bindless_texture"},
    {"glProgramUniformHandleui64ARB", reinterpret_cast<void*>(&tvl_glProgramUniformHandleui64ARB), "GL_ARB_bindless_texture"},
    {"glProgramUniformHandleui64vARB", reinterpret_cast<void*>(&tvl_glProgramUniformHandleui64vARB), "GL_ARB_bindless_texture"},
    {"glIsTextureHandleResidentARB", reinterpret_cast<void*>(&tvl_glIsTextureHandleResidentARB), "GL_ARB_bindless_texture"},
    {"glIsImageHandleResidentARB", reinterpret_cast<void*>(&tvl_glIsImageHandleResidentARB), "GL_ARB_bindless_texture"},
    {"glVertexAttribL1ui64ARB", reinterpret_cast<void*>(&tvl_glVertexAttribL1ui64ARB), "GL_ARB_bindless_texture"},
    {"glVertexAttribL1ui64vARB", reinterpret_cast<void*>(&tvl_glVertexAttribL1ui64vARB), "GL_ARB_bindless_texture"},
    {"glGetVertexAttribLui64vARB", reinterpret_cast<void*>(&tvl_glGetVertexAttribLui64vARB), "GL_ARB_bindless_texture"},
    {"glCreateSyncFromCLeventARB", reinterpret_cast<void*>(&tvl_glCreateSyncFromCLeventARB), "GL_ARB_cl_event"},
    {"glClampColorARB", reinterpret_cast<void*>(&tvl_glClampColorARB), "GL_ARB_color_buffer_float"},
    {"glDispatchComputeGroupSizeARB", reinterpret_cast<void*>(&tvl_glDispatchComputeGroupSizeARB), "GL_ARB_compute_variable_group_size"},
    {"glDebugMessageControlARB", reinterpret_cast<void*>(&tvl_glDebugMessageControlARB), "GL_ARB_debug_output"},
    {"glDebugMessageInsertARB", reinterpret_cast<void*>(&tvl_glDebugMessageInsertARB), "GL_ARB_debug_output"},
    {"glDebugMessageCallbackARB", reinterpret_cast<void*>(&tvl_glDebugMessageCallbackARB), "GL_ARB_debug_output"},
    {"glGetDebugMessageLogARB", reinterpret_cast<void*>(&tvl_glGetDebugMessageLogARB), "GL_ARB_debug_output"},
    {"glDrawBuffersARB", reinterpret_cast<void*>(&tvl_glDrawBuffersARB), "GL_ARB_draw_buffers"},
    {"glBlendEquationiARB", reinterpret_cast<void*>(&tvl_glBlendEquationiARB), "GL_ARB_draw_buffers_blend"},
    {"glBlendEquationSeparateiARB", reinterpret_cast<void*>(&tvl_glBlendEquationSeparateiARB), "GL_ARB_draw_buffers_blend"},
    {"glBlendFunciARB", reinterpret_cast<void*>(&tvl_glBlendFunciARB), "GL_ARB_draw_buffers_blend"},
    {"glBlendFuncSeparateiARB", reinterpret_cast<void*>(&tvl_glBlendFuncSeparateiARB), "GL_ARB_draw_buffers_blend"},
    {"glDrawArraysInstancedARB", reinterpret_cast<void*>(&tvl_glDrawArraysInstancedARB), "GL_ARB_draw_instanced"},
    {"glDrawElementsInstancedARB", reinterpret_cast<void*>(&tvl_glDrawElementsInstancedARB), "GL_ARB_draw_instanced"},
    {"glProgramStringARB", reinterpret_cast<void*>(&tvl_glProgramStringARB), "GL_ARB_fragment_program GL_ARB_vertex_program"},
    {"glBindProgramARB", reinterpret_cast<void*>(&tvl_glBindProgramARB), "GL_ARB_fragment_program GL_ARB_vertex_program"},
    {"glDeleteProgramsARB", reinterpret_cast<void*>(&tvl_glDeleteProgramsARB), "GL_ARB_fragment_program GL_ARB_vertex_program"},
    {"glGenProgramsARB", reinterpret_cast<void*>(&tvl_glGenProgramsARB), "GL_ARB_fragment_program GL_ARB_vertex_program"},
    {"glProgramEnvParameter4dARB", reinterpret_cast<void*>(&tvl_glProgramEnvParameter4dARB), "GL_ARB_fragment_program GL_ARB_vertex_program"},
    {"glProgramEnvParameter4dvARB", reinterpret_cast<void*>(&tvl_glProgramEnvParameter4dvARB), "GL_ARB_fragment_program GL_ARB_vertex_program"},
    {"glProgramEnvParameter4fARB", reinterpret_cast<void*>(&tvl_glProgramEnvParameter4fARB), "GL_ARB_fragment_program GL_ARB_vertex_program"},
    {"glProgramEnvParameter4fvARB", reinterpret_cast<void*>(&tvl_glProgramEnvParameter4fvARB), "GL_ARB_fragment_program GL_ARB_vertex_program"},
    {"glProgramLocalParameter4dARB", reinterpret_cast<void*>(&tvl_glProgramLocalParameter4dARB), "GL_ARB_fragment_program GL_ARB_vertex_program GL_NV_fragment_program"},
    {"glProgramLocalParameter4dvARB", reinterpret_cast<void*>(&tvl_glProgramLocalParameter4dvARB), "GL_ARB_fragment_program GL_ARB_vertex_program GL_NV_fragment_program"},
    {"glProgramLocalParameter4fARB", reinterpret_cast<void*>(&tvl_glProgramLocalParameter4fARB), "GL_ARB_fragment_program GL_ARB_vertex_program GL_NV_fragment_program"},
    {"glProgramLocalParameter4fvARB", reinterpret_cast<void*>(&tvl_glProgramLocalParameter4fvARB), "GL_ARB_fragment_program GL_ARB_vertex_program GL_NV_fragment_program"},
    {"glGetProgramEnvParameterdvARB", reinterpret_cast<void*>(&tvl_glGetProgramEnvParameterdvARB), "GL_ARB_fragment_program GL_ARB_vertex_program"},
    {"glGetProgramEnvParameterfvARB", reinterpret_cast<void*>(&tvl_glGetProgramEnvParameterfvARB), "GL_ARB_fragment_program GL_ARB_vertex_program"},
    {"glGetProgramLocalParameterdvARB", reinterpret_cast<void*>(&tvl_glGetProgramLocalParameterdvARB), "GL_ARB_fragment_program GL_ARB_vertex_program GL_NV_fragment_program"},
    {"glGetProgramLocalParameterfvARB", reinterpret_cast<void*>(&tvl_glGetProgramLocalParameterfvARB), "GL_ARB_fragment_program GL_ARB_vertex_program GL_NV_fragment_program"},
    {"glGetProgramivARB", reinterpret_cast<void*>(&tvl_glGetProgramivARB), "GL_ARB_fragment_program GL_ARB_vertex_program"},
    {"glGetProgramStringARB", reinterpret_cast<void*>(&tvl_glGetProgramStringARB), "GL_ARB_fragment_program GL_ARB_vertex_program"},
    {"glIsProgramARB", reinterpret_cast<void*>(&tvl_glIsProgramARB), "GL_ARB_fragment_program GL_ARB_vertex_program"},
    {"glProgramParameteriARB", reinterpret_cast<void*>(&tvl_glProgramParameteriARB), "GL_ARB_geometry_shader4"},
    {"glFramebufferTextureARB", reinterpret_cast<void*>(&tvl_glFramebufferTextureARB), "GL_ARB_geometry_shader4"},
    {"glFramebufferTextureLayerARB", reinterpret_cast<void*>(&tvl_glFramebufferTextureLayerARB), "GL_ARB_geometry_shader4"},
    {"glFramebufferTextureFaceARB", reinterpret_cast<void*>(&tvl_glFramebufferTextureFaceARB), "GL_ARB_geometry_shader4"},
    {"glSpecializeShaderARB", reinterpret_cast<void*>(&tvl_glSpecializeShaderARB), "GL_ARB_gl_spirv"},
    {"glUniform1i64ARB", reinterpret_cast<void*>(&tvl_glUniform1i64ARB), "GL_ARB_gpu_shader_int64"},
    {"glUniform2i64ARB", reinterpret_cast<void*>(&tvl_glUniform2i64ARB), "GL_ARB_gpu_shader_int64"},
    {"glUniform3i64ARB", reinterpret_cast<void*>(&tvl_glUniform3i64ARB), "GL_ARB_gpu_shader_int64"},
    {"glUniform4i64ARB", reinterpret_cast<void*>(&tvl_glUniform4i64ARB), "GL_ARB_gpu_shader_int64"},
    {"glUniform1i64vARB", reinterpret_cast<void*>(&tvl_glUniform1i64vARB), "GL_ARB_gpu_shader_int64"},
    {"glUniform2i64vARB", reinterpret_cast<void*>(&tvl_glUniform2i64vARB), "GL_ARB_gpu_shader_int64"},
    {"glUniform3i64vARB", reinterpret_cast<void*>(&tvl_glUniform3i64vARB), "GL_ARB_gpu_shader_int64"},
    {"glUniform4i64vARB", reinterpret_cast<void*>(&tvl_glUniform4i64vARB), "GL_ARB_gpu_shader_int64"},
    {"glUniform1ui64ARB", reinterpret_cast<void*>(&tvl_glUniform1ui64ARB), "GL_ARB_gpu_shader_int64"},
    {"glUniform2ui64ARB", reinterpret_cast<void*>(&tvl_glUniform2ui64ARB), "GL_ARB_gpu_shader_int64"},
    {"glUniform3ui64ARB", reinterpret_cast<void*>(&tvl_glUniform3ui64ARB), "GL_ARB_gpu_shader_int64"},
    {"glUniform4ui64ARB", reinterpret_cast<void*>(&tvl_glUniform4ui64ARB), "GL_ARB_gpu_shader_int64"},
    {"glUniform1ui64vARB", reinterpret_cast<void*>(&tvl_glUniform1ui64vARB), "GL_ARB_gpu_shader_int64"},
    {"glUniform2ui64vARB", reinterpret_cast<void*>(&tvl_glUniform2ui64vARB), "GL_ARB_gpu_shader_int64"},
    {"glUniform3ui64vARB", reinterpret_cast<void*>(&tvl_glUniform3ui64vARB), "GL_ARB_gpu_shader_int64"},
    {"glUniform4ui64vARB", reinterpret_cast<void*>(&tvl_glUniform4ui64vARB), "GL_ARB_gpu_shader_int64"},
    {"glGetUniformi64vARB", reinterpret_cast<void*>(&tvl_glGetUniformi64vARB), "GL_ARB_gpu_shader_int64"},
    {"glGetUniformui64vARB", reinterpret_cast<void*>(&tvl_glGetUniformui64vARB), "GL_ARB_gpu_shader_int64"},
    {"glGetnUniformi64vARB", reinterpret_cast<void*>(&tvl_glGetnUniformi64vARB), "GL_ARB_gpu_shader_int64"},
    {"glGetnUniformui64vARB", reinterpret_cast<void*>(&tvl_glGetnUniformui64vARB), "GL_ARB_gpu_shader_int64"},
    {"glProgramUniform1i64ARB", reinterpret_cast<void*>(&tvl_glProgramUniform1i64ARB), "GL_ARB_gpu_shader_int64"},
    {"glProgramUniform2i64ARB", reinterpret_cast<void*>(&tvl_glProgramUniform2i64ARB), "GL_ARB_gpu_shader_int64"},
    {"glProgramUniform3i64ARB", reinterpret_cast<void*>(&tvl_glProgramUniform3i64ARB), "GL_ARB_gpu_shader_int64"},
    {"glProgramUniform4i64ARB", reinterpret_cast<void*>(&tvl_glProgramUniform4i64ARB), "GL_ARB_gpu_shader_int64"},
    {"glProgramUniform1i64vARB", reinterpret_cast<void*>(&tvl_glProgramUniform1i64vARB), "GL_ARB_gpu_shader_int64"},
    {"glProgramUniform2i64vARB", reinterpret_cast<void*>(&tvl_glProgramUniform2i64vARB), "GL_ARB_gpu_shader_int64"},
    {"glProgramUniform3i64vARB", reinterpret_cast<void*>(&tvl_glProgramUniform3i64vARB), "GL_ARB_gpu_shader_int64"},
    {"glProgramUniform4i64vARB", reinterpret_cast<void*>(&tvl_glProgramUniform4i64vARB), "GL_ARB_gpu_shader_int64"},
    {"glProgramUniform1ui64ARB", reinterpret_cast<void*>(&tvl_glProgramUniform1ui64ARB), "GL_ARB_gpu_shader_int64"},
    {"glProgramUniform2ui64ARB", reinterpret_cast<void*>(&tvl_glProgramUniform2ui64ARB), "GL_ARB_gpu_shader_int64"},
    {"glProgramUniform3ui64ARB", reinterpret_cast<void*>(&tvl_glProgramUniform3ui64ARB), "GL_ARB_gpu_shader_int64"},
    {"glProgramUniform4ui64ARB", reinterpret_cast<void*>(&tvl_glProgramUniform4ui64ARB), "GL_ARB_gpu_shader_int64"},
    {"glProgramUniform1ui64vARB", reinterpret_cast<void*>(&tvl_glProgramUniform1ui64vARB), "GL_ARB_gpu_shader_int64"},
    {"glProgramUniform2ui64vARB", reinterpret_cast<void*>(&tvl_glProgramUniform2ui64vARB), "GL_ARB_gpu_shader_int64"},
    {"glProgramUniform3ui64vARB", reinterpret_cast<void*>(&tvl_glProgramUniform3ui64vARB), "GL_ARB_gpu_shader_int64"},
    {"glProgramUniform4ui64vARB", reinterpret_cast<void*>(&tvl_glProgramUniform4ui64vARB), "GL_ARB_gpu_shader_int64"},
    {"glMultiDrawArraysIndirectCountARB", reinterpret_cast<void*>(&tvl_glMultiDrawArraysIndirectCountARB), "GL_ARB_indirect_parameters"},
    {"glMultiDrawElementsIndirectCountARB", reinterpret_cast<void*>(&tvl_glMultiDrawElementsIndirectCountARB), "GL_ARB_indirect_parameters"},
    {"glVertexAttribDivisorARB", reinterpret_cast<void*>(&tvl_glVertexAttribDivisorARB), "GL_ARB_instanced_arrays"},
    {"glCurrentPaletteMatrixARB", reinterpret_cast<void*>(&tvl_glCurrentPaletteMatrixARB), "GL_ARB_matrix_palette"},
    {"glMatrixIndexubvARB", reinterpret_cast<void*>(&tvl_glMatrixIndexubvARB), "GL_ARB_matrix_palette"},
    {"glMatrixIndexusvARB", reinterpret_cast<void*>(&tvl_glMatrixIndexusvARB), "GL_ARB_matrix_palette"},
    {"glMatrixIndexuivARB", reinterpret_cast<void*>(&tvl_glMatrixIndexuivARB), "GL_ARB_matrix_palette"},
    {"glMatrixIndexPointerARB", reinterpret_cast<void*>(&tvl_glMatrixIndexPointerARB), "GL_ARB_matrix_palette"},
    {"glSampleCoverageARB", reinterpret_cast<void*>(&tvl_glSampleCoverageARB), "GL_ARB_multisample"},
    {"glGenQueriesARB", reinterpret_cast<void*>(&tvl_glGenQueriesARB), "GL_ARB_occlusion_query"},
    {"glDeleteQueriesARB", reinterpret_cast<void*>(&tvl_glDeleteQueriesARB), "GL_ARB_occlusion_query"},
    {"glIsQueryARB", reinterpret_cast<void*>(&tvl_glIsQueryARB), "GL_ARB_occlusion_query"},
    {"glBeginQueryARB", reinterpret_cast<void*>(&tvl_glBeginQueryARB), "GL_ARB_occlusion_query"},
    {"glEndQueryARB", reinterpret_cast<void*>(&tvl_glEndQueryARB), "GL_ARB_occlusion_query"},
    {"glGetQueryivARB", reinterpret_cast<void*>(&tvl_glGetQueryivARB), "GL_ARB_occlusion_query"},
    {"glGetQueryObjectivARB", reinterpret_cast<void*>(&tvl_glGetQueryObjectivARB), "GL_ARB_occlusion_query"},
    {"glGetQueryObjectuivARB", reinterpret_cast<void*>(&tvl_glGetQueryObjectuivARB), "GL_ARB_occlusion_query"},
    {"glMaxShaderCompilerThreadsARB", reinterpret_cast<void*>(&tvl_glMaxShaderCompilerThreadsARB), "GL_ARB_parallel_shader_compile"},
    {"glPointParameterfARB", reinterpret_cast<void*>(&tvl_glPointParameterfARB), "GL_ARB_point_parameters"},
    {"glPointParameterfvARB", reinterpret_cast<void*>(&tvl_glPointParameterfvARB), "GL_ARB_point_parameters"},
    {"glGetGraphicsResetStatusARB", reinterpret_cast<void*>(&tvl_glGetGraphicsResetStatusARB), "GL_ARB_robustness"},
    {"glGetnTexImageARB", reinterpret_cast<void*>(&tvl_glGetnTexImageARB), "GL_ARB_robustness"},
    {"glReadnPixelsARB", reinterpret_cast<void*>(&tvl_glReadnPixelsARB), "GL_ARB_robustness"},
    {"glGetnCompressedTexImageARB", reinterpret_cast<void*>(&tvl_glGetnCompressedTexImageARB), "GL_ARB_robustness"},
    {"glGetnUniformfvARB", reinterpret_cast<void*>(&tvl_glGetnUniformfvARB), "GL_ARB_robustness"},
    {"glGetnUniformivARB", reinterpret_cast<void*>(&tvl_glGetnUniformivARB), "GL_ARB_robustness"},
    {"glGetnUniformuivARB", reinterpret_cast<void*>(&tvl_glGetnUniformuivARB), "GL_ARB_robustness"},
    {"glGetnUniformdvARB", reinterpret_cast<void*>(&tvl_glGetnUniformdvARB), "GL_ARB_robustness"},
    {"glGetnMapdvARB", reinterpret_cast<void*>(&tvl_glGetnMapdvARB), "GL_ARB_robustness"},
    {"glGetnMapfvARB", reinterpret_cast<void*>(&tvl_glGetnMapfvARB), "GL_ARB_robustness"},
    {"glGetnMapivARB", reinterpret_cast<void*>(&tvl_glGetnMapivARB), "GL_ARB_robustness"},
    {"glGetnPixelMapfvARB", reinterpret_cast<void*>(&tvl_glGetnPixelMapfvARB), "GL_ARB_robustness"},
    {"glGetnPixelMapuivARB", reinterpret_cast<void*>(&tvl_glGetnPixelMapuivARB), "GL_ARB_robustness"},
    {"glGetnPixelMapusvARB", reinterpret_cast<void*>(&tvl_glGetnPixelMapusvARB), "GL_ARB_robustness"},
    {"glGetnPolygonStippleARB", reinterpret_cast<void*>(&tvl_glGetnPolygonStippleARB), "GL_ARB_robustness"},
    {"glGetnColorTableARB", reinterpret_cast<void*>(&tvl_glGetnColorTableARB), "GL_ARB_robustness"},
    {"glGetnConvolutionFilterARB", reinterpret_cast<void*>(&tvl_glGetnConvolutionFilterARB), "GL_ARB_robustness"},
    {"glGetnSeparableFilterARB", reinterpret_cast<void*>(&tvl_glGetnSeparableFilterARB), "GL_ARB_robustness"},
    {"glGetnHistogramARB", reinterpret_cast<void*>(&tvl_glGetnHistogramARB), "GL_ARB_robustness"},
    {"glGetnMinmaxARB", reinterpret_cast<void*>(&tvl_glGetnMinmaxARB), "GL_ARB_robustness"},
    {"glFramebufferSampleLocationsfvARB", reinterpret_cast<void*>(&tvl_glFramebufferSampleLocationsfvARB), "GL_ARB_sample_locations"},
    {"glNamedFramebufferSampleLocationsfvARB", reinterpret_cast<void*>(&tvl_glNamedFramebufferSampleLocationsfvARB), "GL_ARB_sample_locations"},
    {"glEvaluateDepthValuesARB", reinterpret_cast<void*>(&tvl_glEvaluateDepthValuesARB), "GL_ARB_sample_locations"},
    {"glMinSampleShadingARB", reinterpret_cast<void*>(&tvl_glMinSampleShadingARB), "GL_ARB_sample_shading"},
    {"glDeleteObjectARB", reinterpret_cast<void*>(&tvl_glDeleteObjectARB), "GL_ARB_shader_objects"},
    {"glGetHandleARB", reinterpret_cast<void*>(&tvl_glGetHandleARB), "GL_ARB_shader_objects"},
    {"glDetachObjectARB", reinterpret_cast<void*>(&tvl_glDetachObjectARB), "GL_ARB_shader_objects"},
    {"glCreateShaderObjectARB", reinterpret_cast<void*>(&tvl_glCreateShaderObjectARB), "GL_ARB_shader_objects"},
    {"glShaderSourceARB", reinterpret_cast<void*>(&tvl_glShaderSourceARB), "GL_ARB_shader_objects"},
    {"glCompileShaderARB", reinterpret_cast<void*>(&tvl_glCompileShaderARB), "GL_ARB_shader_objects"},
    {"glCreateProgramObjectARB", reinterpret_cast<void*>(&tvl_glCreateProgramObjectARB), "GL_ARB_shader_objects"},
    {"glAttachObjectARB", reinterpret_cast<void*>(&tvl_glAttachObjectARB), "GL_ARB_shader_objects"},
    {"glLinkProgramARB", reinterpret_cast<void*>(&tvl_glLinkProgramARB), "GL_ARB_shader_objects"},
    {"glUseProgramObjectARB", reinterpret_cast<void*>(&tvl_glUseProgramObjectARB), "GL_ARB_shader_objects"},
    {"glValidateProgramARB", reinterpret_cast<void*>(&tvl_glValidateProgramARB), "GL_ARB_shader_objects"},
    {"glUniform1fARB", reinterpret_cast<void*>(&tvl_glUniform1fARB), "GL_ARB_shader_objects"},
    {"glUniform2fARB", reinterpret_cast<void*>(&tvl_glUniform2fARB), "GL_ARB_shader_objects"},
    {"glUniform3fARB", reinterpret_cast<void*>(&tvl_glUniform3fARB), "GL_ARB_shader_objects"},
    {"glUniform4fARB", reinterpret_cast<void*>(&tvl_glUniform4fARB), "GL_ARB_shader_objects"},
    {"glUniform1iARB", reinterpret_cast<void*>(&tvl_glUniform1iARB), "GL_ARB_shader_objects"},
    {"glUniform2iARB", reinterpret_cast<void*>(&tvl_glUniform2iARB), "GL_ARB_shader_objects"},
    {"glUniform3iARB", reinterpret_cast<void*>(&tvl_glUniform3iARB), "GL_ARB_shader_objects"},
    {"glUniform4iARB", reinterpret_cast<void*>(&tvl_glUniform4iARB), "GL_ARB_shader_objects"},
    {"glUniform1fvARB", reinterpret_cast<void*>(&tvl_glUniform1fvARB), "GL_ARB_shader_objects"},
    {"glUniform2fvARB", reinterpret_cast<void*>(&tvl_glUniform2fvARB), "GL_ARB_shader_objects"},
    {"glUniform3fvARB", reinterpret_cast<void*>(&tvl_glUniform3fvARB), "GL_ARB_shader_objects"},
    {"glUniform4fvARB", reinterpret_cast<void*>(&tvl_glUniform4fvARB), "GL_ARB_shader_objects"},
    {"glUniform1ivARB", reinterpret_cast<void*>(&tvl_glUniform1ivARB), "GL_ARB_shader_objects"},
    {"glUniform2ivARB", reinterpret_cast<void*>(&tvl_glUniform2ivARB), "GL_ARB_shader_objects"},
    {"glUniform3ivARB", reinterpret_cast<void*>(&tvl_glUniform3ivARB), "GL_ARB_shader_objects"},
    {"glUniform4ivARB", reinterpret_cast<void*>(&tvl_glUniform4ivARB), "GL_ARB_shader_objects"},
    {"glUniformMatrix2fvARB", reinterpret_cast<void*>(&tvl_glUniformMatrix2fvARB), "GL_ARB_shader_objects"},
    {"glUniformMatrix3fvARB", reinterpret_cast<void*>(&tvl_glUniformMatrix3fvARB), "GL_ARB_shader_objects"},
    {"glUniformMatrix4fvARB", reinterpret_cast<void*>(&tvl_glUniformMatrix4fvARB), "GL_ARB_shader_objects"},
    {"glGetObjectParameterfvARB", reinterpret_cast<void*>(&tvl_glGetObjectParameterfvARB), "GL_ARB_shader_objects"},
    {"glGetObjectParameterivARB", reinterpret_cast<void*>(&tvl_glGetObjectParameterivARB), "GL_ARB_shader_objects"},
    {"glGetInfoLogARB", reinterpret_cast<void*>(&tvl_glGetInfoLogARB), "GL_ARB_shader_objects"},
    {"glGetAttachedObjectsARB", reinterpret_cast<void*>(&tvl_glGetAttachedObjectsARB), "GL_ARB_shader_objects"},
    {"glGetUniformLocationARB", reinterpret_cast<void*>(&tvl_glGetUniformLocationARB), "GL_ARB_shader_objects"},
    {"glGetActiveUniformARB", reinterpret_cast<void*>(&tvl_glGetActiveUniformARB), "GL_ARB_shader_objects"},
    {"glGetUniformfvARB", reinterpret_cast<void*>(&tvl_glGetUniformfvARB), "GL_ARB_shader_objects"},
    {"glGetUniformivARB", reinterpret_cast<void*>(&tvl_glGetUniformivARB), "GL_ARB_shader_objects"},
    {"glGetShaderSourceARB", reinterpret_cast<void*>(&tvl_glGetShaderSourceARB), "GL_ARB_shader_objects"},
    {"glNamedStringARB", reinterpret_cast<void*>(&tvl_glNamedStringARB), "GL_ARB_shading_language_include"},
    {"glDeleteNamedStringARB", reinterpret_cast<void*>(&tvl_glDeleteNamedStringARB), "GL_ARB_shading_language_include"},
    {"glCompileShaderIncludeARB", reinterpret_cast<void*>(&tvl_glCompileShaderIncludeARB), "GL_ARB_shading_language_include"},
    {"glIsNamedStringARB", reinterpret_cast<void*>(&tvl_glIsNamedStringARB), "GL_ARB_shading_language_include"},
    {"glGetNamedStringARB", reinterpret_cast<void*>(&tvl_glGetNamedStringARB), "GL_ARB_shading_language_include"},
    {"glGetNamedStringivARB", reinterpret_cast<void*>(&tvl_glGetNamedStringivARB), "GL_ARB_shading_language_include"},
    {"glBufferPageCommitmentARB", reinterpret_cast<void*>(&tvl_glBufferPageCommitmentARB), "GL_ARB_sparse_buffer"},
    {"glNamedBufferPageCommitmentEXT", reinterpret_cast<void*>(&tvl_glNamedBufferPageCommitmentEXT), "GL_ARB_sparse_buffer"},
    {"glNamedBufferPageCommitmentARB", reinterpret_cast<void*>(&tvl_glNamedBufferPageCommitmentARB), "GL_ARB_sparse_buffer"},
    {"glTexPageCommitmentARB", reinterpret_cast<void*>(&tvl_glTexPageCommitmentARB), "GL_ARB_sparse_texture"},
    {"glTexBufferARB", reinterpret_cast<void*>(&tvl_glTexBufferARB), "GL_ARB_texture_buffer_object"},
    {"glCompressedTexImage3DARB", reinterpret_cast<void*>(&tvl_glCompressedTexImage3DARB), "GL_ARB_texture_compression"},
    {"glCompressedTexImage2DARB", reinterpret_cast<void*>(&tvl_glCompressedTexImage2DARB), "GL_ARB_texture_compression"},
    {"glCompressedTexImage1DARB", reinterpret_cast<void*>(&tvl_glCompressedTexImage1DARB), "GL_ARB_texture_compression"},
    {"glCompressedTexSubImage3DARB", reinterpret_cast<void*>(&tvl_glCompressedTexSubImage3DARB), "GL_ARB_texture_compression"},
    {"glCompressedTexSubImage2DARB", reinterpret_cast<void*>(&tvl_glCompressedTexSubImage2DARB), "GL_ARB_texture_compression"},
    {"glCompressedTexSubImage1DARB", reinterpret_cast<void*>(&tvl_glCompressedTexSubImage1DARB), "GL_ARB_texture_compression"},
    {"glGetCompressedTexImageARB", reinterpret_cast<void*>(&tvl_glGetCompressedTexImageARB), "GL_ARB_texture_compression"},
    {"glLoadTransposeMatrixfARB", reinterpret_cast<void*>(&tvl_glLoadTransposeMatrixfARB), "GL_ARB_transpose_matrix"},
    {"glLoadTransposeMatrixdARB", reinterpret_cast<void*>(&tvl_glLoadTransposeMatrixdARB), "GL_ARB_transpose_matrix"},
    {"glMultTransposeMatrixfARB", reinterpret_cast<void*>(&tvl_glMultTransposeMatrixfARB), "GL_ARB_transpose_matrix"},
    {"glMultTransposeMatrixdARB", reinterpret_cast<void*>(&tvl_glMultTransposeMatrixdARB), "GL_ARB_transpose_matrix"},
    {"glWeightbvARB", reinterpret_cast<void*>(&tvl_glWeightbvARB), "GL_ARB_vertex_blend"},
    {"glWeightsvARB", reinterpret_cast<void*>(&tvl_glWeightsvARB), "GL_ARB_vertex_blend"},
    {"glWeightivARB", reinterpret_cast<void*>(&tvl_glWeightivARB), "GL_ARB_vertex_blend"},
    {"glWeightfvARB", reinterpret_cast<void*>(&tvl_glWeightfvARB), "GL_ARB_vertex_blend"},
    {"glWeightdvARB", reinterpret_cast<void*>(&tvl_glWeightdvARB), "GL_ARB_vertex_blend"},
    {"glWeightubvARB", reinterpret_cast<void*>(&tvl_glWeightubvARB), "GL_ARB_vertex_blend"},
    {"glWeightusvARB", reinterpret_cast<void*>(&tvl_glWeightusvARB), "GL_ARB_vertex_blend"},
    {"glWeightuivARB", reinterpret_cast<void*>(&tvl_glWeightuivARB), "GL_ARB_vertex_blend"},
    {"glWeightPointerARB", reinterpret_cast<void*>(&tvl_glWeightPointerARB), "GL_ARB_vertex_blend"},
    {"glVertexBlendARB", reinterpret_cast<void*>(&tvl_glVertexBlendARB), "GL_ARB_vertex_blend"},
    {"glBindBufferARB", reinterpret_cast<void*>(&tvl_glBindBufferARB), "GL_ARB_vertex_buffer_object"},
    {"glDeleteBuffersARB", reinterpret_cast<void*>(&tvl_glDeleteBuffersARB), "GL_ARB_vertex_buffer_object"},
    {"glGenBuffersARB", reinterpret_cast<void*>(&tvl_glGenBuffersARB), "GL_ARB_vertex_buffer_object"},
    {"glIsBufferARB", reinterpret_cast<void*>(&tvl_glIsBufferARB), "GL_ARB_vertex_buffer_object"},
    {"glBufferDataARB", reinterpret_cast<void*>(&tvl_glBufferDataARB), "GL_ARB_vertex_buffer_object"},
    {"glBufferSubDataARB", reinterpret_cast<void*>(&tvl_glBufferSubDataARB), "GL_ARB_vertex_buffer_object"},
    {"glGetBufferSubDataARB", reinterpret_cast<void*>(&tvl_glGetBufferSubDataARB), "GL_ARB_vertex_buffer_object"},
    {"glMapBufferARB", reinterpret_cast<void*>(&tvl_glMapBufferARB), "GL_ARB_vertex_buffer_object"},
    {"glUnmapBufferARB", reinterpret_cast<void*>(&tvl_glUnmapBufferARB), "GL_ARB_vertex_buffer_object"},
    {"glGetBufferParameterivARB", reinterpret_cast<void*>(&tvl_glGetBufferParameterivARB), "GL_ARB_vertex_buffer_object"},
    {"glGetBufferPointervARB", reinterpret_cast<void*>(&tvl_glGetBufferPointervARB), "GL_ARB_vertex_buffer_object"},
    {"glVertexAttrib1dARB", reinterpret_cast<void*>(&tvl_glVertexAttrib1dARB), "GL_ARB_vertex_program GL_ARB_vertex_shader"},
    {"glVertexAttrib1dvARB", reinterpret_cast<void*>(&tvl_glVertexAttrib1dvARB), "GL_ARB_vertex_program GL_ARB_vertex_shader"},
    {"glVertexAttrib1fARB", reinterpret_cast<void*>(&tvl_glVertexAttrib1fARB), "GL_ARB_vertex_program GL_ARB_vertex_shader"},
    {"glVertexAttrib1fvARB", reinterpret_cast<void*>(&tvl_glVertexAttrib1fvARB), "GL_ARB_vertex_program GL_ARB_vertex_shader"},
    {"glVertexAttrib1sARB", reinterpret_cast<void*>(&tvl_glVertexAttrib1sARB), "GL_ARB_vertex_program GL_ARB_vertex_shader"},
    {"glVertexAttrib1svARB", reinterpret_cast<void*>(&tvl_glVertexAttrib1svARB), "GL_ARB_vertex_program GL_ARB_vertex_shader"},
    {"glVertexAttrib2dARB", reinterpret_cast<void*>(&tvl_glVertexAttrib2dARB), "GL_ARB_vertex_program GL_ARB_vertex_shader"},
    {"glVertexAttrib2dvARB", reinterpret_cast<void*>(&tvl_glVertexAttrib2dvARB), "GL_ARB_vertex_program GL_ARB_vertex_shader"},
    {"glVertexAttrib2fARB", reinterpret_cast<void*>(&tvl_glVertexAttrib2fARB), "GL_ARB_vertex_program GL_ARB_vertex_shader"},
    {"glVertexAttrib2fvARB", reinterpret_cast<void*>(&tvl_glVertexAttrib2fvARB), "GL_ARB_vertex_program GL_ARB_vertex_shader"},
    {"glVertexAttrib2sARB", reinterpret_cast<void*>(&tvl_glVertexAttrib2sARB), "GL_ARB_vertex_program GL_ARB_vertex_shader"},
    {"glVertexAttrib2svARB", reinterpret_cast<void*>(&tvl_glVertexAttrib2svARB), "GL_ARB_vertex_program GL_ARB_vertex_shader"},
    {"glVertexAttrib3dARB", reinterpret_cast<void*>(&tvl_glVertexAttrib3dARB), "GL_ARB_vertex_program GL_ARB_vertex_shader"},
    {"glVertexAttrib3dvARB", reinterpret_cast<void*>(&tvl_glVertexAttrib3dvARB), "GL_ARB_vertex_program GL_ARB_vertex_shader"},
    {"glVertexAttrib3fARB", reinterpret_cast<void*>(&tvl_glVertexAttrib3fARB), "GL_ARB_vertex_program GL_ARB_vertex_shader"},
    {"glVertexAttrib3fvARB", reinterpret_cast<void*>(&tvl_glVertexAttrib3fvARB), "GL_ARB_vertex_program GL_ARB_vertex_shader"},
    {"glVertexAttrib3sARB", reinterpret_cast<void*>(&tvl_glVertexAttrib3sARB), "GL_ARB_vertex_program GL_ARB_vertex_shader"},
    {"glVertexAttrib3svARB", reinterpret_cast<void*>(&tvl_glVertexAttrib3svARB), "GL_ARB_vertex_program GL_ARB_vertex_shader"},
    {"glVertexAttrib4NbvARB", reinterpret_cast<void*>(&tvl_glVertexAttrib4NbvARB), "GL_ARB_vertex_program GL_ARB_vertex_shader"},
    {"glVertexAttrib4NivARB", reinterpret_cast<void*>(&tvl_glVertexAttrib4NivARB), "GL_ARB_vertex_program GL_ARB_vertex_shader"},
    {"glVertexAttrib4NsvARB", reinterpret_cast<void*>(&tvl_glVertexAttrib4NsvARB), "GL_ARB_vertex_program GL_ARB_vertex_shader"},
    {"glVertexAttrib4NubARB", reinterpret_cast<void*>(&tvl_glVertexAttrib4NubARB), "GL_ARB_vertex_program GL_ARB_vertex_shader"},
    {"glVertexAttrib4NubvARB", reinterpret_cast<void*>(&tvl_glVertexAttrib4NubvARB), "GL_ARB_vertex_program GL_ARB_vertex_shader"},
    {"glVertexAttrib4NuivARB", reinterpret_cast<void*>(&tvl_glVertexAttrib4NuivARB), "GL_ARB_vertex_program GL_ARB_vertex_shader"},
    {"glVertexAttrib4NusvARB", reinterpret_cast<void*>(&tvl_glVertexAttrib4NusvARB), "GL_ARB_vertex_program GL_ARB_vertex_shader"},
    {"glVertexAttrib4bvARB", reinterpret_cast<void*>(&tvl_glVertexAttrib4bvARB), "GL_ARB_vertex_program GL_ARB_vertex_shader"},
    {"glVertexAttrib4dARB", reinterpret_cast<void*>(&tvl_glVertexAttrib4dARB), "GL_ARB_vertex_program GL_ARB_vertex_shader"},
    {"glVertexAttrib4dvARB", reinterpret_cast<void*>(&tvl_glVertexAttrib4dvARB), "GL_ARB_vertex_program GL_ARB_vertex_shader"},
    {"glVertexAttrib4fARB", reinterpret_cast<void*>(&tvl_glVertexAttrib4fARB), "GL_ARB_vertex_program GL_ARB_vertex_shader"},
    {"glVertexAttrib4fvARB", reinterpret_cast<void*>(&tvl_glVertexAttrib4fvARB), "GL_ARB_vertex_program GL_ARB_vertex_shader"},
    {"glVertexAttrib4ivARB", reinterpret_cast<void*>(&tvl_glVertexAttrib4ivARB), "GL_ARB_vertex_program GL_ARB_vertex_shader"},
    {"glVertexAttrib4sARB", reinterpret_cast<void*>(&tvl_glVertexAttrib4sARB), "GL_ARB_vertex_program GL_ARB_vertex_shader"},
    {"glVertexAttrib4svARB", reinterpret_cast<void*>(&tvl_glVertexAttrib4svARB), "GL_ARB_vertex_program GL_ARB_vertex_shader"},
    {"glVertexAttrib4ubvARB", reinterpret_cast<void*>(&tvl_glVertexAttrib4ubvARB), "GL_ARB_vertex_program GL_ARB_vertex_shader"},
    {"glVertexAttrib4uivARB", reinterpret_cast<void*>(&tvl_glVertexAttrib4uivARB), "GL_ARB_vertex_program GL_ARB_vertex_shader"},
    {"glVertexAttrib4usvARB", reinterpret_cast<void*>(&tvl_glVertexAttrib4usvARB), "GL_ARB_vertex_program GL_ARB_vertex_shader"},
    {"glVertexAttribPointerARB", reinterpret_cast<void*>(&tvl_glVertexAttribPointerARB), "GL_ARB_vertex_program GL_ARB_vertex_shader"},
    {"glEnableVertexAttribArrayARB", reinterpret_cast<void*>(&tvl_glEnableVertexAttribArrayARB), "GL_ARB_vertex_program GL_ARB_vertex_shader"},
    {"glDisableVertexAttribArrayARB", reinterpret_cast<void*>(&tvl_glDisableVertexAttribArrayARB), "GL_ARB_vertex_program GL_ARB_vertex_shader"},
    {"glGetVertexAttribdvARB", reinterpret_cast<void*>(&tvl_glGetVertexAttribdvARB), "GL_ARB_vertex_program GL_ARB_vertex_shader"},
    {"glGetVertexAttribfvARB", reinterpret_cast<void*>(&tvl_glGetVertexAttribfvARB), "GL_ARB_vertex_program GL_ARB_vertex_shader"},
    {"glGetVertexAttribivARB", reinterpret_cast<void*>(&tvl_glGetVertexAttribivARB), "GL_ARB_vertex_program GL_ARB_vertex_shader"},
    {"glGetVertexAttribPointervARB", reinterpret_cast<void*>(&tvl_glGetVertexAttribPointervARB), "GL_ARB_vertex_program GL_ARB_vertex_shader"},
    {"glBindAttribLocationARB", reinterpret_cast<void*>(&tvl_glBindAttribLocationARB), "GL_ARB_vertex_shader"},
    {"glGetActiveAttribARB", reinterpret_cast<void*>(&tvl_glGetActiveAttribARB), "GL_ARB_vertex_shader"},
    {"glGetAttribLocationARB", reinterpret_cast<void*>(&tvl_glGetAttribLocationARB), "GL_ARB_vertex_shader"},
    {"glDepthRangeArraydvNV", reinterpret_cast<void*>(&tvl_glDepthRangeArraydvNV), "GL_ARB_viewport_array"},
    {"glDepthRangeIndexeddNV", reinterpret_cast<void*>(&tvl_glDepthRangeIndexeddNV), "GL_ARB_viewport_array"},
    {"glWindowPos2dARB", reinterpret_cast<void*>(&tvl_glWindowPos2dARB), "GL_ARB_window_pos"},
    {"glWindowPos2dvARB", reinterpret_cast<void*>(&tvl_glWindowPos2dvARB), "GL_ARB_window_pos"},
    {"glWindowPos2fARB", reinterpret_cast<void*>(&tvl_glWindowPos2fARB), "GL_ARB_window_pos"},
    {"glWindowPos2fvARB", reinterpret_cast<void*>(&tvl_glWindowPos2fvARB), "GL_ARB_window_pos"},
    {"glWindowPos2iARB", reinterpret_cast<void*>(&tvl_glWindowPos2iARB), "GL_ARB_window_pos"},
    {"glWindowPos2ivARB", reinterpret_cast<void*>(&tvl_glWindowPos2ivARB), "GL_ARB_window_pos"},
    {"glWindowPos2sARB", reinterpret_cast<void*>(&tvl_glWindowPos2sARB), "GL_ARB_window_pos"},
    {"glWindowPos2svARB", reinterpret_cast<void*>(&tvl_glWindowPos2svARB), "GL_ARB_window_pos"},
    {"glWindowPos3dARB", reinterpret_cast<void*>(&tvl_glWindowPos3dARB), "GL_ARB_window_pos"},
    {"glWindowPos3dvARB", reinterpret_cast<void*>(&tvl_glWindowPos3dvARB), "GL_ARB_window_pos"},
    {"glWindowPos3fARB", reinterpret_cast<void*>(&tvl_glWindowPos3fARB), "GL_ARB_window_pos"},
    {"glWindowPos3fvARB", reinterpret_cast<void*>(&tvl_glWindowPos3fvARB), "GL_ARB_window_pos"},
    {"glWindowPos3iARB", reinterpret_cast<void*>(&tvl_glWindowPos3iARB), "GL_ARB_window_pos"},
    {"glWindowPos3ivARB", reinterpret_cast<void*>(&tvl_glWindowPos3ivARB), "GL_ARB_window_pos"},
    {"glWindowPos3sARB", reinterpret_cast<void*>(&tvl_glWindowPos3sARB), "GL_ARB_window_pos"},
    {"glWindowPos3svARB", reinterpret_cast<void*>(&tvl_glWindowPos3svARB), "GL_ARB_window_pos"},
    {"glTbufferMask3DFX", reinterpret_cast<void*>(&tvl_glTbufferMask3DFX), "GL_3DFX_tbuffer"},
    {"glElementPointerAPPLE", reinterpret_cast<void*>(&tvl_glElementPointerAPPLE), "GL_APPLE_element_array"},
    {"glDrawElementArrayAPPLE", reinterpret_cast<void*>(&tvl_glDrawElementArrayAPPLE), "GL_APPLE_element_array"},
    {"glDrawRangeElementArrayAPPLE", reinterpret_cast<void*>(&tvl_glDrawRangeElementArrayAPPLE), "GL_APPLE_element_array"},
    {"glMultiDrawElementArrayAPPLE", reinterpret_cast<void*>(&tvl_glMultiDrawElementArrayAPPLE), "GL_APPLE_element_array"},
    {"glMultiDrawRangeElementArrayAPPLE", reinterpret_cast<void*>(&tvl_glMultiDrawRangeElementArrayAPPLE), "GL_APPLE_element_array"},
    {"glGenFencesAPPLE", reinterpret_cast<void*>(&tvl_glGenFencesAPPLE), "GL_APPLE_fence"},
    {"glDeleteFencesAPPLE", reinterpret_cast<void*>(&tvl_glDeleteFencesAPPLE), "GL_APPLE_fence"},
    {"glSetFenceAPPLE", reinterpret_cast<void*>(&tvl_glSetFenceAPPLE), "GL_APPLE_fence"},
    {"glIsFenceAPPLE", reinterpret_cast<void*>(&tvl_glIsFenceAPPLE), "GL_APPLE_fence"},
    {"glTestFenceAPPLE", reinterpret_cast<void*>(&tvl_glTestFenceAPPLE), "GL_APPLE_fence"},
    {"glFinishFenceAPPLE", reinterpret_cast<void*>(&tvl_glFinishFenceAPPLE), "GL_APPLE_fence"},
    {"glTestObjectAPPLE", reinterpret_cast<void*>(&tvl_glTestObjectAPPLE), "GL_APPLE_fence"},
    {"glFinishObjectAPPLE", reinterpret_cast<void*>(&tvl_glFinishObjectAPPLE), "GL_APPLE_fence"},
    {"glBufferParameteriAPPLE", reinterpret_cast<void*>(&tvl_glBufferParameteriAPPLE), "GL_APPLE_flush_buffer_range"},
    {"glFlushMappedBufferRangeAPPLE", reinterpret_cast<void*>(&tvl_glFlushMappedBufferRangeAPPLE), "GL_APPLE_flush_buffer_range"},
    {"glObjectPurgeableAPPLE", reinterpret_cast<void*>(&tvl_glObjectPurgeableAPPLE), "GL_APPLE_object_purgeable"},
    {"glObjectUnpurgeableAPPLE", reinterpret_cast<void*>(&tvl_glObjectUnpurgeableAPPLE), "GL_APPLE_object_purgeable"},
    {"glGetObjectParameterivAPPLE", reinterpret_cast<void*>(&tvl_glGetObjectParameterivAPPLE), "GL_APPLE_object_purgeable"},
    {"glTextureRangeAPPLE", reinterpret_cast<void*>(&tvl_glTextureRangeAPPLE), "GL_APPLE_texture_range"},
    {"glGetTexParameterPointervAPPLE", reinterpret_cast<void*>(&tvl_glGetTexParameterPointervAPPLE), "GL_APPLE_texture_range"},
    {"glBindVertexArrayAPPLE", reinterpret_cast<void*>(&tvl_glBindVertexArrayAPPLE), "GL_APPLE_vertex_array_object"},
    {"glDeleteVertexArraysAPPLE", reinterpret_cast<void*>(&tvl_glDeleteVertexArraysAPPLE), "GL_APPLE_vertex_array_object"},
    {"glGenVertexArraysAPPLE", reinterpret_cast<void*>(&tvl_glGenVertexArraysAPPLE), "GL_APPLE_vertex_array_object"},
    {"glIsVertexArrayAPPLE", reinterpret_cast<void*>(&tvl_glIsVertexArrayAPPLE), "GL_APPLE_vertex_array_object"},
    {"glVertexArrayRangeAPPLE", reinterpret_cast<void*>(&tvl_glVertexArrayRangeAPPLE), "GL_APPLE_vertex_array_range"},
    {"glFlushVertexArrayRangeAPPLE", reinterpret_cast<void*>(&tvl_glFlushVertexArrayRangeAPPLE), "GL_APPLE_vertex_array_range"},
    {"glVertexArrayParameteriAPPLE", reinterpret_cast<void*>(&tvl_glVertexArrayParameteriAPPLE), "GL_APPLE_vertex_array_range"},
    {"glEnableVertexAttribAPPLE", reinterpret_cast<void*>(&tvl_glEnableVertexAttribAPPLE), "GL_APPLE_vertex_program_evaluators"},
    {"glDisableVertexAttribAPPLE", reinterpret_cast<void*>(&tvl_glDisableVertexAttribAPPLE), "GL_APPLE_vertex_program_evaluators"},
    {"glIsVertexAttribEnabledAPPLE", reinterpret_cast<void*>(&tvl_glIsVertexAttribEnabledAPPLE), "GL_APPLE_vertex_program_evaluators"},
    {"glMapVertexAttrib1dAPPLE", reinterpret_cast<void*>(&tvl_glMapVertexAttrib1dAPPLE), "GL_APPLE_vertex_program_evaluators"},
    {"glMapVertexAttrib1fAPPLE", reinterpret_cast<void*>(&tvl_glMapVertexAttrib1fAPPLE), "GL_APPLE_vertex_program_evaluators"},
    {"glMapVertexAttrib2dAPPLE", reinterpret_cast<void*>(&tvl_glMapVertexAttrib2dAPPLE), "GL_APPLE_vertex_program_evaluators"},
    {"glMapVertexAttrib2fAPPLE", reinterpret_cast<void*>(&tvl_glMapVertexAttrib2fAPPLE), "GL_APPLE_vertex_program_evaluators"},
    {"glDrawBuffersATI", reinterpret_cast<void*>(&tvl_glDrawBuffersATI), "GL_ATI_draw_buffers"},
    {"glElementPointerATI", reinterpret_cast<void*>(&tvl_glElementPointerATI), "GL_ATI_element_array"},
    {"glDrawElementArrayATI", reinterpret_cast<void*>(&tvl_glDrawElementArrayATI), "GL_ATI_element_array"},
    {"glDrawRangeElementArrayATI", reinterpret_cast<void*>(&tvl_glDrawRangeElementArrayATI), "GL_ATI_element_array"},
    {"glTexBumpParameterivATI", reinterpret_cast<void*>(&tvl_glTexBumpParameterivATI), "GL_ATI_envmap_bumpmap"},
    {"glTexBumpParameterfvATI", reinterpret_cast<void*>(&tvl_glTexBumpParameterfvATI), "GL_ATI_envmap_bumpmap"},
    {"glGetTexBumpParameterivATI", reinterpret_cast<void*>(&tvl_glGetTexBumpParameterivATI), "GL_ATI_envmap_bumpmap"},
    {"glGetTexBumpParameterfvATI", reinterpret_cast<void*>(&tvl_glGetTexBumpParameterfvATI), "GL_ATI_envmap_bumpmap"},
    {"glGenFragmentShadersATI", reinterpret_cast<void*>(&tvl_glGenFragmentShadersATI), "GL_ATI_fragment_shader"},
    {"glBindFragmentShaderATI", reinterpret_cast<void*>(&tvl_glBindFragmentShaderATI), "GL_ATI_fragment_shader"},
    {"glDeleteFragmentShaderATI", reinterpret_cast<void*>(&tvl_glDeleteFragmentShaderATI), "GL_ATI_fragment_shader"},
    {"glBeginFragmentShaderATI", reinterpret_cast<void*>(&tvl_glBeginFragmentShaderATI), "GL_ATI_fragment_shader"},
    {"glEndFragmentShaderATI", reinterpret_cast<void*>(&tvl_glEndFragmentShaderATI), "GL_ATI_fragment_shader"},
    {"glPassTexCoordATI", reinterpret_cast<void*>(&tvl_glPassTexCoordATI), "GL_ATI_fragment_shader"},
    {"glSampleMapATI", reinterpret_cast<void*>(&tvl_glSampleMapATI), "GL_ATI_fragment_shader"},
    {"glColorFragmentOp1ATI", reinterpret_cast<void*>(&tvl_glColorFragmentOp1ATI), "GL_ATI_fragment_shader"},
    {"glColorFragmentOp2ATI", reinterpret_cast<void*>(&tvl_glColorFragmentOp2ATI), "GL_ATI_fragment_shader"},
    {"glColorFragmentOp3ATI", reinterpret_cast<void*>(&tvl_glColorFragmentOp3ATI), "GL_ATI_fragment_shader"},
    {"glAlphaFragmentOp1ATI", reinterpret_cast<void*>(&tvl_glAlphaFragmentOp1ATI), "GL_ATI_fragment_shader"},
    {"glAlphaFragmentOp2ATI", reinterpret_cast<void*>(&tvl_glAlphaFragmentOp2ATI), "GL_ATI_fragment_shader"},
    {"glAlphaFragmentOp3ATI", reinterpret_cast<void*>(&tvl_glAlphaFragmentOp3ATI), "GL_ATI_fragment_shader"},
    {"glSetFragmentShaderConstantATI", reinterpret_cast<void*>(&tvl_glSetFragmentShaderConstantATI), "GL_ATI_fragment_shader"},
    {"glMapObjectBufferATI", reinterpret_cast<void*>(&tvl_glMapObjectBufferATI), "GL_ATI_map_object_buffer"},
    {"glUnmapObjectBufferATI", reinterpret_cast<void*>(&tvl_glUnmapObjectBufferATI), "GL_ATI_map_object_buffer"},
    {"glPNTrianglesiATI", reinterpret_cast<void*>(&tvl_glPNTrianglesiATI), "GL_ATI_pn_triangles"},
    {"glPNTrianglesfATI", reinterpret_cast<void*>(&tvl_glPNTrianglesfATI), "GL_ATI_pn_triangles"},
    {"glStencilOpSeparateATI", reinterpret_cast<void*>(&tvl_glStencilOpSeparateATI), "GL_ATI_separate_stencil"},
    {"glStencilFuncSeparateATI", reinterpret_cast<void*>(&tvl_glStencilFuncSeparateATI), "GL_ATI_separate_stencil"},
    {"glNewObjectBufferATI", reinterpret_cast<void*>(&tvl_glNewObjectBufferATI), "GL_ATI_vertex_array_object"},
    {"glIsObjectBufferATI", reinterpret_cast<void*>(&tvl_glIsObjectBufferATI), "GL_ATI_vertex_array_object"},
    {"glUpdateObjectBufferATI", reinterpret_cast<void*>(&tvl_glUpdateObjectBufferATI), "GL_ATI_vertex_array_object"},
    {"glGetObjectBufferfvATI", reinterpret_cast<void*>(&tvl_glGetObjectBufferfvATI), "GL_ATI_vertex_array_object"},
    {"glGetObjectBufferivATI", reinterpret_cast<void*>(&tvl_glGetObjectBufferivATI), "GL_ATI_vertex_array_object"},
    {"glFreeObjectBufferATI", reinterpret_cast<void*>(&tvl_glFreeObjectBufferATI), "GL_ATI_vertex_array_object"},
    {"glArrayObjectATI", reinterpret_cast<void*>(&tvl_glArrayObjectATI), "GL_ATI_vertex_array_object"},
    {"glGetArrayObjectfvATI", reinterpret_cast<void*>(&tvl_glGetArrayObjectfvATI), "GL_ATI_vertex_array_object"},
    {"glGetArrayObjectivATI", reinterpret_cast<void*>(&tvl_glGetArrayObjectivATI), "GL_ATI_vertex_array_object"},
    {"glVariantArrayObjectATI", reinterpret_cast<void*>(&tvl_glVariantArrayObjectATI), "GL_ATI_vertex_array_object"},
    {"glGetVariantArrayObjectfvATI", reinterpret_cast<void*>(&tvl_glGetVariantArrayObjectfvATI), "GL_ATI_vertex_array_object"},
    {"glGetVariantArrayObjectivATI", reinterpret_cast<void*>(&tvl_glGetVariantArrayObjectivATI), "GL_ATI_vertex_array_object"},
    {"glVertexAttribArrayObjectATI", reinterpret_cast<void*>(&tvl_glVertexAttribArrayObjectATI), "GL_ATI_vertex_attrib_array_object"},
    {"glGetVertexAttribArrayObjectfvATI", reinterpret_cast<void*>(&tvl_glGetVertexAttribArrayObjectfvATI), "GL_ATI_vertex_attrib_array_object"},
    {"glGetVertexAttribArrayObjectivATI", reinterpret_cast<void*>(&tvl_glGetVertexAttribArrayObjectivATI), "GL_ATI_vertex_attrib_array_object"},
    {"glVertexStream1sATI", reinterpret_cast<void*>(&tvl_glVertexStream1sATI), "GL_ATI_vertex_streams"},
    {"glVertexStream1svATI", reinterpret_cast<void*>(&tvl_glVertexStream1svATI), "GL_ATI_vertex_streams"},
    {"glVertexStream1iATI", reinterpret_cast<void*>(&tvl_glVertexStream1iATI), "GL_ATI_vertex_streams"},
    {"glVertexStream1ivATI", reinterpret_cast<void*>(&tvl_glVertexStream1ivATI), "GL_ATI_vertex_streams"},
    {"glVertexStream1fATI", reinterpret_cast<void*>(&tvl_glVertexStream1fATI), "GL_ATI_vertex_streams"},
    {"glVertexStream1fvATI", reinterpret_cast<void*>(&tvl_glVertexStream1fvATI), "GL_ATI_vertex_streams"},
    {"glVertexStream1dATI", reinterpret_cast<void*>(&tvl_glVertexStream1dATI), "GL_ATI_vertex_streams"},
    {"glVertexStream1dvATI", reinterpret_cast<void*>(&tvl_glVertexStream1dvATI), "GL_ATI_vertex_streams"},
    {"glVertexStream2sATI", reinterpret_cast<void*>(&tvl_glVertexStream2sATI), "GL_ATI_vertex_streams"},
    {"glVertexStream2svATI", reinterpret_cast<void*>(&tvl_glVertexStream2svATI), "GL_ATI_vertex_streams"},
    {"glVertexStream2iATI", reinterpret_cast<void*>(&tvl_glVertexStream2iATI), "GL_ATI_vertex_streams"},
    {"glVertexStream2ivATI", reinterpret_cast<void*>(&tvl_glVertexStream2ivATI), "GL_ATI_vertex_streams"},
    {"glVertexStream2fATI", reinterpret_cast<void*>(&tvl_glVertexStream2fATI), "GL_ATI_vertex_streams"},
    {"glVertexStream2fvATI", reinterpret_cast<void*>(&tvl_glVertexStream2fvATI), "GL_ATI_vertex_streams"},
    {"glVertexStream2dATI", reinterpret_cast<void*>(&tvl_glVertexStream2dATI), "GL_ATI_vertex_streams"},
    {"glVertexStream2dvATI", reinterpret_cast<void*>(&tvl_glVertexStream2dvATI), "GL_ATI_vertex_streams"},
    {"glVertexStream3sATI", reinterpret_cast<void*>(&tvl_glVertexStream3sATI), "GL_ATI_vertex_streams"},
    {"glVertexStream3svATI", reinterpret_cast<void*>(&tvl_glVertexStream3svATI), "GL_ATI_vertex_streams"},
    {"glVertexStream3iATI", reinterpret_cast<void*>(&tvl_glVertexStream3iATI), "GL_ATI_vertex_streams"},
    {"glVertexStream3ivATI", reinterpret_cast<void*>(&tvl_glVertexStream3ivATI), "GL_ATI_vertex_streams"},
    {"glVertexStream3fATI", reinterpret_cast<void*>(&tvl_glVertexStream3fATI), "GL_ATI_vertex_streams"},
    {"glVertexStream3fvATI", reinterpret_cast<void*>(&tvl_glVertexStream3fvATI), "GL_ATI_vertex_streams"},
    {"glVertexStream3dATI", reinterpret_cast<void*>(&tvl_glVertexStream3dATI), "GL_ATI_vertex_streams"},
    {"glVertexStream3dvATI", reinterpret_cast<void*>(&tvl_glVertexStream3dvATI), "GL_ATI_vertex_streams"},
    {"glVertexStream4sATI", reinterpret_cast<void*>(&tvl_glVertexStream4sATI), "GL_ATI_vertex_streams"},
    {"glVertexStream4svATI", reinterpret_cast<void*>(&tvl_glVertexStream4svATI), "GL_ATI_vertex_streams"},
    {"glVertexStream4iATI", reinterpret_cast<void*>(&tvl_glVertexStream4iATI), "GL_ATI_vertex_streams"},
    {"glVertexStream4ivATI", reinterpret_cast<void*>(&tvl_glVertexStream4ivATI), "GL_ATI_vertex_streams"},
    {"glVertexStream4fATI", reinterpret_cast<void*>(&tvl_glVertexStream4fATI), "GL_ATI_vertex_streams"},
    {"glVertexStream4fvATI", reinterpret_cast<void*>(&tvl_glVertexStream4fvATI), "GL_ATI_vertex_streams"},
    {"glVertexStream4dATI", reinterpret_cast<void*>(&tvl_glVertexStream4dATI), "GL_ATI_vertex_streams"},
    {"glVertexStream4dvATI", reinterpret_cast<void*>(&tvl_glVertexStream4dvATI), "GL_ATI_vertex_streams"},
    {"glNormalStream3bATI", reinterpret_cast<void*>(&tvl_glNormalStream3bATI), "GL_ATI_vertex_streams"},
    {"glNormalStream3bvATI", reinterpret_cast<void*>(&tvl_glNormalStream3bvATI), "GL_ATI_vertex_streams"},
    {"glNormalStream3sATI", reinterpret_cast<void*>(&tvl_glNormalStream3sATI), "GL_ATI_vertex_streams"},
    {"glNormalStream3svATI", reinterpret_cast<void*>(&tvl_glNormalStream3svATI), "GL_ATI_vertex_streams"},
    {"glNormalStream3iATI", reinterpret_cast<void*>(&tvl_glNormalStream3iATI), "GL_ATI_vertex_streams"},
    {"glNormalStream3ivATI", reinterpret_cast<void*>(&tvl_glNormalStream3ivATI), "GL_ATI_vertex_streams"},
    {"glNormalStream3fATI", reinterpret_cast<void*>(&tvl_glNormalStream3fATI), "GL_ATI_vertex_streams"},
    {"glNormalStream3fvATI", reinterpret_cast<void*>(&tvl_glNormalStream3fvATI), "GL_ATI_vertex_streams"},
    {"glNormalStream3dATI", reinterpret_cast<void*>(&tvl_glNormalStream3dATI), "GL_ATI_vertex_streams"},
    {"glNormalStream3dvATI", reinterpret_cast<void*>(&tvl_glNormalStream3dvATI), "GL_ATI_vertex_streams"},
    {"glClientActiveVertexStreamATI", reinterpret_cast<void*>(&tvl_glClientActiveVertexStreamATI), "GL_ATI_vertex_streams"},
    {"glVertexBlendEnviATI", reinterpret_cast<void*>(&tvl_glVertexBlendEnviATI), "GL_ATI_vertex_streams"},
    {"glVertexBlendEnvfATI", reinterpret_cast<void*>(&tvl_glVertexBlendEnvfATI), "GL_ATI_vertex_streams"},
    {"glEGLImageTargetTexStorageEXT", reinterpret_cast<void*>(&tvl_glEGLImageTargetTexStorageEXT), "GL_EXT_EGL_image_storage"},
    {"glEGLImageTargetTextureStorageEXT", reinterpret_cast<void*>(&tvl_glEGLImageTargetTextureStorageEXT), "GL_EXT_EGL_image_storage"},
    {"glUniformBufferEXT", reinterpret_cast<void*>(&tvl_glUniformBufferEXT), "GL_EXT_bindable_uniform"},
    {"glGetUniformBufferSizeEXT", reinterpret_cast<void*>(&tvl_glGetUniformBufferSizeEXT), "GL_EXT_bindable_uniform"},
    {"glGetUniformOffsetEXT", reinterpret_cast<void*>(&tvl_glGetUniformOffsetEXT), "GL_EXT_bindable_uniform"},
    {"glBlendColorEXT", reinterpret_cast<void*>(&tvl_glBlendColorEXT), "GL_EXT_blend_color"},
    {"glBlendEquationSeparateEXT", reinterpret_cast<void*>(&tvl_glBlendEquationSeparateEXT), "GL_EXT_blend_equation_separate"},
    {"glBlendFuncSeparateEXT", reinterpret_cast<void*>(&tvl_glBlendFuncSeparateEXT), "GL_EXT_blend_func_separate"},
    {"glBlendEquationEXT", reinterpret_cast<void*>(&tvl_glBlendEquationEXT), "GL_EXT_blend_minmax"},
    {"glColorSubTableEXT", reinterpret_cast<void*>(&tvl_glColorSubTableEXT), "GL_EXT_color_subtable"},
    {"glCopyColorSubTableEXT", reinterpret_cast<void*>(&tvl_glCopyColorSubTableEXT), "GL_EXT_color_subtable"},
    {"glLockArraysEXT", reinterpret_cast<void*>(&tvl_glLockArraysEXT), "GL_EXT_compiled_vertex_array"},
    {"glUnlockArraysEXT", reinterpret_cast<void*>(&tvl_glUnlockArraysEXT), "GL_EXT_compiled_vertex_array"},
    {"glConvolutionFilter1DEXT", reinterpret_cast<void*>(&tvl_glConvolutionFilter1DEXT), "GL_EXT_convolution"},
    {"glConvolutionFilter2DEXT", reinterpret_cast<void*>(&tvl_glConvolutionFilter2DEXT), "GL_EXT_convolution"},
    {"glConvolutionParameterfEXT", reinterpret_cast<void*>(&tvl_glConvolutionParameterfEXT), "GL_EXT_convolution"},
    {"glConvolutionParameterfvEXT", reinterpret_cast<void*>(&tvl_glConvolutionParameterfvEXT), "GL_EXT_convolution"},
    {"glConvolutionParameteriEXT", reinterpret_cast<void*>(&tvl_glConvolutionParameteriEXT), "GL_EXT_convolution"},
    {"glConvolutionParameterivEXT", reinterpret_cast<void*>(&tvl_glConvolutionParameterivEXT), "GL_EXT_convolution"},
    {"glCopyConvolutionFilter1DEXT", reinterpret_cast<void*>(&tvl_glCopyConvolutionFilter1DEXT), "GL_EXT_convolution"},
    {"glCopyConvolutionFilter2DEXT", reinterpret_cast<void*>(&tvl_glCopyConvolutionFilter2DEXT), "GL_EXT_convolution"},
    {"glGetConvolutionFilterEXT", reinterpret_cast<void*>(&tvl_glGetConvolutionFilterEXT), "GL_EXT_convolution"},
    {"glGetConvolutionParameterfvEXT", reinterpret_cast<void*>(&tvl_glGetConvolutionParameterfvEXT), "GL_EXT_convolution"},
    {"glGetConvolutionParameterivEXT", reinterpret_cast<void*>(&tvl_glGetConvolutionParameterivEXT), "GL_EXT_convolution"},
    {"glGetSeparableFilterEXT", reinterpret_cast<void*>(&tvl_glGetSeparableFilterEXT), "GL_EXT_convolution"},
    {"glSeparableFilter2DEXT", reinterpret_cast<void*>(&tvl_glSeparableFilter2DEXT), "GL_EXT_convolution"},
    {"glTangent3bEXT", reinterpret_cast<void*>(&tvl_glTangent3bEXT), "GL_EXT_coordinate_frame"},
    {"glTangent3bvEXT", reinterpret_cast<void*>(&tvl_glTangent3bvEXT), "GL_EXT_coordinate_frame"},
    {"glTangent3dEXT", reinterpret_cast<void*>(&tvl_glTangent3dEXT), "GL_EXT_coordinate_frame"},
    {"glTangent3dvEXT", reinterpret_cast<void*>(&tvl_glTangent3dvEXT), "GL_EXT_coordinate_frame"},
    {"glTangent3fEXT", reinterpret_cast<void*>(&tvl_glTangent3fEXT), "GL_EXT_coordinate_frame"},
    {"glTangent3fvEXT", reinterpret_cast<void*>(&tvl_glTangent3fvEXT), "GL_EXT_coordinate_frame"},
    {"glTangent3iEXT", reinterpret_cast<void*>(&tvl_glTangent3iEXT), "GL_EXT_coordinate_frame"},
    {"glTangent3ivEXT", reinterpret_cast<void*>(&tvl_glTangent3ivEXT), "GL_EXT_coordinate_frame"},
    {"glTangent3sEXT", reinterpret_cast<void*>(&tvl_glTangent3sEXT), "GL_EXT_coordinate_frame"},
    {"glTangent3svEXT", reinterpret_cast<void*>(&tvl_glTangent3svEXT), "GL_EXT_coordinate_frame"},
    {"glBinormal3bEXT", reinterpret_cast<void*>(&tvl_glBinormal3bEXT), "GL_EXT_coordinate_frame"},
    {"glBinormal3bvEXT", reinterpret_cast<void*>(&tvl_glBinormal3bvEXT), "GL_EXT_coordinate_frame"},
    {"glBinormal3dEXT", reinterpret_cast<void*>(&tvl_glBinormal3dEXT), "GL_EXT_coordinate_frame"},
    {"glBinormal3dvEXT", reinterpret_cast<void*>(&tvl_glBinormal3dvEXT), "GL_EXT_coordinate_frame"},
    {"glBinormal3fEXT", reinterpret_cast<void*>(&tvl_glBinormal3fEXT), "GL_EXT_coordinate_frame"},
    {"glBinormal3fvEXT", reinterpret_cast<void*>(&tvl_glBinormal3fvEXT), "GL_EXT_coordinate_frame"},
    {"glBinormal3iEXT", reinterpret_cast<void*>(&tvl_glBinormal3iEXT), "GL_EXT_coordinate_frame"},
    {"glBinormal3ivEXT", reinterpret_cast<void*>(&tvl_glBinormal3ivEXT), "GL_EXT_coordinate_frame"},
    {"glBinormal3sEXT", reinterpret_cast<void*>(&tvl_glBinormal3sEXT), "GL_EXT_coordinate_frame"},
    {"glBinormal3svEXT", reinterpret_cast<void*>(&tvl_glBinormal3svEXT), "GL_EXT_coordinate_frame"},
    {"glTangentPointerEXT", reinterpret_cast<void*>(&tvl_glTangentPointerEXT), "GL_EXT_coordinate_frame"},
    {"glBinormalPointerEXT", reinterpret_cast<void*>(&tvl_glBinormalPointerEXT), "GL_EXT_coordinate_frame"},
    {"glCopyTexImage1DEXT", reinterpret_cast<void*>(&tvl_glCopyTexImage1DEXT), "GL_EXT_copy_texture"},
    {"glCopyTexImage2DEXT", reinterpret_cast<void*>(&tvl_glCopyTexImage2DEXT), "GL_EXT_copy_texture"},
    {"glCopyTexSubImage1DEXT", reinterpret_cast<void*>(&tvl_glCopyTexSubImage1DEXT), "GL_EXT_copy_texture"},
    {"glCopyTexSubImage2DEXT", reinterpret_cast<void*>(&tvl_glCopyTexSubImage2DEXT), "GL_EXT_copy_texture"},
    {"glCopyTexSubImage3DEXT", reinterpret_cast<void*>(&tvl_glCopyTexSubImage3DEXT), "GL_EXT_copy_texture"},
    {"glCullParameterdvEXT", reinterpret_cast<void*>(&tvl_glCullParameterdvEXT), "GL_EXT_cull_vertex"},
    {"glCullParameterfvEXT", reinterpret_cast<void*>(&tvl_glCullParameterfvEXT), "GL_EXT_cull_vertex"},
    {"glLabelObjectEXT", reinterpret_cast<void*>(&tvl_glLabelObjectEXT), "GL_EXT_debug_label"},
    {"glGetObjectLabelEXT", reinterpret_cast<void*>(&tvl_glGetObjectLabelEXT), "GL_EXT_debug_label"},
    {"glInsertEventMarkerEXT", reinterpret_cast<void*>(&tvl_glInsertEventMarkerEXT), "GL_EXT_debug_marker"},
    {"glPushGroupMarkerEXT", reinterpret_cast<void*>(&tvl_glPushGroupMarkerEXT), "GL_EXT_debug_marker"},
    {"glPopGroupMarkerEXT", reinterpret_cast<void*>(&tvl_glPopGroupMarkerEXT), "GL_EXT_debug_marker"},
    {"glDepthBoundsEXT", reinterpret_cast<void*>(&tvl_glDepthBoundsEXT), "GL_EXT_depth_bounds_test"},
    {"glMatrixLoadfEXT", reinterpret_cast<void*>(&tvl_glMatrixLoadfEXT), "GL_EXT_direct_state_access"},
    {"glMatrixLoaddEXT", reinterpret_cast<void*>(&tvl_glMatrixLoaddEXT), "GL_EXT_direct_state_access"},
    {"glMatrixMultfEXT", reinterpret_cast<void*>(&tvl_glMatrixMultfEXT), "GL_EXT_direct_state_access"},
    {"glMatrixMultdEXT", reinterpret_cast<void*>(&tvl_glMatrixMultdEXT), "GL_EXT_direct_state_access"},
    {"glMatrixLoadIdentityEXT", reinterpret_cast<void*>(&tvl_glMatrixLoadIdentityEXT), "GL_EXT_direct_state_access"},
    {"glMatrixRotatefEXT", reinterpret_cast<void*>(&tvl_glMatrixRotatefEXT), "GL_EXT_direct_state_access"},
    {"glMatrixRotatedEXT", reinterpret_cast<void*>(&tvl_glMatrixRotatedEXT), "GL_EXT_direct_state_access"},
    {"glMatrixScalefEXT", reinterpret_cast<void*>(&tvl_glMatrixScalefEXT), "GL_EXT_direct_state_access"},
    {"glMatrixScaledEXT", reinterpret_cast<void*>(&tvl_glMatrixScaledEXT), "GL_EXT_direct_state_access"},
    {"glMatrixTranslatefEXT", reinterpret_cast<void*>(&tvl_glMatrixTranslatefEXT), "GL_EXT_direct_state_access"},
    {"glMatrixTranslatedEXT", reinterpret_cast<void*>(&tvl_glMatrixTranslatedEXT), "GL_EXT_direct_state_access"},
    {"glMatrixFrustumEXT", reinterpret_cast<void*>(&tvl_glMatrixFrustumEXT), "GL_EXT_direct_state_access"},
    {"glMatrixOrthoEXT", reinterpret_cast<void*>(&tvl_glMatrixOrthoEXT), "GL_EXT_direct_state_access"},
    {"glMatrixPopEXT", reinterpret_cast<void*>(&tvl_glMatrixPopEXT), "GL_EXT_direct_state_access"},
    {"glMatrixPushEXT", reinterpret_cast<void*>(&tvl_glMatrixPushEXT), "GL_EXT_direct_state_access"},
    {"glClientAttribDefaultEXT", reinterpret_cast<void*>(&tvl_glClientAttribDefaultEXT), "GL_EXT_direct_state_access"},
    {"glPushClientAttribDefaultEXT", reinterpret_cast<void*>(&tvl_glPushClientAttribDefaultEXT), "GL_EXT_direct_state_access"},
    {"glTextureParameterfEXT", reinterpret_cast<void*>(&tvl_glTextureParameterfEXT), "GL_EXT_direct_state_access"},
    {"glTextureParameterfvEXT", reinterpret_cast<void*>(&tvl_glTextureParameterfvEXT), "GL_EXT_direct_state_access"},
    {"glTextureParameteriEXT", reinterpret_cast<void*>(&tvl_glTextureParameteriEXT), "GL_EXT_direct_state_access"},
    {"glTextureParameterivEXT", reinterpret_cast<void*>(&tvl_glTextureParameterivEXT), "GL_EXT_direct_state_access"},
    {"glTextureImage1DEXT", reinterpret_cast<void*>(&tvl_glTextureImage1DEXT), "GL_EXT_direct_state_access"},
    {"glTextureImage2DEXT", reinterpret_cast<void*>(&tvl_glTextureImage2DEXT), "GL_EXT_direct_state_access"},
    {"glTextureSubImage1DEXT", reinterpret_cast<void*>(&tvl_glTextureSubImage1DEXT), "GL_EXT_direct_state_access"},
    {"glTextureSubImage2DEXT", reinterpret_cast<void*>(&tvl_glTextureSubImage2DEXT), "GL_EXT_direct_state_access"},
    {"glCopyTextureImage1DEXT", reinterpret_cast<void*>(&tvl_glCopyTextureImage1DEXT), "GL_EXT_direct_state_access"},
    {"glCopyTextureImage2DEXT", reinterpret_cast<void*>(&tvl_glCopyTextureImage2DEXT), "GL_EXT_direct_state_access"},
    {"glCopyTextureSubImage1DEXT", reinterpret_cast<void*>(&tvl_glCopyTextureSubImage1DEXT), "GL_EXT_direct_state_access"},
    {"glCopyTextureSubImage2DEXT", reinterpret_cast<void*>(&tvl_glCopyTextureSubImage2DEXT), "GL_EXT_direct_state_access"},
    {"glGetTextureImageEXT", reinterpret_cast<void*>(&tvl_glGetTextureImageEXT), "GL_EXT_direct_state_access"},
    {"glGetTextureParameterfvEXT", reinterpret_cast<void*>(&tvl_glGetTextureParameterfvEXT), "GL_EXT_direct_state_access"},
    {"glGetTextureParameterivEXT", reinterpret_cast<void*>(&tvl_glGetTextureParameterivEXT), "GL_EXT_direct_state_access"},
    {"glGetTextureLevelParameterfvEXT", reinterpret_cast<void*>(&tvl_glGetTextureLevelParameterfvEXT), "GL_EXT_direct_state_access"},
    {"glGetTextureLevelParameterivEXT", reinterpret_cast<void*>(&tvl_glGetTextureLevelParameterivEXT), "GL_EXT_direct_state_access"},
    {"glTextureImage3DEXT", reinterpret_cast<void*>(&tvl_glTextureImage3DEXT), "GL_EXT_direct_state_access"},
    {"glTextureSubImage3DEXT", reinterpret_cast<void*>(&tvl_glTextureSubImage3DEXT), "GL_EXT_direct_state_access"},
    {"glCopyTextureSubImage3DEXT", reinterpret_cast<void*>(&tvl_glCopyTextureSubImage3DEXT), "GL_EXT_direct_state_access"},
    {"glBindMultiTextureEXT", reinterpret_cast<void*>(&tvl_glBindMultiTextureEXT), "GL_EXT_direct_state_access"},
    {"glMultiTexCoordPointerEXT", reinterpret_cast<void*>(&tvl_glMultiTexCoordPointerEXT), "GL_EXT_direct_state_access"},
    {"glMultiTexEnvfEXT", reinterpret_cast<void*>(&tvl_glMultiTexEnvfEXT), "GL_EXT_direct_state_access"},
    {"glMultiTexEnvfvEXT", reinterpret_cast<void*>(&tvl_glMultiTexEnvfvEXT), "GL_EXT_direct_state_access"},
    {"glMultiTexEnviEXT", reinterpret_cast<void*>(&tvl_glMultiTexEnviEXT), "GL_EXT_direct_state_access"},
    {"glMultiTexEnvivEXT", reinterpret_cast<void*>(&tvl_glMultiTexEnvivEXT), "GL_EXT_direct_state_access"},
    {"glMultiTexGendEXT", reinterpret_cast<void*>(&tvl_glMultiTexGendEXT), "GL_EXT_direct_state_access"},
    {"glMultiTexGendvEXT", reinterpret_cast<void*>(&tvl_glMultiTexGendvEXT), "GL_EXT_direct_state_access"},
    {"glMultiTexGenfEXT", reinterpret_cast<void*>(&tvl_glMultiTexGenfEXT), "GL_EXT_direct_state_access"},
    {"glMultiTexGenfvEXT", reinterpret_cast<void*>(&tvl_glMultiTexGenfvEXT), "GL_EXT_direct_state_access"},
    {"glMultiTexGeniEXT", reinterpret_cast<void*>(&tvl_glMultiTexGeniEXT), "GL_EXT_direct_state_access"},
    {"glMultiTexGenivEXT", reinterpret_cast<void*>(&tvl_glMultiTexGenivEXT), "GL_EXT_direct_state_access"},
    {"glGetMultiTexEnvfvEXT", reinterpret_cast<void*>(&tvl_glGetMultiTexEnvfvEXT), "GL_EXT_direct_state_access"},
    {"glGetMultiTexEnvivEXT", reinterpret_cast<void*>(&tvl_glGetMultiTexEnvivEXT), "GL_EXT_direct_state_access"},
    {"glGetMultiTexGendvEXT", reinterpret_cast<void*>(&tvl_glGetMultiTexGendvEXT), "GL_EXT_direct_state_access"},
    {"glGetMultiTexGenfvEXT", reinterpret_cast<void*>(&tvl_glGetMultiTexGenfvEXT), "GL_EXT_direct_state_access"},
    {"glGetMultiTexGenivEXT", reinterpret_cast<void*>(&tvl_glGetMultiTexGenivEXT), "GL_EXT_direct_state_access"},
    {"glMultiTexParameteriEXT", reinterpret_cast<void*>(&tvl_glMultiTexParameteriEXT), "GL_EXT_direct_state_access"},
    {"glMultiTexParameterivEXT", reinterpret_cast<void*>(&tvl_glMultiTexParameterivEXT), "GL_EXT_direct_state_access"},
    {"glMultiTexParameterfEXT", reinterpret_cast<void*>(&tvl_glMultiTexParameterfEXT), "GL_EXT_direct_state_access"},
    {"glMultiTexParameterfvEXT", reinterpret_cast<void*>(&tvl_glMultiTexParameterfvEXT), "GL_EXT_direct_state_access"},
    {"glMultiTexImage1DEXT", reinterpret_cast<void*>(&tvl_glMultiTexImage1DEXT), "GL_EXT_direct_state_access"},
    {"glMultiTexImage2DEXT", reinterpret_cast<void*>(&tvl_glMultiTexImage2DEXT), "GL_EXT_direct_state_access"},
    {"glMultiTexSubImage1DEXT", reinterpret_cast<void*>(&tvl_glMultiTexSubImage1DEXT), "GL_EXT_direct_state_access"},
    {"glMultiTexSubImage2DEXT", reinterpret_cast<void*>(&tvl_glMultiTexSubImage2DEXT), "GL_EXT_direct_state_access"},
    {"glCopyMultiTexImage1DEXT", reinterpret_cast<void*>(&tvl_glCopyMultiTexImage1DEXT), "GL_EXT_direct_state_access"},
    {"glCopyMultiTexImage2DEXT", reinterpret_cast<void*>(&tvl_glCopyMultiTexImage2DEXT), "GL_EXT_direct_state_access"},
    {"glCopyMultiTexSubImage1DEXT", reinterpret_cast<void*>(&tvl_glCopyMultiTexSubImage1DEXT), "GL_EXT_direct_state_access"},
    {"glCopyMultiTexSubImage2DEXT", reinterpret_cast<void*>(&tvl_glCopyMultiTexSubImage2DEXT), "GL_EXT_direct_state_access"},
    {"glGetMultiTexImageEXT", reinterpret_cast<void*>(&tvl_glGetMultiTexImageEXT), "GL_EXT_direct_state_access"},
    {"glGetMultiTexParameterfvEXT", reinterpret_cast<void*>(&tvl_glGetMultiTexParameterfvEXT), "GL_EXT_direct_state_access"},
    {"glGetMultiTexParameterivEXT", reinterpret_cast<void*>(&tvl_glGetMultiTexParameterivEXT), "GL_EXT_direct_state_access"},
    {"glGetMultiTexLevelParameterfvEXT", reinterpret_cast<void*>(&tvl_glGetMultiTexLevelParameterfvEXT), "GL_EXT_direct_state_access"},
    {"glGetMultiTexLevelParameterivEXT", reinterpret_cast<void*>(&tvl_glGetMultiTexLevelParameterivEXT), "GL_EXT_direct_state_access"},
    {"glMultiTexImage3DEXT", reinterpret_cast<void*>(&tvl_glMultiTexImage3DEXT), "GL_EXT_direct_state_access"},
    {"glMultiTexSubImage3DEXT", reinterpret_cast<void*>(&tvl_glMultiTexSubImage3DEXT), "GL_EXT_direct_state_access"},
    {"glCopyMultiTexSubImage3DEXT", reinterpret_cast<void*>(&tvl_glCopyMultiTexSubImage3DEXT), "GL_EXT_direct_state_access"},
    {"glEnableClientStateIndexedEXT", reinterpret_cast<void*>(&tvl_glEnableClientStateIndexedEXT), "GL_EXT_direct_state_access"},
    {"glDisableClientStateIndexedEXT", reinterpret_cast<void*>(&tvl_glDisableClientStateIndexedEXT), "GL_EXT_direct_state_access"},
    {"glGetFloatIndexedvEXT", reinterpret_cast<void*>(&tvl_glGetFloatIndexedvEXT), "GL_EXT_direct_state_access"},
    {"glGetDoubleIndexedvEXT", reinterpret_cast<void*>(&tvl_glGetDoubleIndexedvEXT), "GL_EXT_direct_state_access"},
    {"glGetPointerIndexedvEXT", reinterpret_cast<void*>(&tvl_glGetPointerIndexedvEXT), "GL_EXT_direct_state_access"},
    {"glEnableIndexedEXT", reinterpret_cast<void*>(&tvl_glEnableIndexedEXT), "GL_EXT_direct_state_access"},
    {"glDisableIndexedEXT", reinterpret_cast<void*>(&tvl_glDisableIndexedEXT), "GL_EXT_direct_state_access"},
    {"glIsEnabledIndexedEXT", reinterpret_cast<void*>(&tvl_glIsEnabledIndexedEXT), "GL_EXT_direct_state_access"},
    {"glGetIntegerIndexedvEXT", reinterpret_cast<void*>(&tvl_glGetIntegerIndexedvEXT), "GL_EXT_direct_state_access"},
    {"glGetBooleanIndexedvEXT", reinterpret_cast<void*>(&tvl_glGetBooleanIndexedvEXT), "GL_EXT_direct_state_access"},
    {"glCompressedTextureImage3DEXT", reinterpret_cast<void*>(&tvl_glCompressedTextureImage3DEXT), "GL_EXT_direct_state_access"},
    {"glCompressedTextureImage2DEXT", reinterpret_cast<void*>(&tvl_glCompressedTextureImage2DEXT), "GL_EXT_direct_state_access"},
    {"glCompressedTextureImage1DEXT", reinterpret_cast<void*>(&tvl_glCompressedTextureImage1DEXT), "GL_EXT_direct_state_access"},
    {"glCompressedTextureSubImage3DEXT", reinterpret_cast<void*>(&tvl_glCompressedTextureSubImage3DEXT), "GL_EXT_direct_state_access"},
    {"glCompressedTextureSubImage2DEXT", reinterpret_cast<void*>(&tvl_glCompressedTextureSubImage2DEXT), "GL_EXT_direct_state_access"},
    {"glCompressedTextureSubImage1DEXT", reinterpret_cast<void*>(&tvl_glCompressedTextureSubImage1DEXT), "GL_EXT_direct_state_access"},
    {"glGetCompressedTextureImageEXT", reinterpret_cast<void*>(&tvl_glGetCompressedTextureImageEXT), "GL_EXT_direct_state_access"},
    {"glCompressedMultiTexImage3DEXT", reinterpret_cast<void*>(&tvl_glCompressedMultiTexImage3DEXT), "GL_EXT_direct_state_access"},
    {"glCompressedMultiTexImage2DEXT", reinterpret_cast<void*>(&tvl_glCompressedMultiTexImage2DEXT), "GL_EXT_direct_state_access"},
    {"glCompressedMultiTexImage1DEXT", reinterpret_cast<void*>(&tvl_glCompressedMultiTexImage1DEXT), "GL_EXT_direct_state_access"},
    {"glCompressedMultiTexSubImage3DEXT", reinterpret_cast<void*>(&tvl_glCompressedMultiTexSubImage3DEXT), "GL_EXT_direct_state_access"},
    {"glCompressedMultiTexSubImage2DEXT", reinterpret_cast<void*>(&tvl_glCompressedMultiTexSubImage2DEXT), "GL_EXT_direct_state_access"},
    {"glCompressedMultiTexSubImage1DEXT", reinterpret_cast<void*>(&tvl_glCompressedMultiTexSubImage1DEXT), "GL_EXT_direct_state_access"},
    {"glGetCompressedMultiTexImageEXT", reinterpret_cast<void*>(&tvl_glGetCompressedMultiTexImageEXT), "GL_EXT_direct_state_access"},
    {"glMatrixLoadTransposefEXT", reinterpret_cast<void*>(&tvl_glMatrixLoadTransposefEXT), "GL_EXT_direct_state_access"},
    {"glMatrixLoadTransposedEXT", reinterpret_cast<void*>(&tvl_glMatrixLoadTransposedEXT), "GL_EXT_direct_state_access"},
    {"glMatrixMultTransposefEXT", reinterpret_cast<void*>(&tvl_glMatrixMultTransposefEXT), "GL_EXT_direct_state_access"},
    {"glMatrixMultTransposedEXT", reinterpret_cast<void*>(&tvl_glMatrixMultTransposedEXT), "GL_EXT_direct_state_access"},
    {"glNamedBufferDataEXT", reinterpret_cast<void*>(&tvl_glNamedBufferDataEXT), "GL_EXT_direct_state_access"},
    {"glNamedBufferSubDataEXT", reinterpret_cast<void*>(&tvl_glNamedBufferSubDataEXT), "GL_EXT_direct_state_access"},
    {"glMapNamedBufferEXT", reinterpret_cast<void*>(&tvl_glMapNamedBufferEXT), "GL_EXT_direct_state_access"},
    {"glUnmapNamedBufferEXT", reinterpret_cast<void*>(&tvl_glUnmapNamedBufferEXT), "GL_EXT_direct_state_access"},
    {"glGetNamedBufferParameterivEXT", reinterpret_cast<void*>(&tvl_glGetNamedBufferParameterivEXT), "GL_EXT_direct_state_access"},
    {"glGetNamedBufferPointervEXT", reinterpret_cast<void*>(&tvl_glGetNamedBufferPointervEXT), "GL_EXT_direct_state_access"},
    {"glGetNamedBufferSubDataEXT", reinterpret_cast<void*>(&tvl_glGetNamedBufferSubDataEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniform1fEXT", reinterpret_cast<void*>(&tvl_glProgramUniform1fEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniform2fEXT", reinterpret_cast<void*>(&tvl_glProgramUniform2fEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniform3fEXT", reinterpret_cast<void*>(&tvl_glProgramUniform3fEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniform4fEXT", reinterpret_cast<void*>(&tvl_glProgramUniform4fEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniform1iEXT", reinterpret_cast<void*>(&tvl_glProgramUniform1iEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniform2iEXT", reinterpret_cast<void*>(&tvl_glProgramUniform2iEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniform3iEXT", reinterpret_cast<void*>(&tvl_glProgramUniform3iEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniform4iEXT", reinterpret_cast<void*>(&tvl_glProgramUniform4iEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniform1fvEXT", reinterpret_cast<void*>(&tvl_glProgramUniform1fvEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniform2fvEXT", reinterpret_cast<void*>(&tvl_glProgramUniform2fvEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniform3fvEXT", reinterpret_cast<void*>(&tvl_glProgramUniform3fvEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniform4fvEXT", reinterpret_cast<void*>(&tvl_glProgramUniform4fvEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniform1ivEXT", reinterpret_cast<void*>(&tvl_glProgramUniform1ivEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniform2ivEXT", reinterpret_cast<void*>(&tvl_glProgramUniform2ivEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniform3ivEXT", reinterpret_cast<void*>(&tvl_glProgramUniform3ivEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniform4ivEXT", reinterpret_cast<void*>(&tvl_glProgramUniform4ivEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniformMatrix2fvEXT", reinterpret_cast<void*>(&tvl_glProgramUniformMatrix2fvEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniformMatrix3fvEXT", reinterpret_cast<void*>(&tvl_glProgramUniformMatrix3fvEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniformMatrix4fvEXT", reinterpret_cast<void*>(&tvl_glProgramUniformMatrix4fvEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniformMatrix2x3fvEXT", reinterpret_cast<void*>(&tvl_glProgramUniformMatrix2x3fvEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniformMatrix3x2fvEXT", reinterpret_cast<void*>(&tvl_glProgramUniformMatrix3x2fvEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniformMatrix2x4fvEXT", reinterpret_cast<void*>(&tvl_glProgramUniformMatrix2x4fvEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniformMatrix4x2fvEXT", reinterpret_cast<void*>(&tvl_glProgramUniformMatrix4x2fvEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniformMatrix3x4fvEXT", reinterpret_cast<void*>(&tvl_glProgramUniformMatrix3x4fvEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniformMatrix4x3fvEXT", reinterpret_cast<void*>(&tvl_glProgramUniformMatrix4x3fvEXT), "GL_EXT_direct_state_access"},
    {"glTextureBufferEXT", reinterpret_cast<void*>(&tvl_glTextureBufferEXT), "GL_EXT_direct_state_access"},
    {"glMultiTexBufferEXT", reinterpret_cast<void*>(&tvl_glMultiTexBufferEXT), "GL_EXT_direct_state_access"},
    {"glTextureParameterIivEXT", reinterpret_cast<void*>(&tvl_glTextureParameterIivEXT), "GL_EXT_direct_state_access"},
    {"glTextureParameterIuivEXT", reinterpret_cast<void*>(&tvl_glTextureParameterIuivEXT), "GL_EXT_direct_state_access"},
    {"glGetTextureParameterIivEXT", reinterpret_cast<void*>(&tvl_glGetTextureParameterIivEXT), "GL_EXT_direct_state_access"},
    {"glGetTextureParameterIuivEXT", reinterpret_cast<void*>(&tvl_glGetTextureParameterIuivEXT), "GL_EXT_direct_state_access"},
    {"glMultiTexParameterIivEXT", reinterpret_cast<void*>(&tvl_glMultiTexParameterIivEXT), "GL_EXT_direct_state_access"},
    {"glMultiTexParameterIuivEXT", reinterpret_cast<void*>(&tvl_glMultiTexParameterIuivEXT), "GL_EXT_direct_state_access"},
    {"glGetMultiTexParameterIivEXT", reinterpret_cast<void*>(&tvl_glGetMultiTexParameterIivEXT), "GL_EXT_direct_state_access"},
    {"glGetMultiTexParameterIuivEXT", reinterpret_cast<void*>(&tvl_glGetMultiTexParameterIuivEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniform1uiEXT", reinterpret_cast<void*>(&tvl_glProgramUniform1uiEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniform2uiEXT", reinterpret_cast<void*>(&tvl_glProgramUniform2uiEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniform3uiEXT", reinterpret_cast<void*>(&tvl_glProgramUniform3uiEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniform4uiEXT", reinterpret_cast<void*>(&tvl_glProgramUniform4uiEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniform1uivEXT", reinterpret_cast<void*>(&tvl_glProgramUniform1uivEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniform2uivEXT", reinterpret_cast<void*>(&tvl_glProgramUniform2uivEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniform3uivEXT", reinterpret_cast<void*>(&tvl_glProgramUniform3uivEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniform4uivEXT", reinterpret_cast<void*>(&tvl_glProgramUniform4uivEXT), "GL_EXT_direct_state_access"},
    {"glNamedProgramLocalParameters4fvEXT", reinterpret_cast<void*>(&tvl_glNamedProgramLocalParameters4fvEXT), "GL_EXT_direct_state_access"},
    {"glNamedProgramLocalParameterI4iEXT", reinterpret_cast<void*>(&tvl_glNamedProgramLocalParameterI4iEXT), "GL_EXT_direct_state_access"},
    {"glNamedProgramLocalParameterI4ivEXT", reinterpret_cast<void*>(&tvl_glNamedProgramLocalParameterI4ivEXT), "GL_EXT_direct_state_access"},
    {"glNamedProgramLocalParametersI4ivEXT", reinterpret_cast<void*>(&tvl_glNamedProgramLocalParametersI4ivEXT), "GL_EXT_direct_state_access"},
    {"glNamedProgramLocalParameterI4uiEXT", reinterpret_cast<void*>(&tvl_glNamedProgramLocalParameterI4uiEXT), "GL_EXT_direct_state_access"},
    {"glNamedProgramLocalParameterI4uivEXT", reinterpret_cast<void*>(&tvl_glNamedProgramLocalParameterI4uivEXT), "GL_EXT_direct_state_access"},
    {"glNamedProgramLocalParametersI4uivEXT", reinterpret_cast<void*>(&tvl_glNamedProgramLocalParametersI4uivEXT), "GL_EXT_direct_state_access"},
    {"glGetNamedProgramLocalParameterIivEXT", reinterpret_cast<void*>(&tvl_glGetNamedProgramLocalParameterIivEXT), "GL_EXT_direct_state_access"},
    {"glGetNamedProgramLocalParameterIuivEXT", reinterpret_cast<void*>(&tvl_glGetNamedProgramLocalParameterIuivEXT), "GL_EXT_direct_state_access"},
    {"glEnableClientStateiEXT", reinterpret_cast<void*>(&tvl_glEnableClientStateiEXT), "GL_EXT_direct_state_access"},
    {"glDisableClientStateiEXT", reinterpret_cast<void*>(&tvl_glDisableClientStateiEXT), "GL_EXT_direct_state_access"},
    {"glGetFloati_vEXT", reinterpret_cast<void*>(&tvl_glGetFloati_vEXT), "GL_EXT_direct_state_access"},
    {"glGetDoublei_vEXT", reinterpret_cast<void*>(&tvl_glGetDoublei_vEXT), "GL_EXT_direct_state_access"},
    {"glGetPointeri_vEXT", reinterpret_cast<void*>(&tvl_glGetPointeri_vEXT), "GL_EXT_direct_state_access"},
    {"glNamedProgramStringEXT", reinterpret_cast<void*>(&tvl_glNamedProgramStringEXT), "GL_EXT_direct_state_access"},
    {"glNamedProgramLocalParameter4dEXT", reinterpret_cast<void*>(&tvl_glNamedProgramLocalParameter4dEXT), "GL_EXT_direct_state_access"},
    {"glNamedProgramLocalParameter4dvEXT", reinterpret_cast<void*>(&tvl_glNamedProgramLocalParameter4dvEXT), "GL_EXT_direct_state_access"},
    {"glNamedProgramLocalParameter4fEXT", reinterpret_cast<void*>(&tvl_glNamedProgramLocalParameter4fEXT), "GL_EXT_direct_state_access"},
    {"glNamedProgramLocalParameter4fvEXT", reinterpret_cast<void*>(&tvl_glNamedProgramLocalParameter4fvEXT), "GL_EXT_direct_state_access"},
    {"glGetNamedProgramLocalParameterdvEXT", reinterpret_cast<void*>(&tvl_glGetNamedProgramLocalParameterdvEXT), "GL_EXT_direct_state_access"},
    {"glGetNamedProgramLocalParameterfvEXT", reinterpret_cast<void*>(&tvl_glGetNamedProgramLocalParameterfvEXT), "GL_EXT_direct_state_access"},
    {"glGetNamedProgramivEXT", reinterpret_cast<void*>(&tvl_glGetNamedProgramivEXT), "GL_EXT_direct_state_access"},
    {"glGetNamedProgramStringEXT", reinterpret_cast<void*>(&tvl_glGetNamedProgramStringEXT), "GL_EXT_direct_state_access"},
    {"glNamedRenderbufferStorageEXT", reinterpret_cast<void*>(&tvl_glNamedRenderbufferStorageEXT), "GL_EXT_direct_state_access"},
    {"glGetNamedRenderbufferParameterivEXT", reinterpret_cast<void*>(&tvl_glGetNamedRenderbufferParameterivEXT), "GL_EXT_direct_state_access"},
    {"glNamedRenderbufferStorageMultisampleEXT", reinterpret_cast<void*>(&tvl_glNamedRenderbufferStorageMultisampleEXT), "GL_EXT_direct_state_access"},
    {"glNamedRenderbufferStorageMultisampleCoverageEXT", reinterpret_cast<void*>(&tvl_glNamedRenderbufferStorageMultisampleCoverageEXT), "GL_EXT_direct_state_access"},
    {"glCheckNamedFramebufferStatusEXT", reinterpret_cast<void*>(&tvl_glCheckNamedFramebufferStatusEXT), "GL_EXT_direct_state_access"},
    {"glNamedFramebufferTexture1DEXT", reinterpret_cast<void*>(&tvl_glNamedFramebufferTexture1DEXT), "GL_EXT_direct_state_access"},
    {"glNamedFramebufferTexture2DEXT", reinterpret_cast<void*>(&tvl_glNamedFramebufferTexture2DEXT), "GL_EXT_direct_state_access"},
    {"glNamedFramebufferTexture3DEXT", reinterpret_cast<void*>(&tvl_glNamedFramebufferTexture3DEXT), "GL_EXT_direct_state_access"},
    {"glNamedFramebufferRenderbufferEXT", reinterpret_cast<void*>(&tvl_glNamedFramebufferRenderbufferEXT), "GL_EXT_direct_state_access"},
    {"glGetNamedFramebufferAttachmentParameterivEXT", reinterpret_cast<void*>(&tvl_glGetNamedFramebufferAttachmentParameterivEXT), "GL_EXT_direct_state_access"},
    {"glGenerateTextureMipmapEXT", reinterpret_cast<void*>(&tvl_glGenerateTextureMipmapEXT), "GL_EXT_direct_state_access"},
    {"glGenerateMultiTexMipmapEXT", reinterpret_cast<void*>(&tvl_glGenerateMultiTexMipmapEXT), "GL_EXT_direct_state_access"},
    {"glFramebufferDrawBufferEXT", reinterpret_cast<void*>(&tvl_glFramebufferDrawBufferEXT), "GL_EXT_direct_state_access"},
    {"glFramebufferDrawBuffersEXT", reinterpret_cast<void*>(&tvl_glFramebufferDrawBuffersEXT), "GL_EXT_direct_state_access"},
    {"glFramebufferReadBufferEXT", reinterpret_cast<void*>(&tvl_glFramebufferReadBufferEXT), "GL_EXT_direct_state_access"},
    {"glGetFramebufferParameterivEXT", reinterpret_cast<void*>(&tvl_glGetFramebufferParameterivEXT), "GL_EXT_direct_state_access"},
    {"glNamedCopyBufferSubDataEXT", reinterpret_cast<void*>(&tvl_glNamedCopyBufferSubDataEXT), "GL_EXT_direct_state_access"},
    {"glNamedFramebufferTextureEXT", reinterpret_cast<void*>(&tvl_glNamedFramebufferTextureEXT), "GL_EXT_direct_state_access"},
    {"glNamedFramebufferTextureLayerEXT", reinterpret_cast<void*>(&tvl_glNamedFramebufferTextureLayerEXT), "GL_EXT_direct_state_access"},
    {"glNamedFramebufferTextureFaceEXT", reinterpret_cast<void*>(&tvl_glNamedFramebufferTextureFaceEXT), "GL_EXT_direct_state_access"},
    {"glTextureRenderbufferEXT", reinterpret_cast<void*>(&tvl_glTextureRenderbufferEXT), "GL_EXT_direct_state_access"},
    {"glMultiTexRenderbufferEXT", reinterpret_cast<void*>(&tvl_glMultiTexRenderbufferEXT), "GL_EXT_direct_state_access"},
    {"glVertexArrayVertexOffsetEXT", reinterpret_cast<void*>(&tvl_glVertexArrayVertexOffsetEXT), "GL_EXT_direct_state_access"},
    {"glVertexArrayColorOffsetEXT", reinterpret_cast<void*>(&tvl_glVertexArrayColorOffsetEXT), "GL_EXT_direct_state_access"},
    {"glVertexArrayEdgeFlagOffsetEXT", reinterpret_cast<void*>(&tvl_glVertexArrayEdgeFlagOffsetEXT), "GL_EXT_direct_state_access"},
    {"glVertexArrayIndexOffsetEXT", reinterpret_cast<void*>(&tvl_glVertexArrayIndexOffsetEXT), "GL_EXT_direct_state_access"},
    {"glVertexArrayNormalOffsetEXT", reinterpret_cast<void*>(&tvl_glVertexArrayNormalOffsetEXT), "GL_EXT_direct_state_access"},
    {"glVertexArrayTexCoordOffsetEXT", reinterpret_cast<void*>(&tvl_glVertexArrayTexCoordOffsetEXT), "GL_EXT_direct_state_access"},
    {"glVertexArrayMultiTexCoordOffsetEXT", reinterpret_cast<void*>(&tvl_glVertexArrayMultiTexCoordOffsetEXT), "GL_EXT_direct_state_access"},
    {"glVertexArrayFogCoordOffsetEXT", reinterpret_cast<void*>(&tvl_glVertexArrayFogCoordOffsetEXT), "GL_EXT_direct_state_access"},
    {"glVertexArraySecondaryColorOffsetEXT", reinterpret_cast<void*>(&tvl_glVertexArraySecondaryColorOffsetEXT), "GL_EXT_direct_state_access"},
    {"glVertexArrayVertexAttribOffsetEXT", reinterpret_cast<void*>(&tvl_glVertexArrayVertexAttribOffsetEXT), "GL_EXT_direct_state_access"},
    {"glVertexArrayVertexAttribIOffsetEXT", reinterpret_cast<void*>(&tvl_glVertexArrayVertexAttribIOffsetEXT), "GL_EXT_direct_state_access"},
    {"glEnableVertexArrayEXT", reinterpret_cast<void*>(&tvl_glEnableVertexArrayEXT), "GL_EXT_direct_state_access"},
    {"glDisableVertexArrayEXT", reinterpret_cast<void*>(&tvl_glDisableVertexArrayEXT), "GL_EXT_direct_state_access"},
    {"glEnableVertexArrayAttribEXT", reinterpret_cast<void*>(&tvl_glEnableVertexArrayAttribEXT), "GL_EXT_direct_state_access"},
    {"glDisableVertexArrayAttribEXT", reinterpret_cast<void*>(&tvl_glDisableVertexArrayAttribEXT), "GL_EXT_direct_state_access"},
    {"glGetVertexArrayIntegervEXT", reinterpret_cast<void*>(&tvl_glGetVertexArrayIntegervEXT), "GL_EXT_direct_state_access"},
    {"glGetVertexArrayPointervEXT", reinterpret_cast<void*>(&tvl_glGetVertexArrayPointervEXT), "GL_EXT_direct_state_access"},
    {"glGetVertexArrayIntegeri_vEXT", reinterpret_cast<void*>(&tvl_glGetVertexArrayIntegeri_vEXT), "GL_EXT_direct_state_access"},
    {"glGetVertexArrayPointeri_vEXT", reinterpret_cast<void*>(&tvl_glGetVertexArrayPointeri_vEXT), "GL_EXT_direct_state_access"},
    {"glMapNamedBufferRangeEXT", reinterpret_cast<void*>(&tvl_glMapNamedBufferRangeEXT), "GL_EXT_direct_state_access"},
    {"glFlushMappedNamedBufferRangeEXT", reinterpret_cast<void*>(&tvl_glFlushMappedNamedBufferRangeEXT), "GL_EXT_direct_state_access"},
    {"glNamedBufferStorageEXT", reinterpret_cast<void*>(&tvl_glNamedBufferStorageEXT), "GL_EXT_direct_state_access"},
    {"glClearNamedBufferDataEXT", reinterpret_cast<void*>(&tvl_glClearNamedBufferDataEXT), "GL_EXT_direct_state_access"},
    {"glClearNamedBufferSubDataEXT", reinterpret_cast<void*>(&tvl_glClearNamedBufferSubDataEXT), "GL_EXT_direct_state_access"},
    {"glNamedFramebufferParameteriEXT", reinterpret_cast<void*>(&tvl_glNamedFramebufferParameteriEXT), "GL_EXT_direct_state_access"},
    {"glGetNamedFramebufferParameterivEXT", reinterpret_cast<void*>(&tvl_glGetNamedFramebufferParameterivEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniform1dEXT", reinterpret_cast<void*>(&tvl_glProgramUniform1dEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniform2dEXT", reinterpret_cast<void*>(&tvl_glProgramUniform2dEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniform3dEXT", reinterpret_cast<void*>(&tvl_glProgramUniform3dEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniform4dEXT", reinterpret_cast<void*>(&tvl_glProgramUniform4dEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniform1dvEXT", reinterpret_cast<void*>(&tvl_glProgramUniform1dvEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniform2dvEXT", reinterpret_cast<void*>(&tvl_glProgramUniform2dvEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniform3dvEXT", reinterpret_cast<void*>(&tvl_glProgramUniform3dvEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniform4dvEXT", reinterpret_cast<void*>(&tvl_glProgramUniform4dvEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniformMatrix2dvEXT", reinterpret_cast<void*>(&tvl_glProgramUniformMatrix2dvEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniformMatrix3dvEXT", reinterpret_cast<void*>(&tvl_glProgramUniformMatrix3dvEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniformMatrix4dvEXT", reinterpret_cast<void*>(&tvl_glProgramUniformMatrix4dvEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniformMatrix2x3dvEXT", reinterpret_cast<void*>(&tvl_glProgramUniformMatrix2x3dvEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniformMatrix2x4dvEXT", reinterpret_cast<void*>(&tvl_glProgramUniformMatrix2x4dvEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniformMatrix3x2dvEXT", reinterpret_cast<void*>(&tvl_glProgramUniformMatrix3x2dvEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniformMatrix3x4dvEXT", reinterpret_cast<void*>(&tvl_glProgramUniformMatrix3x4dvEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniformMatrix4x2dvEXT", reinterpret_cast<void*>(&tvl_glProgramUniformMatrix4x2dvEXT), "GL_EXT_direct_state_access"},
    {"glProgramUniformMatrix4x3dvEXT", reinterpret_cast<void*>(&tvl_glProgramUniformMatrix4x3dvEXT), "GL_EXT_direct_state_access"},
    {"glTextureBufferRangeEXT", reinterpret_cast<void*>(&tvl_glTextureBufferRangeEXT), "GL_EXT_direct_state_access"},
    {"glTextureStorage1DEXT", reinterpret_cast<void*>(&tvl_glTextureStorage1DEXT), "GL_EXT_direct_state_access"},
    {"glTextureStorage2DEXT", reinterpret_cast<void*>(&tvl_glTextureStorage2DEXT), "GL_EXT_direct_state_access"},
    {"glTextureStorage3DEXT", reinterpret_cast<void*>(&tvl_glTextureStorage3DEXT), "GL_EXT_direct_state_access"},
    {"glTextureStorage2DMultisampleEXT", reinterpret_cast<void*>(&tvl_glTextureStorage2DMultisampleEXT), "GL_EXT_direct_state_access"},
    {"glTextureStorage3DMultisampleEXT", reinterpret_cast<void*>(&tvl_glTextureStorage3DMultisampleEXT), "GL_EXT_direct_state_access"},
    {"glVertexArrayBindVertexBufferEXT", reinterpret_cast<void*>(&tvl_glVertexArrayBindVertexBufferEXT), "GL_EXT_direct_state_access"},
    {"glVertexArrayVertexAttribFormatEXT", reinterpret_cast<void*>(&tvl_glVertexArrayVertexAttribFormatEXT), "GL_EXT_direct_state_access"},
    {"glVertexArrayVertexAttribIFormatEXT", reinterpret_cast<void*>(&tvl_glVertexArrayVertexAttribIFormatEXT), "GL_EXT_direct_state_access"},
    {"glVertexArrayVertexAttribLFormatEXT", reinterpret_cast<void*>(&tvl_glVertexArrayVertexAttribLFormatEXT), "GL_EXT_direct_state_access"},
    {"glVertexArrayVertexAttribBindingEXT", reinterpret_cast<void*>(&tvl_glVertexArrayVertexAttribBindingEXT), "GL_EXT_direct_state_access"},
    {"glVertexArrayVertexBindingDivisorEXT", reinterpret_cast<void*>(&tvl_glVertexArrayVertexBindingDivisorEXT), "GL_EXT_direct_state_access"},
    {"glVertexArrayVertexAttribLOffsetEXT", reinterpret_cast<void*>(&tvl_glVertexArrayVertexAttribLOffsetEXT), "GL_EXT_direct_state_access"},
    {"glTexturePageCommitmentEXT", reinterpret_cast<void*>(&tvl_glTexturePageCommitmentEXT), "GL_EXT_direct_state_access"},
    {"glVertexArrayVertexAttribDivisorEXT", reinterpret_cast<void*>(&tvl_glVertexArrayVertexAttribDivisorEXT), "GL_EXT_direct_state_access"},
    {"glColorMaskIndexedEXT", reinterpret_cast<void*>(&tvl_glColorMaskIndexedEXT), "GL_EXT_draw_buffers2"},
    {"glDrawArraysInstancedEXT", reinterpret_cast<void*>(&tvl_glDrawArraysInstancedEXT), "GL_EXT_draw_instanced"},
    {"glDrawElementsInstancedEXT", reinterpret_cast<void*>(&tvl_glDrawElementsInstancedEXT), "GL_EXT_draw_instanced"},
    {"glDrawRangeElementsEXT", reinterpret_cast<void*>(&tvl_glDrawRangeElementsEXT), "GL_EXT_draw_range_elements"},
    {"glBufferStorageExternalEXT", reinterpret_cast<void*>(&tvl_glBufferStorageExternalEXT), "GL_EXT_external_buffer"},
    {"glNamedBufferStorageExternalEXT", reinterpret_cast<void*>(&tvl_glNamedBufferStorageExternalEXT), "GL_EXT_external_buffer"},
    {"glFogCoordfEXT", reinterpret_cast<void*>(&tvl_glFogCoordfEXT), "GL_EXT_fog_coord"},
    {"glFogCoordfvEXT", reinterpret_cast<void*>(&tvl_glFogCoordfvEXT), "GL_EXT_fog_coord"},
    {"glFogCoorddEXT", reinterpret_cast<void*>(&tvl_glFogCoorddEXT), "GL_EXT_fog_coord"},
    {"glFogCoorddvEXT", reinterpret_cast<void*>(&tvl_glFogCoorddvEXT), "GL_EXT_fog_coord"},
    {"glFogCoordPointerEXT", reinterpret_cast<void*>(&tvl_glFogCoordPointerEXT), "GL_EXT_fog_coord"},
    {"glBlitFramebufferEXT", reinterpret_cast<void*>(&tvl_glBlitFramebufferEXT), "GL_EXT_framebuffer_blit"},
    {"glRenderbufferStorageMultisampleEXT", reinterpret_cast<void*>(&tvl_glRenderbufferStorageMultisampleEXT), "GL_EXT_framebuffer_multisample"},
    {"glIsRenderbufferEXT", reinterpret_cast<void*>(&tvl_glIsRenderbufferEXT), "GL_EXT_framebuffer_object"},
    {"glBindRenderbufferEXT", reinterpret_cast<void*>(&tvl_glBindRenderbufferEXT), "GL_EXT_framebuffer_object"},
    {"glDeleteRenderbuffersEXT", reinterpret_cast<void*>(&tvl_glDeleteRenderbuffersEXT), "GL_EXT_framebuffer_object"},
    {"glGenRenderbuffersEXT", reinterpret_cast<void*>(&tvl_glGenRenderbuffersEXT), "GL_EXT_framebuffer_object"},
    {"glRenderbufferStorageEXT", reinterpret_cast<void*>(&tvl_glRenderbufferStorageEXT), "GL_EXT_framebuffer_object"},
    {"glGetRenderbufferParameterivEXT", reinterpret_cast<void*>(&tvl_glGetRenderbufferParameterivEXT), "GL_EXT_framebuffer_object"},
    {"glIsFramebufferEXT", reinterpret_cast<void*>(&tvl_glIsFramebufferEXT), "GL_EXT_framebuffer_object"},
    {"glBindFramebufferEXT", reinterpret_cast<void*>(&tvl_glBindFramebufferEXT), "GL_EXT_framebuffer_object"},
    {"glDeleteFramebuffersEXT", reinterpret_cast<void*>(&tvl_glDeleteFramebuffersEXT), "GL_EXT_framebuffer_object"},
    {"glGenFramebuffersEXT", reinterpret_cast<void*>(&tvl_glGenFramebuffersEXT), "GL_EXT_framebuffer_object"},
    {"glCheckFramebufferStatusEXT", reinterpret_cast<void*>(&tvl_glCheckFramebufferStatusEXT), "GL_EXT_framebuffer_object"},
    {"glFramebufferTexture1DEXT", reinterpret_cast<void*>(&tvl_glFramebufferTexture1DEXT), "GL_EXT_framebuffer_object"},
    {"glFramebufferTexture2DEXT", reinterpret_cast<void*>(&tvl_glFramebufferTexture2DEXT), "GL_EXT_framebuffer_object"},
    {"glFramebufferTexture3DEXT", reinterpret_cast<void*>(&tvl_glFramebufferTexture3DEXT), "GL_EXT_framebuffer_object"},
    {"glFramebufferRenderbufferEXT", reinterpret_cast<void*>(&tvl_glFramebufferRenderbufferEXT), "GL_EXT_framebuffer_object"},
    {"glGetFramebufferAttachmentParameterivEXT", reinterpret_cast<void*>(&tvl_glGetFramebufferAttachmentParameterivEXT), "GL_EXT_framebuffer_object"},
    {"glGenerateMipmapEXT", reinterpret_cast<void*>(&tvl_glGenerateMipmapEXT), "GL_EXT_framebuffer_object"},
    {"glProgramParameteriEXT", reinterpret_cast<void*>(&tvl_glProgramParameteriEXT), "GL_EXT_geometry_shader4"},
    {"glProgramEnvParameters4fvEXT", reinterpret_cast<void*>(&tvl_glProgramEnvParameters4fvEXT), "GL_EXT_gpu_program_parameters"},
    {"glProgramLocalParameters4fvEXT", reinterpret_cast<void*>(&tvl_glProgramLocalParameters4fvEXT), "GL_EXT_gpu_program_parameters"},
    {"glGetUniformuivEXT", reinterpret_cast<void*>(&tvl_glGetUniformuivEXT), "GL_EXT_gpu_shader4"},
    {"glBindFragDataLocationEXT", reinterpret_cast<void*>(&tvl_glBindFragDataLocationEXT), "GL_EXT_gpu_shader4"},
    {"glGetFragDataLocationEXT", reinterpret_cast<void*>(&tvl_glGetFragDataLocationEXT), "GL_EXT_gpu_shader4"},
    {"glUniform1uiEXT", reinterpret_cast<void*>(&tvl_glUniform1uiEXT), "GL_EXT_gpu_shader4"},
    {"glUniform2uiEXT", reinterpret_cast<void*>(&tvl_glUniform2uiEXT), "GL_EXT_gpu_shader4"},
    {"glUniform3uiEXT", reinterpret_cast<void*>(&tvl_glUniform3uiEXT), "GL_EXT_gpu_shader4"},
    {"glUniform4uiEXT", reinterpret_cast<void*>(&tvl_glUniform4uiEXT), "GL_EXT_gpu_shader4"},
    {"glUniform1uivEXT", reinterpret_cast<void*>(&tvl_glUniform1uivEXT), "GL_EXT_gpu_shader4"},
    {"glUniform2uivEXT", reinterpret_cast<void*>(&tvl_glUniform2uivEXT), "GL_EXT_gpu_shader4"},
    {"glUniform3uivEXT", reinterpret_cast<void*>(&tvl_glUniform3uivEXT), "GL_EXT_gpu_shader4"},
    {"glUniform4uivEXT", reinterpret_cast<void*>(&tvl_glUniform4uivEXT), "GL_EXT_gpu_shader4"},
    {"glVertexAttribI1iEXT", reinterpret_cast<void*>(&tvl_glVertexAttribI1iEXT), "GL_EXT_gpu_shader4"},
    {"glVertexAttribI2iEXT", reinterpret_cast<void*>(&tvl_glVertexAttribI2iEXT), "GL_EXT_gpu_shader4"},
    {"glVertexAttribI3iEXT", reinterpret_cast<void*>(&tvl_glVertexAttribI3iEXT), "GL_EXT_gpu_shader4"},
    {"glVertexAttribI4iEXT", reinterpret_cast<void*>(&tvl_glVertexAttribI4iEXT), "GL_EXT_gpu_shader4"},
    {"glVertexAttribI1uiEXT", reinterpret_cast<void*>(&tvl_glVertexAttribI1uiEXT), "GL_EXT_gpu_shader4"},
    {"glVertexAttribI2uiEXT", reinterpret_cast<void*>(&tvl_glVertexAttribI2uiEXT), "GL_EXT_gpu_shader4"},
    {"glVertexAttribI3uiEXT", reinterpret_cast<void*>(&tvl_glVertexAttribI3uiEXT), "GL_EXT_gpu_shader4"},
    {"glVertexAttribI4uiEXT", reinterpret_cast<void*>(&tvl_glVertexAttribI4uiEXT), "GL_EXT_gpu_shader4"},
    {"glVertexAttribI1ivEXT", reinterpret_cast<void*>(&tvl_glVertexAttribI1ivEXT), "GL_EXT_gpu_shader4"},
    {"glVertexAttribI2ivEXT", reinterpret_cast<void*>(&tvl_glVertexAttribI2ivEXT), "GL_EXT_gpu_shader4"},
    {"glVertexAttribI3ivEXT", reinterpret_cast<void*>(&tvl_glVertexAttribI3ivEXT), "GL_EXT_gpu_shader4"},
    {"glVertexAttribI4ivEXT", reinterpret_cast<void*>(&tvl_glVertexAttribI4ivEXT), "GL_EXT_gpu_shader4"},
    {"glVertexAttribI1uivEXT", reinterpret_cast<void*>(&tvl_glVertexAttribI1uivEXT), "GL_EXT_gpu_shader4"},
    {"glVertexAttribI2uivEXT", reinterpret_cast<void*>(&tvl_glVertexAttribI2uivEXT), "GL_EXT_gpu_shader4"},
    {"glVertexAttribI3uivEXT", reinterpret_cast<void*>(&tvl_glVertexAttribI3uivEXT), "GL_EXT_gpu_shader4"},
    {"glVertexAttribI4uivEXT", reinterpret_cast<void*>(&tvl_glVertexAttribI4uivEXT), "GL_EXT_gpu_shader4"},
    {"glVertexAttribI4bvEXT", reinterpret_cast<void*>(&tvl_glVertexAttribI4bvEXT), "GL_EXT_gpu_shader4"},
    {"glVertexAttribI4svEXT", reinterpret_cast<void*>(&tvl_glVertexAttribI4svEXT), "GL_EXT_gpu_shader4"},
    {"glVertexAttribI4ubvEXT", reinterpret_cast<void*>(&tvl_glVertexAttribI4ubvEXT), "GL_EXT_gpu_shader4"},
    {"glVertexAttribI4usvEXT", reinterpret_cast<void*>(&tvl_glVertexAttribI4usvEXT), "GL_EXT_gpu_shader4"},
    {"glVertexAttribIPointerEXT", reinterpret_cast<void*>(&tvl_glVertexAttribIPointerEXT), "GL_EXT_gpu_shader4"},
    {"glGetVertexAttribIivEXT", reinterpret_cast<void*>(&tvl_glGetVertexAttribIivEXT), "GL_EXT_gpu_shader4"},
    {"glGetVertexAttribIuivEXT", reinterpret_cast<void*>(&tvl_glGetVertexAttribIuivEXT), "GL_EXT_gpu_shader4"},
    {"glGetHistogramEXT", reinterpret_cast<void*>(&tvl_glGetHistogramEXT), "GL_EXT_histogram"},
    {"glGetHistogramParameterfvEXT", reinterpret_cast<void*>(&tvl_glGetHistogramParameterfvEXT), "GL_EXT_histogram"},
    {"glGetHistogramParameterivEXT", reinterpret_cast<void*>(&tvl_glGetHistogramParameterivEXT), "GL_EXT_histogram"},
    {"glGetMinmaxEXT", reinterpret_cast<void*>(&tvl_glGetMinmaxEXT), "GL_EXT_histogram"},
    {"glGetMinmaxParameterfvEXT", reinterpret_cast<void*>(&tvl_glGetMinmaxParameterfvEXT), "GL_EXT_histogram"},
    {"glGetMinmaxParameterivEXT", reinterpret_cast<void*>(&tvl_glGetMinmaxParameterivEXT), "GL_EXT_histogram"},
    {"glHistogramEXT", reinterpret_cast<void*>(&tvl_glHistogramEXT), "GL_EXT_histogram"},
    {"glMinmaxEXT", reinterpret_cast<void*>(&tvl_glMinmaxEXT), "GL_EXT_histogram"},
    {"glResetHistogramEXT", reinterpret_cast<void*>(&tvl_glResetHistogramEXT), "GL_EXT_histogram"},
    {"glResetMinmaxEXT", reinterpret_cast<void*>(&tvl_glResetMinmaxEXT), "GL_EXT_histogram"},
    {"glIndexFuncEXT", reinterpret_cast<void*>(&tvl_glIndexFuncEXT), "GL_EXT_index_func"},
    {"glIndexMaterialEXT", reinterpret_cast<void*>(&tvl_glIndexMaterialEXT), "GL_EXT_index_material"},
    {"glApplyTextureEXT", reinterpret_cast<void*>(&tvl_glApplyTextureEXT), "GL_EXT_light_texture"},
    {"glTextureLightEXT", reinterpret_cast<void*>(&tvl_glTextureLightEXT), "GL_EXT_light_texture"},
    {"glTextureMaterialEXT", reinterpret_cast<void*>(&tvl_glTextureMaterialEXT), "GL_EXT_light_texture"},
    {"glGetUnsignedBytevEXT", reinterpret_cast<void*>(&tvl_glGetUnsignedBytevEXT), "GL_EXT_memory_object"},
    {"glGetUnsignedBytei_vEXT", reinterpret_cast<void*>(&tvl_glGetUnsignedBytei_vEXT), "GL_EXT_memory_object"},
    {"glDeleteMemoryObjectsEXT", reinterpret_cast<void*>(&tvl_glDeleteMemoryObjectsEXT), "GL_EXT_memory_object"},
    {"glIsMemoryObjectEXT", reinterpret_cast<void*>(&tvl_glIsMemoryObjectEXT), "GL_EXT_memory_object"},
    {"glCreateMemoryObjectsEXT", reinterpret_cast<void*>(&tvl_glCreateMemoryObjectsEXT), "GL_EXT_memory_object"},
    {"glMemoryObjectParameterivEXT", reinterpret_cast<void*>(&tvl_glMemoryObjectParameterivEXT), "GL_EXT_memory_object"},
    {"glGetMemoryObjectParameterivEXT", reinterpret_cast<void*>(&tvl_glGetMemoryObjectParameterivEXT), "GL_EXT_memory_object"},
    {"glTexStorageMem2DEXT", reinterpret_cast<void*>(&tvl_glTexStorageMem2DEXT), "GL_EXT_memory_object"},
    {"glTexStorageMem2DMultisampleEXT", reinterpret_cast<void*>(&tvl_glTexStorageMem2DMultisampleEXT), "GL_EXT_memory_object"},
    {"glTexStorageMem3DEXT", reinterpret_cast<void*>(&tvl_glTexStorageMem3DEXT), "GL_EXT_memory_object"},
    {"glTexStorageMem3DMultisampleEXT", reinterpret_cast<void*>(&tvl_glTexStorageMem3DMultisampleEXT), "GL_EXT_memory_object"},
    {"glBufferStorageMemEXT", reinterpret_cast<void*>(&tvl_glBufferStorageMemEXT), "GL_EXT_memory_object"},
    {"glTextureStorageMem2DEXT", reinterpret_cast<void*>(&tvl_glTextureStorageMem2DEXT), "GL_EXT_memory_object"},
    {"glTextureStorageMem2DMultisampleEXT", reinterpret_cast<void*>(&tvl_glTextureStorageMem2DMultisampleEXT), "GL_EXT_memory_object"},
    {"glTextureStorageMem3DEXT", reinterpret_cast<void*>(&tvl_glTextureStorageMem3DEXT), "GL_EXT_memory_object"},
    {"glTextureStorageMem3DMultisampleEXT", reinterpret_cast<void*>(&tvl_glTextureStorageMem3DMultisampleEXT), "GL_EXT_memory_object"},
    {"glNamedBufferStorageMemEXT", reinterpret_cast<void*>(&tvl_glNamedBufferStorageMemEXT), "GL_EXT_memory_object"},
    {"glTexStorageMem1DEXT", reinterpret_cast<void*>(&tvl_glTexStorageMem1DEXT), "GL_EXT_memory_object"},
    {"glTextureStorageMem1DEXT", reinterpret_cast<void*>(&tvl_glTextureStorageMem1DEXT), "GL_EXT_memory_object"},
    {"glImportMemoryFdEXT", reinterpret_cast<void*>(&tvl_glImportMemoryFdEXT), "GL_EXT_memory_object_fd"},
    {"glImportMemoryWin32HandleEXT", reinterpret_cast<void*>(&tvl_glImportMemoryWin32HandleEXT), "GL_EXT_memory_object_win32"},
    {"glImportMemoryWin32NameEXT", reinterpret_cast<void*>(&tvl_glImportMemoryWin32NameEXT), "GL_EXT_memory_object_win32"},
    {"glMultiDrawArraysEXT", reinterpret_cast<void*>(&tvl_glMultiDrawArraysEXT), "GL_EXT_multi_draw_arrays"},
    {"glMultiDrawElementsEXT", reinterpret_cast<void*>(&tvl_glMultiDrawElementsEXT), "GL_EXT_multi_draw_arrays"},
    {"glSampleMaskEXT", reinterpret_cast<void*>(&tvl_glSampleMaskEXT), "GL_EXT_multisample"},
    {"glSamplePatternEXT", reinterpret_cast<void*>(&tvl_glSamplePatternEXT), "GL_EXT_multisample"},
    {"glColorTableEXT", reinterpret_cast<void*>(&tvl_glColorTableEXT), "GL_EXT_paletted_texture"},
    {"glGetColorTableEXT", reinterpret_cast<void*>(&tvl_glGetColorTableEXT), "GL_EXT_paletted_texture"},
    {"glGetColorTableParameterivEXT", reinterpret_cast<void*>(&tvl_glGetColorTableParameterivEXT), "GL_EXT_paletted_texture"},
    {"glGetColorTableParameterfvEXT", reinterpret_cast<void*>(&tvl_glGetColorTableParameterfvEXT), "GL_EXT_paletted_texture"},
    {"glPixelTransformParameteriEXT", reinterpret_cast<void*>(&tvl_glPixelTransformParameteriEXT), "GL_EXT_pixel_transform"},
    {"glPixelTransformParameterfEXT", reinterpret_cast<void*>(&tvl_glPixelTransformParameterfEXT), "GL_EXT_pixel_transform"},
    {"glPixelTransformParameterivEXT", reinterpret_cast<void*>(&tvl_glPixelTransformParameterivEXT), "GL_EXT_pixel_transform"},
    {"glPixelTransformParameterfvEXT", reinterpret_cast<void*>(&tvl_glPixelTransformParameterfvEXT), "GL_EXT_pixel_transform"},
    {"glGetPixelTransformParameterivEXT", reinterpret_cast<void*>(&tvl_glGetPixelTransformParameterivEXT), "GL_EXT_pixel_transform"},
    {"glGetPixelTransformParameterfvEXT", reinterpret_cast<void*>(&tvl_glGetPixelTransformParameterfvEXT), "GL_EXT_pixel_transform"},
    {"glPointParameterfEXT", reinterpret_cast<void*>(&tvl_glPointParameterfEXT), "GL_EXT_point_parameters"},
    {"glPointParameterfvEXT", reinterpret_cast<void*>(&tvl_glPointParameterfvEXT), "GL_EXT_point_parameters"},
    {"glPolygonOffsetEXT", reinterpret_cast<void*>(&tvl_glPolygonOffsetEXT), "GL_EXT_polygon_offset"},
    {"glPolygonOffsetClampEXT", reinterpret_cast<void*>(&tvl_glPolygonOffsetClampEXT), "GL_EXT_polygon_offset_clamp"},
    {"glProvokingVertexEXT", reinterpret_cast<void*>(&tvl_glProvokingVertexEXT), "GL_EXT_provoking_vertex"},
    {"glRasterSamplesEXT", reinterpret_cast<void*>(&tvl_glRasterSamplesEXT), "GL_EXT_raster_multisample"},
    {"glSecondaryColor3bEXT", reinterpret_cast<void*>(&tvl_glSecondaryColor3bEXT), "GL_EXT_secondary_color"},
    {"glSecondaryColor3bvEXT", reinterpret_cast<void*>(&tvl_glSecondaryColor3bvEXT), "GL_EXT_secondary_color"},
    {"glSecondaryColor3dEXT", reinterpret_cast<void*>(&tvl_glSecondaryColor3dEXT), "GL_EXT_secondary_color"},
    {"glSecondaryColor3dvEXT", reinterpret_cast<void*>(&tvl_glSecondaryColor3dvEXT), "GL_EXT_secondary_color"},
    {"glSecondaryColor3fEXT", reinterpret_cast<void*>(&tvl_glSecondaryColor3fEXT), "GL_EXT_secondary_color"},
    {"glSecondaryColor3fvEXT", reinterpret_cast<void*>(&tvl_glSecondaryColor3fvEXT), "GL_EXT_secondary_color"},
    {"glSecondaryColor3iEXT", reinterpret_cast<void*>(&tvl_glSecondaryColor3iEXT), "GL_EXT_secondary_color"},
    {"glSecondaryColor3ivEXT", reinterpret_cast<void*>(&tvl_glSecondaryColor3ivEXT), "GL_EXT_secondary_color"},
    {"glSecondaryColor3sEXT", reinterpret_cast<void*>(&tvl_glSecondaryColor3sEXT), "GL_EXT_secondary_color"},
    {"glSecondaryColor3svEXT", reinterpret_cast<void*>(&tvl_glSecondaryColor3svEXT), "GL_EXT_secondary_color"},
    {"glSecondaryColor3ubEXT", reinterpret_cast<void*>(&tvl_glSecondaryColor3ubEXT), "GL_EXT_secondary_color"},
    {"glSecondaryColor3ubvEXT", reinterpret_cast<void*>(&tvl_glSecondaryColor3ubvEXT), "GL_EXT_secondary_color"},
    {"glSecondaryColor3uiEXT", reinterpret_cast<void*>(&tvl_glSecondaryColor3uiEXT), "GL_EXT_secondary_color"},
    {"glSecondaryColor3uivEXT", reinterpret_cast<void*>(&tvl_glSecondaryColor3uivEXT), "GL_EXT_secondary_color"},
    {"glSecondaryColor3usEXT", reinterpret_cast<void*>(&tvl_glSecondaryColor3usEXT), "GL_EXT_secondary_color"},
    {"glSecondaryColor3usvEXT", reinterpret_cast<void*>(&tvl_glSecondaryColor3usvEXT), "GL_EXT_secondary_color"},
    {"glSecondaryColorPointerEXT", reinterpret_cast<void*>(&tvl_glSecondaryColorPointerEXT), "GL_EXT_secondary_color"},
    {"glGenSemaphoresEXT", reinterpret_cast<void*>(&tvl_glGenSemaphoresEXT), "GL_EXT_semaphore"},
    {"glDeleteSemaphoresEXT", reinterpret_cast<void*>(&tvl_glDeleteSemaphoresEXT), "GL_EXT_semaphore"},
    {"glIsSemaphoreEXT", reinterpret_cast<void*>(&tvl_glIsSemaphoreEXT), "GL_EXT_semaphore"},
    {"glSemaphoreParameterui64vEXT", reinterpret_cast<void*>(&tvl_glSemaphoreParameterui64vEXT), "GL_EXT_semaphore"},
    {"glGetSemaphoreParameterui64vEXT", reinterpret_cast<void*>(&tvl_glGetSemaphoreParameterui64vEXT), "GL_EXT_semaphore"},
    {"glWaitSemaphoreEXT", reinterpret_cast<void*>(&tvl_glWaitSemaphoreEXT), "GL_EXT_semaphore"},
    {"glSignalSemaphoreEXT", reinterpret_cast<void*>(&tvl_glSignalSemaphoreEXT), "GL_EXT_semaphore"},
    {"glImportSemaphoreFdEXT", reinterpret_cast<void*>(&tvl_glImportSemaphoreFdEXT), "GL_EXT_semaphore_fd"},
    {"glImportSemaphoreWin32HandleEXT", reinterpret_cast<void*>(&tvl_glImportSemaphoreWin32HandleEXT), "GL_EXT_semaphore_win32"},
    {"glImportSemaphoreWin32NameEXT", reinterpret_cast<void*>(&tvl_glImportSemaphoreWin32NameEXT), "GL_EXT_semaphore_win32"},
    {"glUseShaderProgramEXT", reinterpret_cast<void*>(&tvl_glUseShaderProgramEXT), "GL_EXT_separate_shader_objects"},
    {"glActiveProgramEXT", reinterpret_cast<void*>(&tvl_glActiveProgramEXT), "GL_EXT_separate_shader_objects"},
    {"glCreateShaderProgramEXT", reinterpret_cast<void*>(&tvl_glCreateShaderProgramEXT), "GL_EXT_separate_shader_objects"},
    {"glFramebufferFetchBarrierEXT", reinterpret_cast<void*>(&tvl_glFramebufferFetchBarrierEXT), "GL_EXT_shader_framebuffer_fetch_non_coherent"},
    {"glBindImageTextureEXT", reinterpret_cast<void*>(&tvl_glBindImageTextureEXT), "GL_EXT_shader_image_load_store"},
    {"glMemoryBarrierEXT", reinterpret_cast<void*>(&tvl_glMemoryBarrierEXT), "GL_EXT_shader_image_load_store"},
    {"glStencilClearTagEXT", reinterpret_cast<void*>(&tvl_glStencilClearTagEXT), "GL_EXT_stencil_clear_tag"},
    {"glActiveStencilFaceEXT", reinterpret_cast<void*>(&tvl_glActiveStencilFaceEXT), "GL_EXT_stencil_two_side"},
    {"glTexSubImage1DEXT", reinterpret_cast<void*>(&tvl_glTexSubImage1DEXT), "GL_EXT_subtexture"},
    {"glTexSubImage2DEXT", reinterpret_cast<void*>(&tvl_glTexSubImage2DEXT), "GL_EXT_subtexture"},
    {"glTexImage3DEXT", reinterpret_cast<void*>(&tvl_glTexImage3DEXT), "GL_EXT_texture3D"},
    {"glTexSubImage3DEXT", reinterpret_cast<void*>(&tvl_glTexSubImage3DEXT), "GL_EXT_texture3D"},
    {"glFramebufferTextureLayerEXT", reinterpret_cast<void*>(&tvl_glFramebufferTextureLayerEXT), "GL_EXT_texture_array"},
    {"glTexBufferEXT", reinterpret_cast<void*>(&tvl_glTexBufferEXT), "GL_EXT_texture_buffer_object"},
    {"glTexParameterIivEXT", reinterpret_cast<void*>(&tvl_glTexParameterIivEXT), "GL_EXT_texture_integer"},
    {"glTexParameterIuivEXT", reinterpret_cast<void*>(&tvl_glTexParameterIuivEXT), "GL_EXT_texture_integer"},
    {"glGetTexParameterIivEXT", reinterpret_cast<void*>(&tvl_glGetTexParameterIivEXT), "GL_EXT_texture_integer"},
    {"glGetTexParameterIuivEXT", reinterpret_cast<void*>(&tvl_glGetTexParameterIuivEXT), "GL_EXT_texture_integer"},
    {"glClearColorIiEXT", reinterpret_cast<void*>(&tvl_glClearColorIiEXT), "GL_EXT_texture_integer"},
    {"glClearColorIuiEXT", reinterpret_cast<void*>(&tvl_glClearColorIuiEXT), "GL_EXT_texture_integer"},
    {"glAreTexturesResidentEXT", reinterpret_cast<void*>(&tvl_glAreTexturesResidentEXT), "GL_EXT_texture_object"},
    {"glBindTextureEXT", reinterpret_cast<void*>(&tvl_glBindTextureEXT), "GL_EXT_texture_object"},
    {"glDeleteTexturesEXT", reinterpret_cast<void*>(&tvl_glDeleteTexturesEXT), "GL_EXT_texture_object"},
    {"glGenTexturesEXT", reinterpret_cast<void*>(&tvl_glGenTexturesEXT), "GL_EXT_texture_object"},
    {"glIsTextureEXT", reinterpret_cast<void*>(&tvl_glIsTextureEXT), "GL_EXT_texture_object"},
    {"glPrioritizeTexturesEXT", reinterpret_cast<void*>(&tvl_glPrioritizeTexturesEXT), "GL_EXT_texture_object"},
    {"glTextureNormalEXT", reinterpret_cast<void*>(&tvl_glTextureNormalEXT), "GL_EXT_texture_perturb_normal"},
    {"glTexStorage1DEXT", reinterpret_cast<void*>(&tvl_glTexStorage1DEXT), "GL_EXT_texture_storage"},
    {"glTexStorage2DEXT", reinterpret_cast<void*>(&tvl_glTexStorage2DEXT), "GL_EXT_texture_storage"},
    {"glTexStorage3DEXT", reinterpret_cast<void*>(&tvl_glTexStorage3DEXT), "GL_EXT_texture_storage"},
    {"glGetQueryObjecti64vEXT", reinterpret_cast<void*>(&tvl_glGetQueryObjecti64vEXT), "GL_EXT_timer_query"},
    {"glGetQueryObjectui64vEXT", reinterpret_cast<void*>(&tvl_glGetQueryObjectui64vEXT), "GL_EXT_timer_query"},
    {"glBeginTransformFeedbackEXT", reinterpret_cast<void*>(&tvl_glBeginTransformFeedbackEXT), "GL_EXT_transform_feedback"},
    {"glEndTransformFeedbackEXT", reinterpret_cast<void*>(&tvl_glEndTransformFeedbackEXT), "GL_EXT_transform_feedback"},
    {"glBindBufferRangeEXT", reinterpret_cast<void*>(&tvl_glBindBufferRangeEXT), "GL_EXT_transform_feedback"},
    {"glBindBufferOffsetEXT", reinterpret_cast<void*>(&tvl_glBindBufferOffsetEXT), "GL_EXT_transform_feedback"},
    {"glBindBufferBaseEXT", reinterpret_cast<void*>(&tvl_glBindBufferBaseEXT), "GL_EXT_transform_feedback"},
    {"glTransformFeedbackVaryingsEXT", reinterpret_cast<void*>(&tvl_glTransformFeedbackVaryingsEXT), "GL_EXT_transform_feedback"},
    {"glGetTransformFeedbackVaryingEXT", reinterpret_cast<void*>(&tvl_glGetTransformFeedbackVaryingEXT), "GL_EXT_transform_feedback"},
    {"glArrayElementEXT", reinterpret_cast<void*>(&tvl_glArrayElementEXT), "GL_EXT_vertex_array"},
    {"glColorPointerEXT", reinterpret_cast<void*>(&tvl_glColorPointerEXT), "GL_EXT_vertex_array"},
    {"glDrawArraysEXT", reinterpret_cast<void*>(&tvl_glDrawArraysEXT), "GL_EXT_vertex_array"},
    {"glEdgeFlagPointerEXT", reinterpret_cast<void*>(&tvl_glEdgeFlagPointerEXT), "GL_EXT_vertex_array"},
    {"glGetPointervEXT", reinterpret_cast<void*>(&tvl_glGetPointervEXT), "GL_EXT_vertex_array"},
    {"glIndexPointerEXT", reinterpret_cast<void*>(&tvl_glIndexPointerEXT), "GL_EXT_vertex_array"},
    {"glNormalPointerEXT", reinterpret_cast<void*>(&tvl_glNormalPointerEXT), "GL_EXT_vertex_array"},
    {"glTexCoordPointerEXT", reinterpret_cast<void*>(&tvl_glTexCoordPointerEXT), "GL_EXT_vertex_array"},
    {"glVertexPointerEXT", reinterpret_cast<void*>(&tvl_glVertexPointerEXT), "GL_EXT_vertex_array"},
    {"glVertexAttribL1dEXT", reinterpret_cast<void*>(&tvl_glVertexAttribL1dEXT), "GL_EXT_vertex_attrib_64bit"},
    {"glVertexAttribL2dEXT", reinterpret_cast<void*>(&tvl_glVertexAttribL2dEXT), "GL_EXT_vertex_attrib_64bit"},
    {"glVertexAttribL3dEXT", reinterpret_cast<void*>(&tvl_glVertexAttribL3dEXT), "GL_EXT_vertex_attrib_64bit"},
    {"glVertexAttribL4dEXT", reinterpret_cast<void*>(&tvl_glVertexAttribL4dEXT), "GL_EXT_vertex_attrib_64bit"},
    {"glVertexAttribL1dvEXT", reinterpret_cast<void*>(&tvl_glVertexAttribL1dvEXT), "GL_EXT_vertex_attrib_64bit"},
    {"glVertexAttribL2dvEXT", reinterpret_cast<void*>(&tvl_glVertexAttribL2dvEXT), "GL_EXT_vertex_attrib_64bit"},
    {"glVertexAttribL3dvEXT", reinterpret_cast<void*>(&tvl_glVertexAttribL3dvEXT), "GL_EXT_vertex_attrib_64bit"},
    {"glVertexAttribL4dvEXT", reinterpret_cast<void*>(&tvl_glVertexAttribL4dvEXT), "GL_EXT_vertex_attrib_64bit"},
    {"glVertexAttribLPointerEXT", reinterpret_cast<void*>(&tvl_glVertexAttribLPointerEXT), "GL_EXT_vertex_attrib_64bit"},
    {"glGetVertexAttribLdvEXT", reinterpret_cast<void*>(&tvl_glGetVertexAttribLdvEXT), "GL_EXT_vertex_attrib_64bit"},
    {"glBeginVertexShaderEXT", reinterpret_cast<void*>(&tvl_glBeginVertexShaderEXT), "GL_EXT_vertex_shader"},
    {"glEndVertexShaderEXT", reinterpret_cast<void*>(&tvl_glEndVertexShaderEXT), "GL_EXT_vertex_shader"},
    {"glBindVertexShaderEXT", reinterpret_cast<void*>(&tvl_glBindVertexShaderEXT), "GL_EXT_vertex_shader"},
    {"glGenVertexShadersEXT", reinterpret_cast<void*>(&tvl_glGenVertexShadersEXT), "GL_EXT_vertex_shader"},
    {"glDeleteVertexShaderEXT", reinterpret_cast<void*>(&tvl_glDeleteVertexShaderEXT), "GL_EXT_vertex_shader"},
    {"glShaderOp1EXT", reinterpret_cast<void*>(&tvl_glShaderOp1EXT), "GL_EXT_vertex_shader"},
    {"glShaderOp2EXT", reinterpret_cast<void*>(&tvl_glShaderOp2EXT), "GL_EXT_vertex_shader"},
    {"glShaderOp3EXT", reinterpret_cast<void*>(&tvl_glShaderOp3EXT), "GL_EXT_vertex_shader"},
    {"glSwizzleEXT", reinterpret_cast<void*>(&tvl_glSwizzleEXT), "GL_EXT_vertex_shader"},
    {"glWriteMaskEXT", reinterpret_cast<void*>(&tvl_glWriteMaskEXT), "GL_EXT_vertex_shader"},
    {"glInsertComponentEXT", reinterpret_cast<void*>(&tvl_glInsertComponentEXT), "GL_EXT_vertex_shader"},
    {"glExtractComponentEXT", reinterpret_cast<void*>(&tvl_glExtractComponentEXT), "GL_EXT_vertex_shader"},
    {"glGenSymbolsEXT", reinterpret_cast<void*>(&tvl_glGenSymbolsEXT), "GL_EXT_vertex_shader"},
    {"glSetInvariantEXT", reinterpret_cast<void*>(&tvl_glSetInvariantEXT), "GL_EXT_vertex_shader"},
    {"glSetLocalConstantEXT", reinterpret_cast<void*>(&tvl_glSetLocalConstantEXT), "GL_EXT_vertex_shader"},
    {"glVariantbvEXT", reinterpret_cast<void*>(&tvl_glVariantbvEXT), "GL_EXT_vertex_shader"},
    {"glVariantsvEXT", reinterpret_cast<void*>(&tvl_glVariantsvEXT), "GL_EXT_vertex_shader"},
    {"glVariantivEXT", reinterpret_cast<void*>(&tvl_glVariantivEXT), "GL_EXT_vertex_shader"},
    {"glVariantfvEXT", reinterpret_cast<void*>(&tvl_glVariantfvEXT), "GL_EXT_vertex_shader"},
    {"glVariantdvEXT", reinterpret_cast<void*>(&tvl_glVariantdvEXT), "GL_EXT_vertex_shader"},
    {"glVariantubvEXT", reinterpret_cast<void*>(&tvl_glVariantubvEXT), "GL_EXT_vertex_shader"},
    {"glVariantusvEXT", reinterpret_cast<void*>(&tvl_glVariantusvEXT), "GL_EXT_vertex_shader"},
    {"glVariantuivEXT", reinterpret_cast<void*>(&tvl_glVariantuivEXT), "GL_EXT_vertex_shader"},
    {"glVariantPointerEXT", reinterpret_cast<void*>(&tvl_glVariantPointerEXT), "GL_EXT_vertex_shader"},
    {"glEnableVariantClientStateEXT", reinterpret_cast<void*>(&tvl_glEnableVariantClientStateEXT), "GL_EXT_vertex_shader"},
    {"glDisableVariantClientStateEXT", reinterpret_cast<void*>(&tvl_glDisableVariantClientStateEXT), "GL_EXT_vertex_shader"},
    {"glBindLightParameterEXT", reinterpret_cast<void*>(&tvl_glBindLightParameterEXT), "GL_EXT_vertex_shader"},
    {"glBindMaterialParameterEXT", reinterpret_cast<void*>(&tvl_glBindMaterialParameterEXT), "GL_EXT_vertex_shader"},
    {"glBindTexGenParameterEXT", reinterpret_cast<void*>(&tvl_glBindTexGenParameterEXT), "GL_EXT_vertex_shader"},
    {"glBindTextureUnitParameterEXT", reinterpret_cast<void*>(&tvl_glBindTextureUnitParameterEXT), "GL_EXT_vertex_shader"},
    {"glBindParameterEXT", reinterpret_cast<void*>(&tvl_glBindParameterEXT), "GL_EXT_vertex_shader"},
    {"glIsVariantEnabledEXT", reinterpret_cast<void*>(&tvl_glIsVariantEnabledEXT), "GL_EXT_vertex_shader"},
    {"glGetVariantBooleanvEXT", reinterpret_cast<void*>(&tvl_glGetVariantBooleanvEXT), "GL_EXT_vertex_shader"},
    {"glGetVariantIntegervEXT", reinterpret_cast<void*>(&tvl_glGetVariantIntegervEXT), "GL_EXT_vertex_shader"},
    {"glGetVariantFloatvEXT", reinterpret_cast<void*>(&tvl_glGetVariantFloatvEXT), "GL_EXT_vertex_shader"},
    {"glGetVariantPointervEXT", reinterpret_cast<void*>(&tvl_glGetVariantPointervEXT), "GL_EXT_vertex_shader"},
    {"glGetInvariantBooleanvEXT", reinterpret_cast<void*>(&tvl_glGetInvariantBooleanvEXT), "GL_EXT_vertex_shader"},
    {"glGetInvariantIntegervEXT", reinterpret_cast<void*>(&tvl_glGetInvariantIntegervEXT), "GL_EXT_vertex_shader"},
    {"glGetInvariantFloatvEXT", reinterpret_cast<void*>(&tvl_glGetInvariantFloatvEXT), "GL_EXT_vertex_shader"},
    {"glGetLocalConstantBooleanvEXT", reinterpret_cast<void*>(&tvl_glGetLocalConstantBooleanvEXT), "GL_EXT_vertex_shader"},
    {"glGetLocalConstantIntegervEXT", reinterpret_cast<void*>(&tvl_glGetLocalConstantIntegervEXT), "GL_EXT_vertex_shader"},
    {"glGetLocalConstantFloatvEXT", reinterpret_cast<void*>(&tvl_glGetLocalConstantFloatvEXT), "GL_EXT_vertex_shader"},
    {"glVertexWeightfEXT", reinterpret_cast<void*>(&tvl_glVertexWeightfEXT), "GL_EXT_vertex_weighting"},
    {"glVertexWeightfvEXT", reinterpret_cast<void*>(&tvl_glVertexWeightfvEXT), "GL_EXT_vertex_weighting"},
    {"glVertexWeightPointerEXT", reinterpret_cast<void*>(&tvl_glVertexWeightPointerEXT), "GL_EXT_vertex_weighting"},
    {"glAcquireKeyedMutexWin32EXT", reinterpret_cast<void*>(&tvl_glAcquireKeyedMutexWin32EXT), "GL_EXT_win32_keyed_mutex"},
    {"glReleaseKeyedMutexWin32EXT", reinterpret_cast<void*>(&tvl_glReleaseKeyedMutexWin32EXT), "GL_EXT_win32_keyed_mutex"},
    {"glWindowRectanglesEXT", reinterpret_cast<void*>(&tvl_glWindowRectanglesEXT), "GL_EXT_window_rectangles"},
    {"glImportSyncEXT", reinterpret_cast<void*>(&tvl_glImportSyncEXT), "GL_EXT_x11_sync_object"},
    {"glImageTransformParameteriHP", reinterpret_cast<void*>(&tvl_glImageTransformParameteriHP), "GL_HP_image_transform"},
    {"glImageTransformParameterfHP", reinterpret_cast<void*>(&tvl_glImageTransformParameterfHP), "GL_HP_image_transform"},
    {"glImageTransformParameterivHP", reinterpret_cast<void*>(&tvl_glImageTransformParameterivHP), "GL_HP_image_transform"},
    {"glImageTransformParameterfvHP", reinterpret_cast<void*>(&tvl_glImageTransformParameterfvHP), "GL_HP_image_transform"},
    {"glGetImageTransformParameterivHP", reinterpret_cast<void*>(&tvl_glGetImageTransformParameterivHP), "GL_HP_image_transform"},
    {"glGetImageTransformParameterfvHP", reinterpret_cast<void*>(&tvl_glGetImageTransformParameterfvHP), "GL_HP_image_transform"},
    {"glMultiModeDrawArraysIBM", reinterpret_cast<void*>(&tvl_glMultiModeDrawArraysIBM), "GL_IBM_multimode_draw_arrays"},
    {"glMultiModeDrawElementsIBM", reinterpret_cast<void*>(&tvl_glMultiModeDrawElementsIBM), "GL_IBM_multimode_draw_arrays"},
    {"glFlushStaticDataIBM", reinterpret_cast<void*>(&tvl_glFlushStaticDataIBM), "GL_IBM_static_data"},
    {"glColorPointerListIBM", reinterpret_cast<void*>(&tvl_glColorPointerListIBM), "GL_IBM_vertex_array_lists"},
    {"glSecondaryColorPointerListIBM", reinterpret_cast<void*>(&tvl_glSecondaryColorPointerListIBM), "GL_IBM_vertex_array_lists"},
    {"glEdgeFlagPointerListIBM", reinterpret_cast<void*>(&tvl_glEdgeFlagPointerListIBM), "GL_IBM_vertex_array_lists"},
    {"glFogCoordPointerListIBM", reinterpret_cast<void*>(&tvl_glFogCoordPointerListIBM), "GL_IBM_vertex_array_lists"},
    {"glIndexPointerListIBM", reinterpret_cast<void*>(&tvl_glIndexPointerListIBM), "GL_IBM_vertex_array_lists"},
    {"glNormalPointerListIBM", reinterpret_cast<void*>(&tvl_glNormalPointerListIBM), "GL_IBM_vertex_array_lists"},
    {"glTexCoordPointerListIBM", reinterpret_cast<void*>(&tvl_glTexCoordPointerListIBM), "GL_IBM_vertex_array_lists"},
    {"glVertexPointerListIBM", reinterpret_cast<void*>(&tvl_glVertexPointerListIBM), "GL_IBM_vertex_array_lists"},
    {"glApplyFramebufferAttachmentCMAAINTEL", reinterpret_cast<void*>(&tvl_glApplyFramebufferAttachmentCMAAINTEL), "GL_INTEL_framebuffer_CMAA"},
    {"glSyncTextureINTEL", reinterpret_cast<void*>(&tvl_glSyncTextureINTEL), "GL_INTEL_map_texture"},
    {"glUnmapTexture2DINTEL", reinterpret_cast<void*>(&tvl_glUnmapTexture2DINTEL), "GL_INTEL_map_texture"},
    {"glMapTexture2DINTEL", reinterpret_cast<void*>(&tvl_glMapTexture2DINTEL), "GL_INTEL_map_texture"},
    {"glVertexPointervINTEL", reinterpret_cast<void*>(&tvl_glVertexPointervINTEL), "GL_INTEL_parallel_arrays"},
    {"glNormalPointervINTEL", reinterpret_cast<void*>(&tvl_glNormalPointervINTEL), "GL_INTEL_parallel_arrays"},
    {"glColorPointervINTEL", reinterpret_cast<void*>(&tvl_glColorPointervINTEL), "GL_INTEL_parallel_arrays"},
    {"glTexCoordPointervINTEL", reinterpret_cast<void*>(&tvl_glTexCoordPointervINTEL), "GL_INTEL_parallel_arrays"},
    {"glBeginPerfQueryINTEL", reinterpret_cast<void*>(&tvl_glBeginPerfQueryINTEL), "GL_INTEL_performance_query"},
    {"glCreatePerfQueryINTEL", reinterpret_cast<void*>(&tvl_glCreatePerfQueryINTEL), "GL_INTEL_performance_query"},
    {"glDeletePerfQueryINTEL", reinterpret_cast<void*>(&tvl_glDeletePerfQueryINTEL), "GL_INTEL_performance_query"},
    {"glEndPerfQueryINTEL", reinterpret_cast<void*>(&tvl_glEndPerfQueryINTEL), "GL_INTEL_performance_query"},
    {"glGetFirstPerfQueryIdINTEL", reinterpret_cast<void*>(&tvl_glGetFirstPerfQueryIdINTEL), "GL_INTEL_performance_query"},
    {"glGetNextPerfQueryIdINTEL", reinterpret_cast<void*>(&tvl_glGetNextPerfQueryIdINTEL), "GL_INTEL_performance_query"},
    {"glGetPerfCounterInfoINTEL", reinterpret_cast<void*>(&tvl_glGetPerfCounterInfoINTEL), "GL_INTEL_performance_query"},
    {"glGetPerfQueryDataINTEL", reinterpret_cast<void*>(&tvl_glGetPerfQueryDataINTEL), "GL_INTEL_performance_query"},
    {"glGetPerfQueryIdByNameINTEL", reinterpret_cast<void*>(&tvl_glGetPerfQueryIdByNameINTEL), "GL_INTEL_performance_query"},
    {"glGetPerfQueryInfoINTEL", reinterpret_cast<void*>(&tvl_glGetPerfQueryInfoINTEL), "GL_INTEL_performance_query"},
    {"glFramebufferParameteriMESA", reinterpret_cast<void*>(&tvl_glFramebufferParameteriMESA), "GL_MESA_framebuffer_flip_y"},
    {"glGetFramebufferParameterivMESA", reinterpret_cast<void*>(&tvl_glGetFramebufferParameterivMESA), "GL_MESA_framebuffer_flip_y"},
    {"glResizeBuffersMESA", reinterpret_cast<void*>(&tvl_glResizeBuffersMESA), "GL_MESA_resize_buffers"},
    {"glWindowPos2dMESA", reinterpret_cast<void*>(&tvl_glWindowPos2dMESA), "GL_MESA_window_pos"},
    {"glWindowPos2dvMESA", reinterpret_cast<void*>(&tvl_glWindowPos2dvMESA), "GL_MESA_window_pos"},
    {"glWindowPos2fMESA", reinterpret_cast<void*>(&tvl_glWindowPos2fMESA), "GL_MESA_window_pos"},
    {"glWindowPos2fvMESA", reinterpret_cast<void*>(&tvl_glWindowPos2fvMESA), "GL_MESA_window_pos"},
    {"glWindowPos2iMESA", reinterpret_cast<void*>(&tvl_glWindowPos2iMESA), "GL_MESA_window_pos"},
    {"glWindowPos2ivMESA", reinterpret_cast<void*>(&tvl_glWindowPos2ivMESA), "GL_MESA_window_pos"},
    {"glWindowPos2sMESA", reinterpret_cast<void*>(&tvl_glWindowPos2sMESA), "GL_MESA_window_pos"},
    {"glWindowPos2svMESA", reinterpret_cast<void*>(&tvl_glWindowPos2svMESA), "GL_MESA_window_pos"},
    {"glWindowPos3dMESA", reinterpret_cast<void*>(&tvl_glWindowPos3dMESA), "GL_MESA_window_pos"},
    {"glWindowPos3dvMESA", reinterpret_cast<void*>(&tvl_glWindowPos3dvMESA), "GL_MESA_window_pos"},
    {"glWindowPos3fMESA", reinterpret_cast<void*>(&tvl_glWindowPos3fMESA), "GL_MESA_window_pos"},
    {"glWindowPos3fvMESA", reinterpret_cast<void*>(&tvl_glWindowPos3fvMESA), "GL_MESA_window_pos"},
    {"glWindowPos3iMESA", reinterpret_cast<void*>(&tvl_glWindowPos3iMESA), "GL_MESA_window_pos"},
    {"glWindowPos3ivMESA", reinterpret_cast<void*>(&tvl_glWindowPos3ivMESA), "GL_MESA_window_pos"},
    {"glWindowPos3sMESA", reinterpret_cast<void*>(&tvl_glWindowPos3sMESA), "GL_MESA_window_pos"},
    {"glWindowPos3svMESA", reinterpret_cast<void*>(&tvl_glWindowPos3svMESA), "GL_MESA_window_pos"},
    {"glWindowPos4dMESA", reinterpret_cast<void*>(&tvl_glWindowPos4dMESA), "GL_MESA_window_pos"},
    {"glWindowPos4dvMESA", reinterpret_cast<void*>(&tvl_glWindowPos4dvMESA), "GL_MESA_window_pos"},
    {"glWindowPos4fMESA", reinterpret_cast<void*>(&tvl_glWindowPos4fMESA), "GL_MESA_window_pos"},
    {"glWindowPos4fvMESA", reinterpret_cast<void*>(&tvl_glWindowPos4fvMESA), "GL_MESA_window_pos"},
    {"glWindowPos4iMESA", reinterpret_cast<void*>(&tvl_glWindowPos4iMESA), "GL_MESA_window_pos"},
    {"glWindowPos4ivMESA", reinterpret_cast<void*>(&tvl_glWindowPos4ivMESA), "GL_MESA_window_pos"},
    {"glWindowPos4sMESA", reinterpret_cast<void*>(&tvl_glWindowPos4sMESA), "GL_MESA_window_pos"},
    {"glWindowPos4svMESA", reinterpret_cast<void*>(&tvl_glWindowPos4svMESA), "GL_MESA_window_pos"},
    {"glAlphaToCoverageDitherControlNV", reinterpret_cast<void*>(&tvl_glAlphaToCoverageDitherControlNV), "GL_NV_alpha_to_coverage_dither_control"},
    {"glMultiDrawArraysIndirectBindlessNV", reinterpret_cast<void*>(&tvl_glMultiDrawArraysIndirectBindlessNV), "GL_NV_bindless_multi_draw_indirect"},
    {"glMultiDrawElementsIndirectBindlessNV", reinterpret_cast<void*>(&tvl_glMultiDrawElementsIndirectBindlessNV), "GL_NV_bindless_multi_draw_indirect"},
    {"glMultiDrawArraysIndirectBindlessCountNV", reinterpret_cast<void*>(&tvl_glMultiDrawArraysIndirectBindlessCountNV), "GL_NV_bindless_multi_draw_indirect_count"},
    {"glMultiDrawElementsIndirectBindlessCountNV", reinterpret_cast<void*>(&tvl_glMultiDrawElementsIndirectBindlessCountNV), "GL_NV_bindless_multi_draw_indirect_count"},
    {"glGetTextureHandleNV", reinterpret_cast<void*>(&tvl_glGetTextureHandleNV), "GL_NV_bindless_texture"},
    {"glGetTextureSamplerHandleNV", reinterpret_cast<void*>(&tvl_glGetTextureSamplerHandleNV), "GL_NV_bindless_texture"},
    {"glMakeTextureHandleResidentNV", reinterpret_cast<void*>(&tvl_glMakeTextureHandleResidentNV), "GL_NV_bindless_texture"},
    {"glMakeTextureHandleNonResidentNV", reinterpret_cast<void*>(&tvl_glMakeTextureHandleNonResidentNV), "GL_NV_bindless_texture"},
    {"glGetImageHandleNV", reinterpret_cast<void*>(&tvl_glGetImageHandleNV), "GL_NV_bindless_texture"},
    {"glMakeImageHandleResidentNV", reinterpret_cast<void*>(&tvl_glMakeImageHandleResidentNV), "GL_NV_bindless_texture"},
    {"glMakeImageHandleNonResidentNV", reinterpret_cast<void*>(&tvl_glMakeImageHandleNonResidentNV), "GL_NV_bindless_texture"},
    {"glUniformHandleui64NV", reinterpret_cast<void*>(&tvl_glUniformHandleui64NV), "GL_NV_bindless_texture"},
    {"glUniformHandleui64vNV", reinterpret_cast<void*>(&tvl_glUniformHandleui64vNV), "GL_NV_bindless_texture"},
    {"glProgramUniformHandleui64NV", reinterpret_cast<void*>(&tvl_glProgramUniformHandleui64NV), "GL_NV_bindless_texture"},
    {"glProgramUniformHandleui64vNV", reinterpret_cast<void*>(&tvl_glProgramUniformHandleui64vNV), "GL_NV_bindless_texture"},
    {"glIsTextureHandleResidentNV", reinterpret_cast<void*>(&tvl_glIsTextureHandleResidentNV), "GL_NV_bindless_texture"},
    {"glIsImageHandleResidentNV", reinterpret_cast<void*>(&tvl_glIsImageHandleResidentNV), "GL_NV_bindless_texture"},
    {"glBlendParameteriNV", reinterpret_cast<void*>(&tvl_glBlendParameteriNV), "GL_NV_blend_equation_advanced"},
    {"glBlendBarrierNV", reinterpret_cast<void*>(&tvl_glBlendBarrierNV), "GL_NV_blend_equation_advanced"},
    {"glViewportPositionWScaleNV", reinterpret_cast<void*>(&tvl_glViewportPositionWScaleNV), "GL_NV_clip_space_w_scaling"},
    {"glCreateStatesNV", reinterpret_cast<void*>(&tvl_glCreateStatesNV), "GL_NV_command_list"},
    {"glDeleteStatesNV", reinterpret_cast<void*>(&tvl_glDeleteStatesNV), "GL_NV_command_list"},
    {"glIsStateNV", reinterpret_cast<void*>(&tvl_glIsStateNV), "GL_NV_command_list"},
    {"glStateCaptureNV", reinterpret_cast<void*>(&tvl_glStateCaptureNV), "GL_NV_command_list"},
    {"glGetCommandHeaderNV", reinterpret_cast<void*>(&tvl_glGetCommandHeaderNV), "GL_NV_command_list"},
    {"glGetStageIndexNV", reinterpret_cast<void*>(&tvl_glGetStageIndexNV), "GL_NV_command_list"},
    {"glDrawCommandsNV", reinterpret_cast<void*>(&tvl_glDrawCommandsNV), "GL_NV_command_list"},
    {"glDrawCommandsAddressNV", reinterpret_cast<void*>(&tvl_glDrawCommandsAddressNV), "GL_NV_command_list"},
    {"glDrawCommandsStatesNV", reinterpret_cast<void*>(&tvl_glDrawCommandsStatesNV), "GL_NV_command_list"},
    {"glDrawCommandsStatesAddressNV", reinterpret_cast<void*>(&tvl_glDrawCommandsStatesAddressNV), "GL_NV_command_list"},
    {"glCreateCommandListsNV", reinterpret_cast<void*>(&tvl_glCreateCommandListsNV), "GL_NV_command_list"},
    {"glDeleteCommandListsNV", reinterpret_cast<void*>(&tvl_glDeleteCommandListsNV), "GL_NV_command_list"},
    {"glIsCommandListNV", reinterpret_cast<void*>(&tvl_glIsCommandListNV), "GL_NV_command_list"},
    {"glListDrawCommandsStatesClientNV", reinterpret_cast<void*>(&tvl_glListDrawCommandsStatesClientNV), "GL_NV_command_list"},
    {"glCommandListSegmentsNV", reinterpret_cast<void*>(&tvl_glCommandListSegmentsNV), "GL_NV_command_list"},
    {"glCompileCommandListNV", reinterpret_cast<void*>(&tvl_glCompileCommandListNV), "GL_NV_command_list"},
    {"glCallCommandListNV", reinterpret_cast<void*>(&tvl_glCallCommandListNV), "GL_NV_command_list"},
    {"glBeginConditionalRenderNV", reinterpret_cast<void*>(&tvl_glBeginConditionalRenderNV), "GL_NV_conditional_render"},
    {"glEndConditionalRenderNV", reinterpret_cast<void*>(&tvl_glEndConditionalRenderNV), "GL_NV_conditional_render"},
    {"glSubpixelPrecisionBiasNV", reinterpret_cast<void*>(&tvl_glSubpixelPrecisionBiasNV), "GL_NV_conservative_raster"},
    {"glConservativeRasterParameterfNV", reinterpret_cast<void*>(&tvl_glConservativeRasterParameterfNV), "GL_NV_conservative_raster_dilate"},
    {"glConservativeRasterParameteriNV", reinterpret_cast<void*>(&tvl_glConservativeRasterParameteriNV), "GL_NV_conservative_raster_pre_snap_triangles"},
    {"glCopyImageSubDataNV", reinterpret_cast<void*>(&tvl_glCopyImageSubDataNV), "GL_NV_copy_image"},
    {"glDepthRangedNV", reinterpret_cast<void*>(&tvl_glDepthRangedNV), "GL_NV_depth_buffer_float"},
    {"glClearDepthdNV", reinterpret_cast<void*>(&tvl_glClearDepthdNV), "GL_NV_depth_buffer_float"},
    {"glDepthBoundsdNV", reinterpret_cast<void*>(&tvl_glDepthBoundsdNV), "GL_NV_depth_buffer_float"},
    {"glDrawTextureNV", reinterpret_cast<void*>(&tvl_glDrawTextureNV), "GL_NV_draw_texture"},
    {"glDrawVkImageNV", reinterpret_cast<void*>(&tvl_glDrawVkImageNV), "GL_NV_draw_vulkan_image"},
    {"glGetVkProcAddrNV", reinterpret_cast<void*>(&tvl_glGetVkProcAddrNV), "GL_NV_draw_vulkan_image"},
    {"glWaitVkSemaphoreNV", reinterpret_cast<void*>(&tvl_glWaitVkSemaphoreNV), "GL_NV_draw_vulkan_image"},
    {"glSignalVkSemaphoreNV", reinterpret_cast<void*>(&tvl_glSignalVkSemaphoreNV), "GL_NV_draw_vulkan_image"},
    {"glSignalVkFenceNV", reinterpret_cast<void*>(&tvl_glSignalVkFenceNV), "GL_NV_draw_vulkan_image"},
    {"glMapControlPointsNV", reinterpret_cast<void*>(&tvl_glMapControlPointsNV), "GL_NV_evaluators"},
    {"glMapParameterivNV", reinterpret_cast<void*>(&tvl_glMapParameterivNV), "GL_NV_evaluators"},
    {"glMapParameterfvNV", reinterpret_cast<void*>(&tvl_glMapParameterfvNV), "GL_NV_evaluators"},
    {"glGetMapControlPointsNV", reinterpret_cast<void*>(&tvl_glGetMapControlPointsNV), "GL_NV_evaluators"},
    {"glGetMapParameterivNV", reinterpret_cast<void*>(&tvl_glGetMapParameterivNV), "GL_NV_evaluators"},
    {"glGetMapParameterfvNV", reinterpret_cast<void*>(&tvl_glGetMapParameterfvNV), "GL_NV_evaluators"},
    {"glGetMapAttribParameterivNV", reinterpret_cast<void*>(&tvl_glGetMapAttribParameterivNV), "GL_NV_evaluators"},
    {"glGetMapAttribParameterfvNV", reinterpret_cast<void*>(&tvl_glGetMapAttribParameterfvNV), "GL_NV_evaluators"},
    {"glEvalMapsNV", reinterpret_cast<void*>(&tvl_glEvalMapsNV), "GL_NV_evaluators"},
    {"glGetMultisamplefvNV", reinterpret_cast<void*>(&tvl_glGetMultisamplefvNV), "GL_NV_explicit_multisample"},
    {"glSampleMaskIndexedNV", reinterpret_cast<void*>(&tvl_glSampleMaskIndexedNV), "GL_NV_explicit_multisample"},
    {"glTexRenderbufferNV", reinterpret_cast<void*>(&tvl_glTexRenderbufferNV), "GL_NV_explicit_multisample"},
    {"glDeleteFencesNV", reinterpret_cast<void*>(&tvl_glDeleteFencesNV), "GL_NV_fence"},
    {"glGenFencesNV", reinterpret_cast<void*>(&tvl_glGenFencesNV), "GL_NV_fence"},
    {"glIsFenceNV", reinterpret_cast<void*>(&tvl_glIsFenceNV), "GL_NV_fence"},
    {"glTestFenceNV", reinterpret_cast<void*>(&tvl_glTestFenceNV), "GL_NV_fence"},
    {"glGetFenceivNV", reinterpret_cast<void*>(&tvl_glGetFenceivNV), "GL_NV_fence"},
    {"glFinishFenceNV", reinterpret_cast<void*>(&tvl_glFinishFenceNV), "GL_NV_fence"},
    {"glSetFenceNV", reinterpret_cast<void*>(&tvl_glSetFenceNV), "GL_NV_fence"},
    {"glFragmentCoverageColorNV", reinterpret_cast<void*>(&tvl_glFragmentCoverageColorNV), "GL_NV_fragment_coverage_to_color"},
    {"glProgramNamedParameter4fNV", reinterpret_cast<void*>(&tvl_glProgramNamedParameter4fNV), "GL_NV_fragment_program"},
    {"glProgramNamedParameter4fvNV", reinterpret_cast<void*>(&tvl_glProgramNamedParameter4fvNV), "GL_NV_fragment_program"},
    {"glProgramNamedParameter4dNV", reinterpret_cast<void*>(&tvl_glProgramNamedParameter4dNV), "GL_NV_fragment_program"},
    {"glProgramNamedParameter4dvNV", reinterpret_cast<void*>(&tvl_glProgramNamedParameter4dvNV), "GL_NV_fragment_program"},
    {"glGetProgramNamedParameterfvNV", reinterpret_cast<void*>(&tvl_glGetProgramNamedParameterfvNV), "GL_NV_fragment_program"},
    {"glGetProgramNamedParameterdvNV", reinterpret_cast<void*>(&tvl_glGetProgramNamedParameterdvNV), "GL_NV_fragment_program"},
    {"glCoverageModulationTableNV", reinterpret_cast<void*>(&tvl_glCoverageModulationTableNV), "GL_NV_framebuffer_mixed_samples"},
    {"glGetCoverageModulationTableNV", reinterpret_cast<void*>(&tvl_glGetCoverageModulationTableNV), "GL_NV_framebuffer_mixed_samples"},
    {"glCoverageModulationNV", reinterpret_cast<void*>(&tvl_glCoverageModulationNV), "GL_NV_framebuffer_mixed_samples"},
    {"glRenderbufferStorageMultisampleCoverageNV", reinterpret_cast<void*>(&tvl_glRenderbufferStorageMultisampleCoverageNV), "GL_NV_framebuffer_multisample_coverage"},
    {"glProgramVertexLimitNV", reinterpret_cast<void*>(&tvl_glProgramVertexLimitNV), "GL_NV_geometry_program4"},
    {"glFramebufferTextureEXT", reinterpret_cast<void*>(&tvl_glFramebufferTextureEXT), "GL_NV_geometry_program4"},
    {"glFramebufferTextureFaceEXT", reinterpret_cast<void*>(&tvl_glFramebufferTextureFaceEXT), "GL_NV_geometry_program4"},
    {"glRenderGpuMaskNV", reinterpret_cast<void*>(&tvl_glRenderGpuMaskNV), "GL_NV_gpu_multicast"},
    {"glMulticastBufferSubDataNV", reinterpret_cast<void*>(&tvl_glMulticastBufferSubDataNV), "GL_NV_gpu_multicast"},
    {"glMulticastCopyBufferSubDataNV", reinterpret_cast<void*>(&tvl_glMulticastCopyBufferSubDataNV), "GL_NV_gpu_multicast"},
    {"glMulticastCopyImageSubDataNV", reinterpret_cast<void*>(&tvl_glMulticastCopyImageSubDataNV), "GL_NV_gpu_multicast"},
    {"glMulticastBlitFramebufferNV", reinterpret_cast<void*>(&tvl_glMulticastBlitFramebufferNV), "GL_NV_gpu_multicast"},
    {"glMulticastFramebufferSampleLocationsfvNV", reinterpret_cast<void*>(&tvl_glMulticastFramebufferSampleLocationsfvNV), "GL_NV_gpu_multicast"},
    {"glMulticastBarrierNV", reinterpret_cast<void*>(&tvl_glMulticastBarrierNV), "GL_NV_gpu_multicast"},
    {"glMulticastWaitSyncNV", reinterpret_cast<void*>(&tvl_glMulticastWaitSyncNV), "GL_NV_gpu_multicast"},
    {"glMulticastGetQueryObjectivNV", reinterpret_cast<void*>(&tvl_glMulticastGetQueryObjectivNV), "GL_NV_gpu_multicast"},
    {"glMulticastGetQueryObjectuivNV", reinterpret_cast<void*>(&tvl_glMulticastGetQueryObjectuivNV), "GL_NV_gpu_multicast"},
    {"glMulticastGetQueryObjecti64vNV", reinterpret_cast<void*>(&tvl_glMulticastGetQueryObjecti64vNV), "GL_NV_gpu_multicast"},
    {"glMulticastGetQueryObjectui64vNV", reinterpret_cast<void*>(&tvl_glMulticastGetQueryObjectui64vNV), "GL_NV_gpu_multicast"},
    {"glProgramLocalParameterI4iNV", reinterpret_cast<void*>(&tvl_glProgramLocalParameterI4iNV), "GL_NV_gpu_program4"},
    {"glProgramLocalParameterI4ivNV", reinterpret_cast<void*>(&tvl_glProgramLocalParameterI4ivNV), "GL_NV_gpu_program4"},
    {"glProgramLocalParametersI4ivNV", reinterpret_cast<void*>(&tvl_glProgramLocalParametersI4ivNV), "GL_NV_gpu_program4"},
    {"glProgramLocalParameterI4uiNV", reinterpret_cast<void*>(&tvl_glProgramLocalParameterI4uiNV), "GL_NV_gpu_program4"},
    {"glProgramLocalParameterI4uivNV", reinterpret_cast<void*>(&tvl_glProgramLocalParameterI4uivNV), "GL_NV_gpu_program4"},
    {"glProgramLocalParametersI4uivNV", reinterpret_cast<void*>(&tvl_glProgramLocalParametersI4uivNV), "GL_NV_gpu_program4"},
    {"glProgramEnvParameterI4iNV", reinterpret_cast<void*>(&tvl_glProgramEnvParameterI4iNV), "GL_NV_gpu_program4"},
    {"glProgramEnvParameterI4ivNV", reinterpret_cast<void*>(&tvl_glProgramEnvParameterI4ivNV), "GL_NV_gpu_program4"},
    {"glProgramEnvParametersI4ivNV", reinterpret_cast<void*>(&tvl_glProgramEnvParametersI4ivNV), "GL_NV_gpu_program4"},
    {"glProgramEnvParameterI4uiNV", reinterpret_cast<void*>(&tvl_glProgramEnvParameterI4uiNV), "GL_NV_gpu_program4"},
    {"glProgramEnvParameterI4uivNV", reinterpret_cast<void*>(&tvl_glProgramEnvParameterI4uivNV), "GL_NV_gpu_program4"},
    {"glProgramEnvParametersI4uivNV", reinterpret_cast<void*>(&tvl_glProgramEnvParametersI4uivNV), "GL_NV_gpu_program4"},
    {"glGetProgramLocalParameterIivNV", reinterpret_cast<void*>(&tvl_glGetProgramLocalParameterIivNV), "GL_NV_gpu_program4"},
    {"glGetProgramLocalParameterIuivNV", reinterpret_cast<void*>(&tvl_glGetProgramLocalParameterIuivNV), "GL_NV_gpu_program4"},
    {"glGetProgramEnvParameterIivNV", reinterpret_cast<void*>(&tvl_glGetProgramEnvParameterIivNV), "GL_NV_gpu_program4"},
    {"glGetProgramEnvParameterIuivNV", reinterpret_cast<void*>(&tvl_glGetProgramEnvParameterIuivNV), "GL_NV_gpu_program4"},
    {"glProgramSubroutineParametersuivNV", reinterpret_cast<void*>(&tvl_glProgramSubroutineParametersuivNV), "GL_NV_gpu_program5"},
    {"glGetProgramSubroutineParameteruivNV", reinterpret_cast<void*>(&tvl_glGetProgramSubroutineParameteruivNV), "GL_NV_gpu_program5"},
    {"glVertex2hNV", reinterpret_cast<void*>(&tvl_glVertex2hNV), "GL_NV_half_float"},
    {"glVertex2hvNV", reinterpret_cast<void*>(&tvl_glVertex2hvNV), "GL_NV_half_float"},
    {"glVertex3hNV", reinterpret_cast<void*>(&tvl_glVertex3hNV), "GL_NV_half_float"},
    {"glVertex3hvNV", reinterpret_cast<void*>(&tvl_glVertex3hvNV), "GL_NV_half_float"},
    {"glVertex4hNV", reinterpret_cast<void*>(&tvl_glVertex4hNV), "GL_NV_half_float"},
    {"glVertex4hvNV", reinterpret_cast<void*>(&tvl_glVertex4hvNV), "GL_NV_half_float"},
    {"glNormal3hNV", reinterpret_cast<void*>(&tvl_glNormal3hNV), "GL_NV_half_float"},
    {"glNormal3hvNV", reinterpret_cast<void*>(&tvl_glNormal3hvNV), "GL_NV_half_float"},
    {"glColor3hNV", reinterpret_cast<void*>(&tvl_glColor3hNV), "GL_NV_half_float"},
    {"glColor3hvNV", reinterpret_cast<void*>(&tvl_glColor3hvNV), "GL_NV_half_float"},
    {"glColor4hNV", reinterpret_cast<void*>(&tvl_glColor4hNV), "GL_NV_half_float"},
    {"glColor4hvNV", reinterpret_cast<void*>(&tvl_glColor4hvNV), "GL_NV_half_float"},
    {"glTexCoord1hNV", reinterpret_cast<void*>(&tvl_glTexCoord1hNV), "GL_NV_half_float"},
    {"glTexCoord1hvNV", reinterpret_cast<void*>(&tvl_glTexCoord1hvNV), "GL_NV_half_float"},
    {"glTexCoord2hNV", reinterpret_cast<void*>(&tvl_glTexCoord2hNV), "GL_NV_half_float"},
    {"glTexCoord2hvNV", reinterpret_cast<void*>(&tvl_glTexCoord2hvNV), "GL_NV_half_float"},
    {"glTexCoord3hNV", reinterpret_cast<void*>(&tvl_glTexCoord3hNV), "GL_NV_half_float"},
    {"glTexCoord3hvNV", reinterpret_cast<void*>(&tvl_glTexCoord3hvNV), "GL_NV_half_float"},
    {"glTexCoord4hNV", reinterpret_cast<void*>(&tvl_glTexCoord4hNV), "GL_NV_half_float"},
    {"glTexCoord4hvNV", reinterpret_cast<void*>(&tvl_glTexCoord4hvNV), "GL_NV_half_float"},
    {"glMultiTexCoord1hNV", reinterpret_cast<void*>(&tvl_glMultiTexCoord1hNV), "GL_NV_half_float"},
    {"glMultiTexCoord1hvNV", reinterpret_cast<void*>(&tvl_glMultiTexCoord1hvNV), "GL_NV_half_float"},
    {"glMultiTexCoord2hNV", reinterpret_cast<void*>(&tvl_glMultiTexCoord2hNV), "GL_NV_half_float"},
    {"glMultiTexCoord2hvNV", reinterpret_cast<void*>(&tvl_glMultiTexCoord2hvNV), "GL_NV_half_float"},
    {"glMultiTexCoord3hNV", reinterpret_cast<void*>(&tvl_glMultiTexCoord3hNV), "GL_NV_half_float"},
    {"glMultiTexCoord3hvNV", reinterpret_cast<void*>(&tvl_glMultiTexCoord3hvNV), "GL_NV_half_float"},
    {"glMultiTexCoord4hNV", reinterpret_cast<void*>(&tvl_glMultiTexCoord4hNV), "GL_NV_half_float"},
    {"glMultiTexCoord4hvNV", reinterpret_cast<void*>(&tvl_glMultiTexCoord4hvNV), "GL_NV_half_float"},
    {"glFogCoordhNV", reinterpret_cast<void*>(&tvl_glFogCoordhNV), "GL_NV_half_float"},
    {"glFogCoordhvNV", reinterpret_cast<void*>(&tvl_glFogCoordhvNV), "GL_NV_half_float"},
    {"glSecondaryColor3hNV", reinterpret_cast<void*>(&tvl_glSecondaryColor3hNV), "GL_NV_half_float"},
    {"glSecondaryColor3hvNV", reinterpret_cast<void*>(&tvl_glSecondaryColor3hvNV), "GL_NV_half_float"},
    {"glVertexWeighthNV", reinterpret_cast<void*>(&tvl_glVertexWeighthNV), "GL_NV_half_float"},
    {"glVertexWeighthvNV", reinterpret_cast<void*>(&tvl_glVertexWeighthvNV), "GL_NV_half_float"},
    {"glVertexAttrib1hNV", reinterpret_cast<void*>(&tvl_glVertexAttrib1hNV), "GL_NV_half_float"},
    {"glVertexAttrib1hvNV", reinterpret_cast<void*>(&tvl_glVertexAttrib1hvNV), "GL_NV_half_float"},
    {"glVertexAttrib2hNV", reinterpret_cast<void*>(&tvl_glVertexAttrib2hNV), "GL_NV_half_float"},
    {"glVertexAttrib2hvNV", reinterpret_cast<void*>(&tvl_glVertexAttrib2hvNV), "GL_NV_half_float"},
    {"glVertexAttrib3hNV", reinterpret_cast<void*>(&tvl_glVertexAttrib3hNV), "GL_NV_half_float"},
    {"glVertexAttrib3hvNV", reinterpret_cast<void*>(&tvl_glVertexAttrib3hvNV), "GL_NV_half_float"},
    {"glVertexAttrib4hNV", reinterpret_cast<void*>(&tvl_glVertexAttrib4hNV), "GL_NV_half_float"},
    {"glVertexAttrib4hvNV", reinterpret_cast<void*>(&tvl_glVertexAttrib4hvNV), "GL_NV_half_float"},
    {"glVertexAttribs1hvNV", reinterpret_cast<void*>(&tvl_glVertexAttribs1hvNV), "GL_NV_half_float"},
    {"glVertexAttribs2hvNV", reinterpret_cast<void*>(&tvl_glVertexAttribs2hvNV), "GL_NV_half_float"},
    {"glVertexAttribs3hvNV", reinterpret_cast<void*>(&tvl_glVertexAttribs3hvNV), "GL_NV_half_float"},
    {"glVertexAttribs4hvNV", reinterpret_cast<void*>(&tvl_glVertexAttribs4hvNV), "GL_NV_half_float"},
    {"glGetInternalformatSampleivNV", reinterpret_cast<void*>(&tvl_glGetInternalformatSampleivNV), "GL_NV_internalformat_sample_query"},
    {"glGetMemoryObjectDetachedResourcesuivNV", reinterpret_cast<void*>(&tvl_glGetMemoryObjectDetachedResourcesuivNV), "GL_NV_memory_attachment"},
    {"glResetMemoryObjectParameterNV", reinterpret_cast<void*>(&tvl_glResetMemoryObjectParameterNV), "GL_NV_memory_attachment"},
    {"glTexAttachMemoryNV", reinterpret_cast<void*>(&tvl_glTexAttachMemoryNV), "GL_NV_memory_attachment"},
    {"glBufferAttachMemoryNV", reinterpret_cast<void*>(&tvl_glBufferAttachMemoryNV), "GL_NV_memory_attachment"},
    {"glTextureAttachMemoryNV", reinterpret_cast<void*>(&tvl_glTextureAttachMemoryNV), "GL_NV_memory_attachment"},
    {"glNamedBufferAttachMemoryNV", reinterpret_cast<void*>(&tvl_glNamedBufferAttachMemoryNV), "GL_NV_memory_attachment"},
    {"glBufferPageCommitmentMemNV", reinterpret_cast<void*>(&tvl_glBufferPageCommitmentMemNV), "GL_NV_memory_object_sparse"},
    {"glTexPageCommitmentMemNV", reinterpret_cast<void*>(&tvl_glTexPageCommitmentMemNV), "GL_NV_memory_object_sparse"},
    {"glNamedBufferPageCommitmentMemNV", reinterpret_cast<void*>(&tvl_glNamedBufferPageCommitmentMemNV), "GL_NV_memory_object_sparse"},
    {"glTexturePageCommitmentMemNV", reinterpret_cast<void*>(&tvl_glTexturePageCommitmentMemNV), "GL_NV_memory_object_sparse"},
    {"glDrawMeshTasksNV", reinterpret_cast<void*>(&tvl_glDrawMeshTasksNV), "GL_NV_mesh_shader"},
    {"glDrawMeshTasksIndirectNV", reinterpret_cast<void*>(&tvl_glDrawMeshTasksIndirectNV), "GL_NV_mesh_shader"},
    {"glMultiDrawMeshTasksIndirectNV", reinterpret_cast<void*>(&tvl_glMultiDrawMeshTasksIndirectNV), "GL_NV_mesh_shader"},
    {"glMultiDrawMeshTasksIndirectCountNV", reinterpret_cast<void*>(&tvl_glMultiDrawMeshTasksIndirectCountNV), "GL_NV_mesh_shader"},
    {"glGenOcclusionQueriesNV", reinterpret_cast<void*>(&tvl_glGenOcclusionQueriesNV), "GL_NV_occlusion_query"},
    {"glDeleteOcclusionQueriesNV", reinterpret_cast<void*>(&tvl_glDeleteOcclusionQueriesNV), "GL_NV_occlusion_query"},
    {"glIsOcclusionQueryNV", reinterpret_cast<void*>(&tvl_glIsOcclusionQueryNV), "GL_NV_occlusion_query"},
    {"glBeginOcclusionQueryNV", reinterpret_cast<void*>(&tvl_glBeginOcclusionQueryNV), "GL_NV_occlusion_query"},
    {"glEndOcclusionQueryNV", reinterpret_cast<void*>(&tvl_glEndOcclusionQueryNV), "GL_NV_occlusion_query"},
    {"glGetOcclusionQueryivNV", reinterpret_cast<void*>(&tvl_glGetOcclusionQueryivNV), "GL_NV_occlusion_query"},
    {"glGetOcclusionQueryuivNV", reinterpret_cast<void*>(&tvl_glGetOcclusionQueryuivNV), "GL_NV_occlusion_query"},
    {"glProgramBufferParametersfvNV", reinterpret_cast<void*>(&tvl_glProgramBufferParametersfvNV), "GL_NV_parameter_buffer_object"},
    {"glProgramBufferParametersIivNV", reinterpret_cast<void*>(&tvl_glProgramBufferParametersIivNV), "GL_NV_parameter_buffer_object"},
    {"glProgramBufferParametersIuivNV", reinterpret_cast<void*>(&tvl_glProgramBufferParametersIuivNV), "GL_NV_parameter_buffer_object"},
    {"glGenPathsNV", reinterpret_cast<void*>(&tvl_glGenPathsNV), "GL_NV_path_rendering"},
    {"glDeletePathsNV", reinterpret_cast<void*>(&tvl_glDeletePathsNV), "GL_NV_path_rendering"},
    {"glIsPathNV", reinterpret_cast<void*>(&tvl_glIsPathNV), "GL_NV_path_rendering"},
    {"glPathCommandsNV", reinterpret_cast<void*>(&tvl_glPathCommandsNV), "GL_NV_path_rendering"},
    {"glPathCoordsNV", reinterpret_cast<void*>(&tvl_glPathCoordsNV), "GL_NV_path_rendering"},
    {"glPathSubCommandsNV", reinterpret_cast<void*>(&tvl_glPathSubCommandsNV), "GL_NV_path_rendering"},
    {"glPathSubCoordsNV", reinterpret_cast<void*>(&tvl_glPathSubCoordsNV), "GL_NV_path_rendering"},
    {"glPathStringNV", reinterpret_cast<void*>(&tvl_glPathStringNV), "GL_NV_path_rendering"},
    {"glPathGlyphsNV", reinterpret_cast<void*>(&tvl_glPathGlyphsNV), "GL_NV_path_rendering"},
    {"glPathGlyphRangeNV", reinterpret_cast<void*>(&tvl_glPathGlyphRangeNV), "GL_NV_path_rendering"},
    {"glWeightPathsNV", reinterpret_cast<void*>(&tvl_glWeightPathsNV), "GL_NV_path_rendering"},
    {"glCopyPathNV", reinterpret_cast<void*>(&tvl_glCopyPathNV), "GL_NV_path_rendering"},
    {"glInterpolatePathsNV", reinterpret_cast<void*>(&tvl_glInterpolatePathsNV), "GL_NV_path_rendering"},
    {"glTransformPathNV", reinterpret_cast<void*>(&tvl_glTransformPathNV), "GL_NV_path_rendering"},
    {"glPathParameterivNV", reinterpret_cast<void*>(&tvl_glPathParameterivNV), "GL_NV_path_rendering"},
    {"glPathParameteriNV", reinterpret_cast<void*>(&tvl_glPathParameteriNV), "GL_NV_path_rendering"},
    {"glPathParameterfvNV", reinterpret_cast<void*>(&tvl_glPathParameterfvNV), "GL_NV_path_rendering"},
    {"glPathParameterfNV", reinterpret_cast<void*>(&tvl_glPathParameterfNV), "GL_NV_path_rendering"},
    {"glPathDashArrayNV", reinterpret_cast<void*>(&tvl_glPathDashArrayNV), "GL_NV_path_rendering"},
    {"glPathStencilFuncNV", reinterpret_cast<void*>(&tvl_glPathStencilFuncNV), "GL_NV_path_rendering"},
    {"glPathStencilDepthOffsetNV", reinterpret_cast<void*>(&tvl_glPathStencilDepthOffsetNV), "GL_NV_path_rendering"},
    {"glStencilFillPathNV", reinterpret_cast<void*>(&tvl_glStencilFillPathNV), "GL_NV_path_rendering"},
    {"glStencilStrokePathNV", reinterpret_cast<void*>(&tvl_glStencilStrokePathNV), "GL_NV_path_rendering"},
    {"glStencilFillPathInstancedNV", reinterpret_cast<void*>(&tvl_glStencilFillPathInstancedNV), "GL_NV_path_rendering"},
    {"glStencilStrokePathInstancedNV", reinterpret_cast<void*>(&tvl_glStencilStrokePathInstancedNV), "GL_NV_path_rendering"},
    {"glPathCoverDepthFuncNV", reinterpret_cast<void*>(&tvl_glPathCoverDepthFuncNV), "GL_NV_path_rendering"},
    {"glCoverFillPathNV", reinterpret_cast<void*>(&tvl_glCoverFillPathNV), "GL_NV_path_rendering"},
    {"glCoverStrokePathNV", reinterpret_cast<void*>(&tvl_glCoverStrokePathNV), "GL_NV_path_rendering"},
    {"glCoverFillPathInstancedNV", reinterpret_cast<void*>(&tvl_glCoverFillPathInstancedNV), "GL_NV_path_rendering"},
    {"glCoverStrokePathInstancedNV", reinterpret_cast<void*>(&tvl_glCoverStrokePathInstancedNV), "GL_NV_path_rendering"},
    {"glGetPathParameterivNV", reinterpret_cast<void*>(&tvl_glGetPathParameterivNV), "GL_NV_path_rendering"},
    {"glGetPathParameterfvNV", reinterpret_cast<void*>(&tvl_glGetPathParameterfvNV), "GL_NV_path_rendering"},
    {"glGetPathCommandsNV", reinterpret_cast<void*>(&tvl_glGetPathCommandsNV), "GL_NV_path_rendering"},
    {"glGetPathCoordsNV", reinterpret_cast<void*>(&tvl_glGetPathCoordsNV), "GL_NV_path_rendering"},
    {"glGetPathDashArrayNV", reinterpret_cast<void*>(&tvl_glGetPathDashArrayNV), "GL_NV_path_rendering"},
    {"glGetPathMetricsNV", reinterpret_cast<void*>(&tvl_glGetPathMetricsNV), "GL_NV_path_rendering"},
    {"glGetPathMetricRangeNV", reinterpret_cast<void*>(&tvl_glGetPathMetricRangeNV), "GL_NV_path_rendering"},
    {"glGetPathSpacingNV", reinterpret_cast<void*>(&tvl_glGetPathSpacingNV), "GL_NV_path_rendering"},
    {"glIsPointInFillPathNV", reinterpret_cast<void*>(&tvl_glIsPointInFillPathNV), "GL_NV_path_rendering"},
    {"glIsPointInStrokePathNV", reinterpret_cast<void*>(&tvl_glIsPointInStrokePathNV), "GL_NV_path_rendering"},
    {"glGetPathLengthNV", reinterpret_cast<void*>(&tvl_glGetPathLengthNV), "GL_NV_path_rendering"},
    {"glPointAlongPathNV", reinterpret_cast<void*>(&tvl_glPointAlongPathNV), "GL_NV_path_rendering"},
    {"glMatrixLoad3x2fNV", reinterpret_cast<void*>(&tvl_glMatrixLoad3x2fNV), "GL_NV_path_rendering"},
    {"glMatrixLoad3x3fNV", reinterpret_cast<void*>(&tvl_glMatrixLoad3x3fNV), "GL_NV_path_rendering"},
    {"glMatrixLoadTranspose3x3fNV", reinterpret_cast<void*>(&tvl_glMatrixLoadTranspose3x3fNV), "GL_NV_path_rendering"},
    {"glMatrixMult3x2fNV", reinterpret_cast<void*>(&tvl_glMatrixMult3x2fNV), "GL_NV_path_rendering"},
    {"glMatrixMult3x3fNV", reinterpret_cast<void*>(&tvl_glMatrixMult3x3fNV), "GL_NV_path_rendering"},
    {"glMatrixMultTranspose3x3fNV", reinterpret_cast<void*>(&tvl_glMatrixMultTranspose3x3fNV), "GL_NV_path_rendering"},
    {"glStencilThenCoverFillPathNV", reinterpret_cast<void*>(&tvl_glStencilThenCoverFillPathNV), "GL_NV_path_rendering"},
    {"glStencilThenCoverStrokePathNV", reinterpret_cast<void*>(&tvl_glStencilThenCoverStrokePathNV), "GL_NV_path_rendering"},
    {"glStencilThenCoverFillPathInstancedNV", reinterpret_cast<void*>(&tvl_glStencilThenCoverFillPathInstancedNV), "GL_NV_path_rendering"},
    {"glStencilThenCoverStrokePathInstancedNV", reinterpret_cast<void*>(&tvl_glStencilThenCoverStrokePathInstancedNV), "GL_NV_path_rendering"},
    {"glPathGlyphIndexRangeNV", reinterpret_cast<void*>(&tvl_glPathGlyphIndexRangeNV), "GL_NV_path_rendering"},
    {"glPathGlyphIndexArrayNV", reinterpret_cast<void*>(&tvl_glPathGlyphIndexArrayNV), "GL_NV_path_rendering"},
    {"glPathMemoryGlyphIndexArrayNV", reinterpret_cast<void*>(&tvl_glPathMemoryGlyphIndexArrayNV), "GL_NV_path_rendering"},
    {"glProgramPathFragmentInputGenNV", reinterpret_cast<void*>(&tvl_glProgramPathFragmentInputGenNV), "GL_NV_path_rendering"},
    {"glGetProgramResourcefvNV", reinterpret_cast<void*>(&tvl_glGetProgramResourcefvNV), "GL_NV_path_rendering"},
    {"glPathColorGenNV", reinterpret_cast<void*>(&tvl_glPathColorGenNV), "GL_NV_path_rendering"},
    {"glPathTexGenNV", reinterpret_cast<void*>(&tvl_glPathTexGenNV), "GL_NV_path_rendering"},
    {"glPathFogGenNV", reinterpret_cast<void*>(&tvl_glPathFogGenNV), "GL_NV_path_rendering"},
    {"glGetPathColorGenivNV", reinterpret_cast<void*>(&tvl_glGetPathColorGenivNV), "GL_NV_path_rendering"},
    {"glGetPathColorGenfvNV", reinterpret_cast<void*>(&tvl_glGetPathColorGenfvNV), "GL_NV_path_rendering"},
    {"glGetPathTexGenivNV", reinterpret_cast<void*>(&tvl_glGetPathTexGenivNV), "GL_NV_path_rendering"},
    {"glGetPathTexGenfvNV", reinterpret_cast<void*>(&tvl_glGetPathTexGenfvNV), "GL_NV_path_rendering"},
    {"glPixelDataRangeNV", reinterpret_cast<void*>(&tvl_glPixelDataRangeNV), "GL_NV_pixel_data_range"},
    {"glFlushPixelDataRangeNV", reinterpret_cast<void*>(&tvl_glFlushPixelDataRangeNV), "GL_NV_pixel_data_range"},
    {"glPointParameteriNV", reinterpret_cast<void*>(&tvl_glPointParameteriNV), "GL_NV_point_sprite"},
    {"glPointParameterivNV", reinterpret_cast<void*>(&tvl_glPointParameterivNV), "GL_NV_point_sprite"},
    {"glPresentFrameKeyedNV", reinterpret_cast<void*>(&tvl_glPresentFrameKeyedNV), "GL_NV_present_video"},
    {"glPresentFrameDualFillNV", reinterpret_cast<void*>(&tvl_glPresentFrameDualFillNV), "GL_NV_present_video"},
    {"glGetVideoivNV", reinterpret_cast<void*>(&tvl_glGetVideoivNV), "GL_NV_present_video"},
    {"glGetVideouivNV", reinterpret_cast<void*>(&tvl_glGetVideouivNV), "GL_NV_present_video"},
    {"glGetVideoi64vNV", reinterpret_cast<void*>(&tvl_glGetVideoi64vNV), "GL_NV_present_video"},
    {"glGetVideoui64vNV", reinterpret_cast<void*>(&tvl_glGetVideoui64vNV), "GL_NV_present_video"},
    {"glPrimitiveRestartNV", reinterpret_cast<void*>(&tvl_glPrimitiveRestartNV), "GL_NV_primitive_restart"},
    {"glPrimitiveRestartIndexNV", reinterpret_cast<void*>(&tvl_glPrimitiveRestartIndexNV), "GL_NV_primitive_restart"},
    {"glQueryResourceNV", reinterpret_cast<void*>(&tvl_glQueryResourceNV), "GL_NV_query_resource"},
    {"glGenQueryResourceTagNV", reinterpret_cast<void*>(&tvl_glGenQueryResourceTagNV), "GL_NV_query_resource_tag"},
    {"glDeleteQueryResourceTagNV", reinterpret_cast<void*>(&tvl_glDeleteQueryResourceTagNV), "GL_NV_query_resource_tag"},
    {"glQueryResourceTagNV", reinterpret_cast<void*>(&tvl_glQueryResourceTagNV), "GL_NV_query_resource_tag"},
    {"glCombinerParameterfvNV", reinterpret_cast<void*>(&tvl_glCombinerParameterfvNV), "GL_NV_register_combiners"},
    {"glCombinerParameterfNV", reinterpret_cast<void*>(&tvl_glCombinerParameterfNV), "GL_NV_register_combiners"},
    {"glCombinerParameterivNV", reinterpret_cast<void*>(&tvl_glCombinerParameterivNV), "GL_NV_register_combiners"},
    {"glCombinerParameteriNV", reinterpret_cast<void*>(&tvl_glCombinerParameteriNV), "GL_NV_register_combiners"},
    {"glCombinerInputNV", reinterpret_cast<void*>(&tvl_glCombinerInputNV), "GL_NV_register_combiners"},
    {"glCombinerOutputNV", reinterpret_cast<void*>(&tvl_glCombinerOutputNV), "GL_NV_register_combiners"},
    {"glFinalCombinerInputNV", reinterpret_cast<void*>(&tvl_glFinalCombinerInputNV), "GL_NV_register_combiners"},
    {"glGetCombinerInputParameterfvNV", reinterpret_cast<void*>(&tvl_glGetCombinerInputParameterfvNV), "GL_NV_register_combiners"},
    {"glGetCombinerInputParameterivNV", reinterpret_cast<void*>(&tvl_glGetCombinerInputParameterivNV), "GL_NV_register_combiners"},
    {"glGetCombinerOutputParameterfvNV", reinterpret_cast<void*>(&tvl_glGetCombinerOutputParameterfvNV), "GL_NV_register_combiners"},
    {"glGetCombinerOutputParameterivNV", reinterpret_cast<void*>(&tvl_glGetCombinerOutputParameterivNV), "GL_NV_register_combiners"},
    {"glGetFinalCombinerInputParameterfvNV", reinterpret_cast<void*>(&tvl_glGetFinalCombinerInputParameterfvNV), "GL_NV_register_combiners"},
    {"glGetFinalCombinerInputParameterivNV", reinterpret_cast<void*>(&tvl_glGetFinalCombinerInputParameterivNV), "GL_NV_register_combiners"},
    {"glCombinerStageParameterfvNV", reinterpret_cast<void*>(&tvl_glCombinerStageParameterfvNV), "GL_NV_register_combiners2"},
    {"glGetCombinerStageParameterfvNV", reinterpret_cast<void*>(&tvl_glGetCombinerStageParameterfvNV), "GL_NV_register_combiners2"},
    {"glFramebufferSampleLocationsfvNV", reinterpret_cast<void*>(&tvl_glFramebufferSampleLocationsfvNV), "GL_NV_sample_locations"},
    {"glNamedFramebufferSampleLocationsfvNV", reinterpret_cast<void*>(&tvl_glNamedFramebufferSampleLocationsfvNV), "GL_NV_sample_locations"},
    {"glResolveDepthValuesNV", reinterpret_cast<void*>(&tvl_glResolveDepthValuesNV), "GL_NV_sample_locations"},
    {"glScissorExclusiveNV", reinterpret_cast<void*>(&tvl_glScissorExclusiveNV), "GL_NV_scissor_exclusive"},
    {"glScissorExclusiveArrayvNV", reinterpret_cast<void*>(&tvl_glScissorExclusiveArrayvNV), "GL_NV_scissor_exclusive"},
    {"glMakeBufferResidentNV", reinterpret_cast<void*>(&tvl_glMakeBufferResidentNV), "GL_NV_shader_buffer_load"},
    {"glMakeBufferNonResidentNV", reinterpret_cast<void*>(&tvl_glMakeBufferNonResidentNV), "GL_NV_shader_buffer_load"},
    {"glIsBufferResidentNV", reinterpret_cast<void*>(&tvl_glIsBufferResidentNV), "GL_NV_shader_buffer_load"},
    {"glMakeNamedBufferResidentNV", reinterpret_cast<void*>(&tvl_glMakeNamedBufferResidentNV), "GL_NV_shader_buffer_load"},
    {"glMakeNamedBufferNonResidentNV", reinterpret_cast<void*>(&tvl_glMakeNamedBufferNonResidentNV), "GL_NV_shader_buffer_load"},
    {"glIsNamedBufferResidentNV", reinterpret_cast<void*>(&tvl_glIsNamedBufferResidentNV), "GL_NV_shader_buffer_load"},
    {"glGetBufferParameterui64vNV", reinterpret_cast<void*>(&tvl_glGetBufferParameterui64vNV), "GL_NV_shader_buffer_load"},
    {"glGetNamedBufferParameterui64vNV", reinterpret_cast<void*>(&tvl_glGetNamedBufferParameterui64vNV), "GL_NV_shader_buffer_load"},
    {"glGetIntegerui64vNV", reinterpret_cast<void*>(&tvl_glGetIntegerui64vNV), "GL_NV_shader_buffer_load"},
    {"glUniformui64NV", reinterpret_cast<void*>(&tvl_glUniformui64NV), "GL_NV_shader_buffer_load"},
    {"glUniformui64vNV", reinterpret_cast<void*>(&tvl_glUniformui64vNV), "GL_NV_shader_buffer_load"},
    {"glProgramUniformui64NV", reinterpret_cast<void*>(&tvl_glProgramUniformui64NV), "GL_NV_shader_buffer_load"},
    {"glProgramUniformui64vNV", reinterpret_cast<void*>(&tvl_glProgramUniformui64vNV), "GL_NV_shader_buffer_load"},
    {"glBindShadingRateImageNV", reinterpret_cast<void*>(&tvl_glBindShadingRateImageNV), "GL_NV_shading_rate_image"},
    {"glGetShadingRateImagePaletteNV", reinterpret_cast<void*>(&tvl_glGetShadingRateImagePaletteNV), "GL_NV_shading_rate_image"},
    {"glGetShadingRateSampleLocationivNV", reinterpret_cast<void*>(&tvl_glGetShadingRateSampleLocationivNV), "GL_NV_shading_rate_image"},
    {"glShadingRateImageBarrierNV", reinterpret_cast<void*>(&tvl_glShadingRateImageBarrierNV), "GL_NV_shading_rate_image"},
    {"glShadingRateImagePaletteNV", reinterpret_cast<void*>(&tvl_glShadingRateImagePaletteNV), "GL_NV_shading_rate_image"},
    {"glShadingRateSampleOrderNV", reinterpret_cast<void*>(&tvl_glShadingRateSampleOrderNV), "GL_NV_shading_rate_image"},
    {"glShadingRateSampleOrderCustomNV", reinterpret_cast<void*>(&tvl_glShadingRateSampleOrderCustomNV), "GL_NV_shading_rate_image"},
    {"glTextureBarrierNV", reinterpret_cast<void*>(&tvl_glTextureBarrierNV), "GL_NV_texture_barrier"},
    {"glTexImage2DMultisampleCoverageNV", reinterpret_cast<void*>(&tvl_glTexImage2DMultisampleCoverageNV), "GL_NV_texture_multisample"},
    {"glTexImage3DMultisampleCoverageNV", reinterpret_cast<void*>(&tvl_glTexImage3DMultisampleCoverageNV), "GL_NV_texture_multisample"},
    {"glTextureImage2DMultisampleNV", reinterpret_cast<void*>(&tvl_glTextureImage2DMultisampleNV), "GL_NV_texture_multisample"},
    {"glTextureImage3DMultisampleNV", reinterpret_cast<void*>(&tvl_glTextureImage3DMultisampleNV), "GL_NV_texture_multisample"},
    {"glTextureImage2DMultisampleCoverageNV", reinterpret_cast<void*>(&tvl_glTextureImage2DMultisampleCoverageNV), "GL_NV_texture_multisample"},
    {"glTextureImage3DMultisampleCoverageNV", reinterpret_cast<void*>(&tvl_glTextureImage3DMultisampleCoverageNV), "GL_NV_texture_multisample"},
    {"glCreateSemaphoresNV", reinterpret_cast<void*>(&tvl_glCreateSemaphoresNV), "GL_NV_timeline_semaphore"},
    {"glSemaphoreParameterivNV", reinterpret_cast<void*>(&tvl_glSemaphoreParameterivNV), "GL_NV_timeline_semaphore"},
    {"glGetSemaphoreParameterivNV", reinterpret_cast<void*>(&tvl_glGetSemaphoreParameterivNV), "GL_NV_timeline_semaphore"},
    {"glBeginTransformFeedbackNV", reinterpret_cast<void*>(&tvl_glBeginTransformFeedbackNV), "GL_NV_transform_feedback"},
    {"glEndTransformFeedbackNV", reinterpret_cast<void*>(&tvl_glEndTransformFeedbackNV), "GL_NV_transform_feedback"},
    {"glTransformFeedbackAttribsNV", reinterpret_cast<void*>(&tvl_glTransformFeedbackAttribsNV), "GL_NV_transform_feedback"},
    {"glBindBufferRangeNV", reinterpret_cast<void*>(&tvl_glBindBufferRangeNV), "GL_NV_transform_feedback"},
    {"glBindBufferOffsetNV", reinterpret_cast<void*>(&tvl_glBindBufferOffsetNV), "GL_NV_transform_feedback"},
    {"glBindBufferBaseNV", reinterpret_cast<void*>(&tvl_glBindBufferBaseNV), "GL_NV_transform_feedback"},
    {"glTransformFeedbackVaryingsNV", reinterpret_cast<void*>(&tvl_glTransformFeedbackVaryingsNV), "GL_NV_transform_feedback"},
    {"glActiveVaryingNV", reinterpret_cast<void*>(&tvl_glActiveVaryingNV), "GL_NV_transform_feedback"},
    {"glGetVaryingLocationNV", reinterpret_cast<void*>(&tvl_glGetVaryingLocationNV), "GL_NV_transform_feedback"},
    {"glGetActiveVaryingNV", reinterpret_cast<void*>(&tvl_glGetActiveVaryingNV), "GL_NV_transform_feedback"},
    {"glGetTransformFeedbackVaryingNV", reinterpret_cast<void*>(&tvl_glGetTransformFeedbackVaryingNV), "GL_NV_transform_feedback"},
    {"glTransformFeedbackStreamAttribsNV", reinterpret_cast<void*>(&tvl_glTransformFeedbackStreamAttribsNV), "GL_NV_transform_feedback"},
    {"glBindTransformFeedbackNV", reinterpret_cast<void*>(&tvl_glBindTransformFeedbackNV), "GL_NV_transform_feedback2"},
    {"glDeleteTransformFeedbacksNV", reinterpret_cast<void*>(&tvl_glDeleteTransformFeedbacksNV), "GL_NV_transform_feedback2"},
    {"glGenTransformFeedbacksNV", reinterpret_cast<void*>(&tvl_glGenTransformFeedbacksNV), "GL_NV_transform_feedback2"},
    {"glIsTransformFeedbackNV", reinterpret_cast<void*>(&tvl_glIsTransformFeedbackNV), "GL_NV_transform_feedback2"},
    {"glPauseTransformFeedbackNV", reinterpret_cast<void*>(&tvl_glPauseTransformFeedbackNV), "GL_NV_transform_feedback2"},
    {"glResumeTransformFeedbackNV", reinterpret_cast<void*>(&tvl_glResumeTransformFeedbackNV), "GL_NV_transform_feedback2"},
    {"glDrawTransformFeedbackNV", reinterpret_cast<void*>(&tvl_glDrawTransformFeedbackNV), "GL_NV_transform_feedback2"},
    {"glVDPAUInitNV", reinterpret_cast<void*>(&tvl_glVDPAUInitNV), "GL_NV_vdpau_interop"},
    {"glVDPAUFiniNV", reinterpret_cast<void*>(&tvl_glVDPAUFiniNV), "GL_NV_vdpau_interop"},
    {"glVDPAURegisterVideoSurfaceNV", reinterpret_cast<void*>(&tvl_glVDPAURegisterVideoSurfaceNV), "GL_NV_vdpau_interop"},
    {"glVDPAURegisterOutputSurfaceNV", reinterpret_cast<void*>(&tvl_glVDPAURegisterOutputSurfaceNV), "GL_NV_vdpau_interop"},
    {"glVDPAUIsSurfaceNV", reinterpret_cast<void*>(&tvl_glVDPAUIsSurfaceNV), "GL_NV_vdpau_interop"},
    {"glVDPAUUnregisterSurfaceNV", reinterpret_cast<void*>(&tvl_glVDPAUUnregisterSurfaceNV), "GL_NV_vdpau_interop"},
    {"glVDPAUGetSurfaceivNV", reinterpret_cast<void*>(&tvl_glVDPAUGetSurfaceivNV), "GL_NV_vdpau_interop"},
    {"glVDPAUSurfaceAccessNV", reinterpret_cast<void*>(&tvl_glVDPAUSurfaceAccessNV), "GL_NV_vdpau_interop"},
    {"glVDPAUMapSurfacesNV", reinterpret_cast<void*>(&tvl_glVDPAUMapSurfacesNV), "GL_NV_vdpau_interop"},
    {"glVDPAUUnmapSurfacesNV", reinterpret_cast<void*>(&tvl_glVDPAUUnmapSurfacesNV), "GL_NV_vdpau_interop"},
    {"glVDPAURegisterVideoSurfaceWithPictureStructureNV", reinterpret_cast<void*>(&tvl_glVDPAURegisterVideoSurfaceWithPictureStructureNV), "GL_NV_vdpau_interop2"},
    {"glFlushVertexArrayRangeNV", reinterpret_cast<void*>(&tvl_glFlushVertexArrayRangeNV), "GL_NV_vertex_array_range"},
    {"glVertexArrayRangeNV", reinterpret_cast<void*>(&tvl_glVertexArrayRangeNV), "GL_NV_vertex_array_range"},
    {"glVertexAttribL1i64NV", reinterpret_cast<void*>(&tvl_glVertexAttribL1i64NV), "GL_NV_vertex_attrib_integer_64bit"},
    {"glVertexAttribL2i64NV", reinterpret_cast<void*>(&tvl_glVertexAttribL2i64NV), "GL_NV_vertex_attrib_integer_64bit"},
    {"glVertexAttribL3i64NV", reinterpret_cast<void*>(&tvl_glVertexAttribL3i64NV), "GL_NV_vertex_attrib_integer_64bit"},
    {"glVertexAttribL4i64NV", reinterpret_cast<void*>(&tvl_glVertexAttribL4i64NV), "GL_NV_vertex_attrib_integer_64bit"},
    {"glVertexAttribL1i64vNV", reinterpret_cast<void*>(&tvl_glVertexAttribL1i64vNV), "GL_NV_vertex_attrib_integer_64bit"},
    {"glVertexAttribL2i64vNV", reinterpret_cast<void*>(&tvl_glVertexAttribL2i64vNV), "GL_NV_vertex_attrib_integer_64bit"},
    {"glVertexAttribL3i64vNV", reinterpret_cast<void*>(&tvl_glVertexAttribL3i64vNV), "GL_NV_vertex_attrib_integer_64bit"},
    {"glVertexAttribL4i64vNV", reinterpret_cast<void*>(&tvl_glVertexAttribL4i64vNV), "GL_NV_vertex_attrib_integer_64bit"},
    {"glVertexAttribL1ui64NV", reinterpret_cast<void*>(&tvl_glVertexAttribL1ui64NV), "GL_NV_vertex_attrib_integer_64bit"},
    {"glVertexAttribL2ui64NV", reinterpret_cast<void*>(&tvl_glVertexAttribL2ui64NV), "GL_NV_vertex_attrib_integer_64bit"},
    {"glVertexAttribL3ui64NV", reinterpret_cast<void*>(&tvl_glVertexAttribL3ui64NV), "GL_NV_vertex_attrib_integer_64bit"},
    {"glVertexAttribL4ui64NV", reinterpret_cast<void*>(&tvl_glVertexAttribL4ui64NV), "GL_NV_vertex_attrib_integer_64bit"},
    {"glVertexAttribL1ui64vNV", reinterpret_cast<void*>(&tvl_glVertexAttribL1ui64vNV), "GL_NV_vertex_attrib_integer_64bit"},
    {"glVertexAttribL2ui64vNV", reinterpret_cast<void*>(&tvl_glVertexAttribL2ui64vNV), "GL_NV_vertex_attrib_integer_64bit"},
    {"glVertexAttribL3ui64vNV", reinterpret_cast<void*>(&tvl_glVertexAttribL3ui64vNV), "GL_NV_vertex_attrib_integer_64bit"},
    {"glVertexAttribL4ui64vNV", reinterpret_cast<void*>(&tvl_glVertexAttribL4ui64vNV), "GL_NV_vertex_attrib_integer_64bit"},
    {"glGetVertexAttribLi64vNV", reinterpret_cast<void*>(&tvl_glGetVertexAttribLi64vNV), "GL_NV_vertex_attrib_integer_64bit"},
    {"glGetVertexAttribLui64vNV", reinterpret_cast<void*>(&tvl_glGetVertexAttribLui64vNV), "GL_NV_vertex_attrib_integer_64bit"},
    {"glVertexAttribLFormatNV", reinterpret_cast<void*>(&tvl_glVertexAttribLFormatNV), "GL_NV_vertex_attrib_integer_64bit"},
    {"glBufferAddressRangeNV", reinterpret_cast<void*>(&tvl_glBufferAddressRangeNV), "GL_NV_vertex_buffer_unified_memory"},
    {"glVertexFormatNV", reinterpret_cast<void*>(&tvl_glVertexFormatNV), "GL_NV_vertex_buffer_unified_memory"},
    {"glNormalFormatNV", reinterpret_cast<void*>(&tvl_glNormalFormatNV), "GL_NV_vertex_buffer_unified_memory"},
    {"glColorFormatNV", reinterpret_cast<void*>(&tvl_glColorFormatNV), "GL_NV_vertex_buffer_unified_memory"},
    {"glIndexFormatNV", reinterpret_cast<void*>(&tvl_glIndexFormatNV), "GL_NV_vertex_buffer_unified_memory"},
    {"glTexCoordFormatNV", reinterpret_cast<void*>(&tvl_glTexCoordFormatNV), "GL_NV_vertex_buffer_unified_memory"},
    {"glEdgeFlagFormatNV", reinterpret_cast<void*>(&tvl_glEdgeFlagFormatNV), "GL_NV_vertex_buffer_unified_memory"},
    {"glSecondaryColorFormatNV", reinterpret_cast<void*>(&tvl_glSecondaryColorFormatNV), "GL_NV_vertex_buffer_unified_memory"},
    {"glFogCoordFormatNV", reinterpret_cast<void*>(&tvl_glFogCoordFormatNV), "GL_NV_vertex_buffer_unified_memory"},
    {"glVertexAttribFormatNV", reinterpret_cast<void*>(&tvl_glVertexAttribFormatNV), "GL_NV_vertex_buffer_unified_memory"},
    {"glVertexAttribIFormatNV", reinterpret_cast<void*>(&tvl_glVertexAttribIFormatNV), "GL_NV_vertex_buffer_unified_memory"},
    {"glGetIntegerui64i_vNV", reinterpret_cast<void*>(&tvl_glGetIntegerui64i_vNV), "GL_NV_vertex_buffer_unified_memory"},
    {"glAreProgramsResidentNV", reinterpret_cast<void*>(&tvl_glAreProgramsResidentNV), "GL_NV_vertex_program"},
    {"glBindProgramNV", reinterpret_cast<void*>(&tvl_glBindProgramNV), "GL_NV_vertex_program"},
    {"glDeleteProgramsNV", reinterpret_cast<void*>(&tvl_glDeleteProgramsNV), "GL_NV_vertex_program"},
    {"glExecuteProgramNV", reinterpret_cast<void*>(&tvl_glExecuteProgramNV), "GL_NV_vertex_program"},
    {"glGenProgramsNV", reinterpret_cast<void*>(&tvl_glGenProgramsNV), "GL_NV_vertex_program"},
    {"glGetProgramParameterdvNV", reinterpret_cast<void*>(&tvl_glGetProgramParameterdvNV), "GL_NV_vertex_program"},
    {"glGetProgramParameterfvNV", reinterpret_cast<void*>(&tvl_glGetProgramParameterfvNV), "GL_NV_vertex_program"},
    {"glGetProgramivNV", reinterpret_cast<void*>(&tvl_glGetProgramivNV), "GL_NV_vertex_program"},
    {"glGetProgramStringNV", reinterpret_cast<void*>(&tvl_glGetProgramStringNV), "GL_NV_vertex_program"},
    {"glGetTrackMatrixivNV", reinterpret_cast<void*>(&tvl_glGetTrackMatrixivNV), "GL_NV_vertex_program"},
    {"glGetVertexAttribdvNV", reinterpret_cast<void*>(&tvl_glGetVertexAttribdvNV), "GL_NV_vertex_program"},
    {"glGetVertexAttribfvNV", reinterpret_cast<void*>(&tvl_glGetVertexAttribfvNV), "GL_NV_vertex_program"},
    {"glGetVertexAttribivNV", reinterpret_cast<void*>(&tvl_glGetVertexAttribivNV), "GL_NV_vertex_program"},
    {"glGetVertexAttribPointervNV", reinterpret_cast<void*>(&tvl_glGetVertexAttribPointervNV), "GL_NV_vertex_program"},
    {"glIsProgramNV", reinterpret_cast<void*>(&tvl_glIsProgramNV), "GL_NV_vertex_program"},
    {"glLoadProgramNV", reinterpret_cast<void*>(&tvl_glLoadProgramNV), "GL_NV_vertex_program"},
    {"glProgramParameter4dNV", reinterpret_cast<void*>(&tvl_glProgramParameter4dNV), "GL_NV_vertex_program"},
    {"glProgramParameter4dvNV", reinterpret_cast<void*>(&tvl_glProgramParameter4dvNV), "GL_NV_vertex_program"},
    {"glProgramParameter4fNV", reinterpret_cast<void*>(&tvl_glProgramParameter4fNV), "GL_NV_vertex_program"},
    {"glProgramParameter4fvNV", reinterpret_cast<void*>(&tvl_glProgramParameter4fvNV), "GL_NV_vertex_program"},
    {"glProgramParameters4dvNV", reinterpret_cast<void*>(&tvl_glProgramParameters4dvNV), "GL_NV_vertex_program"},
    {"glProgramParameters4fvNV", reinterpret_cast<void*>(&tvl_glProgramParameters4fvNV), "GL_NV_vertex_program"},
    {"glRequestResidentProgramsNV", reinterpret_cast<void*>(&tvl_glRequestResidentProgramsNV), "GL_NV_vertex_program"},
    {"glTrackMatrixNV", reinterpret_cast<void*>(&tvl_glTrackMatrixNV), "GL_NV_vertex_program"},
    {"glVertexAttribPointerNV", reinterpret_cast<void*>(&tvl_glVertexAttribPointerNV), "GL_NV_vertex_program"},
    {"glVertexAttrib1dNV", reinterpret_cast<void*>(&tvl_glVertexAttrib1dNV), "GL_NV_vertex_program"},
    {"glVertexAttrib1dvNV", reinterpret_cast<void*>(&tvl_glVertexAttrib1dvNV), "GL_NV_vertex_program"},
    {"glVertexAttrib1fNV", reinterpret_cast<void*>(&tvl_glVertexAttrib1fNV), "GL_NV_vertex_program"},
    {"glVertexAttrib1fvNV", reinterpret_cast<void*>(&tvl_glVertexAttrib1fvNV), "GL_NV_vertex_program"},
    {"glVertexAttrib1sNV", reinterpret_cast<void*>(&tvl_glVertexAttrib1sNV), "GL_NV_vertex_program"},
    {"glVertexAttrib1svNV", reinterpret_cast<void*>(&tvl_glVertexAttrib1svNV), "GL_NV_vertex_program"},
    {"glVertexAttrib2dNV", reinterpret_cast<void*>(&tvl_glVertexAttrib2dNV), "GL_NV_vertex_program"},
    {"glVertexAttrib2dvNV", reinterpret_cast<void*>(&tvl_glVertexAttrib2dvNV), "GL_NV_vertex_program"},
    {"glVertexAttrib2fNV", reinterpret_cast<void*>(&tvl_glVertexAttrib2fNV), "GL_NV_vertex_program"},
    {"glVertexAttrib2fvNV", reinterpret_cast<void*>(&tvl_glVertexAttrib2fvNV), "GL_NV_vertex_program"},
    {"glVertexAttrib2sNV", reinterpret_cast<void*>(&tvl_glVertexAttrib2sNV), "GL_NV_vertex_program"},
    {"glVertexAttrib2svNV", reinterpret_cast<void*>(&tvl_glVertexAttrib2svNV), "GL_NV_vertex_program"},
    {"glVertexAttrib3dNV", reinterpret_cast<void*>(&tvl_glVertexAttrib3dNV), "GL_NV_vertex_program"},
    {"glVertexAttrib3dvNV", reinterpret_cast<void*>(&tvl_glVertexAttrib3dvNV), "GL_NV_vertex_program"},
    {"glVertexAttrib3fNV", reinterpret_cast<void*>(&tvl_glVertexAttrib3fNV), "GL_NV_vertex_program"},
    {"glVertexAttrib3fvNV", reinterpret_cast<void*>(&tvl_glVertexAttrib3fvNV), "GL_NV_vertex_program"},
    {"glVertexAttrib3sNV", reinterpret_cast<void*>(&tvl_glVertexAttrib3sNV), "GL_NV_vertex_program"},
    {"glVertexAttrib3svNV", reinterpret_cast<void*>(&tvl_glVertexAttrib3svNV), "GL_NV_vertex_program"},
    {"glVertexAttrib4dNV", reinterpret_cast<void*>(&tvl_glVertexAttrib4dNV), "GL_NV_vertex_program"},
    {"glVertexAttrib4dvNV", reinterpret_cast<void*>(&tvl_glVertexAttrib4dvNV), "GL_NV_vertex_program"},
    {"glVertexAttrib4fNV", reinterpret_cast<void*>(&tvl_glVertexAttrib4fNV), "GL_NV_vertex_program"},
    {"glVertexAttrib4fvNV", reinterpret_cast<void*>(&tvl_glVertexAttrib4fvNV), "GL_NV_vertex_program"},
    {"glVertexAttrib4sNV", reinterpret_cast<void*>(&tvl_glVertexAttrib4sNV), "GL_NV_vertex_program"},
    {"glVertexAttrib4svNV", reinterpret_cast<void*>(&tvl_glVertexAttrib4svNV), "GL_NV_vertex_program"},
    {"glVertexAttrib4ubNV", reinterpret_cast<void*>(&tvl_glVertexAttrib4ubNV), "GL_NV_vertex_program"},
    {"glVertexAttrib4ubvNV", reinterpret_cast<void*>(&tvl_glVertexAttrib4ubvNV), "GL_NV_vertex_program"},
    {"glVertexAttribs1dvNV", reinterpret_cast<void*>(&tvl_glVertexAttribs1dvNV), "GL_NV_vertex_program"},
    {"glVertexAttribs1fvNV", reinterpret_cast<void*>(&tvl_glVertexAttribs1fvNV), "GL_NV_vertex_program"},
    {"glVertexAttribs1svNV", reinterpret_cast<void*>(&tvl_glVertexAttribs1svNV), "GL_NV_vertex_program"},
    {"glVertexAttribs2dvNV", reinterpret_cast<void*>(&tvl_glVertexAttribs2dvNV), "GL_NV_vertex_program"},
    {"glVertexAttribs2fvNV", reinterpret_cast<void*>(&tvl_glVertexAttribs2fvNV), "GL_NV_vertex_program"},
    {"glVertexAttribs2svNV", reinterpret_cast<void*>(&tvl_glVertexAttribs2svNV), "GL_NV_vertex_program"},
    {"glVertexAttribs3dvNV", reinterpret_cast<void*>(&tvl_glVertexAttribs3dvNV), "GL_NV_vertex_program"},
    {"glVertexAttribs3fvNV", reinterpret_cast<void*>(&tvl_glVertexAttribs3fvNV), "GL_NV_vertex_program"},
    {"glVertexAttribs3svNV", reinterpret_cast<void*>(&tvl_glVertexAttribs3svNV), "GL_NV_vertex_program"},
    {"glVertexAttribs4dvNV", reinterpret_cast<void*>(&tvl_glVertexAttribs4dvNV), "GL_NV_vertex_program"},
    {"glVertexAttribs4fvNV", reinterpret_cast<void*>(&tvl_glVertexAttribs4fvNV), "GL_NV_vertex_program"},
    {"glVertexAttribs4svNV", reinterpret_cast<void*>(&tvl_glVertexAttribs4svNV), "GL_NV_vertex_program"},
    {"glVertexAttribs4ubvNV", reinterpret_cast<void*>(&tvl_glVertexAttribs4ubvNV), "GL_NV_vertex_program"},
    {"glBeginVideoCaptureNV", reinterpret_cast<void*>(&tvl_glBeginVideoCaptureNV), "GL_NV_video_capture"},
    {"glBindVideoCaptureStreamBufferNV", reinterpret_cast<void*>(&tvl_glBindVideoCaptureStreamBufferNV), "GL_NV_video_capture"},
    {"glBindVideoCaptureStreamTextureNV", reinterpret_cast<void*>(&tvl_glBindVideoCaptureStreamTextureNV), "GL_NV_video_capture"},
    {"glEndVideoCaptureNV", reinterpret_cast<void*>(&tvl_glEndVideoCaptureNV), "GL_NV_video_capture"},
    {"glGetVideoCaptureivNV", reinterpret_cast<void*>(&tvl_glGetVideoCaptureivNV), "GL_NV_video_capture"},
    {"glGetVideoCaptureStreamivNV", reinterpret_cast<void*>(&tvl_glGetVideoCaptureStreamivNV), "GL_NV_video_capture"},
    {"glGetVideoCaptureStreamfvNV", reinterpret_cast<void*>(&tvl_glGetVideoCaptureStreamfvNV), "GL_NV_video_capture"},
    {"glGetVideoCaptureStreamdvNV", reinterpret_cast<void*>(&tvl_glGetVideoCaptureStreamdvNV), "GL_NV_video_capture"},
    {"glVideoCaptureNV", reinterpret_cast<void*>(&tvl_glVideoCaptureNV), "GL_NV_video_capture"},
    {"glVideoCaptureStreamParameterivNV", reinterpret_cast<void*>(&tvl_glVideoCaptureStreamParameterivNV), "GL_NV_video_capture"},
    {"glVideoCaptureStreamParameterfvNV", reinterpret_cast<void*>(&tvl_glVideoCaptureStreamParameterfvNV), "GL_NV_video_capture"},
    {"glVideoCaptureStreamParameterdvNV", reinterpret_cast<void*>(&tvl_glVideoCaptureStreamParameterdvNV), "GL_NV_video_capture"},
    {"glViewportSwizzleNV", reinterpret_cast<void*>(&tvl_glViewportSwizzleNV), "GL_NV_viewport_swizzle"},
    {"glDetailTexFuncSGIS", reinterpret_cast<void*>(&tvl_glDetailTexFuncSGIS), "GL_SGIS_detail_texture"},
    {"glGetDetailTexFuncSGIS", reinterpret_cast<void*>(&tvl_glGetDetailTexFuncSGIS), "GL_SGIS_detail_texture"},
    {"glFogFuncSGIS", reinterpret_cast<void*>(&tvl_glFogFuncSGIS), "GL_SGIS_fog_function"},
    {"glGetFogFuncSGIS", reinterpret_cast<void*>(&tvl_glGetFogFuncSGIS), "GL_SGIS_fog_function"},
    {"glSampleMaskSGIS", reinterpret_cast<void*>(&tvl_glSampleMaskSGIS), "GL_SGIS_multisample"},
    {"glSamplePatternSGIS", reinterpret_cast<void*>(&tvl_glSamplePatternSGIS), "GL_SGIS_multisample"},
    {"glPixelTexGenParameteriSGIS", reinterpret_cast<void*>(&tvl_glPixelTexGenParameteriSGIS), "GL_SGIS_pixel_texture"},
    {"glPixelTexGenParameterivSGIS", reinterpret_cast<void*>(&tvl_glPixelTexGenParameterivSGIS), "GL_SGIS_pixel_texture"},
    {"glPixelTexGenParameterfSGIS", reinterpret_cast<void*>(&tvl_glPixelTexGenParameterfSGIS), "GL_SGIS_pixel_texture"},
    {"glPixelTexGenParameterfvSGIS", reinterpret_cast<void*>(&tvl_glPixelTexGenParameterfvSGIS), "GL_SGIS_pixel_texture"},
    {"glGetPixelTexGenParameterivSGIS", reinterpret_cast<void*>(&tvl_glGetPixelTexGenParameterivSGIS), "GL_SGIS_pixel_texture"},
    {"glGetPixelTexGenParameterfvSGIS", reinterpret_cast<void*>(&tvl_glGetPixelTexGenParameterfvSGIS), "GL_SGIS_pixel_texture"},
    {"glPointParameterfSGIS", reinterpret_cast<void*>(&tvl_glPointParameterfSGIS), "GL_SGIS_point_parameters"},
    {"glPointParameterfvSGIS", reinterpret_cast<void*>(&tvl_glPointParameterfvSGIS), "GL_SGIS_point_parameters"},
    {"glSharpenTexFuncSGIS", reinterpret_cast<void*>(&tvl_glSharpenTexFuncSGIS), "GL_SGIS_sharpen_texture"},
    {"glGetSharpenTexFuncSGIS", reinterpret_cast<void*>(&tvl_glGetSharpenTexFuncSGIS), "GL_SGIS_sharpen_texture"},
    {"glTexImage4DSGIS", reinterpret_cast<void*>(&tvl_glTexImage4DSGIS), "GL_SGIS_texture4D"},
    {"glTexSubImage4DSGIS", reinterpret_cast<void*>(&tvl_glTexSubImage4DSGIS), "GL_SGIS_texture4D"},
    {"glTextureColorMaskSGIS", reinterpret_cast<void*>(&tvl_glTextureColorMaskSGIS), "GL_SGIS_texture_color_mask"},
    {"glGetTexFilterFuncSGIS", reinterpret_cast<void*>(&tvl_glGetTexFilterFuncSGIS), "GL_SGIS_texture_filter4"},
    {"glTexFilterFuncSGIS", reinterpret_cast<void*>(&tvl_glTexFilterFuncSGIS), "GL_SGIS_texture_filter4"},
    {"glAsyncMarkerSGIX", reinterpret_cast<void*>(&tvl_glAsyncMarkerSGIX), "GL_SGIX_async"},
    {"glFinishAsyncSGIX", reinterpret_cast<void*>(&tvl_glFinishAsyncSGIX), "GL_SGIX_async"},
    {"glPollAsyncSGIX", reinterpret_cast<void*>(&tvl_glPollAsyncSGIX), "GL_SGIX_async"},
    {"glGenAsyncMarkersSGIX", reinterpret_cast<void*>(&tvl_glGenAsyncMarkersSGIX), "GL_SGIX_async"},
    {"glDeleteAsyncMarkersSGIX", reinterpret_cast<void*>(&tvl_glDeleteAsyncMarkersSGIX), "GL_SGIX_async"},
    {"glIsAsyncMarkerSGIX", reinterpret_cast<void*>(&tvl_glIsAsyncMarkerSGIX), "GL_SGIX_async"},
    {"glFlushRasterSGIX", reinterpret_cast<void*>(&tvl_glFlushRasterSGIX), "GL_SGIX_flush_raster"},
    {"glFragmentColorMaterialSGIX", reinterpret_cast<void*>(&tvl_glFragmentColorMaterialSGIX), "GL_SGIX_fragment_lighting"},
    {"glFragmentLightfSGIX", reinterpret_cast<void*>(&tvl_glFragmentLightfSGIX), "GL_SGIX_fragment_lighting"},
    {"glFragmentLightfvSGIX", reinterpret_cast<void*>(&tvl_glFragmentLightfvSGIX), "GL_SGIX_fragment_lighting"},
    {"glFragmentLightiSGIX", reinterpret_cast<void*>(&tvl_glFragmentLightiSGIX), "GL_SGIX_fragment_lighting"},
    {"glFragmentLightivSGIX", reinterpret_cast<void*>(&tvl_glFragmentLightivSGIX), "GL_SGIX_fragment_lighting"},
    {"glFragmentLightModelfSGIX", reinterpret_cast<void*>(&tvl_glFragmentLightModelfSGIX), "GL_SGIX_fragment_lighting"},
    {"glFragmentLightModelfvSGIX", reinterpret_cast<void*>(&tvl_glFragmentLightModelfvSGIX), "GL_SGIX_fragment_lighting"},
    {"glFragmentLightModeliSGIX", reinterpret_cast<void*>(&tvl_glFragmentLightModeliSGIX), "GL_SGIX_fragment_lighting"},
    {"glFragmentLightModelivSGIX", reinterpret_cast<void*>(&tvl_glFragmentLightModelivSGIX), "GL_SGIX_fragment_lighting"},
    {"glFragmentMaterialfSGIX", reinterpret_cast<void*>(&tvl_glFragmentMaterialfSGIX), "GL_SGIX_fragment_lighting"},
    {"glFragmentMaterialfvSGIX", reinterpret_cast<void*>(&tvl_glFragmentMaterialfvSGIX), "GL_SGIX_fragment_lighting"},
    {"glFragmentMaterialiSGIX", reinterpret_cast<void*>(&tvl_glFragmentMaterialiSGIX), "GL_SGIX_fragment_lighting"},
    {"glFragmentMaterialivSGIX", reinterpret_cast<void*>(&tvl_glFragmentMaterialivSGIX), "GL_SGIX_fragment_lighting"},
    {"glGetFragmentLightfvSGIX", reinterpret_cast<void*>(&tvl_glGetFragmentLightfvSGIX), "GL_SGIX_fragment_lighting"},
    {"glGetFragmentLightivSGIX", reinterpret_cast<void*>(&tvl_glGetFragmentLightivSGIX), "GL_SGIX_fragment_lighting"},
    {"glGetFragmentMaterialfvSGIX", reinterpret_cast<void*>(&tvl_glGetFragmentMaterialfvSGIX), "GL_SGIX_fragment_lighting"},
    {"glGetFragmentMaterialivSGIX", reinterpret_cast<void*>(&tvl_glGetFragmentMaterialivSGIX), "GL_SGIX_fragment_lighting"},
    {"glLightEnviSGIX", reinterpret_cast<void*>(&tvl_glLightEnviSGIX), "GL_SGIX_fragment_lighting"},
    {"glFrameZoomSGIX", reinterpret_cast<void*>(&tvl_glFrameZoomSGIX), "GL_SGIX_framezoom"},
    {"glIglooInterfaceSGIX", reinterpret_cast<void*>(&tvl_glIglooInterfaceSGIX), "GL_SGIX_igloo_interface"},
    {"glGetInstrumentsSGIX", reinterpret_cast<void*>(&tvl_glGetInstrumentsSGIX), "GL_SGIX_instruments"},
    {"glInstrumentsBufferSGIX", reinterpret_cast<void*>(&tvl_glInstrumentsBufferSGIX), "GL_SGIX_instruments"},
    {"glPollInstrumentsSGIX", reinterpret_cast<void*>(&tvl_glPollInstrumentsSGIX), "GL_SGIX_instruments"},
    {"glReadInstrumentsSGIX", reinterpret_cast<void*>(&tvl_glReadInstrumentsSGIX), "GL_SGIX_instruments"},
    {"glStartInstrumentsSGIX", reinterpret_cast<void*>(&tvl_glStartInstrumentsSGIX), "GL_SGIX_instruments"},
    {"glStopInstrumentsSGIX", reinterpret_cast<void*>(&tvl_glStopInstrumentsSGIX), "GL_SGIX_instruments"},
    {"glGetListParameterfvSGIX", reinterpret_cast<void*>(&tvl_glGetListParameterfvSGIX), "GL_SGIX_list_priority"},
    {"glGetListParameterivSGIX", reinterpret_cast<void*>(&tvl_glGetListParameterivSGIX), "GL_SGIX_list_priority"},
    {"glListParameterfSGIX", reinterpret_cast<void*>(&tvl_glListParameterfSGIX), "GL_SGIX_list_priority"},
    {"glListParameterfvSGIX", reinterpret_cast<void*>(&tvl_glListParameterfvSGIX), "GL_SGIX_list_priority"},
    {"glListParameteriSGIX", reinterpret_cast<void*>(&tvl_glListParameteriSGIX), "GL_SGIX_list_priority"},
    {"glListParameterivSGIX", reinterpret_cast<void*>(&tvl_glListParameterivSGIX), "GL_SGIX_list_priority"},
    {"glPixelTexGenSGIX", reinterpret_cast<void*>(&tvl_glPixelTexGenSGIX), "GL_SGIX_pixel_texture"},
    {"glDeformationMap3dSGIX", reinterpret_cast<void*>(&tvl_glDeformationMap3dSGIX), "GL_SGIX_polynomial_ffd"},
    {"glDeformationMap3fSGIX", reinterpret_cast<void*>(&tvl_glDeformationMap3fSGIX), "GL_SGIX_polynomial_ffd"},
    {"glDeformSGIX", reinterpret_cast<void*>(&tvl_glDeformSGIX), "GL_SGIX_polynomial_ffd"},
    {"glLoadIdentityDeformationMapSGIX", reinterpret_cast<void*>(&tvl_glLoadIdentityDeformationMapSGIX), "GL_SGIX_polynomial_ffd"},
    {"glReferencePlaneSGIX", reinterpret_cast<void*>(&tvl_glReferencePlaneSGIX), "GL_SGIX_reference_plane"},
    {"glSpriteParameterfSGIX", reinterpret_cast<void*>(&tvl_glSpriteParameterfSGIX), "GL_SGIX_sprite"},
    {"glSpriteParameterfvSGIX", reinterpret_cast<void*>(&tvl_glSpriteParameterfvSGIX), "GL_SGIX_sprite"},
    {"glSpriteParameteriSGIX", reinterpret_cast<void*>(&tvl_glSpriteParameteriSGIX), "GL_SGIX_sprite"},
    {"glSpriteParameterivSGIX", reinterpret_cast<void*>(&tvl_glSpriteParameterivSGIX), "GL_SGIX_sprite"},
    {"glTagSampleBufferSGIX", reinterpret_cast<void*>(&tvl_glTagSampleBufferSGIX), "GL_SGIX_tag_sample_buffer"},
    {"glColorTableSGI", reinterpret_cast<void*>(&tvl_glColorTableSGI), "GL_SGI_color_table"},
    {"glColorTableParameterfvSGI", reinterpret_cast<void*>(&tvl_glColorTableParameterfvSGI), "GL_SGI_color_table"},
    {"glColorTableParameterivSGI", reinterpret_cast<void*>(&tvl_glColorTableParameterivSGI), "GL_SGI_color_table"},
    {"glCopyColorTableSGI", reinterpret_cast<void*>(&tvl_glCopyColorTableSGI), "GL_SGI_color_table"},
    {"glGetColorTableSGI", reinterpret_cast<void*>(&tvl_glGetColorTableSGI), "GL_SGI_color_table"},
    {"glGetColorTableParameterfvSGI", reinterpret_cast<void*>(&tvl_glGetColorTableParameterfvSGI), "GL_SGI_color_table"},
    {"glGetColorTableParameterivSGI", reinterpret_cast<void*>(&tvl_glGetColorTableParameterivSGI), "GL_SGI_color_table"},
    {"glFinishTextureSUNX", reinterpret_cast<void*>(&tvl_glFinishTextureSUNX), "GL_SUNX_constant_data"},
    {"glGlobalAlphaFactorbSUN", reinterpret_cast<void*>(&tvl_glGlobalAlphaFactorbSUN), "GL_SUN_global_alpha"},
    {"glGlobalAlphaFactorsSUN", reinterpret_cast<void*>(&tvl_glGlobalAlphaFactorsSUN), "GL_SUN_global_alpha"},
    {"glGlobalAlphaFactoriSUN", reinterpret_cast<void*>(&tvl_glGlobalAlphaFactoriSUN), "GL_SUN_global_alpha"},
    {"glGlobalAlphaFactorfSUN", reinterpret_cast<void*>(&tvl_glGlobalAlphaFactorfSUN), "GL_SUN_global_alpha"},
    {"glGlobalAlphaFactordSUN", reinterpret_cast<void*>(&tvl_glGlobalAlphaFactordSUN), "GL_SUN_global_alpha"},
    {"glGlobalAlphaFactorubSUN", reinterpret_cast<void*>(&tvl_glGlobalAlphaFactorubSUN), "GL_SUN_global_alpha"},
    {"glGlobalAlphaFactorusSUN", reinterpret_cast<void*>(&tvl_glGlobalAlphaFactorusSUN), "GL_SUN_global_alpha"},
    {"glGlobalAlphaFactoruiSUN", reinterpret_cast<void*>(&tvl_glGlobalAlphaFactoruiSUN), "GL_SUN_global_alpha"},
    {"glDrawMeshArraysSUN", reinterpret_cast<void*>(&tvl_glDrawMeshArraysSUN), "GL_SUN_mesh_array"},
    {"glReplacementCodeuiSUN", reinterpret_cast<void*>(&tvl_glReplacementCodeuiSUN), "GL_SUN_triangle_list"},
    {"glReplacementCodeusSUN", reinterpret_cast<void*>(&tvl_glReplacementCodeusSUN), "GL_SUN_triangle_list"},
    {"glReplacementCodeubSUN", reinterpret_cast<void*>(&tvl_glReplacementCodeubSUN), "GL_SUN_triangle_list"},
    {"glReplacementCodeuivSUN", reinterpret_cast<void*>(&tvl_glReplacementCodeuivSUN), "GL_SUN_triangle_list"},
    {"glReplacementCodeusvSUN", reinterpret_cast<void*>(&tvl_glReplacementCodeusvSUN), "GL_SUN_triangle_list"},
    {"glReplacementCodeubvSUN", reinterpret_cast<void*>(&tvl_glReplacementCodeubvSUN), "GL_SUN_triangle_list"},
    {"glReplacementCodePointerSUN", reinterpret_cast<void*>(&tvl_glReplacementCodePointerSUN), "GL_SUN_triangle_list"},
    {"glColor4ubVertex2fSUN", reinterpret_cast<void*>(&tvl_glColor4ubVertex2fSUN), "GL_SUN_vertex"},
    {"glColor4ubVertex2fvSUN", reinterpret_cast<void*>(&tvl_glColor4ubVertex2fvSUN), "GL_SUN_vertex"},
    {"glColor4ubVertex3fSUN", reinterpret_cast<void*>(&tvl_glColor4ubVertex3fSUN), "GL_SUN_vertex"},
    {"glColor4ubVertex3fvSUN", reinterpret_cast<void*>(&tvl_glColor4ubVertex3fvSUN), "GL_SUN_vertex"},
    {"glColor3fVertex3fSUN", reinterpret_cast<void*>(&tvl_glColor3fVertex3fSUN), "GL_SUN_vertex"},
    {"glColor3fVertex3fvSUN", reinterpret_cast<void*>(&tvl_glColor3fVertex3fvSUN), "GL_SUN_vertex"},
    {"glNormal3fVertex3fSUN", reinterpret_cast<void*>(&tvl_glNormal3fVertex3fSUN), "GL_SUN_vertex"},
    {"glNormal3fVertex3fvSUN", reinterpret_cast<void*>(&tvl_glNormal3fVertex3fvSUN), "GL_SUN_vertex"},
    {"glColor4fNormal3fVertex3fSUN", reinterpret_cast<void*>(&tvl_glColor4fNormal3fVertex3fSUN), "GL_SUN_vertex"},
    {"glColor4fNormal3fVertex3fvSUN", reinterpret_cast<void*>(&tvl_glColor4fNormal3fVertex3fvSUN), "GL_SUN_vertex"},
    {"glTexCoord2fVertex3fSUN", reinterpret_cast<void*>(&tvl_glTexCoord2fVertex3fSUN), "GL_SUN_vertex"},
    {"glTexCoord2fVertex3fvSUN", reinterpret_cast<void*>(&tvl_glTexCoord2fVertex3fvSUN), "GL_SUN_vertex"},
    {"glTexCoord4fVertex4fSUN", reinterpret_cast<void*>(&tvl_glTexCoord4fVertex4fSUN), "GL_SUN_vertex"},
    {"glTexCoord4fVertex4fvSUN", reinterpret_cast<void*>(&tvl_glTexCoord4fVertex4fvSUN), "GL_SUN_vertex"},
    {"glTexCoord2fColor4ubVertex3fSUN", reinterpret_cast<void*>(&tvl_glTexCoord2fColor4ubVertex3fSUN), "GL_SUN_vertex"},
    {"glTexCoord2fColor4ubVertex3fvSUN", reinterpret_cast<void*>(&tvl_glTexCoord2fColor4ubVertex3fvSUN), "GL_SUN_vertex"},
    {"glTexCoord2fColor3fVertex3fSUN", reinterpret_cast<void*>(&tvl_glTexCoord2fColor3fVertex3fSUN), "GL_SUN_vertex"},
    {"glTexCoord2fColor3fVertex3fvSUN", reinterpret_cast<void*>(&tvl_glTexCoord2fColor3fVertex3fvSUN), "GL_SUN_vertex"},
    {"glTexCoord2fNormal3fVertex3fSUN", reinterpret_cast<void*>(&tvl_glTexCoord2fNormal3fVertex3fSUN), "GL_SUN_vertex"},
    {"glTexCoord2fNormal3fVertex3fvSUN", reinterpret_cast<void*>(&tvl_glTexCoord2fNormal3fVertex3fvSUN), "GL_SUN_vertex"},
    {"glTexCoord2fColor4fNormal3fVertex3fSUN", reinterpret_cast<void*>(&tvl_glTexCoord2fColor4fNormal3fVertex3fSUN), "GL_SUN_vertex"},
    {"glTexCoord2fColor4fNormal3fVertex3fvSUN", reinterpret_cast<void*>(&tvl_glTexCoord2fColor4fNormal3fVertex3fvSUN), "GL_SUN_vertex"},
    {"glTexCoord4fColor4fNormal3fVertex4fSUN", reinterpret_cast<void*>(&tvl_glTexCoord4fColor4fNormal3fVertex4fSUN), "GL_SUN_vertex"},
    {"glTexCoord4fColor4fNormal3fVertex4fvSUN", reinterpret_cast<void*>(&tvl_glTexCoord4fColor4fNormal3fVertex4fvSUN), "GL_SUN_vertex"},
    {"glReplacementCodeuiVertex3fSUN", reinterpret_cast<void*>(&tvl_glReplacementCodeuiVertex3fSUN), "GL_SUN_vertex"},
    {"glReplacementCodeuiVertex3fvSUN", reinterpret_cast<void*>(&tvl_glReplacementCodeuiVertex3fvSUN), "GL_SUN_vertex"},
    {"glReplacementCodeuiColor4ubVertex3fSUN", reinterpret_cast<void*>(&tvl_glReplacementCodeuiColor4ubVertex3fSUN), "GL_SUN_vertex"},
    {"glReplacementCodeuiColor4ubVertex3fvSUN", reinterpret_cast<void*>(&tvl_glReplacementCodeuiColor4ubVertex3fvSUN), "GL_SUN_vertex"},
    {"glReplacementCodeuiColor3fVertex3fSUN", reinterpret_cast<void*>(&tvl_glReplacementCodeuiColor3fVertex3fSUN), "GL_SUN_vertex"},
    {"glReplacementCodeuiColor3fVertex3fvSUN", reinterpret_cast<void*>(&tvl_glReplacementCodeuiColor3fVertex3fvSUN), "GL_SUN_vertex"},
    {"glReplacementCodeuiNormal3fVertex3fSUN", reinterpret_cast<void*>(&tvl_glReplacementCodeuiNormal3fVertex3fSUN), "GL_SUN_vertex"},
    {"glReplacementCodeuiNormal3fVertex3fvSUN", reinterpret_cast<void*>(&tvl_glReplacementCodeuiNormal3fVertex3fvSUN), "GL_SUN_vertex"},
    {"glReplacementCodeuiColor4fNormal3fVertex3fSUN", reinterpret_cast<void*>(&tvl_glReplacementCodeuiColor4fNormal3fVertex3fSUN), "GL_SUN_vertex"},
    {"glReplacementCodeuiColor4fNormal3fVertex3fvSUN", reinterpret_cast<void*>(&tvl_glReplacementCodeuiColor4fNormal3fVertex3fvSUN), "GL_SUN_vertex"},
    {"glReplacementCodeuiTexCoord2fVertex3fSUN", reinterpret_cast<void*>(&tvl_glReplacementCodeuiTexCoord2fVertex3fSUN), "GL_SUN_vertex"},
    {"glReplacementCodeuiTexCoord2fVertex3fvSUN", reinterpret_cast<void*>(&tvl_glReplacementCodeuiTexCoord2fVertex3fvSUN), "GL_SUN_vertex"},
    {"glReplacementCodeuiTexCoord2fNormal3fVertex3fSUN", reinterpret_cast<void*>(&tvl_glReplacementCodeuiTexCoord2fNormal3fVertex3fSUN), "GL_SUN_vertex"},
    {"glReplacementCodeuiTexCoord2fNormal3fVertex3fvSUN", reinterpret_cast<void*>(&tvl_glReplacementCodeuiTexCoord2fNormal3fVertex3fvSUN), "GL_SUN_vertex"},
    {"glReplacementCodeuiTexCoord2fColor4fNormal3fVertex3fSUN", reinterpret_cast<void*>(&tvl_glReplacementCodeuiTexCoord2fColor4fNormal3fVertex3fSUN), "GL_SUN_vertex"},
    {"glReplacementCodeuiTexCoord2fColor4fNormal3fVertex3fvSUN", reinterpret_cast<void*>(&tvl_glReplacementCodeuiTexCoord2fColor4fNormal3fVertex3fvSUN), "GL_SUN_vertex"},
};
const int glExtProcsCount = 1907;

const wmProcEntry gluProcs[] = {
    {"gluLookAt", reinterpret_cast<void*>(&tvl_gluLookAt)},
    {"gluOrtho2D", reinterpret_cast<void*>(&tvl_gluOrtho2D)},
    {"gluPerspective", reinterpret_cast<void*>(&tvl_gluPerspective)},
    {"gluPickMatrix", reinterpret_cast<void*>(&tvl_gluPickMatrix)},
    {"gluProject", reinterpret_cast<void*>(&tvl_gluProject)},
    {"gluUnProject", reinterpret_cast<void*>(&tvl_gluUnProject)},
    {"gluErrorString", reinterpret_cast<void*>(&tvl_gluErrorString)},
    {"gluScaleImage", reinterpret_cast<void*>(&tvl_gluScaleImage)},
    {"gluBuild1DMipmaps", reinterpret_cast<void*>(&tvl_gluBuild1DMipmaps)},
    {"gluBuild2DMipmaps", reinterpret_cast<void*>(&tvl_gluBuild2DMipmaps)},
    {"gluNewQuadric", reinterpret_cast<void*>(&tvl_gluNewQuadric)},
    {"gluDeleteQuadric", reinterpret_cast<void*>(&tvl_gluDeleteQuadric)},
    {"gluQuadricDrawStyle", reinterpret_cast<void*>(&tvl_gluQuadricDrawStyle)},
    {"gluQuadricOrientation", reinterpret_cast<void*>(&tvl_gluQuadricOrientation)},
    {"gluQuadricNormals", reinterpret_cast<void*>(&tvl_gluQuadricNormals)},
    {"gluQuadricTexture", reinterpret_cast<void*>(&tvl_gluQuadricTexture)},
    {"gluQuadricCallback", reinterpret_cast<void*>(&tvl_gluQuadricCallback)},
    {"gluCylinder", reinterpret_cast<void*>(&tvl_gluCylinder)},
    {"gluSphere", reinterpret_cast<void*>(&tvl_gluSphere)},
    {"gluDisk", reinterpret_cast<void*>(&tvl_gluDisk)},
    {"gluPartialDisk", reinterpret_cast<void*>(&tvl_gluPartialDisk)},
    {"gluNewNurbsRenderer", reinterpret_cast<void*>(&tvl_gluNewNurbsRenderer)},
    {"gluDeleteNurbsRenderer", reinterpret_cast<void*>(&tvl_gluDeleteNurbsRenderer)},
    {"gluLoadSamplingMatrices", reinterpret_cast<void*>(&tvl_gluLoadSamplingMatrices)},
    {"gluNurbsProperty", reinterpret_cast<void*>(&tvl_gluNurbsProperty)},
    {"gluGetNurbsProperty", reinterpret_cast<void*>(&tvl_gluGetNurbsProperty)},
    {"gluBeginCurve", reinterpret_cast<void*>(&tvl_gluBeginCurve)},
    {"gluEndCurve", reinterpret_cast<void*>(&tvl_gluEndCurve)},
    {"gluNurbsCurve", reinterpret_cast<void*>(&tvl_gluNurbsCurve)},
    {"gluBeginSurface", reinterpret_cast<void*>(&tvl_gluBeginSurface)},
    {"gluEndSurface", reinterpret_cast<void*>(&tvl_gluEndSurface)},
    {"gluNurbsSurface", reinterpret_cast<void*>(&tvl_gluNurbsSurface)},
    {"gluBeginTrim", reinterpret_cast<void*>(&tvl_gluBeginTrim)},
    {"gluEndTrim", reinterpret_cast<void*>(&tvl_gluEndTrim)},
    {"gluPwlCurve", reinterpret_cast<void*>(&tvl_gluPwlCurve)},
    {"gluNurbsCallback", reinterpret_cast<void*>(&tvl_gluNurbsCallback)},
    {"gluNewTess", reinterpret_cast<void*>(&tvl_gluNewTess)},
    {"gluTessCallback", reinterpret_cast<void*>(&tvl_gluTessCallback)},
    {"gluDeleteTess", reinterpret_cast<void*>(&tvl_gluDeleteTess)},
    {"gluBeginPolygon", reinterpret_cast<void*>(&tvl_gluBeginPolygon)},
    {"gluEndPolygon", reinterpret_cast<void*>(&tvl_gluEndPolygon)},
    {"gluNextContour", reinterpret_cast<void*>(&tvl_gluNextContour)},
    {"gluTessVertex", reinterpret_cast<void*>(&tvl_gluTessVertex)},
    {"gluTessProperty", reinterpret_cast<void*>(&tvl_gluTessProperty)},
    {"gluTessNormal", reinterpret_cast<void*>(&tvl_gluTessNormal)},
    {"gluGetString", reinterpret_cast<void*>(&tvl_gluGetString)},
};
const int gluProcsCount = 46;

const char* const glStubNames[] = {
    "glClearIndex",
    "glClearColor",
    "glClear",
    "glIndexMask",
    "glColorMask",
    "glAlphaFunc",
    "glBlendFunc",
    "glLogicOp",
    "glCullFace",
    "glFrontFace",
    "glPointSize",
    "glLineWidth",
    "glLineStipple",
    "glPolygonMode",
    "glPolygonOffset",
    "glPolygonStipple",
    "glGetPolygonStipple",
    "glEdgeFlag",
    "glEdgeFlagv",
    "glScissor",
    "glClipPlane",
    "glGetClipPlane",
    "glDrawBuffer",
    "glReadBuffer",
    "glEnable",
    "glDisable",
    "glIsEnabled",
    "glEnableClientState",
    "glDisableClientState",
    "glGetBooleanv",
    "glGetDoublev",
    "glGetFloatv",
    "glGetIntegerv",
    "glPushAttrib",
    "glPopAttrib",
    "glPushClientAttrib",
    "glPopClientAttrib",
    "glRenderMode",
    "glGetError",
    "glGetString",
    "glFinish",
    "glFlush",
    "glHint",
    "glClearDepth",
    "glDepthFunc",
    "glDepthMask",
    "glDepthRange",
    "glClearAccum",
    "glAccum",
    "glMatrixMode",
    "glOrtho",
    "glFrustum",
    "glViewport",
    "glPushMatrix",
    "glPopMatrix",
    "glLoadIdentity",
    "glLoadMatrixd",
    "glLoadMatrixf",
    "glMultMatrixd",
    "glMultMatrixf",
    "glRotated",
    "glRotatef",
    "glScaled",
    "glScalef",
    "glTranslated",
    "glTranslatef",
    "glIsList",
    "glDeleteLists",
    "glGenLists",
    "glNewList",
    "glEndList",
    "glCallList",
    "glCallLists",
    "glListBase",
    "glBegin",
    "glEnd",
    "glVertex2d",
    "glVertex2f",
    "glVertex2i",
    "glVertex2s",
    "glVertex3d",
    "glVertex3f",
    "glVertex3i",
    "glVertex3s",
    "glVertex4d",
    "glVertex4f",
    "glVertex4i",
    "glVertex4s",
    "glVertex2dv",
    "glVertex2fv",
    "glVertex2iv",
    "glVertex2sv",
    "glVertex3dv",
    "glVertex3fv",
    "glVertex3iv",
    "glVertex3sv",
    "glVertex4dv",
    "glVertex4fv",
    "glVertex4iv",
    "glVertex4sv",
    "glNormal3b",
    "glNormal3d",
    "glNormal3f",
    "glNormal3i",
    "glNormal3s",
    "glNormal3bv",
    "glNormal3dv",
    "glNormal3fv",
    "glNormal3iv",
    "glNormal3sv",
    "glIndexd",
    "glIndexf",
    "glIndexi",
    "glIndexs",
    "glIndexub",
    "glIndexdv",
    "glIndexfv",
    "glIndexiv",
    "glIndexsv",
    "glIndexubv",
    "glColor3b",
    "glColor3d",
    "glColor3f",
    "glColor3i",
    "glColor3s",
    "glColor3ub",
    "glColor3ui",
    "glColor3us",
    "glColor4b",
    "glColor4d",
    "glColor4f",
    "glColor4i",
    "glColor4s",
    "glColor4ub",
    "glColor4ui",
    "glColor4us",
    "glColor3bv",
    "glColor3dv",
    "glColor3fv",
    "glColor3iv",
    "glColor3sv",
    "glColor3ubv",
    "glColor3uiv",
    "glColor3usv",
    "glColor4bv",
    "glColor4dv",
    "glColor4fv",
    "glColor4iv",
    "glColor4sv",
    "glColor4ubv",
    "glColor4uiv",
    "glColor4usv",
    "glTexCoord1d",
    "glTexCoord1f",
    "glTexCoord1i",
    "glTexCoord1s",
    "glTexCoord2d",
    "glTexCoord2f",
    "glTexCoord2i",
    "glTexCoord2s",
    "glTexCoord3d",
    "glTexCoord3f",
    "glTexCoord3i",
    "glTexCoord3s",
    "glTexCoord4d",
    "glTexCoord4f",
    "glTexCoord4i",
    "glTexCoord4s",
    "glTexCoord1dv",
    "glTexCoord1fv",
    "glTexCoord1iv",
    "glTexCoord1sv",
    "glTexCoord2dv",
    "glTexCoord2fv",
    "glTexCoord2iv",
    "glTexCoord2sv",
    "glTexCoord3dv",
    "glTexCoord3fv",
    "glTexCoord3iv",
    "glTexCoord3sv",
    "glTexCoord4dv",
    "glTexCoord4fv",
    "glTexCoord4iv",
    "glTexCoord4sv",
    "glRasterPos2d",
    "glRasterPos2f",
    "glRasterPos2i",
    "glRasterPos2s",
    "glRasterPos3d",
    "glRasterPos3f",
    "glRasterPos3i",
    "glRasterPos3s",
    "glRasterPos4d",
    "glRasterPos4f",
    "glRasterPos4i",
    "glRasterPos4s",
    "glRasterPos2dv",
    "glRasterPos2fv",
    "glRasterPos2iv",
    "glRasterPos2sv",
    "glRasterPos3dv",
    "glRasterPos3fv",
    "glRasterPos3iv",
    "glRasterPos3sv",
    "glRasterPos4dv",
    "glRasterPos4fv",
    "glRasterPos4iv",
    "glRasterPos4sv",
    "glRectd",
    "glRectf",
    "glRecti",
    "glRects",
    "glRectdv",
    "glRectfv",
    "glRectiv",
    "glRectsv",
    "glVertexPointer",
    "glNormalPointer",
    "glColorPointer",
    "glIndexPointer",
    "glTexCoordPointer",
    "glEdgeFlagPointer",
    "glGetPointerv",
    "glArrayElement",
    "glDrawArrays",
    "glDrawElements",
    "glInterleavedArrays",
    "glShadeModel",
    "glLightf",
    "glLighti",
    "glLightfv",
    "glLightiv",
    "glGetLightfv",
    "glGetLightiv",
    "glLightModelf",
    "glLightModeli",
    "glLightModelfv",
    "glLightModeliv",
    "glMaterialf",
    "glMateriali",
    "glMaterialfv",
    "glMaterialiv",
    "glGetMaterialfv",
    "glGetMaterialiv",
    "glColorMaterial",
    "glPixelZoom",
    "glPixelStoref",
    "glPixelStorei",
    "glPixelTransferf",
    "glPixelTransferi",
    "glPixelMapfv",
    "glPixelMapuiv",
    "glPixelMapusv",
    "glGetPixelMapfv",
    "glGetPixelMapuiv",
    "glGetPixelMapusv",
    "glBitmap",
    "glReadPixels",
    "glDrawPixels",
    "glCopyPixels",
    "glStencilFunc",
    "glStencilMask",
    "glStencilOp",
    "glClearStencil",
    "glTexGend",
    "glTexGenf",
    "glTexGeni",
    "glTexGendv",
    "glTexGenfv",
    "glTexGeniv",
    "glGetTexGendv",
    "glGetTexGenfv",
    "glGetTexGeniv",
    "glTexEnvf",
    "glTexEnvi",
    "glTexEnvfv",
    "glTexEnviv",
    "glGetTexEnvfv",
    "glGetTexEnviv",
    "glTexParameterf",
    "glTexParameteri",
    "glTexParameterfv",
    "glTexParameteriv",
    "glGetTexParameterfv",
    "glGetTexParameteriv",
    "glGetTexLevelParameterfv",
    "glGetTexLevelParameteriv",
    "glTexImage1D",
    "glTexImage2D",
    "glGetTexImage",
    "glGenTextures",
    "glDeleteTextures",
    "glBindTexture",
    "glPrioritizeTextures",
    "glAreTexturesResident",
    "glIsTexture",
    "glTexSubImage1D",
    "glTexSubImage2D",
    "glCopyTexImage1D",
    "glCopyTexImage2D",
    "glCopyTexSubImage1D",
    "glCopyTexSubImage2D",
    "glMap1d",
    "glMap1f",
    "glMap2d",
    "glMap2f",
    "glGetMapdv",
    "glGetMapfv",
    "glGetMapiv",
    "glEvalCoord1d",
    "glEvalCoord1f",
    "glEvalCoord1dv",
    "glEvalCoord1fv",
    "glEvalCoord2d",
    "glEvalCoord2f",
    "glEvalCoord2dv",
    "glEvalCoord2fv",
    "glMapGrid1d",
    "glMapGrid1f",
    "glMapGrid2d",
    "glMapGrid2f",
    "glEvalPoint1",
    "glEvalPoint2",
    "glEvalMesh1",
    "glEvalMesh2",
    "glFogf",
    "glFogi",
    "glFogfv",
    "glFogiv",
    "glFeedbackBuffer",
    "glPassThrough",
    "glSelectBuffer",
    "glInitNames",
    "glLoadName",
    "glPushName",
    "glPopName",
    "glActiveTextureARB",
    "glClientActiveTextureARB",
    "glMultiTexCoord1dARB",
    "glMultiTexCoord1dvARB",
    "glMultiTexCoord1fARB",
    "glMultiTexCoord1fvARB",
    "glMultiTexCoord1iARB",
    "glMultiTexCoord1ivARB",
    "glMultiTexCoord1sARB",
    "glMultiTexCoord1svARB",
    "glMultiTexCoord2dARB",
    "glMultiTexCoord2dvARB",
    "glMultiTexCoord2fARB",
    "glMultiTexCoord2fvARB",
    "glMultiTexCoord2iARB",
    "glMultiTexCoord2ivARB",
    "glMultiTexCoord2sARB",
    "glMultiTexCoord2svARB",
    "glMultiTexCoord3dARB",
    "glMultiTexCoord3dvARB",
    "glMultiTexCoord3fARB",
    "glMultiTexCoord3fvARB",
    "glMultiTexCoord3iARB",
    "glMultiTexCoord3ivARB",
    "glMultiTexCoord3sARB",
    "glMultiTexCoord3svARB",
    "glMultiTexCoord4dARB",
    "glMultiTexCoord4dvARB",
    "glMultiTexCoord4fARB",
    "glMultiTexCoord4fvARB",
    "glMultiTexCoord4iARB",
    "glMultiTexCoord4ivARB",
    "glMultiTexCoord4sARB",
    "glMultiTexCoord4svARB",
    "glPrimitiveBoundingBoxARB",
    "glGetTextureHandleARB",
    "glGetTextureSamplerHandleARB",
    "glMakeTextureHandleResidentARB",
    "glMakeTextureHandleNonResidentARB",
    "glGetImageHandleARB",
    "glMakeImageHandleResidentARB",
    "glMakeImageHandleNonResidentARB",
    "glUniformHandleui64ARB",
    "glUniformHandleui64vARB",
    "glProgramUniformHandleui64ARB",
    "glProgramUniformHandleui64vARB",
    "glIsTextureHandleResidentARB",
    "glIsImageHandleResidentARB",
    "glVertexAttribL1ui64ARB",
    "glVertexAttribL1ui64vARB",
    "glGetVertexAttribLui64vARB",
    "glCreateSyncFromCLeventARB",
    "glClampColorARB",
    "glDispatchComputeGroupSizeARB",
    "glDebugMessageControlARB",
    "glDebugMessageInsertARB",
    "glDebugMessageCallbackARB",
    "glGetDebugMessageLogARB",
    "glDrawBuffersARB",
    "glBlendEquationiARB",
    "glBlendEquationSeparateiARB",
    "glBlendFunciARB",
    "glBlendFuncSeparateiARB",
    "glDrawArraysInstancedARB",
    "glDrawElementsInstancedARB",
    "glProgramStringARB",
    "glBindProgramARB",
    "glDeleteProgramsARB",
    "glGenProgramsARB",
    "glProgramEnvParameter4dARB",
    "glProgramEnvParameter4dvARB",
    "glProgramEnvParameter4fARB",
    "glProgramEnvParameter4fvARB",
    "glProgramLocalParameter4dARB",
    "glProgramLocalParameter4dvARB",
    "glProgramLocalParameter4fARB",
    "glProgramLocalParameter4fvARB",
    "glGetProgramEnvParameterdvARB",
    "glGetProgramEnvParameterfvARB",
    "glGetProgramLocalParameterdvARB",
    "glGetProgramLocalParameterfvARB",
    "glGetProgramivARB",
    "glGetProgramStringARB",
    "glIsProgramARB",
    "glProgramParameteriARB",
    "glFramebufferTextureARB",
    "glFramebufferTextureLayerARB",
    "glFramebufferTextureFaceARB",
    "glSpecializeShaderARB",
    "glUniform1i64ARB",
    "glUniform2i64ARB",
    "glUniform3i64ARB",
    "glUniform4i64ARB",
    "glUniform1i64vARB",
    "glUniform2i64vARB",
    "glUniform3i64vARB",
    "glUniform4i64vARB",
    "glUniform1ui64ARB",
    "glUniform2ui64ARB",
    "glUniform3ui64ARB",
    "glUniform4ui64ARB",
    "glUniform1ui64vARB",
    "glUniform2ui64vARB",
    "glUniform3ui64vARB",
    "glUniform4ui64vARB",
    "glGetUniformi64vARB",
    "glGetUniformui64vARB",
    "glGetnUniformi64vARB",
    "glGetnUniformui64vARB",
    "glProgramUniform1i64ARB",
    "glProgramUniform2i64ARB",
    "glProgramUniform3i64ARB",
    "glProgramUniform4i64ARB",
    "glProgramUniform1i64vARB",
    "glProgramUniform2i64vARB",
    "glProgramUniform3i64vARB",
    "glProgramUniform4i64vARB",
    "glProgramUniform1ui64ARB",
    "glProgramUniform2ui64ARB",
    "glProgramUniform3ui64ARB",
    "glProgramUniform4ui64ARB",
    "glProgramUniform1ui64vARB",
    "glProgramUniform2ui64vARB",
    "glProgramUniform3ui64vARB",
    "glProgramUniform4ui64vARB",
    "glColorTable",
    "glColorTableParameterfv",
    "glColorTableParameteriv",
    "glCopyColorTable",
    "glGetColorTable",
    "glGetColorTableParameterfv",
    "glGetColorTableParameteriv",
    "glColorSubTable",
    "glCopyColorSubTable",
    "glConvolutionFilter1D",
    "glConvolutionFilter2D",
    "glConvolutionParameterf",
    "glConvolutionParameterfv",
    "glConvolutionParameteri",
    "glConvolutionParameteriv",
    "glCopyConvolutionFilter1D",
    "glCopyConvolutionFilter2D",
    "glGetConvolutionFilter",
    "glGetConvolutionParameterfv",
    "glGetConvolutionParameteriv",
    "glGetSeparableFilter",
    "glSeparableFilter2D",
    "glGetHistogram",
    "glGetHistogramParameterfv",
    "glGetHistogramParameteriv",
    "glGetMinmax",
    "glGetMinmaxParameterfv",
    "glGetMinmaxParameteriv",
    "glHistogram",
    "glMinmax",
    "glResetHistogram",
    "glResetMinmax",
    "glMultiDrawArraysIndirectCountARB",
    "glMultiDrawElementsIndirectCountARB",
    "glVertexAttribDivisorARB",
    "glCurrentPaletteMatrixARB",
    "glMatrixIndexubvARB",
    "glMatrixIndexusvARB",
    "glMatrixIndexuivARB",
    "glMatrixIndexPointerARB",
    "glSampleCoverageARB",
    "glGenQueriesARB",
    "glDeleteQueriesARB",
    "glIsQueryARB",
    "glBeginQueryARB",
    "glEndQueryARB",
    "glGetQueryivARB",
    "glGetQueryObjectivARB",
    "glGetQueryObjectuivARB",
    "glMaxShaderCompilerThreadsARB",
    "glPointParameterfARB",
    "glPointParameterfvARB",
    "glGetGraphicsResetStatusARB",
    "glGetnTexImageARB",
    "glReadnPixelsARB",
    "glGetnCompressedTexImageARB",
    "glGetnUniformfvARB",
    "glGetnUniformivARB",
    "glGetnUniformuivARB",
    "glGetnUniformdvARB",
    "glGetnMapdvARB",
    "glGetnMapfvARB",
    "glGetnMapivARB",
    "glGetnPixelMapfvARB",
    "glGetnPixelMapuivARB",
    "glGetnPixelMapusvARB",
    "glGetnPolygonStippleARB",
    "glGetnColorTableARB",
    "glGetnConvolutionFilterARB",
    "glGetnSeparableFilterARB",
    "glGetnHistogramARB",
    "glGetnMinmaxARB",
    "glFramebufferSampleLocationsfvARB",
    "glNamedFramebufferSampleLocationsfvARB",
    "glEvaluateDepthValuesARB",
    "glMinSampleShadingARB",
    "glDeleteObjectARB",
    "glGetHandleARB",
    "glDetachObjectARB",
    "glCreateShaderObjectARB",
    "glShaderSourceARB",
    "glCompileShaderARB",
    "glCreateProgramObjectARB",
    "glAttachObjectARB",
    "glLinkProgramARB",
    "glUseProgramObjectARB",
    "glValidateProgramARB",
    "glUniform1fARB",
    "glUniform2fARB",
    "glUniform3fARB",
    "glUniform4fARB",
    "glUniform1iARB",
    "glUniform2iARB",
    "glUniform3iARB",
    "glUniform4iARB",
    "glUniform1fvARB",
    "glUniform2fvARB",
    "glUniform3fvARB",
    "glUniform4fvARB",
    "glUniform1ivARB",
    "glUniform2ivARB",
    "glUniform3ivARB",
    "glUniform4ivARB",
    "glUniformMatrix2fvARB",
    "glUniformMatrix3fvARB",
    "glUniformMatrix4fvARB",
    "glGetObjectParameterfvARB",
    "glGetObjectParameterivARB",
    "glGetInfoLogARB",
    "glGetAttachedObjectsARB",
    "glGetUniformLocationARB",
    "glGetActiveUniformARB",
    "glGetUniformfvARB",
    "glGetUniformivARB",
    "glGetShaderSourceARB",
    "glNamedStringARB",
    "glDeleteNamedStringARB",
    "glCompileShaderIncludeARB",
    "glIsNamedStringARB",
    "glGetNamedStringARB",
    "glGetNamedStringivARB",
    "glBufferPageCommitmentARB",
    "glNamedBufferPageCommitmentEXT",
    "glNamedBufferPageCommitmentARB",
    "glTexPageCommitmentARB",
    "glTexBufferARB",
    "glCompressedTexImage3DARB",
    "glCompressedTexImage2DARB",
    "glCompressedTexImage1DARB",
    "glCompressedTexSubImage3DARB",
    "glCompressedTexSubImage2DARB",
    "glCompressedTexSubImage1DARB",
    "glGetCompressedTexImageARB",
    "glLoadTransposeMatrixfARB",
    "glLoadTransposeMatrixdARB",
    "glMultTransposeMatrixfARB",
    "glMultTransposeMatrixdARB",
    "glWeightbvARB",
    "glWeightsvARB",
    "glWeightivARB",
    "glWeightfvARB",
    "glWeightdvARB",
    "glWeightubvARB",
    "glWeightusvARB",
    "glWeightuivARB",
    "glWeightPointerARB",
    "glVertexBlendARB",
    "glBindBufferARB",
    "glDeleteBuffersARB",
    "glGenBuffersARB",
    "glIsBufferARB",
    "glBufferDataARB",
    "glBufferSubDataARB",
    "glGetBufferSubDataARB",
    "glMapBufferARB",
    "glUnmapBufferARB",
    "glGetBufferParameterivARB",
    "glGetBufferPointervARB",
    "glVertexAttrib1dARB",
    "glVertexAttrib1dvARB",
    "glVertexAttrib1fARB",
    "glVertexAttrib1fvARB",
    "glVertexAttrib1sARB",
    "glVertexAttrib1svARB",
    "glVertexAttrib2dARB",
    "glVertexAttrib2dvARB",
    "glVertexAttrib2fARB",
    "glVertexAttrib2fvARB",
    "glVertexAttrib2sARB",
    "glVertexAttrib2svARB",
    "glVertexAttrib3dARB",
    "glVertexAttrib3dvARB",
    "glVertexAttrib3fARB",
    "glVertexAttrib3fvARB",
    "glVertexAttrib3sARB",
    "glVertexAttrib3svARB",
    "glVertexAttrib4NbvARB",
    "glVertexAttrib4NivARB",
    "glVertexAttrib4NsvARB",
    "glVertexAttrib4NubARB",
    "glVertexAttrib4NubvARB",
    "glVertexAttrib4NuivARB",
    "glVertexAttrib4NusvARB",
    "glVertexAttrib4bvARB",
    "glVertexAttrib4dARB",
    "glVertexAttrib4dvARB",
    "glVertexAttrib4fARB",
    "glVertexAttrib4fvARB",
    "glVertexAttrib4ivARB",
    "glVertexAttrib4sARB",
    "glVertexAttrib4svARB",
    "glVertexAttrib4ubvARB",
    "glVertexAttrib4uivARB",
    "glVertexAttrib4usvARB",
    "glVertexAttribPointerARB",
    "glEnableVertexAttribArrayARB",
    "glDisableVertexAttribArrayARB",
    "glGetVertexAttribdvARB",
    "glGetVertexAttribfvARB",
    "glGetVertexAttribivARB",
    "glGetVertexAttribPointervARB",
    "glBindAttribLocationARB",
    "glGetActiveAttribARB",
    "glGetAttribLocationARB",
    "glDepthRangeArraydvNV",
    "glDepthRangeIndexeddNV",
    "glWindowPos2dARB",
    "glWindowPos2dvARB",
    "glWindowPos2fARB",
    "glWindowPos2fvARB",
    "glWindowPos2iARB",
    "glWindowPos2ivARB",
    "glWindowPos2sARB",
    "glWindowPos2svARB",
    "glWindowPos3dARB",
    "glWindowPos3dvARB",
    "glWindowPos3fARB",
    "glWindowPos3fvARB",
    "glWindowPos3iARB",
    "glWindowPos3ivARB",
    "glWindowPos3sARB",
    "glWindowPos3svARB",
    "glTbufferMask3DFX",
    "glElementPointerAPPLE",
    "glDrawElementArrayAPPLE",
    "glDrawRangeElementArrayAPPLE",
    "glMultiDrawElementArrayAPPLE",
    "glMultiDrawRangeElementArrayAPPLE",
    "glGenFencesAPPLE",
    "glDeleteFencesAPPLE",
    "glSetFenceAPPLE",
    "glIsFenceAPPLE",
    "glTestFenceAPPLE",
    "glFinishFenceAPPLE",
    "glTestObjectAPPLE",
    "glFinishObjectAPPLE",
    "glBufferParameteriAPPLE",
    "glFlushMappedBufferRangeAPPLE",
    "glObjectPurgeableAPPLE",
    "glObjectUnpurgeableAPPLE",
    "glGetObjectParameterivAPPLE",
    "glTextureRangeAPPLE",
    "glGetTexParameterPointervAPPLE",
    "glBindVertexArrayAPPLE",
    "glDeleteVertexArraysAPPLE",
    "glGenVertexArraysAPPLE",
    "glIsVertexArrayAPPLE",
    "glVertexArrayRangeAPPLE",
    "glFlushVertexArrayRangeAPPLE",
    "glVertexArrayParameteriAPPLE",
    "glEnableVertexAttribAPPLE",
    "glDisableVertexAttribAPPLE",
    "glIsVertexAttribEnabledAPPLE",
    "glMapVertexAttrib1dAPPLE",
    "glMapVertexAttrib1fAPPLE",
    "glMapVertexAttrib2dAPPLE",
    "glMapVertexAttrib2fAPPLE",
    "glDrawBuffersATI",
    "glElementPointerATI",
    "glDrawElementArrayATI",
    "glDrawRangeElementArrayATI",
    "glTexBumpParameterivATI",
    "glTexBumpParameterfvATI",
    "glGetTexBumpParameterivATI",
    "glGetTexBumpParameterfvATI",
    "glGenFragmentShadersATI",
    "glBindFragmentShaderATI",
    "glDeleteFragmentShaderATI",
    "glBeginFragmentShaderATI",
    "glEndFragmentShaderATI",
    "glPassTexCoordATI",
    "glSampleMapATI",
    "glColorFragmentOp1ATI",
    "glColorFragmentOp2ATI",
    "glColorFragmentOp3ATI",
    "glAlphaFragmentOp1ATI",
    "glAlphaFragmentOp2ATI",
    "glAlphaFragmentOp3ATI",
    "glSetFragmentShaderConstantATI",
    "glMapObjectBufferATI",
    "glUnmapObjectBufferATI",
    "glPNTrianglesiATI",
    "glPNTrianglesfATI",
    "glStencilOpSeparateATI",
    "glStencilFuncSeparateATI",
    "glNewObjectBufferATI",
    "glIsObjectBufferATI",
    "glUpdateObjectBufferATI",
    "glGetObjectBufferfvATI",
    "glGetObjectBufferivATI",
    "glFreeObjectBufferATI",
    "glArrayObjectATI",
    "glGetArrayObjectfvATI",
    "glGetArrayObjectivATI",
    "glVariantArrayObjectATI",
    "glGetVariantArrayObjectfvATI",
    "glGetVariantArrayObjectivATI",
    "glVertexAttribArrayObjectATI",
    "glGetVertexAttribArrayObjectfvATI",
    "glGetVertexAttribArrayObjectivATI",
    "glVertexStream1sATI",
    "glVertexStream1svATI",
    "glVertexStream1iATI",
    "glVertexStream1ivATI",
    "glVertexStream1fATI",
    "glVertexStream1fvATI",
    "glVertexStream1dATI",
    "glVertexStream1dvATI",
    "glVertexStream2sATI",
    "glVertexStream2svATI",
    "glVertexStream2iATI",
    "glVertexStream2ivATI",
    "glVertexStream2fATI",
    "glVertexStream2fvATI",
    "glVertexStream2dATI",
    "glVertexStream2dvATI",
    "glVertexStream3sATI",
    "glVertexStream3svATI",
    "glVertexStream3iATI",
    "glVertexStream3ivATI",
    "glVertexStream3fATI",
    "glVertexStream3fvATI",
    "glVertexStream3dATI",
    "glVertexStream3dvATI",
    "glVertexStream4sATI",
    "glVertexStream4svATI",
    "glVertexStream4iATI",
    "glVertexStream4ivATI",
    "glVertexStream4fATI",
    "glVertexStream4fvATI",
    "glVertexStream4dATI",
    "glVertexStream4dvATI",
    "glNormalStream3bATI",
    "glNormalStream3bvATI",
    "glNormalStream3sATI",
    "glNormalStream3svATI",
    "glNormalStream3iATI",
    "glNormalStream3ivATI",
    "glNormalStream3fATI",
    "glNormalStream3fvATI",
    "glNormalStream3dATI",
    "glNormalStream3dvATI",
    "glClientActiveVertexStreamATI",
    "glVertexBlendEnviATI",
    "glVertexBlendEnvfATI",
    "glEGLImageTargetTexStorageEXT",
    "glEGLImageTargetTextureStorageEXT",
    "glUniformBufferEXT",
    "glGetUniformBufferSizeEXT",
    "glGetUniformOffsetEXT",
    "glBlendColorEXT",
    "glBlendEquationSeparateEXT",
    "glBlendFuncSeparateEXT",
    "glBlendEquationEXT",
    "glColorSubTableEXT",
    "glCopyColorSubTableEXT",
    "glLockArraysEXT",
    "glUnlockArraysEXT",
    "glConvolutionFilter1DEXT",
    "glConvolutionFilter2DEXT",
    "glConvolutionParameterfEXT",
    "glConvolutionParameterfvEXT",
    "glConvolutionParameteriEXT",
    "glConvolutionParameterivEXT",
    "glCopyConvolutionFilter1DEXT",
    "glCopyConvolutionFilter2DEXT",
    "glGetConvolutionFilterEXT",
    "glGetConvolutionParameterfvEXT",
    "glGetConvolutionParameterivEXT",
    "glGetSeparableFilterEXT",
    "glSeparableFilter2DEXT",
    "glTangent3bEXT",
    "glTangent3bvEXT",
    "glTangent3dEXT",
    "glTangent3dvEXT",
    "glTangent3fEXT",
    "glTangent3fvEXT",
    "glTangent3iEXT",
    "glTangent3ivEXT",
    "glTangent3sEXT",
    "glTangent3svEXT",
    "glBinormal3bEXT",
    "glBinormal3bvEXT",
    "glBinormal3dEXT",
    "glBinormal3dvEXT",
    "glBinormal3fEXT",
    "glBinormal3fvEXT",
    "glBinormal3iEXT",
    "glBinormal3ivEXT",
    "glBinormal3sEXT",
    "glBinormal3svEXT",
    "glTangentPointerEXT",
    "glBinormalPointerEXT",
    "glCopyTexImage1DEXT",
    "glCopyTexImage2DEXT",
    "glCopyTexSubImage1DEXT",
    "glCopyTexSubImage2DEXT",
    "glCopyTexSubImage3DEXT",
    "glCullParameterdvEXT",
    "glCullParameterfvEXT",
    "glLabelObjectEXT",
    "glGetObjectLabelEXT",
    "glInsertEventMarkerEXT",
    "glPushGroupMarkerEXT",
    "glPopGroupMarkerEXT",
    "glDepthBoundsEXT",
    "glMatrixLoadfEXT",
    "glMatrixLoaddEXT",
    "glMatrixMultfEXT",
    "glMatrixMultdEXT",
    "glMatrixLoadIdentityEXT",
    "glMatrixRotatefEXT",
    "glMatrixRotatedEXT",
    "glMatrixScalefEXT",
    "glMatrixScaledEXT",
    "glMatrixTranslatefEXT",
    "glMatrixTranslatedEXT",
    "glMatrixFrustumEXT",
    "glMatrixOrthoEXT",
    "glMatrixPopEXT",
    "glMatrixPushEXT",
    "glClientAttribDefaultEXT",
    "glPushClientAttribDefaultEXT",
    "glTextureParameterfEXT",
    "glTextureParameterfvEXT",
    "glTextureParameteriEXT",
    "glTextureParameterivEXT",
    "glTextureImage1DEXT",
    "glTextureImage2DEXT",
    "glTextureSubImage1DEXT",
    "glTextureSubImage2DEXT",
    "glCopyTextureImage1DEXT",
    "glCopyTextureImage2DEXT",
    "glCopyTextureSubImage1DEXT",
    "glCopyTextureSubImage2DEXT",
    "glGetTextureImageEXT",
    "glGetTextureParameterfvEXT",
    "glGetTextureParameterivEXT",
    "glGetTextureLevelParameterfvEXT",
    "glGetTextureLevelParameterivEXT",
    "glTextureImage3DEXT",
    "glTextureSubImage3DEXT",
    "glCopyTextureSubImage3DEXT",
    "glBindMultiTextureEXT",
    "glMultiTexCoordPointerEXT",
    "glMultiTexEnvfEXT",
    "glMultiTexEnvfvEXT",
    "glMultiTexEnviEXT",
    "glMultiTexEnvivEXT",
    "glMultiTexGendEXT",
    "glMultiTexGendvEXT",
    "glMultiTexGenfEXT",
    "glMultiTexGenfvEXT",
    "glMultiTexGeniEXT",
    "glMultiTexGenivEXT",
    "glGetMultiTexEnvfvEXT",
    "glGetMultiTexEnvivEXT",
    "glGetMultiTexGendvEXT",
    "glGetMultiTexGenfvEXT",
    "glGetMultiTexGenivEXT",
    "glMultiTexParameteriEXT",
    "glMultiTexParameterivEXT",
    "glMultiTexParameterfEXT",
    "glMultiTexParameterfvEXT",
    "glMultiTexImage1DEXT",
    "glMultiTexImage2DEXT",
    "glMultiTexSubImage1DEXT",
    "glMultiTexSubImage2DEXT",
    "glCopyMultiTexImage1DEXT",
    "glCopyMultiTexImage2DEXT",
    "glCopyMultiTexSubImage1DEXT",
    "glCopyMultiTexSubImage2DEXT",
    "glGetMultiTexImageEXT",
    "glGetMultiTexParameterfvEXT",
    "glGetMultiTexParameterivEXT",
    "glGetMultiTexLevelParameterfvEXT",
    "glGetMultiTexLevelParameterivEXT",
    "glMultiTexImage3DEXT",
    "glMultiTexSubImage3DEXT",
    "glCopyMultiTexSubImage3DEXT",
    "glEnableClientStateIndexedEXT",
    "glDisableClientStateIndexedEXT",
    "glGetFloatIndexedvEXT",
    "glGetDoubleIndexedvEXT",
    "glGetPointerIndexedvEXT",
    "glEnableIndexedEXT",
    "glDisableIndexedEXT",
    "glIsEnabledIndexedEXT",
    "glGetIntegerIndexedvEXT",
    "glGetBooleanIndexedvEXT",
    "glCompressedTextureImage3DEXT",
    "glCompressedTextureImage2DEXT",
    "glCompressedTextureImage1DEXT",
    "glCompressedTextureSubImage3DEXT",
    "glCompressedTextureSubImage2DEXT",
    "glCompressedTextureSubImage1DEXT",
    "glGetCompressedTextureImageEXT",
    "glCompressedMultiTexImage3DEXT",
    "glCompressedMultiTexImage2DEXT",
    "glCompressedMultiTexImage1DEXT",
    "glCompressedMultiTexSubImage3DEXT",
    "glCompressedMultiTexSubImage2DEXT",
    "glCompressedMultiTexSubImage1DEXT",
    "glGetCompressedMultiTexImageEXT",
    "glMatrixLoadTransposefEXT",
    "glMatrixLoadTransposedEXT",
    "glMatrixMultTransposefEXT",
    "glMatrixMultTransposedEXT",
    "glNamedBufferDataEXT",
    "glNamedBufferSubDataEXT",
    "glMapNamedBufferEXT",
    "glUnmapNamedBufferEXT",
    "glGetNamedBufferParameterivEXT",
    "glGetNamedBufferPointervEXT",
    "glGetNamedBufferSubDataEXT",
    "glProgramUniform1fEXT",
    "glProgramUniform2fEXT",
    "glProgramUniform3fEXT",
    "glProgramUniform4fEXT",
    "glProgramUniform1iEXT",
    "glProgramUniform2iEXT",
    "glProgramUniform3iEXT",
    "glProgramUniform4iEXT",
    "glProgramUniform1fvEXT",
    "glProgramUniform2fvEXT",
    "glProgramUniform3fvEXT",
    "glProgramUniform4fvEXT",
    "glProgramUniform1ivEXT",
    "glProgramUniform2ivEXT",
    "glProgramUniform3ivEXT",
    "glProgramUniform4ivEXT",
    "glProgramUniformMatrix2fvEXT",
    "glProgramUniformMatrix3fvEXT",
    "glProgramUniformMatrix4fvEXT",
    "glProgramUniformMatrix2x3fvEXT",
    "glProgramUniformMatrix3x2fvEXT",
    "glProgramUniformMatrix2x4fvEXT",
    "glProgramUniformMatrix4x2fvEXT",
    "glProgramUniformMatrix3x4fvEXT",
    "glProgramUniformMatrix4x3fvEXT",
    "glTextureBufferEXT",
    "glMultiTexBufferEXT",
    "glTextureParameterIivEXT",
    "glTextureParameterIuivEXT",
    "glGetTextureParameterIivEXT",
    "glGetTextureParameterIuivEXT",
    "glMultiTexParameterIivEXT",
    "glMultiTexParameterIuivEXT",
    "glGetMultiTexParameterIivEXT",
    "glGetMultiTexParameterIuivEXT",
    "glProgramUniform1uiEXT",
    "glProgramUniform2uiEXT",
    "glProgramUniform3uiEXT",
    "glProgramUniform4uiEXT",
    "glProgramUniform1uivEXT",
    "glProgramUniform2uivEXT",
    "glProgramUniform3uivEXT",
    "glProgramUniform4uivEXT",
    "glNamedProgramLocalParameters4fvEXT",
    "glNamedProgramLocalParameterI4iEXT",
    "glNamedProgramLocalParameterI4ivEXT",
    "glNamedProgramLocalParametersI4ivEXT",
    "glNamedProgramLocalParameterI4uiEXT",
    "glNamedProgramLocalParameterI4uivEXT",
    "glNamedProgramLocalParametersI4uivEXT",
    "glGetNamedProgramLocalParameterIivEXT",
    "glGetNamedProgramLocalParameterIuivEXT",
    "glEnableClientStateiEXT",
    "glDisableClientStateiEXT",
    "glGetFloati_vEXT",
    "glGetDoublei_vEXT",
    "glGetPointeri_vEXT",
    "glNamedProgramStringEXT",
    "glNamedProgramLocalParameter4dEXT",
    "glNamedProgramLocalParameter4dvEXT",
    "glNamedProgramLocalParameter4fEXT",
    "glNamedProgramLocalParameter4fvEXT",
    "glGetNamedProgramLocalParameterdvEXT",
    "glGetNamedProgramLocalParameterfvEXT",
    "glGetNamedProgramivEXT",
    "glGetNamedProgramStringEXT",
    "glNamedRenderbufferStorageEXT",
    "glGetNamedRenderbufferParameterivEXT",
    "glNamedRenderbufferStorageMultisampleEXT",
    "glNamedRenderbufferStorageMultisampleCoverageEXT",
    "glCheckNamedFramebufferStatusEXT",
    "glNamedFramebufferTexture1DEXT",
    "glNamedFramebufferTexture2DEXT",
    "glNamedFramebufferTexture3DEXT",
    "glNamedFramebufferRenderbufferEXT",
    "glGetNamedFramebufferAttachmentParameterivEXT",
    "glGenerateTextureMipmapEXT",
    "glGenerateMultiTexMipmapEXT",
    "glFramebufferDrawBufferEXT",
    "glFramebufferDrawBuffersEXT",
    "glFramebufferReadBufferEXT",
    "glGetFramebufferParameterivEXT",
    "glNamedCopyBufferSubDataEXT",
    "glNamedFramebufferTextureEXT",
    "glNamedFramebufferTextureLayerEXT",
    "glNamedFramebufferTextureFaceEXT",
    "glTextureRenderbufferEXT",
    "glMultiTexRenderbufferEXT",
    "glVertexArrayVertexOffsetEXT",
    "glVertexArrayColorOffsetEXT",
    "glVertexArrayEdgeFlagOffsetEXT",
    "glVertexArrayIndexOffsetEXT",
    "glVertexArrayNormalOffsetEXT",
    "glVertexArrayTexCoordOffsetEXT",
    "glVertexArrayMultiTexCoordOffsetEXT",
    "glVertexArrayFogCoordOffsetEXT",
    "glVertexArraySecondaryColorOffsetEXT",
    "glVertexArrayVertexAttribOffsetEXT",
    "glVertexArrayVertexAttribIOffsetEXT",
    "glEnableVertexArrayEXT",
    "glDisableVertexArrayEXT",
    "glEnableVertexArrayAttribEXT",
    "glDisableVertexArrayAttribEXT",
    "glGetVertexArrayIntegervEXT",
    "glGetVertexArrayPointervEXT",
    "glGetVertexArrayIntegeri_vEXT",
    "glGetVertexArrayPointeri_vEXT",
    "glMapNamedBufferRangeEXT",
    "glFlushMappedNamedBufferRangeEXT",
    "glNamedBufferStorageEXT",
    "glClearNamedBufferDataEXT",
    "glClearNamedBufferSubDataEXT",
    "glNamedFramebufferParameteriEXT",
    "glGetNamedFramebufferParameterivEXT",
    "glProgramUniform1dEXT",
    "glProgramUniform2dEXT",
    "glProgramUniform3dEXT",
    "glProgramUniform4dEXT",
    "glProgramUniform1dvEXT",
    "glProgramUniform2dvEXT",
    "glProgramUniform3dvEXT",
    "glProgramUniform4dvEXT",
    "glProgramUniformMatrix2dvEXT",
    "glProgramUniformMatrix3dvEXT",
    "glProgramUniformMatrix4dvEXT",
    "glProgramUniformMatrix2x3dvEXT",
    "glProgramUniformMatrix2x4dvEXT",
    "glProgramUniformMatrix3x2dvEXT",
    "glProgramUniformMatrix3x4dvEXT",
    "glProgramUniformMatrix4x2dvEXT",
    "glProgramUniformMatrix4x3dvEXT",
    "glTextureBufferRangeEXT",
    "glTextureStorage1DEXT",
    "glTextureStorage2DEXT",
    "glTextureStorage3DEXT",
    "glTextureStorage2DMultisampleEXT",
    "glTextureStorage3DMultisampleEXT",
    "glVertexArrayBindVertexBufferEXT",
    "glVertexArrayVertexAttribFormatEXT",
    "glVertexArrayVertexAttribIFormatEXT",
    "glVertexArrayVertexAttribLFormatEXT",
    "glVertexArrayVertexAttribBindingEXT",
    "glVertexArrayVertexBindingDivisorEXT",
    "glVertexArrayVertexAttribLOffsetEXT",
    "glTexturePageCommitmentEXT",
    "glVertexArrayVertexAttribDivisorEXT",
    "glColorMaskIndexedEXT",
    "glDrawArraysInstancedEXT",
    "glDrawElementsInstancedEXT",
    "glDrawRangeElementsEXT",
    "glBufferStorageExternalEXT",
    "glNamedBufferStorageExternalEXT",
    "glFogCoordfEXT",
    "glFogCoordfvEXT",
    "glFogCoorddEXT",
    "glFogCoorddvEXT",
    "glFogCoordPointerEXT",
    "glBlitFramebufferEXT",
    "glRenderbufferStorageMultisampleEXT",
    "glIsRenderbufferEXT",
    "glBindRenderbufferEXT",
    "glDeleteRenderbuffersEXT",
    "glGenRenderbuffersEXT",
    "glRenderbufferStorageEXT",
    "glGetRenderbufferParameterivEXT",
    "glIsFramebufferEXT",
    "glBindFramebufferEXT",
    "glDeleteFramebuffersEXT",
    "glGenFramebuffersEXT",
    "glCheckFramebufferStatusEXT",
    "glFramebufferTexture1DEXT",
    "glFramebufferTexture2DEXT",
    "glFramebufferTexture3DEXT",
    "glFramebufferRenderbufferEXT",
    "glGetFramebufferAttachmentParameterivEXT",
    "glGenerateMipmapEXT",
    "glProgramParameteriEXT",
    "glProgramEnvParameters4fvEXT",
    "glProgramLocalParameters4fvEXT",
    "glGetUniformuivEXT",
    "glBindFragDataLocationEXT",
    "glGetFragDataLocationEXT",
    "glUniform1uiEXT",
    "glUniform2uiEXT",
    "glUniform3uiEXT",
    "glUniform4uiEXT",
    "glUniform1uivEXT",
    "glUniform2uivEXT",
    "glUniform3uivEXT",
    "glUniform4uivEXT",
    "glVertexAttribI1iEXT",
    "glVertexAttribI2iEXT",
    "glVertexAttribI3iEXT",
    "glVertexAttribI4iEXT",
    "glVertexAttribI1uiEXT",
    "glVertexAttribI2uiEXT",
    "glVertexAttribI3uiEXT",
    "glVertexAttribI4uiEXT",
    "glVertexAttribI1ivEXT",
    "glVertexAttribI2ivEXT",
    "glVertexAttribI3ivEXT",
    "glVertexAttribI4ivEXT",
    "glVertexAttribI1uivEXT",
    "glVertexAttribI2uivEXT",
    "glVertexAttribI3uivEXT",
    "glVertexAttribI4uivEXT",
    "glVertexAttribI4bvEXT",
    "glVertexAttribI4svEXT",
    "glVertexAttribI4ubvEXT",
    "glVertexAttribI4usvEXT",
    "glVertexAttribIPointerEXT",
    "glGetVertexAttribIivEXT",
    "glGetVertexAttribIuivEXT",
    "glGetHistogramEXT",
    "glGetHistogramParameterfvEXT",
};
const int glStubNameCount = 1191;
