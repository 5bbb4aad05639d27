/*
 * Pushes a material's stored values into the GL program in use, choosing the glUniform call by the
 * type held in the variant. Renderer::draw calls apply once the shader is bound, since glUniform
 * writes to whichever program is current.
 */
#include "engine/render/Material.h"

#include <epoxy/gl.h>

namespace engine {

const Material::Value* Material::get(const std::string& name) const {
    auto it = values_.find(name);
    return it == values_.end() ? nullptr : &it->second;
}

void Material::apply() const {
    if (!shader_) {
        return;
    }
    int unit = 2;
    for (const auto& [name, value] : values_) {
        auto [loc, type] = shader_->uniform(name);
        // A skipped name takes no texture unit: if the shader has picture "b" but not "a", "b"
        // gets unit 2.
        if (loc < 0) {
            continue;
        }
        if (const auto* f = std::get_if<float>(&value)) {
            glUniform1f(loc, *f);
        } else if (const auto* v2 = std::get_if<Vec2>(&value)) {
            glUniform2f(loc, static_cast<float>(v2->x), static_cast<float>(v2->y));
        } else if (const auto* v3 = std::get_if<Vec3>(&value)) {
            glUniform3f(loc, v3->x, v3->y, v3->z);
        } else if (const auto* v4 = std::get_if<Vec4>(&value)) {
            // A colour given to a vec3 uniform still works.
            if (type == GL_FLOAT_VEC3) {
                glUniform3f(loc, v4->x, v4->y, v4->z);
            } else {
                glUniform4f(loc, v4->x, v4->y, v4->z, v4->w);
            }
        } else if (const auto* t = std::get_if<std::shared_ptr<Texture>>(&value)) {
            glActiveTexture(GL_TEXTURE0 + unit);
            // A null picture still takes its unit, with texture 0 bound there.
            glBindTexture(GL_TEXTURE_2D, *t ? (*t)->id() : 0);
            glUniform1i(loc, unit);
            ++unit;
        }
    }
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace engine
