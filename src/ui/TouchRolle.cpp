/*
 * Scrolls the list from raw pointer events. gui_input() follows press, drag and release and keeps
 * a smoothed speed in pixels per second; process() carries that speed on after the release until
 * it fades. So that these events reach the list, controls inside it are switched from Stop to
 * Pass, both on entering the tree and when they are added later. tipp() works apart from this
 * state and remembers its press on the control itself.
 */
#include "ui/TouchRolle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneTree.h"
#include "engine/gui/Button.h"
#include "engine/os/InputEvent.h"
#include "engine/os/SystemClock.h"

namespace glimmaro {

using engine::InputEvent;
using Type = engine::InputEvent::Type;

namespace {
// One clock serves the lists that were given none; being static, it outlives them.
const engine::Clock& systemuhr() {
    static const engine::SystemClock uhr;
    return uhr;
}
}  // namespace

TouchRolle::TouchRolle(std::string name, const engine::Clock* uhr)
    : engine::ScrollContainer(std::move(name)), uhr_(uhr ? uhr : &systemuhr()) {
    set_horizontal_mode(ScrollMode::Disabled);
    set_vertical_mode(ScrollMode::NeverShow);
    // No real drag covers this distance, so the container's own drag scrolling does not add to the
    // movement made here.
    set_scroll_deadzone(TOTZONE);
}

std::int64_t TouchRolle::jetzt_ms() const {
    return static_cast<std::int64_t>(uhr_->ticks_msec());
}

void TouchRolle::enter_tree() {
    engine::ScrollContainer::enter_tree();
    durchlassen(this);
    // Controls added later at any depth let drags through too.
    beobachter_ = get_tree()->node_added.connect(this, [this](engine::Node* node) {
        // The signal reports nodes from the whole tree; without this test, controls outside the
        // list would stop blocking input as well.
        if (node == this || !is_ancestor_of(node))
            return;
        if (auto* c = dynamic_cast<engine::Control*>(node);
            c && c->mouse_filter() == engine::MouseFilter::Stop)
            c->set_mouse_filter(engine::MouseFilter::Pass);
    });
}

void TouchRolle::exit_tree() {
    // Entering the tree connects anew, so a connection left behind would add one more handler with
    // each re-entry.
    if (get_tree())
        get_tree()->node_added.disconnect(beobachter_);
    engine::ScrollContainer::exit_tree();
}

// Only Stop is changed: a control set to Ignore stays out of pointer handling.
void TouchRolle::durchlassen(engine::Node* node) {
    for (engine::Node* kind : node->children()) {
        if (auto* c = dynamic_cast<engine::Control*>(kind);
            c && c->mouse_filter() == engine::MouseFilter::Stop)
            c->set_mouse_filter(engine::MouseFilter::Pass);
        durchlassen(kind);
    }
}

// Cancels the press on each enabled button in the subtree instead of searching for the one held
// down, so the release that ends the drag fires none of them.
void TouchRolle::knoepfe_loslassen(engine::Node* node) {
    for (engine::Node* kind : node->children()) {
        if (auto* b = dynamic_cast<engine::Button*>(kind); b && !b->is_disabled())
            b->cancel_press();
        knoepfe_loslassen(kind);
    }
}

void TouchRolle::gui_input(const InputEvent& event) {
    switch (event.type) {
        case Type::PointerPress:
            gedrueckt_ = true;
            zieht_ = false;
            war_wischen_ = false;
            start_ = letzte_ = event.position;
            // Also catches a list that is still gliding: the new press halts it.
            tempo_ = 0.0;
            letzte_zeit_ = jetzt_ms();
            accept_event();
            return;
        case Type::PointerRelease:
            gedrueckt_ = false;
            war_wischen_ = zieht_;
            zieht_ = false;
            accept_event();
            return;
        case Type::PointerMotion:
            if (!gedrueckt_)
                return;
            // Measured from the press point, not from the last motion, so many small steps add up
            // to a drag too.
            if (!zieht_ && event.position.distance_to(start_) > ZIEH_SCHWELLE) {
                zieht_ = true;
                knoepfe_loslassen(this);
            }
            if (zieht_) {
                const double dy = event.position.y - letzte_.y;
                // The content follows the finger: moving down by 10 lowers the scroll value by 10.
                set_v_scroll(v_scroll() - static_cast<int>(std::lround(dy)));
                const std::int64_t jetzt = jetzt_ms();
                // Two motions can fall on the same tick; the floor of one millisecond prevents a
                // division by zero.
                const double dt =
                    std::max(0.001, static_cast<double>(jetzt - letzte_zeit_) / 1000.0);
                const double sofort = std::clamp(-dy / dt, -HOECHSTTEMPO, HOECHSTTEMPO);
                letzte_zeit_ = jetzt;
                // Moves 35 percent of the way to the newest speed, which evens out jitter: 8
                // pixels upward in 16 ms are 500 px/s, and from rest `tempo_` becomes 175.
                tempo_ += (sofort - tempo_) * GLAETTUNG;
            }
            // Updated below the threshold too, so the first scrolled step is one motion long and
            // the list does not jump by the distance already covered.
            letzte_ = event.position;
            accept_event();
            return;
        default:
            // The wheel keeps the container's own behaviour.
            engine::ScrollContainer::gui_input(event);
    }
}

void TouchRolle::process(double delta) {
    if (gedrueckt_) {
        // A finger that rests does not fling.
        if (static_cast<double>(jetzt_ms() - letzte_zeit_) > RUHE_MS)
            tempo_ = 0.0;
        return;
    }
    if (std::abs(tempo_) < MINDESTTEMPO)
        return;
    const int vorher = v_scroll();
    set_v_scroll(vorher + static_cast<int>(std::lround(tempo_ * delta)));
    // BREMSE is the share of speed left after one second, whatever the frame rate: 1000 px/s drops
    // to 200 after half a second, as 0.04 to the power 0.5 is 0.2.
    tempo_ *= std::pow(BREMSE, delta);
    // No movement means the end of the list was reached or the step rounded to zero pixels; the
    // glide is over in both cases.
    if (v_scroll() == vorher)
        tempo_ = 0.0;
}

void TouchRolle::tipp(engine::Control& feld, std::function<void()> aktion) {
    feld.set_mouse_filter(engine::MouseFilter::Pass);
    feld.set_cursor_shape(engine::CursorShape::PointingHand);
    engine::Control* f = &feld;
    feld.gui_input_received.connect(&feld, [f, aktion = std::move(aktion)](const InputEvent& e) {
        // In view coordinates: a list that scrolled under the finger moved the control.
        const engine::Vec2 at = f->global_position() + e.position;
        if (e.type == Type::PointerPress) {
            f->set_meta(TIPP_START, nlohmann::ordered_json::array({at.x, at.y}));
            return;
        }
        if (e.type != Type::PointerRelease)
            return;
        const auto start = f->get_meta(TIPP_START);
        // Removed before the checks, so a press counts for one release at most; a release without
        // a press finds no array and ends below.
        f->remove_meta(TIPP_START);
        if (!start.is_array() || start.size() != 2)
            return;
        const engine::Vec2 s{start[0].get<double>(), start[1].get<double>()};
        if (at.distance_to(s) > ZIEH_SCHWELLE || !f->has_point(e.position))
            return;
        if (aktion)
            aktion();
    });
}

}  // namespace glimmaro
