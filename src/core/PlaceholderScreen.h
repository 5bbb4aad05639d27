#pragma once

// A plain stand-in for a full screen that is not built yet: it carries its
// screen id, the hand-over values it was opened with and the ways on that
// the real screen will offer (back first), so the road through the router
// can be walked and tested before the real screens exist. It draws its text
// on plain water; the keys 1 to 9 take the ways (Escape is the back request,
// which opens the quit question).

#include <functional>
#include <string>
#include <vector>

#include "engine/io/Value.h"
#include "engine/render/CanvasItem.h"

namespace engine {
class Font;
class InputEvent;
}  // namespace engine

namespace glimmaro {

class SceneRouter;

class PlaceholderScreen final : public engine::CanvasItem {
public:
    struct Way {
        std::string label;
        std::function<void()> action;
    };

    PlaceholderScreen(std::string screen_id, engine::Value werte, std::vector<Way> ways);
    ~PlaceholderScreen() override;

    const std::string& screen_id() const { return screen_id_; }
    const engine::Value& werte() const { return werte_; }
    const std::vector<Way>& ways() const { return ways_; }
    std::vector<std::string> labels() const;
    // Runs the way of that label; false when the screen has none. Like a
    // scene button, a way does nothing while a screen change is on its way.
    bool press(const std::string& label);
    // What the screen shows: its id and the hand-over values.
    std::string text() const;

    // The stand-ins of the router's targets.
    static std::unique_ptr<engine::Node> main_menu(SceneRouter& router);
    static std::unique_ptr<engine::Node> dive(SceneRouter& router);

protected:
    void enter_tree() override;
    void draw(engine::DrawList& list) override;
    bool unhandled_input(const engine::InputEvent& event) override;

private:
    void gehen(const Way& way) const;

    std::string screen_id_;
    engine::Value werte_;
    std::vector<Way> ways_;
    std::unique_ptr<engine::Font> font_;
    bool font_tried_ = false;
};

}  // namespace glimmaro
