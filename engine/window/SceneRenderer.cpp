/*
 * Turns a SceneDrawList into OpenGL calls, with one shader program for the whole scene.
 * TryInitialize builds the program, makes the three unit meshes on the CPU and uploads them into
 * Resources, which owns the GL objects. Draw clears the framebuffer, sends the uniforms, draws the
 * opaque shapes and lit triangles, and last blends the flat triangles over them. Shapes go out as
 * instances, each with its own matrix and colour, while triangles arrive in world space and use an
 * identity matrix. The attribute slots tie the buffers to the shader text, so the two must change
 * together.
 */
#include "engine/window/SceneRenderer.h"

#include "engine/core/Mathf.h"
#include "engine/window/SceneDrawList.h"

#include <epoxy/gl.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace engine {
namespace {

// Three floats of position, three of normal and four of colour, without padding: DrawTriangles
// hands the vector's memory straight to GL.
static_assert(sizeof(SceneVertex) == 10 * sizeof(float), "SceneVertex is uploaded as it is");

// These slots repeat the layout(location) numbers in kVertexShader; a mismatch would feed the
// wrong data to an input without any GL error.
constexpr GLuint kPositionSlot = 0;
constexpr GLuint kNormalSlot = 1;
constexpr GLuint kColorSlot = 2;
constexpr GLuint kModelSlot = 3;  // four slots, one per column

// With 12 stacks and 20 slices the sphere has 13 * 21 = 273 vertices and 12 * 20 * 6 = 1440
// indices.
constexpr int kSphereStacks = 12;
constexpr int kSphereSlices = 20;
constexpr int kCylinderSlices = 20;

// One shader for everything: lit shapes and triangles, and flat (unlit, blended) triangles.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
uniform mat4 uViewProjection;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec4 vColor;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    mat3 linear = mat3(model);
    // For rotation-and-scale models, M * S^-2 * n carries normals like the inverse transpose, without inverting.
    vec3 squares = vec3(dot(linear[0], linear[0]), dot(linear[1], linear[1]), dot(linear[2], linear[2]));
    vNormal = linear * (aNormal / max(squares, vec3(1e-12)));
    vWorldPosition = world.xyz;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

// Fog modes 1, 2 and 3 are linear, exponential and exponential squared, and 0 leaves the colour
// alone, so FogMode's values must match these tests. Linear fog from 10 to 50 at distance 20 keeps
// (50 - 20) / 40 = 0.75 of the surface colour. The grid darkens near-horizontal lit faces at whole
// meters by up to 8% and at tens by up to 18%; dividing by fwidth keeps its lines about a pixel
// wide at any distance.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec3 vWorldPosition;
in vec3 vNormal;
in vec4 vColor;
uniform int uLit;
uniform vec3 uCameraPosition;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uFogMode;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform float uFogStart;
uniform float uFogEnd;
out vec4 fragColor;

float GroundGrid(vec3 position, vec3 normal) {
    if (abs(normal.y) < 0.9) {
        return 0.0;
    }
    vec2 cell = position.xz;
    vec2 width = max(fwidth(cell), vec2(1e-4));
    vec2 distance = abs(fract(cell - 0.5) - 0.5) / width;
    float line = 1.0 - min(min(distance.x, distance.y), 1.0);
    vec2 major = abs(fract(cell / 10.0 - 0.5) - 0.5) * 10.0 / width;
    float majorLine = 1.0 - min(min(major.x, major.y), 1.0);
    return max(line * 0.08, majorLine * 0.18);
}

float FogFactor(float distance) {
    if (uFogMode == 1) return clamp((uFogEnd - distance) / max(uFogEnd - uFogStart, 1e-4), 0.0, 1.0);
    if (uFogMode == 2) return exp(-uFogDensity * distance);
    if (uFogMode == 3) return exp(-pow(uFogDensity * distance, 2.0));
    return 1.0;
}

void main() {
    vec3 color = vColor.rgb;
    if (uLit == 1) {
        vec3 normal = normalize(vNormal);
        if (dot(normal, uCameraPosition - vWorldPosition) < 0.0) {
            normal = -normal;
        }
        float diffuse = max(dot(normal, -uLightDirection), 0.0);
        // A little sky light from above keeps faces turned from the sun readable.
        float sky = 0.5 + 0.5 * normal.y;
        vec3 light = uAmbient * (0.8 + 0.7 * sky) + uLightColor * diffuse * 0.85;
        color = color * light;
        color *= 1.0 - GroundGrid(vWorldPosition, normal);
    }
    float fog = FogFactor(length(uCameraPosition - vWorldPosition));
    fragColor = vec4(mix(uFogColor, color, fog), vColor.a);
}
)";

struct MeshVertex {
    float position[3];
    float normal[3];
};

// Triangles as index triples into the vertex list, kept on the CPU only until BuildShape has
// uploaded them.
struct UnitMesh {
    std::vector<MeshVertex> vertices;
    std::vector<GLuint> indices;

    void Add(Vector3 position, Vector3 normal) {
        vertices.push_back({{position.x, position.y, position.z}, {normal.x, normal.y, normal.z}});
    }
    // The index the next Add will get, so it has to be read before the corners it stands for are
    // added.
    [[nodiscard]] GLuint Next() const { return static_cast<GLuint>(vertices.size()); }
};

// Each face has four corners of its own, 24 in all, because a shared corner could hold only one
// normal and the edges would look rounded.
UnitMesh MakeBox() {
    UnitMesh mesh;
    const Vector3 normals[] = {Vector3::right, Vector3::left,    Vector3::up,
                               Vector3::down,  Vector3::forward, Vector3::back};
    for (Vector3 n : normals) {
        // Two axes across the face, so the four corners are n/2 +- u/2 +- v/2.
        Vector3 u = std::fabs(n.y) > 0.5f ? Vector3::right : Vector3::up;
        // U must not be parallel to n or this product would be zero, hence the choice above. For
        // the up face u is (1, 0, 0) and v is (0, 0, -1), so the first corner is (-0.5, 0.5, 0.5).
        Vector3 v = Vector3::Cross(n, u);
        GLuint first = mesh.Next();
        mesh.Add((n - u - v) * 0.5f, n);
        mesh.Add((n + u - v) * 0.5f, n);
        mesh.Add((n + u + v) * 0.5f, n);
        mesh.Add((n - u + v) * 0.5f, n);
        mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    return mesh;
}

// Rings of vertices from the top pole (polar 0) to the bottom one (polar PI). On a sphere about
// the origin the normal is the direction to the point, so n serves for both.
UnitMesh MakeSphere() {
    UnitMesh mesh;
    for (int stack = 0; stack <= kSphereStacks; ++stack) {
        float polar = Mathf::PI * static_cast<float>(stack) / kSphereStacks;
        // The last slice repeats the first one's position, which lets the index pattern below run
        // across the seam without wrapping round.
        for (int slice = 0; slice <= kSphereSlices; ++slice) {
            float azimuth = 2.0f * Mathf::PI * static_cast<float>(slice) / kSphereSlices;
            Vector3 n(std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth));
            mesh.Add(n * 0.5f, n);
        }
    }
    const GLuint row = kSphereSlices + 1;
    for (GLuint stack = 0; stack < kSphereStacks; ++stack) {
        for (GLuint slice = 0; slice < kSphereSlices; ++slice) {
            // A is a corner on this ring and b the one under it on the next. Stack 1, slice 2
            // gives a = 23 and b = 44, so the triangles are 23, 44, 24 and 24, 44, 45. At the
            // poles one triangle of each pair shrinks to nothing, which is harmless.
            GLuint a = stack * row + slice;
            GLuint b = a + row;
            mesh.indices.insert(mesh.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    }
    return mesh;
}

UnitMesh MakeCylinder() {
    UnitMesh mesh;
    // Side vertices go in as pairs, bottom at the even index and top at the odd one; the index
    // loop below relies on that order.
    for (int slice = 0; slice <= kCylinderSlices; ++slice) {
        float azimuth = 2.0f * Mathf::PI * static_cast<float>(slice) / kCylinderSlices;
        Vector3 n(std::cos(azimuth), 0.0f, std::sin(azimuth));
        mesh.Add(n * 0.5f + Vector3(0.0f, -0.5f, 0.0f), n);
        mesh.Add(n * 0.5f + Vector3(0.0f, 0.5f, 0.0f), n);
    }
    for (GLuint slice = 0; slice < kCylinderSlices; ++slice) {
        GLuint a = slice * 2;
        mesh.indices.insert(mesh.indices.end(), {a, a + 1, a + 2, a + 2, a + 1, a + 3});
    }
    // The caps get their own rim vertices, since their normals point along Y and not outwards. The
    // side takes indices 0 to 41, so the bottom centre is 42 with its rim at 43 to 63, and the top
    // centre is 64.
    for (float y : {-0.5f, 0.5f}) {
        Vector3 n(0.0f, y * 2.0f, 0.0f);
        GLuint centre = mesh.Next();
        mesh.Add({0.0f, y, 0.0f}, n);
        for (int slice = 0; slice <= kCylinderSlices; ++slice) {
            float azimuth = 2.0f * Mathf::PI * static_cast<float>(slice) / kCylinderSlices;
            mesh.Add({0.5f * std::cos(azimuth), y, 0.5f * std::sin(azimuth)}, n);
        }
        for (GLuint slice = 0; slice < kCylinderSlices; ++slice) {
            mesh.indices.insert(mesh.indices.end(), {centre, centre + 1 + slice, centre + 2 + slice});
        }
    }
    return mesh;
}

// One instance as the buffer holds it: 20 floats, the matrix first. BuildShape's offsets describe
// this layout.
struct GpuInstance {
    float model[16];
    float color[4];
};

// Returns 0 on failure, which is not a valid shader name, and fills the error only then. The
// zeroed log stays a terminated string even if GL writes nothing, and a longer message is cut to
// fit.
GLuint CompileShader(GLenum kind, const char* source, std::string& error) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) {
        return shader;
    }
    std::array<char, 2048> log{};
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    error = std::string("scene shader: ") + log.data();
    glDeleteShader(shader);
    return 0;
}

// Acts on the bound vertex array and ties the slot to whichever buffer is bound to GL_ARRAY_BUFFER
// at that moment, so both must be bound beforehand. The offset is in bytes. Divisor 0 steps per
// vertex, 1 per instance.
void SetFloatAttribute(GLuint slot, GLint size, GLsizei stride, std::size_t offset, GLuint divisor) {
    glEnableVertexAttribArray(slot);
    glVertexAttribPointer(slot, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(slot, divisor);
}

}  // namespace

// Owns the GL objects. Names start at 0, which the glDelete calls ignore, so an instance that
// failed halfway through building can still be destroyed.
struct SceneRenderer::Resources {
    struct ShapeMesh {
        GLuint vao = 0;
        GLuint vertexBuffer = 0;
        GLuint indexBuffer = 0;
        GLuint instanceBuffer = 0;
        GLsizei indexCount = 0;
    };

    GLuint program = 0;
    // The enum value is the index, so a new UnitShape needs a larger array and a BuildShape call
    // in TryInitialize.
    std::array<ShapeMesh, 3> shapes;  // by UnitShape
    GLuint triangleVao = 0;
    GLuint triangleBuffer = 0;
    // Refilled by each DrawShapes call; as a member it keeps its capacity from frame to frame.
    std::vector<GpuInstance> staging;

    // Uniform locations, filled once the program has linked. GL ignores a write to location -1.
    GLint viewProjection = -1;
    GLint lit = -1;
    GLint cameraPosition = -1;
    GLint lightDirection = -1;
    GLint lightColor = -1;
    GLint ambient = -1;
    GLint fogMode = -1;
    GLint fogColor = -1;
    GLint fogDensity = -1;
    GLint fogStart = -1;
    GLint fogEnd = -1;

    ~Resources() {
        for (ShapeMesh& mesh : shapes) {
            glDeleteVertexArrays(1, &mesh.vao);
            glDeleteBuffers(1, &mesh.vertexBuffer);
            glDeleteBuffers(1, &mesh.indexBuffer);
            glDeleteBuffers(1, &mesh.instanceBuffer);
        }
        glDeleteVertexArrays(1, &triangleVao);
        glDeleteBuffers(1, &triangleBuffer);
        glDeleteProgram(program);
    }

    bool BuildProgram(std::string& error) {
        GLuint vertex = CompileShader(GL_VERTEX_SHADER, kVertexShader, error);
        // Skipped when the vertex shader failed, so the error keeps the first message; deleting a
        // vertex name of 0 below does nothing.
        GLuint fragment = vertex != 0 ? CompileShader(GL_FRAGMENT_SHADER, kFragmentShader, error) : 0;
        if (fragment == 0) {
            glDeleteShader(vertex);
            return false;
        }
        program = glCreateProgram();
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        glLinkProgram(program);
        // The shaders are still attached, so GL only marks them here and frees them together with
        // the program.
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        GLint ok = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (ok != GL_TRUE) {
            std::array<char, 2048> log{};
            glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
            error = std::string("scene shader link: ") + log.data();
            // The program stays in its member and the destructor deletes it.
            return false;
        }
        viewProjection = glGetUniformLocation(program, "uViewProjection");
        lit = glGetUniformLocation(program, "uLit");
        cameraPosition = glGetUniformLocation(program, "uCameraPosition");
        lightDirection = glGetUniformLocation(program, "uLightDirection");
        lightColor = glGetUniformLocation(program, "uLightColor");
        ambient = glGetUniformLocation(program, "uAmbient");
        fogMode = glGetUniformLocation(program, "uFogMode");
        fogColor = glGetUniformLocation(program, "uFogColor");
        fogDensity = glGetUniformLocation(program, "uFogDensity");
        fogStart = glGetUniformLocation(program, "uFogStart");
        fogEnd = glGetUniformLocation(program, "uFogEnd");
        return true;
    }

    void BuildShape(UnitShape shape, const UnitMesh& source) {
        ShapeMesh& mesh = shapes[static_cast<std::size_t>(shape)];
        glGenVertexArrays(1, &mesh.vao);
        glBindVertexArray(mesh.vao);
        glGenBuffers(1, &mesh.vertexBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(source.vertices.size() * sizeof(MeshVertex)),
                     source.vertices.data(), GL_STATIC_DRAW);
        SetFloatAttribute(kPositionSlot, 3, sizeof(MeshVertex), offsetof(MeshVertex, position), 0);
        SetFloatAttribute(kNormalSlot, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal), 0);
        glGenBuffers(1, &mesh.indexBuffer);
        // This binding is recorded in the vertex array, which is why DrawShapes need not bind the
        // index buffer again.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(source.indices.size() * sizeof(GLuint)),
                     source.indices.data(), GL_STATIC_DRAW);
        mesh.indexCount = static_cast<GLsizei>(source.indices.size());
        glGenBuffers(1, &mesh.instanceBuffer);
        // From here the attributes must come from the instance buffer, so it replaces the vertex
        // buffer as the bound one. It gets its storage in DrawShapes.
        glBindBuffer(GL_ARRAY_BUFFER, mesh.instanceBuffer);
        for (GLuint column = 0; column < 4; ++column) {
            // A matrix input takes one slot per column: column 2 goes to slot 5 at byte 32.
            SetFloatAttribute(kModelSlot + column, 4, sizeof(GpuInstance), column * 4 * sizeof(float), 1);
        }
        SetFloatAttribute(kColorSlot, 4, sizeof(GpuInstance), offsetof(GpuInstance, color), 1);
        glBindVertexArray(0);
    }

    // Triangles carry their colour per vertex and sit in world space: the model columns are left as constant
    // attributes set to the identity before each draw.
    void BuildTriangleBatch() {
        glGenVertexArrays(1, &triangleVao);
        glBindVertexArray(triangleVao);
        glGenBuffers(1, &triangleBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, triangleBuffer);
        SetFloatAttribute(kPositionSlot, 3, sizeof(SceneVertex), offsetof(SceneVertex, position), 0);
        SetFloatAttribute(kNormalSlot, 3, sizeof(SceneVertex), offsetof(SceneVertex, normal), 0);
        SetFloatAttribute(kColorSlot, 4, sizeof(SceneVertex), offsetof(SceneVertex, color), 0);
        glBindVertexArray(0);
    }

    // Returns the draw calls it made: 0 or 1.
    int DrawShapes(const SceneDrawList& list, UnitShape shape) {
        // Gathers the instances of one shape from the whole list, so the list needs no sorting by
        // shape.
        staging.clear();
        for (const ShapeInstance& instance : list.shapes) {
            if (instance.shape != shape) {
                continue;
            }
            GpuInstance gpu{};
            // Copied in index order and read by the shader as four columns, so Matrix4x4's index
            // has to run column by column.
            for (int i = 0; i < 16; ++i) {
                gpu.model[i] = instance.model[i];
            }
            gpu.color[0] = instance.color.r;
            gpu.color[1] = instance.color.g;
            gpu.color[2] = instance.color.b;
            // Shapes are drawn with blending off, so the instance's own alpha is dropped.
            gpu.color[3] = 1.0f;
            staging.push_back(gpu);
        }
        if (staging.empty()) {
            return 0;
        }
        ShapeMesh& mesh = shapes[static_cast<std::size_t>(shape)];
        glBindVertexArray(mesh.vao);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.instanceBuffer);
        // Replaces the whole store, which lets the driver give out new memory instead of waiting
        // for an earlier draw to finish with the old.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(staging.size() * sizeof(GpuInstance)), staging.data(),
                     GL_STREAM_DRAW);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(staging.size()));
        return 1;
    }

    // Serves both the lit and the flat list: the caller sets uLit, blending and depth writes
    // beforehand.
    int DrawTriangles(const std::vector<SceneVertex>& vertices) {
        if (vertices.empty()) {
            return 0;
        }
        glBindVertexArray(triangleVao);
        glBindBuffer(GL_ARRAY_BUFFER, triangleBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(SceneVertex)), vertices.data(),
                     GL_STREAM_DRAW);
        // Constant attribute values belong to the context and not to the vertex array, so binding
        // the array does not bring them back. Column 1 becomes (0, 1, 0, 0).
        for (GLuint column = 0; column < 4; ++column) {
            float identity[4] = {0.0f, 0.0f, 0.0f, 0.0f};
            identity[column] = 1.0f;
            glVertexAttrib4fv(kModelSlot + column, identity);
        }
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
        return 1;
    }

    // The glUniform calls write to the program in use, so glUseProgram comes first. Draw sets uLit
    // itself, because it changes between passes.
    void SetUniforms(const SceneDrawList& list) {
        // The view stands on the right so that it is applied first: world to camera, then camera
        // to clip space.
        Matrix4x4 viewProjectionMatrix = list.projection * list.view;
        float matrix[16];
        for (int i = 0; i < 16; ++i) {
            matrix[i] = viewProjectionMatrix[i];
        }
        glUniformMatrix4fv(viewProjection, 1, GL_FALSE, matrix);
        glUniform3f(cameraPosition, list.cameraPosition.x, list.cameraPosition.y, list.cameraPosition.z);
        glUniform3f(lightDirection, list.lightDirection.x, list.lightDirection.y, list.lightDirection.z);
        glUniform3f(lightColor, list.lightColor.r, list.lightColor.g, list.lightColor.b);
        glUniform3f(ambient, list.ambientColor.r, list.ambientColor.g, list.ambientColor.b);
        glUniform1i(fogMode, list.fog ? static_cast<int>(list.fogMode) : 0);
        glUniform3f(fogColor, list.fogColor.r, list.fogColor.g, list.fogColor.b);
        glUniform1f(fogDensity, list.fogDensity);
        glUniform1f(fogStart, list.fogStart);
        glUniform1f(fogEnd, list.fogEnd);
    }
};

// Constructor and destructor are defined here because the unique_ptr needs the complete Resources
// type to delete it.
SceneRenderer::SceneRenderer() = default;
SceneRenderer::~SceneRenderer() = default;

bool SceneRenderer::TryInitialize(std::string& error) {
    auto resources = std::make_unique<Resources>();
    if (!resources->BuildProgram(error)) {
        return false;
    }
    resources->BuildShape(UnitShape::Box, MakeBox());
    resources->BuildShape(UnitShape::Sphere, MakeSphere());
    resources->BuildShape(UnitShape::Cylinder, MakeCylinder());
    resources->BuildTriangleBatch();
    // Handed over only once everything is built; after a failure resources_ is unchanged and the
    // local object frees what it had made.
    resources_ = std::move(resources);
    return true;
}

int SceneRenderer::Draw(const SceneDrawList& list, int width, int height) {
    glViewport(0, 0, width, height);
    // A scissor rectangle left on would limit the clear to its area.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(list.skyColor.r, list.skyColor.g, list.skyColor.b, 1.0f);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Checked after the clear, so without a camera or shaders the window still gets its background
    // colour.
    if (!list.hasCamera || resources_ == nullptr) {
        return 0;
    }
    Resources& r = *resources_;
    int calls = 0;
    glViewport(static_cast<GLint>(list.viewport.x), static_cast<GLint>(list.viewport.y),
               static_cast<GLsizei>(list.viewport.width), static_cast<GLsizei>(list.viewport.height));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    // Both cylinder caps are wound the same way though they face opposite directions, so culling
    // would drop one. The fragment shader turns normals towards the camera instead.
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glUseProgram(r.program);
    r.SetUniforms(list);
    glUniform1i(r.lit, 1);
    calls += r.DrawShapes(list, UnitShape::Box);
    calls += r.DrawShapes(list, UnitShape::Sphere);
    calls += r.DrawShapes(list, UnitShape::Cylinder);
    calls += r.DrawTriangles(list.litTriangles);

    glUniform1i(r.lit, 0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Flat triangles are still hidden by opaque ones in front, but write no depth, so they cannot
    // hide each other and blend in list order.
    glDepthMask(GL_FALSE);
    calls += r.DrawTriangles(list.flatTriangles);
    // The clear obeys this mask, and the next frame clears before it sets the mask again; left
    // off, old depth would remain.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    glUseProgram(0);
    return calls;
}

}  // namespace engine
