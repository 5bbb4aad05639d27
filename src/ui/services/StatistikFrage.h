#pragma once

// The one question whether usage statistics and crash reports may be
// collected. It demands a choice: no close button, and a press beside the
// panel does nothing. The answer is stored through the analytics facade,
// then told by `entschieden`, and the question removes itself.

#include "engine/core/Signal.h"
#include "engine/render/CanvasLayer.h"

namespace engine {
class Control;
}  // namespace engine

namespace glimmaro {

class StatistikFrage final : public engine::CanvasLayer {
public:
    static constexpr int EBENE = 70;

    StatistikFrage();

    engine::Signal<bool> entschieden;

    engine::Control* panel() const { return panel_; }
    void antworten(bool ja);

protected:
    void enter_tree() override;

private:
    void bauen();

    engine::Control* panel_ = nullptr;
    bool gebaut_ = false;
    bool beantwortet_ = false;
};

}  // namespace glimmaro
