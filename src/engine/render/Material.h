#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

// How a drawing is combined with what lies beneath it.
enum class BlendMode { Mix, Add, Multiply };

// A shader with its named uniform values, attached to a canvas item. One
// shader may serve many materials (a shared grey shader, a material per medal).
class Material final {
public:
    struct Vec3 {
        float x, y, z;
    };
    struct Vec4 {
        float x, y, z, w;
    };
    using Value = std::variant<float, Vec2, Vec3, Vec4, std::shared_ptr<Texture>>;

    explicit Material(std::shared_ptr<Shader> shader = nullptr) : shader_(std::move(shader)) {}

    const std::shared_ptr<Shader>& shader() const { return shader_; }
    void set_shader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }
    bool reads_screen() const { return shader_ && shader_->reads_screen(); }

    void set_float(const std::string& name, float value) { values_[name] = value; }
    void set_vec2(const std::string& name, Vec2 value) { values_[name] = value; }
    void set_vec3(const std::string& name, float x, float y, float z) {
        values_[name] = Vec3{x, y, z};
    }
    void set_vec4(const std::string& name, float x, float y, float z, float w) {
        values_[name] = Vec4{x, y, z, w};
    }
    // Colours go to a vec4 (or a vec3, which takes r, g, b).
    void set_color(const std::string& name, const Color& c) {
        values_[name] = Vec4{c.r, c.g, c.b, c.a};
    }
    // A second picture for the shader, e.g. a vehicle's paint mask.
    void set_texture(const std::string& name, std::shared_ptr<Texture> texture) {
        values_[name] = std::move(texture);
    }
    // Null when unset.
    const Value* get(const std::string& name) const;
    const std::map<std::string, Value>& values() const { return values_; }

    BlendMode blend() const { return blend_; }
    void set_blend(BlendMode blend) { blend_ = blend; }

    // Sets the uniforms on the (already bound) program; extra pictures take
    // texture units from 2 on. Names the shader lacks are skipped.
    void apply() const;

private:
    std::shared_ptr<Shader> shader_;
    std::map<std::string, Value> values_;
    BlendMode blend_ = BlendMode::Mix;
};

}  // namespace engine
