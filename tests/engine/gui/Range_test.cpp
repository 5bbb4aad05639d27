/*
 * Checks the value logic shared by range controls through a progress bar, then the bar's drawing
 * and the slider's pointer handling. Drawn geometry is read back from the draw list by colour.
 */
#include "engine/gui/Range.h"

#include "GuiFixture.h"
#include "engine/gui/HSlider.h"
#include "engine/gui/ProgressBar.h"
#include "engine/gui/StyleBoxFlat.h"

namespace engine {
namespace {

struct RangeTest : test::GuiFixture {};

TEST_F(RangeTest, ValuesSnapToTheStepAndStayInRange) {
    auto* bar = add<ProgressBar>();
    bar->set_min(0);
    bar->set_max(10);
    bar->set_step(0.5);
    std::vector<double> seen;
    bar->value_changed.connect([&](double v) { seen.push_back(v); });
    bar->set_value(3.3);
    bar->set_value(3.4);
    bar->set_value(99);
    bar->set_value(-1);
    // 3.3 snaps to 3.5; 3.4 snaps there too, which changes nothing and sends no signal. 99 and -1
    // are clamped to 10 and 0.
    EXPECT_EQ(seen, (std::vector<double>{3.5, 10, 0}));
    bar->set_value_no_signal(5);
    EXPECT_EQ(bar->ratio(), 0.5);
}

TEST_F(RangeTest, ProgressFillCoversItsShareFromTheReadingStart) {
    auto* bar = add<ProgressBar>();
    bar->set_rect({0, 0, 200, 20});
    auto fill = std::make_shared<StyleBoxFlat>(Color{1, 0.8f, 0.3f, 1});
    auto back = std::make_shared<StyleBoxFlat>(Color{0, 0, 0, 0.5f});
    bar->add_theme_stylebox_override("fill", fill);
    bar->add_theme_stylebox_override("background", back);
    bar->set_value(25);
    auto fill_bounds = [&] {
        Rect2 r;
        bool any = false;
        for (const DrawVertex& v : bar->draw_list().vertices()) {
            if (v.color == fill->bg_color) {
                // Starts the rectangle at the first matching vertex, since growing an empty one
                // would also include the origin.
                r = any ? r.expand({v.x, v.y}) : Rect2{{v.x, v.y}, {}};
                any = true;
            }
        }
        return r;
    };
    EXPECT_EQ(fill_bounds(), Rect2(0, 0, 50, 20));
    bar->set_layout_direction(LayoutDirection::Rtl);
    // A quarter of 200 is 50, and filling from the right starts it at 200 - 50 = 150.
    EXPECT_EQ(fill_bounds(), Rect2(150, 0, 50, 20));
}

TEST_F(RangeTest, SliderDragsAndTellsWhetherTheDragChangedIt) {
    auto* slider = add<HSlider>();
    slider->add_theme_constant_override("grabber_radius", 10);
    // The grabber's centre travels from 10 to 210, so x = 110 gives (110 - 10) / 200 = 0.5, a
    // value of 50.
    slider->set_rect({0, 0, 220, 40});
    slider->set_max(100);
    slider->set_step(10);
    std::vector<bool> ends;
    slider->drag_ended.connect([&](bool changed) { ends.push_back(changed); });
    press({10, 20});
    move({110, 20});
    EXPECT_EQ(slider->value(), 50);
    release({110, 20});
    // Pressing where the grabber already stands is a drag without a change, hence the false.
    tap({110, 20});
    EXPECT_EQ(ends, (std::vector<bool>{true, false}));

    slider->set_editable(false);
    tap({210, 20});
    EXPECT_EQ(slider->value(), 50);
}

}  // namespace
}  // namespace engine
