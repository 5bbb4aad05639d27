// The dive's pause window and surface question over the drawn dive, in a
// 1280 x 720 window: the dimmer covers the whole view and the panel sits in
// its middle, in German and in Arabic. The frames are kept under
// "screenshots" for looking at.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/GameStartup.h"
#include "core/Registry.h"
#include "core/RemoteValues.h"
#include "core/SaveSystem.h"
#include "core/SceneRouter.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/Button.h"
#include "engine/gui/ColorRect.h"
#include "engine/gui/Gui.h"
#include "engine/gui/PanelContainer.h"
#include "engine/io/Files.h"
#include "engine/os/Display.h"
#include "engine/os/InputEvent.h"
#include "engine/os/Os.h"
#include "engine/render/GlTestContext.h"
#include "gameplay/world/DiveScene.h"
#include "support/TestPaths.h"
#include "ui/TauchPause.h"
#include "ui/dive/HUD.h"

namespace glimmaro {
namespace {

using engine::Vec2;

constexpr double kDt = 1.0 / 60.0;

// One case: the language handed to the game on its command line, and whether the surface question
// (true) or the plain pause (false) is opened.
struct Fall {
    const char* sprache;
    bool frage;
};

class TauchPauseTest : public engine::test::GlTest, public ::testing::WithParamInterface<Fall> {
protected:
    void SetUp() override {
        engine::test::GlTest::SetUp();
        // A skip raised in the base set-up only returns from that function, so this one has to
        // stop by itself before it starts the game.
        if (IsSkipped())
            return;
        engine::DataRoots::set_packaged(test::data_dir());
        // Saves of the test go to a temporary folder.
        engine::DataRoots::set_user(user.path());
        os.set_env_override(RemoteValues::kAddressVariable, std::nullopt);
        display.set_window_size({1280, 720});
        gui.follow(display);
        ASSERT_TRUE(GameStartup::start({os, tree, mixer, nullptr}));
        // A returning player: the first-dive tour would cover the window.
        Registry::get<SaveSystem>()->data()["tour"] = engine::Value{{HUD::TOUR_ID, true}};
    }
    void TearDown() override {
        // Takes down in reverse of the start: the screen goes while the game's services still run,
        // then the services, then the drawing context.
        tree.change_screen(nullptr);
        tree.flush();
        GameStartup::stop();
        engine::test::GlTest::TearDown();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Services first, then the tree, then the drawing, so the picture shows the state this
            // step produced.
            GameStartup::frame(kDt);
            tree.step(kDt);
            canvas->render_frame(tree, display);
        }
    }
    void tap(const engine::Control& control) {
        // Controls are laid out in view coordinates while pointer events carry window coordinates,
        // hence the conversion. The events are only pushed here; the caller runs the frames that
        // follow.
        const Vec2 at = gui.view_scale().to_window(control.global_rect().center());
        using Type = engine::InputEvent::Type;
        tree.push_input(engine::InputEvent::pointer(Type::PointerPress, at));
        tree.push_input(engine::InputEvent::pointer(Type::PointerRelease, at));
    }
    // Reads from the frame drawn last, so render before calling it. The point is given in view
    // coordinates and cut down to a whole window pixel.
    engine::Pixel pixel(Vec2 view) const {
        const Vec2 at = gui.view_scale().to_window(view);
        return canvas->frame()
            ->read_pixels(static_cast<int>(at.x), static_cast<int>(at.y), 1, 1)
            .get_pixel(0, 0);
    }

    test::TempDir user;
    // The test parameter is already set when the fixture is built, so the language can go into a
    // member initializer.
    engine::Os os{
        std::vector<std::string>{"--headless", std::string("--sprache=") + GetParam().sprache}};
    engine::SceneTree tree;
    engine::Display display;
    // Holds a reference to the tree, so it must be declared after it; members are destroyed in
    // reverse order.
    engine::Gui gui{tree};
    engine::AudioMixer mixer;
};

TEST_P(TauchPauseTest, WindowIsCentredOverADimmerOfTheWholeView) {
    Registry::get<SceneRouter>()->start_dive("korallenriff_1");
    frames(3);
    auto* dive = dynamic_cast<DiveScene*>(tree.current_screen());
    ASSERT_NE(dive, nullptr);
    // The question is reached by a real tap on the HUD's button, the pause by a direct call.
    if (GetParam().frage)
        tap(*dive->hud()->surface_button());
    else
        dive->pausieren();
    frames(2);
    TauchPause* window = dive->pause_window();
    ASSERT_NE(window, nullptr);
    std::filesystem::create_directories("screenshots");
    // Written ahead of the layout checks, so a failing one still leaves its picture, for example
    // tauchpause_frage_de.png.
    canvas->write_screenshot(std::string("screenshots/tauchpause_") +
                             (GetParam().frage ? "frage_" : "pause_") + GetParam().sprache +
                             ".png");

    const Vec2 view = gui.view_size();
    auto* dimmer = dynamic_cast<engine::ColorRect*>(window->find_child("Abdunklung", false));
    ASSERT_NE(dimmer, nullptr);
    EXPECT_EQ(dimmer->global_rect(), engine::Rect2({0, 0}, view));
    auto* panel = dynamic_cast<engine::Control*>(window->find_child("Tafel", true));
    ASSERT_NE(panel, nullptr);
    const Vec2 centre = panel->global_rect().center();
    // One unit of slack allows for a panel whose odd size cannot be centred exactly.
    EXPECT_NEAR(centre.x, view.x / 2, 1.0);
    EXPECT_NEAR(centre.y, view.y / 2, 1.0);
    EXPECT_TRUE(engine::Rect2({0, 0}, view).encloses(panel->global_rect()));

    // The paused dive drawn once without the window and once with it: the
    // same picture under the dimmer, whatever fish the dive placed there.
    // Spots the panel never covers: near the corners and the lower edge.
    const Vec2 spots[] = {{40, 40}, {view.x - 40, 40}, {view.x / 2, view.y - 30}};
    engine::Pixel before[3];
    window->hide();
    // Only drawn, without stepping the tree, so no fish moves between the two pictures and the
    // window is their sole difference.
    canvas->render_frame(tree, display);
    for (int i = 0; i < 3; ++i)
        before[i] = pixel(spots[i]);
    window->show();
    canvas->render_frame(tree, display);
    const engine::Color dim = dimmer->color();
    // Plain alpha blending, with the dimmer's channel scaled from 0..1 to 0..255. A value of 200
    // under black at alpha 0.5 gives 200 * 0.5 + 0 = 100.
    auto over = [&](int under, float dim_channel) {
        return under * (1.0f - dim.a) + dim_channel * 255.0f * dim.a;
    };
    for (int i = 0; i < 3; ++i) {
        const engine::Pixel after = pixel(spots[i]);
        SCOPED_TRACE(i);
        // Three steps out of 255 absorb the rounding of the blend and of the stored pixels.
        EXPECT_NEAR(after.r, over(before[i].r, dim.r), 3.0);
        EXPECT_NEAR(after.g, over(before[i].g, dim.g), 3.0);
        EXPECT_NEAR(after.b, over(before[i].b, dim.b), 3.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Sprachen, TauchPauseTest,
                         ::testing::Values(Fall{"de", true}, Fall{"ar", true}, Fall{"de", false}),
                         [](const auto& info) {
                             // Test names must be unique, and "de" occurs twice: the suffix makes
                             // de_Frage and de_Pause of it.
                             return std::string(info.param.sprache) +
                                    (info.param.frage ? "_Frage" : "_Pause");
                         });

}  // namespace
}  // namespace glimmaro
