#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Rect2.h"
#include "engine/render/CanvasItem.h"

namespace engine {
class Material;
}

namespace glimmaro {

// The murky-water veil: covers the view, thickening away from the
// viewfinder, whose rectangle stays clear. Lives on a screen-fixed layer.
class TruebSchleier : public engine::CanvasItem {
public:
    static constexpr engine::Color FARBE{0.56f, 0.64f, 0.59f, 1.0f};
    static const char* const kShaderSource;

    TruebSchleier() : CanvasItem("TruebSchleier") {}

    double staerke = 0.3;
    engine::Color wasser{0.2f, 0.45f, 0.55f, 1.0f};
    // The display's viewfinder in view units (its frame moved by the
    // display's position); none while there is no display.
    std::function<std::optional<engine::Rect2>()> hud;

    // Outer opacity for a murk strength.
    static double deckkraft(double value);
    // The rectangle kept clear in a view of `view_size`.
    engine::Rect2 clear_rect(engine::Vec2 view_size) const;
    const std::shared_ptr<engine::Material>& veil_material() const { return veil_; }

protected:
    void enter_tree() override;
    void process(double delta) override;
    void draw(engine::DrawList& list) override;

private:
    std::shared_ptr<engine::Material> veil_;
    double time_ = 0.0;
    engine::Vec2 drawn_for_;
};

}  // namespace glimmaro
