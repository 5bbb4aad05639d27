#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Rect2.h"
#include "engine/core/Signal.h"
#include "engine/core/Vec2.h"
#include "engine/gui/Control.h"
#include "engine/io/Value.h"
#include "engine/text/TextLayout.h"

namespace engine {
class Button;
class Font;
class Label;
class Texture;
}  // namespace engine

namespace glimmaro {

class CodexThumb;

// The dive's display over the whole view: the viewfinder that decides what
// a photo shows, the oxygen bar, the points plaque, the mission board, the
// message cards and the rare-fish hints, plus the shutter and surface
// buttons. It decides nothing about the game: the dive feeds it values and
// listens to its two signals. Laid out left to right in every language;
// redrawn every frame; touches that miss its buttons reach the steering.
class HUD final : public engine::Control {
public:
    static constexpr double RAND_ECKE = 20.0;
    static constexpr double FASSUNG = 14.0;
    static constexpr double GLAS_ECKE = 12.0;
    static constexpr engine::Color KARTE_GRUEN{0x6f / 255.0f, 0xe3 / 255.0f, 0x9a / 255.0f, 1.0f};
    static constexpr engine::Color KARTE_GOLD{0xff / 255.0f, 0xd7 / 255.0f, 0x6a / 255.0f, 1.0f};
    static constexpr double KARTE_DAUER = 3.2;
    static constexpr int KARTE_MAX = 3;
    static constexpr engine::Color ZETTEL{0.99f, 0.96f, 0.88f, 0.62f};
    static constexpr engine::Color ZETTEL_RAND{0.62f, 0.5f, 0.34f, 0.55f};
    static constexpr engine::Color ZETTEL_SCHRIFT{0.2f, 0.14f, 0.08f, 1.0f};
    static constexpr engine::Color ZETTEL_ERLEDIGT{0.22f, 0.46f, 0.24f, 1.0f};
    static constexpr engine::Vec2 ZETTEL_ART{62, 40};
    static constexpr const char* TOUR_ID = "tauchgang";
    static constexpr const char* SAVE_KEY = "auftraege_offen";

    HUD();
    ~HUD() override;

    engine::Signal<> shutter_pressed;
    engine::Signal<> surface_requested;

    // Set both before the display enters the scene.
    int camera_level = 1;
    double lens_bonus = 0.0;

    engine::Vec2 sucher_versatz() const { return versatz_; }
    void set_sucher_versatz(engine::Vec2 versatz);

    engine::Vec2 frame_size() const;
    engine::Rect2 frame_rect() const;

    void set_oxygen(double current, double maximum);
    void set_film(int uebrig, int gesamt);
    void set_points(std::int64_t points);
    void set_missions(const engine::Value& missions);
    void show_toast(const std::string& text);
    void show_karte(const std::string& titel, const std::vector<std::string>& zeilen = {},
                    engine::Color farbe = KARTE_GOLD);

    // --- read back by tests and by the tour --------------------------------
    double oxygen_ratio() const { return ratio_; }
    std::int64_t points() const { return points_; }
    const engine::Value& missions() const { return missions_; }
    bool board_open() const { return board_open_; }
    double board_bottom() const { return board_bottom_; }
    engine::Rect2 board_rect() const { return board_rect_; }
    struct Karte {
        std::string titel;
        std::vector<std::string> zeilen;
        engine::Color farbe;
        double zeit = KARTE_DAUER;
    };
    const std::vector<Karte>& karten() const { return karten_; }
    struct Hinweis {
        std::string type;
        engine::Vec2 world;
        double time = 0.0;
    };
    const std::vector<Hinweis>& hinweise() const { return hinweise_; }
    bool example_hint() const { return example_hint_; }
    void set_example_hint(bool on);
    engine::Rect2 example_field() const;
    engine::Rect2 oxygen_bar_rect() const;
    // Rows of species pictures of the board, one per mission.
    std::vector<std::vector<CodexThumb*>> mission_pictures() const;
    engine::Button* shutter() const;
    engine::Button* surface_button() const;
    engine::Button* board_button() const;
    engine::Label* film_label() const;
    // The nine steps of the first-dive tour, their targets taken now.
    engine::Value tour_schritte() const;
    // The tour showed step `index` of `schritte`: only the rare-guest example
    // step keeps the display running under the tour's pause.
    void tour_schritt(const engine::Value& schritte, int index);
    // The tour left the scene.
    void tour_vorbei();
    // The cut-out mode and its row indent, worked out afresh at each call.
    std::string _aussparung() const;
    double _einzug(double top, double bottom, double content_start) const;
    double _rechts_oben() const;
    double _tafel_oben() const;

protected:
    void enter_tree() override;
    void process(double delta) override;
    bool unhandled_input(const engine::InputEvent& event) override;
    void draw(engine::DrawList& list) override;

private:
    void build_controls();
    void load_pictures();
    void _erklaere_beim_ersten_mal();
    void on_board_pressed();
    void on_rare_fish_hint(const std::string& type, engine::Vec2 world);
    engine::Vec2 view_size() const;
    engine::Vec2 world_to_view(engine::Vec2 world) const;

    void draw_frame(engine::DrawList& list) const;
    void draw_oxygen(engine::DrawList& list) const;
    // Places the board with its pictures and tap area, the plaque and the
    // surface button; per update and after each change, so drawing only draws.
    void _layout();
    void _layout_missions();
    void _layout_plaque();
    void _draw_missions(engine::DrawList& list) const;
    void draw_plaque(engine::DrawList& list) const;
    void _draw_hint_arrows(engine::DrawList& list) const;
    void draw_example(engine::DrawList& list) const;
    void _draw_karten(engine::DrawList& list) const;
    void _draw_zettel(engine::DrawList& list, const engine::Rect2& r) const;
    void _hinweis_blasen(engine::DrawList& list, engine::Vec2 s, double t, double a,
                         bool lila) const;
    void _hinweis_pfeil(engine::DrawList& list, engine::Vec2 s, engine::Vec2 d, double a) const;
    // Laid-out texts of the last and this frame: the display redraws every
    // frame with mostly the same texts, and shaping is its dearest part.
    const engine::TextLayout* gesetzt(const std::string& text, int size) const;
    float text_width(const std::string& text, int size) const;
    void draw_text(engine::DrawList& list, const std::string& text, engine::Vec2 baseline_left,
                   int size, const engine::Color& color) const;

    engine::Vec2 versatz_;
    double ratio_ = 1.0;
    std::int64_t points_ = 0;
    double time_ = 0.0;
    engine::Value missions_ = engine::Value::array();
    std::vector<std::vector<engine::ObjectRef<CodexThumb>>> bilder_;
    std::vector<std::string> zeilen_;
    bool board_open_ = true;
    double board_bottom_ = 0.0;
    engine::Rect2 board_rect_;
    static constexpr int kTafelSchrift = 26;
    // The board's rows as laid out: one (the count) while it is folded.
    struct TafelZeile {
        std::string text;
        engine::Vec2 dot;
        engine::Vec2 text_at;
        engine::Color farbe;
    };
    std::vector<TafelZeile> tafel_;
    engine::Rect2 plaque_rect_;
    std::vector<Karte> karten_;
    std::vector<Hinweis> hinweise_;
    bool example_hint_ = false;
    engine::ProcessMode mode_before_example_ = engine::ProcessMode::Inherit;

    std::shared_ptr<engine::Texture> oxygen_picture_;
    std::shared_ptr<engine::Texture> plaque_picture_;
    std::shared_ptr<engine::Font> font_;
    using TextKey = std::pair<std::string, int>;
    mutable std::map<TextKey, engine::TextLayout> texte_;
    mutable std::map<TextKey, engine::TextLayout> texte_alt_;

    engine::ObjectRef<engine::Button> surface_;
    engine::ObjectRef<engine::Button> board_tap_;
    engine::ObjectRef<engine::Control> column_;
    engine::ObjectRef<engine::Button> shutter_;
    engine::ObjectRef<engine::Label> film_;
    engine::ObjectRef<engine::Node> tour_;
    bool built_ = false;
};

}  // namespace glimmaro
