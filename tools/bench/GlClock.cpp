// The linker prefers these functions to the library's, to which they pass each call on. Every GL call that the game
// makes while it plays is listed, and so is the swap that ends a frame; one that is missing would count as the game's
// own time.
#include "tools/bench/GlClock.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>

#include "tools/bench/Samples.h"

namespace ff::bench {
namespace {

// A running total that grows from the start of the process and is never set back here. Although it
// sits in an unnamed namespace, the wrappers below, which are defined at global scope, can name it
// as ff::bench::millisecondsInGl because they are in the same source file.
double millisecondsInGl = 0.0;

}  // namespace

// The total is of use as a difference: read it before and after a stretch of work and subtract. If
// it goes from 12.0 to 15.5 across a frame, 3.5 milliseconds of that frame went into the wrapped
// calls.
double MillisecondsInGl() {
    return millisecondsInGl;
}

}  // namespace ff::bench

// Defines a global function under the library's own name. On the first call, dlsym with RTLD_NEXT
// looks past this definition to the next one in the search order; finding the wrapper itself would
// recurse without end. The static keeps that pointer, and as it is set before MillisecondsOf runs,
// the lookup is not counted. Parameters and arguments come in parentheses so that their commas do
// not split the macro's own arguments: TIMED(glFlush, (), ()) ends in the call real().
#define TIMED(function, parameters, arguments)                                                       \
    void function parameters {                                                                       \
        static const auto real = reinterpret_cast<decltype(&function)>(dlsym(RTLD_NEXT, #function)); \
        ff::bench::millisecondsInGl += ff::bench::MillisecondsOf([&] { real arguments; });           \
    }

// A wrapper returns nothing, so only functions that return void fit in this list. The parameter
// types must match the library's header: others would declare an overload, and decltype could not
// tell which of the two is meant.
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

TIMED(SDL_GL_SwapWindow, (SDL_Window * window), (window))
TIMED(glBindBuffer, (GLenum target, GLuint name), (target, name))
TIMED(glBindFramebuffer, (GLenum target, GLuint name), (target, name))
TIMED(glBindTexture, (GLenum target, GLuint name), (target, name))
TIMED(glBindVertexArray, (GLuint name), (name))
TIMED(glBlendFunc, (GLenum source, GLenum destination), (source, destination))
TIMED(glBlitFramebuffer,
      (GLint fromX, GLint fromY, GLint fromRight, GLint fromTop, GLint toX, GLint toY, GLint toRight, GLint toTop,
       GLbitfield buffers, GLenum filter),
      (fromX, fromY, fromRight, fromTop, toX, toY, toRight, toTop, buffers, filter))
TIMED(glClearColor, (GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha), (red, green, blue, alpha))
TIMED(glDeleteBuffers, (GLsizei count, const GLuint* names), (count, names))
TIMED(glDeleteTextures, (GLsizei count, const GLuint* names), (count, names))
TIMED(glDeleteVertexArrays, (GLsizei count, const GLuint* names), (count, names))
TIMED(glDepthFunc, (GLenum function), (function))
TIMED(glDepthMask, (GLboolean on), (on))
TIMED(glDisable, (GLenum capability), (capability))
TIMED(glEnable, (GLenum capability), (capability))
TIMED(glEnableVertexAttribArray, (GLuint slot), (slot))
TIMED(glFrontFace, (GLenum winding), (winding))
TIMED(glGenBuffers, (GLsizei count, GLuint* names), (count, names))
TIMED(glGenTextures, (GLsizei count, GLuint* names), (count, names))
TIMED(glGenVertexArrays, (GLsizei count, GLuint* names), (count, names))
TIMED(glScissor, (GLint x, GLint y, GLsizei width, GLsizei height), (x, y, width, height))
TIMED(glTexParameteri, (GLenum target, GLenum name, GLint value), (target, name, value))
TIMED(glTexStorage2D, (GLenum target, GLsizei levels, GLenum format, GLsizei width, GLsizei height),
      (target, levels, format, width, height))
TIMED(glVertexAttribPointer,
      (GLuint slot, GLint count, GLenum type, GLboolean normalized, GLsizei stride, const void* offset),
      (slot, count, type, normalized, stride, offset))
TIMED(glViewport, (GLint x, GLint y, GLsizei width, GLsizei height), (x, y, width, height))
