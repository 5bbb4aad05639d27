#pragma once

// The sea chart drawn under a map when no painted map picture is packaged:
// ocean, two islands with a river, waves, a compass and a bobbing boat. It
// reseeds its generator before every drawing, so the waves keep their places
// from frame to frame and run to run; only the time-driven parts move.

#include <vector>

#include "engine/core/Vec2.h"
#include "engine/os/Rng.h"
#include "engine/render/Node2D.h"

namespace glimmaro {

class MapBackdrop final : public engine::Node2D {
public:
    static constexpr unsigned SAAT = 20260831;

    MapBackdrop();

    // The size of the drawing; the owner keeps it equal to the map.
    engine::Vec2 area{1280, 720};

    double zeit() const { return zeit_; }

    struct Welle {
        engine::Vec2 punkt;
        int nummer = 0;
    };
    // The waves drawn for an area, in try order (skipped tries left out).
    static std::vector<Welle> wellen(engine::Vec2 area);
    // A blob's outline: 26 points about `mitte`.
    static std::vector<engine::Vec2> klecks(engine::Vec2 mitte, double radius, double pa,
                                            double pb);
    // The boat's point at a time.
    static engine::Vec2 boot(engine::Vec2 area, double zeit);

protected:
    void process(double delta) override;
    void draw(engine::DrawList& list) override;

private:
    void insel(engine::DrawList& list, engine::Vec2 mitte, double radius, int versatz) const;
    void kompass(engine::DrawList& list) const;

    double zeit_ = 0;
};

}  // namespace glimmaro
