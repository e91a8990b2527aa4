/*
 * Compiles a vertex and a fragment shader, links them into one program and sets its uniforms by
 * name. The setters get their location through a shared lookup that asks GL once per name and
 * remembers the answer. They write to whichever program is current, so Use() has to come before
 * them.
 */
#include "engine/render/GLProgram.h"

#include <stdexcept>
#include <string>

namespace engine {
namespace {
GLuint Compile(GLenum kind, std::string_view source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    // The length is passed because a string_view need not end in a null character.
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string("shader does not compile: ") + log);
    }
    return shader;
}
}  // namespace

GLProgram::GLProgram(std::string_view vertexSource, std::string_view fragmentSource) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fs = 0;
    // The destructor does not run when a constructor throws, so the vertex shader has to be
    // deleted here.
    try {
        fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        glDeleteShader(vs);
        throw;
    }
    program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // GL only marks attached shaders for deletion and frees them together with the program, so
    // they can be given up whether or not the link worked.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        glDeleteProgram(program);
        throw std::runtime_error(std::string("shader program does not link: ") + log);
    }
}

GLProgram::~GLProgram() { glDeleteProgram(program); }

void GLProgram::Use() const { glUseProgram(program); }

GLint GLProgram::Location(const char* name) {
    // The map's transparent comparison finds the name without building a std::string.
    if (const auto it = locations.find(std::string_view(name)); it != locations.end()) return it->second;
    const GLint location = glGetUniformLocation(program, name);
    // A name the program does not use gives -1, which is remembered too. GL ignores writes to
    // location -1, so setting such a uniform does nothing.
    locations.emplace(name, location);
    return location;
}

void GLProgram::Set(const char* name, int value) { glUniform1i(Location(name), value); }
void GLProgram::Set(const char* name, float value) { glUniform1f(Location(name), value); }
void GLProgram::Set(const char* name, Vector3 value) {
    glUniform3f(Location(name), value.x, value.y, value.z);
}
void GLProgram::Set(const char* name, Color value) {
    glUniform4f(Location(name), value.r, value.g, value.b, value.a);
}
void GLProgram::Set(const char* name, const Matrix4x4& value) {
    // GL_FALSE means no transpose: the values must already be in column-major order.
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, value.values);
}
void GLProgram::SetMatrix3(const char* name, const Matrix4x4& m) {
    // Takes the first three of each group of four, leaving out elements 3, 7 and 11 and the last
    // group.
    const float values[9] = {m[0], m[1], m[2], m[4], m[5], m[6], m[8], m[9], m[10]};
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, values);
}
// `count` is in vectors, not floats: 2 vectors of 4 components read 8 floats. Component counts
// other than 3 and 4 set nothing.
void GLProgram::SetArray(const char* name, const float* values, int count, int components) {
    const GLint location = Location(name);
    if (components == 3) glUniform3fv(location, count, values);
    if (components == 4) glUniform4fv(location, count, values);
}

}  // namespace engine
