/*
 * Runs the application loop without a visible window and watches what reaches the scene tree. SDL
 * events are passed in by hand through handle_event, which turns them into input, notifications or
 * display changes. run_frame performs one frame, pollers first and then the tree, and returns
 * false once the loop should end; run repeats this and returns the exit code. A listener node and
 * a counting renderer record what they are given, so order and counts can be compared exactly.
 */
#include "engine/os/App.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "SdlEvents.h"
#include "engine/io/Log.h"
#include "engine/os/FakeClock.h"
#include "engine/os/InputEvent.h"
#include "engine/os/Os.h"

namespace engine {
namespace {

// Keeps what the app hands to the tree.
class Listener : public Node {
public:
    Listener() : Node("listener") {}
    std::vector<std::string> log;
    int physics_steps = 0;
    double processed = 0.0;

protected:
    void process(double delta) override { processed += delta; }
    void physics_process(double) override { ++physics_steps; }
    // Records key presses by action name and pointer events without details. Returning false
    // leaves the event unhandled, so the listener only observes.
    bool input(const InputEvent& event) override {
        if (event.type == InputEvent::Type::Key) {
            log.push_back("key " + event.action);
        } else if (event.is_pointer()) {
            log.push_back("pointer");
        }
        return false;
    }
    void notification(AppNotification what) override {
        log.push_back("note " + std::to_string(static_cast<int>(what)));
    }
};

// With 0 frames there is no limit, and a run ends only when something asks to quit.
App::Options headless(long long frames = 0) {
    App::Options options;
    options.headless = true;
    options.frames = frames;
    return options;
}

// Builds the same text that Listener::notification logs. The two must change together, or the
// comparisons below fail.
std::string note(AppNotification what) {
    return "note " + std::to_string(static_cast<int>(what));
}

TEST(App, OptionsFromTheCommandLine) {
    Os os({"--headless", "--frames", "120", "--screenshot", "/tmp/x.png"});
    App::Options o = App::options_from(os);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.screenshot, "/tmp/x.png");
    EXPECT_EQ(o.width, 1280);
    EXPECT_EQ(o.height, 720);

    LogCapture log;
    // An unreadable number is reported and read as 0, the same as giving no frame count. The value
    // may follow an equals sign or, as above, come as the next argument.
    App::Options bad = App::options_from(Os({"--frames=zwei"}));
    EXPECT_FALSE(bad.headless);
    EXPECT_EQ(bad.frames, 0);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "--frames"));
}

TEST(App, UnevenFramesGiveFixedStepsByTime) {
    Os os;
    App app(headless(), os);
    FakeClock clock;
    app.set_clock(&clock);
    auto* node = app.tree().root()->add_child<Listener>();
    // The times add up to 0.5 s, which makes 30 steps at 60 per second. Frames shorter than a step
    // run none by themselves, so the remainder has to carry over to the next frame; 0.1 s has to
    // give its full six steps.
    const double frames[] = {0.0, 0.004, 0.029, 0.0166, 0.05, 0.001, 0.1, 0.0333, 0.1, 0.1, 0.0661};
    for (double dt : frames) {
        clock.advance(dt);
        app.run_frame();
    }
    EXPECT_EQ(node->physics_steps, 30);
    EXPECT_NEAR(node->processed, 0.5, 1e-6);
}

TEST(App, RunsTheFramesAskedForThenEndsWithZero) {
    Os os;
    App app(headless(3), os);
    // Lifts the frame rate cap, so the run needn't wait between frames.
    app.set_max_fps(0);
    int polled = 0;
    app.add_poller([&](double) { ++polled; });
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(app.frames_run(), 3u);
    EXPECT_EQ(polled, 3);
    EXPECT_EQ(app.tree().frame_count(), 3u);
}

TEST(App, PollersRunInOrderBeforeTheTreeSteps) {
    Os os;
    App app(headless(), os);
    std::vector<std::string> order;
    class Probe : public Node {
    public:
        explicit Probe(std::vector<std::string>* order) : order_(order) {}

    protected:
        void process(double) override { order_->push_back("process"); }

    private:
        std::vector<std::string>* order_;
    };
    app.tree().root()->add_child<Probe>(&order);
    int second = 0;
    app.add_poller([&](double) { order.push_back("http"); });
    second = app.add_poller([&](double) { order.push_back("workers"); });
    app.run_frame();
    // The number returned by add_poller is the handle for removing it. The second frame must then
    // show "http" and "process" without "workers".
    app.remove_poller(second);
    app.run_frame();
    EXPECT_EQ(order, (std::vector<std::string>{"http", "workers", "process", "http", "process"}));
}

TEST(App, QuitFromTheTreeOrTheOsEndsTheLoopWithItsCode) {
    Os os;
    App app(headless(), os);
    app.set_max_fps(0);
    // Deferred, so that the quit comes from inside the running loop and not before it starts.
    app.tree().call_deferred([&] { app.tree().quit(4); });
    EXPECT_EQ(app.run(), 4);

    Os os2;
    App app2(headless(), os2);
    app2.set_max_fps(0);
    // The poller asks to quit during the first frame. That frame still counts, so frames_run is 1,
    // not 0.
    app2.add_poller([&](double) { os2.request_quit(2); });
    EXPECT_EQ(app2.run(), 2);
    EXPECT_EQ(app2.frames_run(), 1u);
}

TEST(App, BackRequestIsNotifiedAndQuitsOnlyUntilTheGameTakesIt) {
    Os os;
    App app(headless(), os);
    auto* node = app.tree().root()->add_child<Listener>();
    // Escape reaches the tree first as the action ui_cancel and then as a back request. Nobody has
    // claimed the back request, so the next frame ends the loop.
    app.handle_event(test::key(SDLK_ESCAPE, true));
    EXPECT_EQ(node->log,
              (std::vector<std::string>{"key ui_cancel", note(AppNotification::BackRequest)}));
    EXPECT_FALSE(app.run_frame());

    Os os2;
    App game(headless(), os2);
    // The listener is still notified, but leaving is now up to the game, so run_frame goes on
    // returning true.
    game.set_quit_on_back_request(false);
    auto* listener = game.tree().root()->add_child<Listener>();
    game.handle_event(test::key(SDLK_AC_BACK, true));
    EXPECT_TRUE(game.run_frame());
    EXPECT_EQ(listener->log.back(), note(AppNotification::BackRequest));
}

TEST(App, WindowEventsBecomeNotificationsAndDisplayChanges) {
    Os os;
    App app(headless(), os);
    auto* node = app.tree().root()->add_child<Listener>();
    std::vector<Vec2> sizes;
    app.display().size_changed.connect([&](Vec2 s) { sizes.push_back(s); });

    app.handle_event(test::window(SDL_WINDOWEVENT_FOCUS_LOST));
    app.handle_event(test::window(SDL_WINDOWEVENT_FOCUS_GAINED));
    SDL_Event bg{};
    bg.type = SDL_APP_WILLENTERBACKGROUND;
    app.handle_event(bg);
    bg.type = SDL_APP_DIDENTERFOREGROUND;
    app.handle_event(bg);
    app.handle_event(test::window(SDL_WINDOWEVENT_SIZE_CHANGED, 1000, 800));
    // Nothing so far may end the loop, not even losing focus or going to the background. Only the
    // quit event below makes run_frame return false.
    EXPECT_TRUE(app.run_frame());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    app.handle_event(quit);

    EXPECT_EQ(node->log, (std::vector<std::string>{
                             note(AppNotification::FocusOut), note(AppNotification::FocusIn),
                             note(AppNotification::Paused), note(AppNotification::Resumed),
                             note(AppNotification::QuitRequest)}));
    EXPECT_EQ(sizes, (std::vector<Vec2>{{1000, 800}}));
    // The view keeps its width of 1920 and follows the window's shape in height: 1920 / 1000 is
    // 1.92, and 800 * 1.92 is 1536.
    EXPECT_EQ(app.display().view().view_size(), (Vec2{1920, 1536}));
    EXPECT_FALSE(app.run_frame());
    EXPECT_EQ(app.exit_code(), 0);
}

TEST(App, PointerEventsGoThroughTheInputRouting) {
    Os os;
    App app(headless(), os);
    auto* node = app.tree().root()->add_child<Listener>();
    SDL_Event down = test::mouse_button(true, 0, 0);
    app.handle_event(down);
    SDL_Event touch_copy = down;
    // SDL can send a touch a second time as a mouse event and marks that copy with this id. It has
    // to be dropped, or one tap would count as two presses.
    touch_copy.button.which = SDL_TOUCH_MOUSEID;
    app.handle_event(touch_copy);
    EXPECT_EQ(node->log, (std::vector<std::string>{"pointer"}));
}

// Stands in for the renderer: counts frames and "writes" a picture file.
class CountingRenderer : public FrameRenderer {
public:
    // The counter belongs to the test and is reached by pointer, so it can be read without access
    // to the renderer, which the app owns. can_write sets what write_screenshot reports; no file
    // is written.
    explicit CountingRenderer(int* frames, bool can_write) : frames_(frames), write_(can_write) {}
    void render_frame(SceneTree&, const Display&) override { ++*frames_; }
    bool write_screenshot(const std::string& path) override {
        last_path = path;
        return write_;
    }
    std::string last_path;

private:
    int* frames_;
    bool write_;
};

TEST(App, HeadlessRunDrawsOffscreenAndWritesTheScreenshotAtTheEnd) {
    Os os;
    App::Options options = headless(4);
    options.screenshot = "/tmp/shot.png";
    App app(options, os);
    app.set_max_fps(0);
    int frames = 0;
    CountingRenderer* renderer = nullptr;
    // The app receives a factory rather than a finished renderer. The raw pointer kept here stays
    // null if the factory is never called, and is valid only as long as the app keeps the
    // renderer.
    ASSERT_TRUE(app.start([&] {
        auto r = std::make_unique<CountingRenderer>(&frames, true);
        renderer = r.get();
        return r;
    }));
    // Has to come before renderer is used, since a machine without OpenGL may leave it null.
    if (!app.has_window()) {
        GTEST_SKIP() << "no OpenGL on this machine's offscreen driver";
    }
    EXPECT_FALSE(app.display().adapter_name().empty());
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(frames, 4);
    EXPECT_EQ(renderer->last_path, "/tmp/shot.png");
}

TEST(App, AScreenshotThatCannotBeWrittenFailsTheRun) {
    LogCapture log;
    Os os;
    App::Options options = headless(1);
    options.screenshot = "/nonexistent/shot.png";
    App app(options, os);
    app.set_max_fps(0);
    int frames = 0;
    ASSERT_TRUE(app.start([&] { return std::make_unique<CountingRenderer>(&frames, false); }));
    // The single frame itself goes well; the failed picture alone must turn the exit code into 1,
    // so a script can notice it. Unlike the test above, this one doesn't skip when there is no
    // window.
    EXPECT_EQ(app.run(), 1);
    EXPECT_TRUE(log.contains(LogLevel::Error, "screenshot"));
}

TEST(App, HeadlessWithoutARendererOpensNoWindow) {
    Os os;
    App app(headless(2), os);
    app.set_max_fps(0);
    // Without a factory there is nothing to draw with, so start succeeds without opening a window
    // and the run still counts its frames.
    ASSERT_TRUE(app.start());
    EXPECT_FALSE(app.has_window());
    EXPECT_EQ(app.run(), 0);
}

}  // namespace
}  // namespace engine
