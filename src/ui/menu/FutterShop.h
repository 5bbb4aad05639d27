#pragma once

// The food shop: the food stock, a free row with the rewarded-video offer
// and the food exchange, and a notice that says whether the stock is backed
// up by the platform's game service. Shows the stock of its last build and
// builds again after a video that paid food and after the exchange closes.
// Reports its end by `geschlossen`.

#include <memory>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/core/Signal.h"
#include "ui/services/DienstFenster.h"

namespace engine {
class Control;
class VBoxContainer;
}  // namespace engine

namespace glimmaro {

class EinsteigerTour;
class VideoAngebot;

class FutterShop final : public DienstFenster {
public:
    static constexpr int EBENE = 60;
    static constexpr engine::Color PANEL{0.05f, 0.19f, 0.28f, 0.97f};
    static constexpr const char* TOUR = "futtershop";
    static constexpr int TOUR_NACH = 3;

    FutterShop();

    // Once, just before the shop goes.
    engine::Signal<> geschlossen;

    void schliessen();

    // The backup notice for the game service in use; empty without one.
    static std::string sicherung_text();

    // --- what the shop shows, for tests -------------------------------------
    engine::Control* lager() const;
    engine::Control* gratis() const;
    VideoAngebot* angebot() const { return angebot_.get(); }
    bool zeigt_video() const { return zeigt_video_; }
    EinsteigerTour* tour() const { return tour_.get(); }

protected:
    void bauen() override;

private:
    using Ziele = std::shared_ptr<std::vector<engine::ObjectRef<engine::Control>>>;

    void _fuellen();
    void _kopf(engine::VBoxContainer& spalte);
    void _gratis(engine::VBoxContainer& spalte);
    void _sicherung(engine::VBoxContainer& spalte);
    void _tauschen();
    void _tour_zeigen();

    engine::ObjectRef<engine::VBoxContainer> spalte_;
    engine::ObjectRef<VideoAngebot> angebot_;
    engine::ObjectRef<EinsteigerTour> tour_;
    Ziele lager_ = std::make_shared<std::vector<engine::ObjectRef<engine::Control>>>();
    Ziele gratis_ = std::make_shared<std::vector<engine::ObjectRef<engine::Control>>>();
    bool zeigt_video_ = false;
};

}  // namespace glimmaro
