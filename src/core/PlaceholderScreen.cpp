/*
 * Shows a screen id, its hand-over values and a numbered list of ways, and runs a way when its key
 * or its label is chosen. Both routes, press() and unhandled_input(), end in gehen(), the one
 * place that drops a way while a screen change is pending. The factories at the end build the ways
 * from lambdas that hold the router by reference, so the router must outlive the screens.
 */
#include "core/PlaceholderScreen.h"

#include <utility>

#include "content/ContentDB.h"
#include "core/Registry.h"
#include "core/SceneRouter.h"
#include "engine/core/SceneTree.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/os/InputEvent.h"
#include "engine/text/Font.h"

namespace glimmaro {

using engine::Value;

namespace {

using Way = PlaceholderScreen::Way;

// The base view size; the stand-in draws inside it.
constexpr float kViewWidth = 1920.0f;
constexpr float kViewHeight = 1080.0f;
constexpr float kMargin = 80.0f;

std::unique_ptr<engine::Node> make(SceneRouter::Ziel ziel, Value werte, std::vector<Way> ways) {
    return std::make_unique<PlaceholderScreen>(SceneRouter::screen_id(ziel), std::move(werte),
                                               std::move(ways));
}

}  // namespace

// The base is initialised before the members, so it still gets the full id; only then is the
// string moved into screen_id_.
PlaceholderScreen::PlaceholderScreen(std::string screen_id, Value werte, std::vector<Way> ways)
    : engine::CanvasItem(screen_id),
      screen_id_(std::move(screen_id)),
      werte_(std::move(werte)),
      ways_(std::move(ways)) {}

std::vector<std::string> PlaceholderScreen::labels() const {
    std::vector<std::string> out;
    for (const auto& way : ways_)
        out.push_back(way.label);
    return out;
}

bool PlaceholderScreen::press(const std::string& label) {
    for (const auto& way : ways_) {
        if (way.label == label) {
            // True says that the label exists, not that the action ran: gehen() may have dropped
            // it.
            gehen(way);
            return true;
        }
    }
    return false;
}

void PlaceholderScreen::gehen(const Way& way) const {
    const engine::SceneTree* tree = get_tree();
    // Outside a tree there is no change to wait for, so the action runs at once.
    if (tree == nullptr || !tree->screen_change_pending())
        way.action();
}

std::string PlaceholderScreen::text() const {
    std::string out = screen_id_;
    if (!werte_.empty())
        out += " " + engine::to_json_text(werte_, true);
    return out;
}

// Defined here because the header only forward-declares Font, and font_ needs the whole type to
// free it.
PlaceholderScreen::~PlaceholderScreen() = default;

void PlaceholderScreen::enter_tree() {
    engine::log_info("[Bildschirm] " + text());
}

void PlaceholderScreen::draw(engine::DrawList& list) {
    const engine::Color deep(0.03f, 0.16f, 0.26f);
    list.draw_polygon_colors({{0, 0}, {kViewWidth, 0}, {kViewWidth, kViewHeight}, {0, kViewHeight}},
                             {deep, deep, deep, deep});
    // Loaded on the first draw only, so screens that are never drawn (tests,
    // headless runs) read no font.
    if (!font_tried_) {
        // Set before loading, so a font that fails to load is not tried again on each draw; the
        // screen then shows plain water without text.
        font_tried_ = true;
        font_ = engine::Font::load(engine::packaged_path("assets/fonts/Grandstander-Bold.ttf"));
    }
    if (!font_)
        return;
    std::vector<std::string> lines = {screen_id_};
    if (!werte_.empty())
        lines.push_back(engine::to_json_text(werte_, true));
    for (std::size_t i = 0; i < ways_.size() && i < 9; ++i)
        lines.push_back(std::to_string(i + 1) + "  " + ways_[i].label);
    engine::LayoutOptions options;
    options.size = 40;
    options.max_width = kViewWidth - 2 * kMargin;
    options.wrap = true;
    options.max_lines = 3;
    float y = kMargin + 40.0f;
    for (const auto& line : lines) {
        const engine::TextLayout layout = font_->layout(line, options);
        list.draw_text(layout, {kMargin, y}, engine::TextStyle{engine::Color(1, 1, 1)});
        y += layout.height + 16.0f;
    }
}

bool PlaceholderScreen::unhandled_input(const engine::InputEvent& event) {
    if (event.type != engine::InputEvent::Type::Key || !event.pressed || event.echo)
        return false;
    // Key '3' gives index 2, the way drawn with number 3. The bound of 8 keeps the characters
    // after '9' from reaching a tenth way.
    const std::int32_t index = event.key - '1';
    if (index < 0 || index >= static_cast<std::int32_t>(ways_.size()) || index > 8)
        return false;
    gehen(ways_[static_cast<std::size_t>(index)]);
    return true;
}

std::unique_ptr<engine::Node> PlaceholderScreen::main_menu(SceneRouter& r) {
    return make(SceneRouter::Ziel::MainMenu, Value::object(),
                {{"weltkarte", [&r] { r.go_to_world_map(); }},
                 {"sammlung", [&r] { r.go_to_codex(); }},
                 {"abzeichen", [&r] { r.go_to_codex("erfolge", [&r] { r.go_to_main_menu(); }); }},
                 {"profil", [&r] { r.go_to_profil(); }}});
}

std::unique_ptr<engine::Node> PlaceholderScreen::dive(SceneRouter& r) {
    const std::string id = r.current_world_id();
    const Value result{{"world_id", id}, {"stars", 0}, {"points", 0}, {"photos", Value::array()}};
    // The lambda runs after this function has returned, so it owns a copy of the result.
    return make(SceneRouter::Ziel::Dive, Value{{"current_world_id", id}},
                {{"auftauchen", [&r, result] { r.show_dive_result(result); }},
                 {"menue", [&r] { r.go_to_main_menu(); }}});
}

}  // namespace glimmaro
