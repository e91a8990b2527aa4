#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"
#include "engine/render/GL.h"

namespace engine {

// A linked vertex and fragment shader with its uniforms looked up by name once.
class GLProgram {
public:
    // Throws std::runtime_error with the compiler's log when the sources do not build.
    GLProgram(std::string_view vertexSource, std::string_view fragmentSource);
    ~GLProgram();
    GLProgram(const GLProgram&) = delete;
    GLProgram& operator=(const GLProgram&) = delete;

    void Use() const;
    void Set(const char* name, int value);
    void Set(const char* name, float value);
    void Set(const char* name, Vector3 value);
    void Set(const char* name, Color value);
    void Set(const char* name, const Matrix4x4& value);
    // The 3x3 upper-left part.
    void SetMatrix3(const char* name, const Matrix4x4& value);
    void SetArray(const char* name, const float* values, int count, int components);

private:
    GLint Location(const char* name);

    GLuint program = 0;
    std::map<std::string, GLint, std::less<>> locations;
};

}  // namespace engine
