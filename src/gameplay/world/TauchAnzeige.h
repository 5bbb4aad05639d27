#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect2.h"
#include "engine/core/Signal.h"
#include "engine/io/Value.h"

namespace engine {
class Node;
}

namespace glimmaro {

// What the dive scene needs of its heads-up display: the setters it feeds
// every frame and after each photo, the viewfinder it photographs and the two
// presses it listens to. The dive talks to the display only through this.
class TauchAnzeige {
public:
    static constexpr engine::Color KARTE_GRUEN{0x6f / 255.0f, 0xe3 / 255.0f, 0x9a / 255.0f, 1.0f};
    static constexpr engine::Color KARTE_GOLD{1.0f, 0xd7 / 255.0f, 0x6a / 255.0f, 1.0f};

    virtual ~TauchAnzeige() = default;

    // The element that goes onto the display's drawing layer; taken over once.
    virtual std::unique_ptr<engine::Node> knoten() = 0;

    virtual void set_camera_level(int level) = 0;
    virtual void set_lens_bonus(double bonus) = 0;
    virtual void set_sucher_versatz(engine::Vec2 versatz) = 0;
    virtual engine::Rect2 frame_rect() const = 0;
    virtual void set_oxygen(double current, double maximum) = 0;
    virtual void set_film(int uebrig, int gesamt) = 0;
    virtual void set_points(std::int64_t points) = 0;
    virtual void set_missions(const engine::Value& missions) = 0;
    virtual void show_toast(const std::string& text) = 0;
    virtual void show_karte(const std::string& titel, const std::vector<std::string>& zeilen,
                            const engine::Color& farbe) = 0;

    engine::Signal<> shutter_pressed;
    engine::Signal<> surface_requested;
};

}  // namespace glimmaro
