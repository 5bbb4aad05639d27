#pragma once

// The game's vertical scroll list: a scroll container whose content follows
// the finger once a press has moved more than 14 pixels, glides on after a
// fling and slows down, and keeps the buttons inside it from firing when the
// player only meant to scroll. No scroll bar, never sideways.

#include <cstdint>
#include <functional>

#include "engine/core/Vec2.h"
#include "engine/gui/ScrollContainer.h"

namespace engine {
class Clock;
}  // namespace engine

namespace glimmaro {

class TouchRolle : public engine::ScrollContainer {
public:
    static constexpr double ZIEH_SCHWELLE = 14.0;
    static constexpr double BREMSE = 0.04;
    static constexpr double HOECHSTTEMPO = 4000.0;
    static constexpr double GLAETTUNG = 0.35;
    static constexpr double RUHE_MS = 80.0;
    static constexpr double MINDESTTEMPO = 20.0;
    static constexpr double TOTZONE = 100000.0;
    static constexpr const char* TIPP_START = "tipp_start";

    // `uhr` gives the millisecond ticks of drag movements (the system clock
    // when null); it must outlive the list.
    explicit TouchRolle(std::string name = {}, const engine::Clock* uhr = nullptr);

    // True while a drag is under way and, after it, until the next press.
    bool war_wischen() const { return zieht_ || war_wischen_; }
    double tempo() const { return tempo_; }
    bool zieht() const { return zieht_; }
    bool gedrueckt() const { return gedrueckt_; }

    // Makes any control inside a list tappable: a left release within 14
    // pixels of its press and inside the control runs `aktion`.
    static void tipp(engine::Control& feld, std::function<void()> aktion);

protected:
    void enter_tree() override;
    void exit_tree() override;
    void process(double delta) override;
    void gui_input(const engine::InputEvent& event) override;
    // The container's own drag-to-scroll stays out of reach.
    bool child_pointer_event(const engine::InputEvent& /*event*/) override { return false; }

private:
    std::int64_t jetzt_ms() const;
    void durchlassen(engine::Node* node);
    void knoepfe_loslassen(engine::Node* node);

    const engine::Clock* uhr_;
    bool gedrueckt_ = false;
    bool zieht_ = false;
    engine::Vec2 start_;
    engine::Vec2 letzte_;
    double tempo_ = 0.0;
    std::int64_t letzte_zeit_ = 0;
    bool war_wischen_ = false;
    engine::ConnectionId beobachter_ = 0;
};

}  // namespace glimmaro
