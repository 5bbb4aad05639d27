#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/core/Rect2.h"
#include "engine/os/ViewScale.h"
#include "engine/render/Node2D.h"

namespace engine {
class SceneTree;
}

namespace glimmaro {

class SteuerknueppelAnzeige;

// The player's swimmer: steered by a floating stick (first finger, or the
// left mouse button without a touchscreen) or the keyboard, carried by the
// level's current. It has no picture; the camera follows it.
class Diver : public engine::Node2D {
public:
    static constexpr const char* kGroup = "diver";
    static constexpr double MAX_SPEED = 260.0;
    static constexpr double ANSPRECHEN = 3.2;
    static constexpr double DRAG = 1.9;
    static constexpr double DRAG_LOSGELASSEN = 5.0;
    static constexpr double TOTZONE = 10.0;
    static constexpr double RADIUS = 90.0;
    static constexpr int kJoystickLayer = 5;

    Diver() : Node2D("Diver") {}

    // The diver fish, whirlpools and the spawn director react to: the first
    // member of the group; null when the tree has none.
    static Diver* in(const engine::SceneTree* tree);

    engine::Vec2 velocity;
    // The current: moves the diver without counting as its own speed.
    engine::Vec2 drift;
    // An empty rectangle means no limit.
    engine::Rect2 bounds;
    // Whether steering comes from fingers (mouse ignored) or the mouse.
    bool touchscreen = false;
    // Window pixels to the screen units the stick is drawn in.
    engine::ViewScale view_scale;

    double current_speed() const { return velocity.length(); }
    const std::optional<engine::Vec2>& anchor() const { return anchor_; }
    engine::Vec2 stick() const { return stick_; }

    engine::Vec2 knueppel_richtung() const;
    engine::Vec2 keyboard_direction() const;
    // One fixed step of the movement rule.
    void bewegen(double dt);
    // Pointer steering in screen units (press/release set the anchor).
    void setzen(std::optional<engine::Vec2> point);
    void ziehen(engine::Vec2 point);
    SteuerknueppelAnzeige* anzeige() const { return anzeige_; }

protected:
    void enter_tree() override;
    void physics_process(double delta) override;
    bool unhandled_input(const engine::InputEvent& event) override;

private:
    void tell_display();

    std::optional<engine::Vec2> anchor_;
    engine::Vec2 stick_;
    std::set<std::string> actions_held_;
    std::set<int> keys_held_;
    SteuerknueppelAnzeige* anzeige_ = nullptr;
};

}  // namespace glimmaro
