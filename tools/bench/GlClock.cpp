// The linker prefers these functions to the library's, to which they pass each call on. One that is not listed here
// counts as the game's own time.
#include "tools/bench/GlClock.h"

#include <GLES3/gl3.h>
#include <dlfcn.h>

#include "tools/bench/Samples.h"

namespace ff::bench {
namespace {

double millisecondsInGl = 0.0;

}  // namespace

double MillisecondsInGl() {
    return millisecondsInGl;
}

}  // namespace ff::bench

#define TIMED(function, parameters, arguments)                                                       \
    void function parameters {                                                                       \
        static const auto real = reinterpret_cast<decltype(&function)>(dlsym(RTLD_NEXT, #function)); \
        ff::bench::millisecondsInGl += ff::bench::MillisecondsOf([&] { real arguments; });           \
    }

TIMED(glBufferData, (GLenum target, GLsizeiptr size, const void* data, GLenum usage), (target, size, data, usage))
TIMED(glClear, (GLbitfield buffers), (buffers))
TIMED(glDrawElements, (GLenum mode, GLsizei count, GLenum type, const void* indices), (mode, count, type, indices))
TIMED(glFinish, (), ())
TIMED(glFlush, (), ())
TIMED(glTexSubImage2D,
      (GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type,
       const void* pixels),
      (target, level, x, y, width, height, format, type, pixels))
TIMED(glUniform4fv, (GLint place, GLsizei count, const GLfloat* values), (place, count, values))
TIMED(glUniformMatrix4fv, (GLint place, GLsizei count, GLboolean transposed, const GLfloat* values),
      (place, count, transposed, values))
TIMED(glUseProgram, (GLuint program), (program))
