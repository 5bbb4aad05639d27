/*
 * Turns a fragment body into a linked GL program and remembers where its uniforms live. A packaged
 * name is resolved to a file, whose text takes the same path as source given at run time: both
 * stages are compiled and linked, then the active uniforms are read once into a map, so later
 * lookups make no GL call. Failures come back as null, with the GL objects made so far deleted.
 */
#include "engine/render/Shader.h"

#include <epoxy/gl.h>

#include <vector>

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/render/GlContext.h"

namespace engine {

namespace {

const char* kVersion = "#version 330 core\n";

// Attribute locations are fixed here, so one vertex layout serves all programs. In a target 800
// pixels wide x = 200 becomes 200 / 800 * 2 - 1 = -0.5; y = 0 becomes -1, which a u_y_sign of -1
// turns into +1, the window's top.
const char* kVertex = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in float a_textured;
// The batch's own space to target pixels.
uniform mat3 u_transform;
uniform vec2 u_screen_size;
uniform float u_view_scale;
// 1 for pictures, whose top row is GL's row 0; -1 for the window.
uniform float u_y_sign;
out vec2 v_uv;
out vec4 v_color;
out vec2 v_screen;
out vec2 v_view;
out float v_textured;
void main() {
    v_uv = a_uv;
    v_textured = a_textured;
    v_color = a_color;
    vec2 pixel = (u_transform * vec3(a_position, 1.0)).xy;
    v_screen = pixel;
    v_view = pixel / u_view_scale;
    // Pictures keep the top row first, as window framebuffers are stored, so
    // that showing a frame is a straight copy and read-backs need no turning.
    vec2 ndc = pixel / u_screen_size * 2.0 - 1.0;
    gl_Position = vec4(ndc.x, ndc.y * u_y_sign, 0.0, 1.0);
}
)";

const char* kFragmentHeader = R"(precision highp float;
in vec2 v_uv;
in vec4 v_color;
in vec2 v_screen;
in vec2 v_view;
in float v_textured;
uniform sampler2D u_texture;
uniform sampler2D u_screen_texture;
uniform vec2 u_screen_size;
uniform float u_time;
out vec4 frag_color;
vec2 screen_uv() { return v_screen / u_screen_size; }
#line 1
)";

// Plain-colour vertices share batches with pictures; one fetch and a mix
// beat a branch, which software rasterisers run both ways.
const char* kDefaultFragment = R"(void main() {
    frag_color = mix(vec4(1.0), texture(u_texture, v_uv), v_textured) * v_color;
}
)";
const char* kPlainFragment = R"(void main() {
    frag_color = v_color;
}
)";

// Gives 0 on failure, a name GL never hands out, so callers need no separate flag.
unsigned compile(GLenum kind, const std::string& text, const std::string& name) {
    GLuint shader = glCreateShader(kind);
    const char* src = text.c_str();
    glShaderSource(shader, 1, &src, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        GLint len = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &len);
        // The length counts the closing zero. At least one zeroed byte is kept, so log.data() is a
        // proper string even when the driver has no message.
        std::vector<char> log(static_cast<size_t>(len > 0 ? len : 1), '\0');
        glGetShaderInfoLog(shader, len, nullptr, log.data());
        log_error("Shader '" + name + "' does not compile: " + std::string(log.data()));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

std::string Shader::fragment_text(std::string_view fragment_source) {
    return std::string(kVersion) + kFragmentHeader + std::string(fragment_source);
}

const char* Shader::vertex_text() {
    return kVertex;
}

const char* Shader::default_fragment() {
    return kDefaultFragment;
}

const char* Shader::plain_fragment() {
    return kPlainFragment;
}

std::shared_ptr<Shader> Shader::from_source(std::string_view fragment_source, std::string name) {
    if (!GlContext::has_current()) {
        log_warning("Shader '" + name + "': no GL context");
        return nullptr;
    }
    // Both stages are compiled before either is checked, so errors in both reach the log at once.
    unsigned vs = compile(GL_VERTEX_SHADER, std::string(kVersion) + kVertex, name);
    unsigned fs = compile(GL_FRAGMENT_SHADER, fragment_text(fragment_source), name);
    if (vs == 0 || fs == 0) {
        if (vs != 0) {
            glDeleteShader(vs);
        }
        if (fs != 0) {
            glDeleteShader(fs);
        }
        return nullptr;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // GL only marks an attached shader for deletion, so both live on until the program is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == 0) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof(log), nullptr, log);
        log_error("Shader '" + name + "' does not link: " + std::string(log));
        glDeleteProgram(program);
        return nullptr;
    }
    std::shared_ptr<Shader> out(new Shader());
    out->program_ = program;
    out->name_ = std::move(name);
    // Searches the game's own text: the header declares u_screen_texture for all programs, so a
    // search of the full text would always succeed.
    out->reads_screen_ = fragment_source.find("u_screen_texture") != std::string_view::npos;
    out->transform_location_ = glGetUniformLocation(program, "u_transform");
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char buf[256] = {};
        GLsizei len = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, static_cast<GLuint>(i), sizeof(buf), &len, &size, &type, buf);
        std::string uname(buf, static_cast<size_t>(len));
        // GL reports an array by its first element: "u_points[0]" is stored as "u_points", the
        // name callers ask for.
        if (auto bracket = uname.find('['); bracket != std::string::npos) {
            uname.resize(bracket);
        }
        out->uniforms_[uname] = Uniform{glGetUniformLocation(program, uname.c_str()), type};
    }
    // glUniform1i acts on the program in use, hence the switch; the new program stays in use on
    // return. A sampler the compiler dropped has location -1, which GL ignores.
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "u_texture"), 0);
    glUniform1i(glGetUniformLocation(program, "u_screen_texture"), kScreenUnit);
    return out;
}

std::shared_ptr<Shader> Shader::load_packaged(std::string_view name) {
    auto path = safe_child(packaged_path("assets/shaders"), name, ".frag", "shader");
    if (!path) {
        return nullptr;
    }
    auto text = read_text(*path);
    if (!text) {
        log_warning("Shader missing: " + path->string());
        return nullptr;
    }
    return from_source(*text, std::string(name));
}

Shader::~Shader() {
    if (program_ != 0 && GlContext::has_current()) {
        glDeleteProgram(program_);
    }
}

// An unknown name gives location -1, which glUniform calls ignore, so callers may set it without
// asking first.
Shader::Uniform Shader::uniform(const std::string& name) const {
    auto it = uniforms_.find(name);
    return it == uniforms_.end() ? Uniform{} : it->second;
}

}  // namespace engine
