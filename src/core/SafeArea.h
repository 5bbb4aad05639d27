#pragma once

// The screen margins every layout keeps clear of cut-outs and rounded
// corners, in view units. Phones measure them from the system's safe area;
// every other system uses fixed margins.

#include <array>

#include "engine/core/Rect2.h"
#include "engine/core/Vec2.h"

namespace glimmaro {

// What one measurement reads of the display.
struct SafeAreaReading {
    bool phone = false;
    engine::Vec2 screen_pixels;
    engine::Rect2 safe_pixels;  // the system's safe-area rectangle
    engine::Vec2 visible_view;  // the game's visible size in view units
};

class SafeArea final {
public:
    static constexpr const char* kName = "SafeArea";
    static constexpr double MINDEST_SEITE = 115.0;
    static constexpr double MINDEST_OBEN = 12.0;
    static constexpr double MINDEST_UNTEN = 40.0;

    explicit SafeArea(bool phone);

    void messen(const SafeAreaReading& reading);

    // left, top, right, bottom
    std::array<double, 4> rand() const { return margins_; }
    double links() const { return margins_[0]; }
    double oben() const { return margins_[1]; }
    double rechts() const { return margins_[2]; }
    double unten() const { return margins_[3]; }
    double links_gemeldet() const { return reported_[0]; }
    double rechts_gemeldet() const { return reported_[2]; }

private:
    std::array<double, 4> margins_;
    std::array<double, 4> reported_{0.0, 0.0, 0.0, 0.0};
};

}  // namespace glimmaro
