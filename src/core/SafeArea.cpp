/*
 * Converts a safe-area reading in pixels into four margins in view units, where phones get at
 * least a fixed minimum per side and other systems get constants.
 */
#include "core/SafeArea.h"

#include <algorithm>

namespace glimmaro {

namespace {

constexpr std::array<double, 4> kDesktopMargins{24.0, 12.0, 24.0, 24.0};
constexpr std::array<double, 4> kPhoneMargins{SafeArea::MINDEST_SEITE, SafeArea::MINDEST_OBEN,
                                              SafeArea::MINDEST_SEITE, SafeArea::MINDEST_UNTEN};

}  // namespace

SafeArea::SafeArea(bool phone) : margins_(phone ? kPhoneMargins : kDesktopMargins) {}

void SafeArea::messen(const SafeAreaReading& reading) {
    if (!reading.phone) {
        margins_ = kDesktopMargins;
        return;
    }
    const engine::Vec2 screen = reading.screen_pixels;
    // Sizes of zero would break the divisions below, so such a reading leaves the previous margins
    // in force.
    if (screen.x <= 0.0 || screen.y <= 0.0 || reading.visible_view.x <= 0.0)
        return;

    const double sx = reading.visible_view.x / screen.x;
    const double sy = reading.visible_view.y / screen.y;
    const engine::Rect2& safe = reading.safe_pixels;
    reported_ = {safe.position.x * sx, safe.position.y * sy,
                 (screen.x - (safe.position.x + safe.size.x)) * sx,
                 (screen.y - (safe.position.y + safe.size.y)) * sy};
    // If 2400 pixels span 1200 units, a left inset of 200 pixels gives 100 and the minimum 115
    // wins; 300 pixels give 150.
    margins_ = {std::max(MINDEST_SEITE, reported_[0]), std::max(MINDEST_OBEN, reported_[1]),
                std::max(MINDEST_SEITE, reported_[2]), std::max(MINDEST_UNTEN, reported_[3])};
}

}  // namespace glimmaro
