#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A canvas shader: a GL program made of the engine's vertex stage and a
// fragment stage written by the game. Fragment sources carry no version line
// (it is put in front at load time) and keep to what GLSL ES 3.00 also takes.
// They write their own `void main()` and may use:
//
//   in vec2 v_uv;            the picture coordinate (0..1, v = 0 at the top)
//   in vec4 v_color;         the vertex colour times the item's tint (may exceed 1)
//   in float v_textured;     1 where the item has a picture, else 0
//   in vec2 v_screen;        the fragment's position in target pixels, y down
//   in vec2 v_view;          the same in view units
//   uniform sampler2D u_texture;         the item's picture (white when it has none)
//   uniform sampler2D u_screen_texture;  what was drawn beneath, up to this item
//   uniform vec2 u_screen_size;          the target's size in pixels
//   uniform float u_time;                seconds since the renderer started
//   out vec4 frag_color;
//
// A shader that names u_screen_texture gets a fresh copy of the frame drawn so
// far each time one of its items is drawn; `screen_uv()` gives its coordinate.
class Shader final {
public:
    // Texture units: the item's picture on 0, the screen copy on 1, a
    // material's own pictures from 2 on.
    static constexpr int kScreenUnit = 1;

    // Null, with the compiler's log, when the source does not compile.
    static std::shared_ptr<Shader> from_source(std::string_view fragment_source,
                                               std::string name = "runtime");
    // assets/shaders/<name>.frag from the packaged data folder; `name` must be
    // a plain lower-case name. Null with a log line when missing or broken.
    static std::shared_ptr<Shader> load_packaged(std::string_view name);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    unsigned program() const { return program_; }
    const std::string& name() const { return name_; }
    bool reads_screen() const { return reads_screen_; }
    struct Uniform {
        int location = -1;
        unsigned type = 0;  // GL_FLOAT, GL_FLOAT_VEC3, GL_SAMPLER_2D, ...
    };
    // Location -1 for a uniform the program does not have (or that the compiler dropped).
    Uniform uniform(const std::string& name) const;
    int uniform_location(const std::string& name) const { return uniform(name).location; }
    // Of the engine's u_transform: a batch's own space to target pixels.
    int transform_location() const { return transform_location_; }

    // The complete fragment text as compiled, for error messages and tests.
    static std::string fragment_text(std::string_view fragment_source);
    static const char* vertex_text();
    // The plain canvas stage: picture times colour.
    static const char* default_fragment();
    // Vertex colour only, for batches without a picture.
    static const char* plain_fragment();

private:
    Shader() = default;
    unsigned program_ = 0;
    std::string name_;
    bool reads_screen_ = false;
    int transform_location_ = -1;
    std::map<std::string, Uniform> uniforms_;
};

}  // namespace engine
