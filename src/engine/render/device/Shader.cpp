/*
 * Builds a program from one fixed vertex stage and a caller's pixel source, and maps target pixels
 * to clip space. The constructor compiles and links both stages and looks up the placement
 * uniform; Use then makes the program current and uploads the placement only when it differs from
 * the last one.
 */
#include "engine/render/device/Shader.h"

#include <GLES3/gl3.h>

#include <array>

#include "engine/core/Error.h"

namespace {

// The colour is passed on first: the fast path of the software driver tints by the first input, whatever it is.
constexpr const char* kVertexSource = R"(#version 300 es
    uniform vec4 placement;
    layout(location = 0) in vec2 inPixel;
    layout(location = 1) in vec2 inUv;
    layout(location = 2) in vec4 inColor;
    layout(location = 3) in vec4 inCoat;
    layout(location = 4) in float inGrey;
    out vec4 color;
    out vec2 uv;
    out vec4 coat;
    out float grey;
    void main() {
        gl_Position = vec4(inPixel * placement.xy + placement.zw, 0.0, 1.0);
        uv = inUv;
        color = inColor;
        coat = inCoat;
        grey = inGrey;
    }
)";

// Put before each pixel source, which therefore must not have a version line or declare these
// names again. The sampler is not assigned a unit here, so it starts out reading texture unit 0.
constexpr const char* kPixelPreamble = R"(#version 300 es
    precision highp float;
    uniform highp sampler2D picture;
    in vec4 color;
    in vec2 uv;
    out vec4 result;
)";

constexpr int kLogLength = 1024;

// Compile errors are not checked here: a stage that failed to compile makes the link fail, which
// the constructor checks.
void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion; it lives as long as it is attached to the program.
    glDeleteShader(shader);
}

}  // namespace

Shader::Shader(const char* pixelSource) : program_(glCreateProgram()) {
    Attach(program_, GL_VERTEX_SHADER, kVertexSource);
    Attach(program_, GL_FRAGMENT_SHADER, std::string(kPixelPreamble) + pixelSource);
    glLinkProgram(program_);
    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, kLogLength> log{};
        glGetProgramInfoLog(program_, kLogLength, nullptr, log.data());
        Fail("the graphics driver rejects a shader: {}", log.data());
    }
    placementLocation_ = glGetUniformLocation(program_, "placement");
}

Shader::~Shader() { glDeleteProgram(program_); }

void Shader::Use(Vec2 targetSize, bool upsideDown) {
    glUseProgram(program_);
    const float up = upsideDown ? -1.0f : 1.0f;
    // For a target of 200 by 100 this is (0.01, 0.02, -1, -1), taking pixel (0, 0) to (-1, -1) and
    // (200, 100) to (1, 1). Upside down, y is scaled by -0.02 and moved by 1, so row 0 lands at 1.
    const Vec4 placement{2 / targetSize.x, 2 * up / targetSize.y, -1, -up};
    // A program keeps its uniforms while others are in use, so an unchanged placement need not be
    // sent again. Sending one needs the program to be current, hence the order.
    if (placement == placement_) return;
    placement_ = placement;
    glUniform4f(placementLocation_, placement.x, placement.y, placement.z, placement.w);
}
