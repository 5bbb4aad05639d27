/*
 * Turns pointer and keyboard events into the velocity and position of the swimmer. Events only
 * record what is held and where the stick stands; the fixed step reads that record later, so the
 * two meet only in the members. Keys win over the stick, and stick changes are also passed on to
 * the display node created on entering the tree.
 */
#include "gameplay/diver/Diver.h"

#include <algorithm>

#include "engine/core/SceneTree.h"
#include "engine/os/InputEvent.h"
#include "engine/render/CanvasLayer.h"
#include "gameplay/diver/SteuerknueppelAnzeige.h"

namespace glimmaro {

Diver* Diver::in(const engine::SceneTree* tree) {
    if (tree == nullptr) {
        return nullptr;
    }
    // Read without a copy: fish ask for the diver on every fixed step.
    for (engine::Node* node : tree->members_of(kGroup)) {
        // Group membership does not prove the type, so members of another class are passed over.
        if (auto* diver = dynamic_cast<Diver*>(node)) {
            return diver;
        }
    }
    return nullptr;
}

using engine::Vec2;

namespace {
// SDL key codes of the fixed W, A, S, D fallback (lower-case letters).
constexpr int kKeyW = 'w';
constexpr int kKeyA = 'a';
constexpr int kKeyS = 's';
constexpr int kKeyD = 'd';
}  // namespace

void Diver::enter_tree() {
    Node2D::enter_tree();
    add_to_group(kGroup);
    // A second entry into the tree finds the display already there and must not add another layer.
    if (!anzeige_) {
        auto* layer = add_child<engine::CanvasLayer>("Steuerknueppel", kJoystickLayer);
        anzeige_ = layer->add_child<SteuerknueppelAnzeige>();
        anzeige_->radius = RADIUS;
    }
}

Vec2 Diver::knueppel_richtung() const {
    double l = stick_.length();
    if (!anchor_ || l <= TOTZONE) {
        return {};
    }
    // The strength starts at 0 at the edge of the dead zone and reaches 1 at the ring: a pull of
    // 50 gives (50 - 10) / (90 - 10) = 0.5.
    return stick_ / l * std::clamp((l - TOTZONE) / (RADIUS - TOTZONE), 0.0, 1.0);
}

Vec2 Diver::keyboard_direction() const {
    auto held = [&](const char* a) { return actions_held_.count(a) ? 1.0 : 0.0; };
    auto key = [&](int k) { return keys_held_.count(k) ? 1.0 : 0.0; };
    Vec2 d{held("ui_right") - held("ui_left"), held("ui_down") - held("ui_up")};
    // Letters count only when the actions give nothing, which includes opposite actions cancelling
    // out.
    if (d == Vec2{}) {
        d = {key(kKeyD) - key(kKeyA), key(kKeyS) - key(kKeyW)};
    }
    // A diagonal (1, 1) is 1.41 long and would otherwise ask for more than MAX_SPEED.
    return d.length() > 1.0 ? d.normalized() : d;
}

void Diver::bewegen(double dt) {
    Vec2 direction = keyboard_direction();
    if (direction == Vec2{}) {
        direction = knueppel_richtung();
    }
    if (!(direction == Vec2{})) {
        // Closes a share of the gap, about 5 % at 1/60 s; the clamp stops a long step from
        // overshooting.
        velocity += (direction * MAX_SPEED - velocity) * std::clamp(ANSPRECHEN * dt, 0.0, 1.0);
    } else {
        // A finger resting in the dead zone lets the diver glide; without an anchor the stronger
        // drag stops it sooner.
        double b = anchor_ ? DRAG : DRAG_LOSGELASSEN;
        velocity *= 1.0 - std::clamp(b * dt, 0.0, 1.0);
    }
    // Also caps velocity added from outside, such as a whirlpool's push. The drift joins after the
    // cap, so a current can carry the diver faster than MAX_SPEED.
    velocity = velocity.limit_length(MAX_SPEED);
    Vec2 at = position() + (velocity + drift) * dt;
    if (bounds.has_area()) {
        at.x = std::clamp(at.x, bounds.position.x, bounds.end().x);
        at.y = std::clamp(at.y, bounds.position.y, bounds.end().y);
    }
    set_position(at);
}

void Diver::physics_process(double delta) {
    bewegen(delta);
}

void Diver::setzen(std::optional<Vec2> point) {
    anchor_ = point;
    stick_ = {};
    tell_display();
}

void Diver::ziehen(Vec2 point) {
    if (!anchor_) {
        return;
    }
    Vec2 w = point - *anchor_;
    if (w.length() > RADIUS) {
        // The anchor trails the finger: from 0 to a finger at 150 it moves to 60, leaving a pull
        // of 90, so reversing takes effect at once.
        anchor_ = point - w / w.length() * RADIUS;
        w = point - *anchor_;
    }
    stick_ = w;
    tell_display();
}

void Diver::tell_display() {
    if (anzeige_) {
        anzeige_->zeigen(anchor_, stick_);
    }
}

bool Diver::unhandled_input(const engine::InputEvent& event) {
    using Type = engine::InputEvent::Type;
    if (event.type == Type::FocusOut) {
        // Releases go elsewhere while another window has the keyboard.
        actions_held_.clear();
        keys_held_.clear();
        return false;
    }
    if (event.type == Type::Key) {
        if (!event.action.empty()) {
            if (event.pressed) {
                actions_held_.insert(event.action);
            } else {
                actions_held_.erase(event.action);
            }
        }
        if (event.pressed) {
            keys_held_.insert(event.key);
        } else {
            keys_held_.erase(event.key);
        }
        return false;
    }
    // With a touchscreen only touch events steer, without one only the others.
    if (!event.is_pointer() || event.touch != touchscreen) {
        return false;
    }
    Vec2 at = event.view_position(view_scale);
    if (event.type == Type::PointerPress) {
        setzen(at);
    } else if (event.type == Type::PointerRelease) {
        setzen(std::nullopt);
    } else {
        ziehen(at);
    }
    return false;
}

}  // namespace glimmaro
