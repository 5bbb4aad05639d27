#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Rect2.h"
#include "engine/core/Vec2.h"

namespace glimmaro {

// The dive display's numbers without any drawing: viewfinder geometry, the
// oxygen bar's colours, the film colour, the cut-out modes with their row
// indent and the fades of cards and rare-fish hints. The display draws what
// these answer, so they can be checked without a window.
class HudRegeln final {
public:
    static constexpr double FRAME_ASPECT = 0.75;
    static constexpr double BASE_FRAME_WIDTH = 0.2;
    static constexpr double WIDTH_PER_LEVEL = 0.055;
    static constexpr double MAX_FRAME_WIDTH = 0.62;
    // A lens that narrows the frame never shrinks it below half the base
    // width, so a photo always has something to show.
    static constexpr double MIN_FRAME_WIDTH = 0.1;
    static constexpr double GELB_AB = 0.25;
    static constexpr double ROT_AB = 0.08;
    static constexpr double KARTE_DAUER = 3.2;
    static constexpr double HINWEIS_DAUER = 3.0;
    // Inset of the inner rectangle that keeps hint bubbles on screen.
    static constexpr double HINWEIS_RAND_X = 96.0;
    static constexpr double HINWEIS_RAND_Y = 186.0;

    // Share of the view width the frame takes.
    static double frame_share(int camera_level, double lens_bonus);
    // Width and height; on a view too low for the frame's height both shrink
    // together, keeping the aspect, so the frame always fits the view.
    static engine::Vec2 frame_size(engine::Vec2 view, int camera_level, double lens_bonus);
    // The frame of `size` around the view centre plus `versatz`, held inside the view.
    static engine::Rect2 frame_rect(engine::Vec2 view, engine::Vec2 size, engine::Vec2 versatz);

    // 0 for a maximum of 0 or less, else current / maximum within 0..1.
    static double oxygen_ratio(double current, double maximum);
    // Colour of the drawn bar without its picture.
    static engine::Color plain_bar_color(double ratio);
    // Overlay of the bar picture; fully clear above `GELB_AB`.
    static engine::Color warn_tint(double ratio, double time);
    static engine::Color film_color(int uebrig);

    // "", "insel", "ecke_links" or "ecke_rechts" from the reported insets.
    static std::string aussparung(double links, double rechts);
    // How far a row from `top` to `bottom`, whose content starts at
    // `content_start`, moves right to clear a cut-out in the middle of the left edge.
    static double einzug(const std::string& mode, double links, double view_height, double top,
                         double bottom, double content_start);

    // Fade of a message card with `left` of its seconds left.
    static double karte_deckkraft(double left);
    // Fade of a rare-fish hint with `left` of its seconds left.
    static double hinweis_alpha(double left);
    // Where a hint at view point `p` shows: `p` held inside the inner rectangle.
    static engine::Vec2 hinweis_ort(engine::Vec2 view, engine::Vec2 p);
    // Whether the hint needs an arrow: outside the inner rectangle, its right
    // and bottom edges counting as outside.
    static bool hinweis_aussen(engine::Vec2 view, engine::Vec2 p);
};

}  // namespace glimmaro
