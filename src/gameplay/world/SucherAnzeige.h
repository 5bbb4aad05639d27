#pragma once

#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/render/CanvasItem.h"
#include "gameplay/world/TauchAnzeige.h"

namespace glimmaro {

// A plain display for the dive until the full heads-up display takes its
// place: it keeps the viewfinder (the same frame geometry), draws its frame,
// turns the space key into a shutter press and remembers what the dive fed
// it, so the dive can be played and tested.
class SucherAnzeige final : public TauchAnzeige {
public:
    static constexpr double FRAME_ASPECT = 0.75;
    static constexpr double BASE_FRAME_WIDTH = 0.2;
    static constexpr double WIDTH_PER_LEVEL = 0.055;
    static constexpr double MAX_FRAME_WIDTH = 0.62;

    // The element on the display's layer: it holds the values.
    class Bild final : public engine::CanvasItem {
    public:
        Bild() : engine::CanvasItem("HUD") {}
        int camera_level = 1;
        double lens_bonus = 0.0;
        engine::Vec2 sucher_versatz;
        double oxygen_ratio = 1.0;
        int film = 0;
        int film_gesamt = 0;
        std::int64_t points = 0;
        engine::Value missions = engine::Value::array();
        std::vector<std::string> karten;
        engine::Signal<> shutter;
        engine::Vec2 sicht() const;
        engine::Vec2 frame_size() const;
        engine::Rect2 frame_rect() const;

    protected:
        void process(double delta) override;
        void draw(engine::DrawList& list) override;
        bool unhandled_input(const engine::InputEvent& event) override;
    };

    SucherAnzeige();
    std::unique_ptr<engine::Node> knoten() override;
    Bild* bild() const { return bild_.get(); }

    void set_camera_level(int level) override;
    void set_lens_bonus(double bonus) override;
    void set_sucher_versatz(engine::Vec2 versatz) override;
    engine::Rect2 frame_rect() const override;
    void set_oxygen(double current, double maximum) override;
    void set_film(int uebrig, int gesamt) override;
    void set_points(std::int64_t points) override;
    void set_missions(const engine::Value& missions) override;
    void show_toast(const std::string& text) override;
    void show_karte(const std::string& titel, const std::vector<std::string>& zeilen,
                    const engine::Color& farbe) override;

private:
    std::unique_ptr<Bild> neu_;
    engine::ObjectRef<Bild> bild_;
};

}  // namespace glimmaro
