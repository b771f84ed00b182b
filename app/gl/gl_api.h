#pragma once

// The OpenGL entry points: through epoxy on the desktop, WebGL2 (OpenGL ES 3.0) in the
// browser. The renderer uses only what both have.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
