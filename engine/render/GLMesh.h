#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/GL.h"

namespace engine {

// A lit triangle mesh on the GPU: positions and normals, indexed, every triangle wound to face along
// its normals (glFrontFace(GL_CCW) culls the far side of a closed shape).
class GLMesh {
public:
    struct Vertex {
        Vector3 position;
        Vector3 normal;
    };

    GLMesh(const std::vector<Vertex>& vertices, std::vector<uint32_t> indices);
    ~GLMesh();
    GLMesh(const GLMesh&) = delete;
    GLMesh& operator=(const GLMesh&) = delete;

    void Draw() const;

    // Unit shapes centred on the origin: a cube of side 1, a sphere of diameter 1, and a quad of side 1
    // facing along `normalAxis` (0 x, 1 y, 2 z).
    static std::unique_ptr<GLMesh> Box();
    static std::unique_ptr<GLMesh> Sphere();
    static std::unique_ptr<GLMesh> Quad(int normalAxis);
    // A capsule standing on y: `height` from end to end (at least the diameter), of `radius`.
    static std::unique_ptr<GLMesh> Capsule(float radius, float height);

private:
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ebo = 0;
    GLsizei count = 0;
};

}  // namespace engine
