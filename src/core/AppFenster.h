#pragma once

// The application window as the performance level sees it.

#include "core/Leistung.h"

namespace engine {
class App;
}  // namespace engine

namespace glimmaro {

class AppFenster final : public LeistungsFenster {
public:
    explicit AppFenster(engine::App& app) : app_(app) {}

    void set_max_fps(int fps) override;
    void set_render_at_base_size(bool on) override;
    double refresh_rate() const override;
    engine::Vec2 window_pixels() const override;
    engine::Vec2 visible_view() const override;
    std::string adapter_name() const override;
    bool is_mobile() const override;

private:
    engine::App& app_;
};

}  // namespace glimmaro
