#pragma once

// The one question whether usage statistics and crash reports may be
// collected. It demands a choice: no close button, and a press beside the
// panel does nothing. The answer is stored through the analytics facade,
// then told by `entschieden`, and the question removes itself.

#include "engine/core/Signal.h"
#include "ui/services/DienstFenster.h"

namespace glimmaro {

class StatistikFrage final : public DienstFenster {
public:
    static constexpr int EBENE = 70;

    StatistikFrage();

    engine::Signal<bool> entschieden;

    void antworten(bool ja);

protected:
    void bauen() override;

private:
    bool beantwortet_ = false;
};

}  // namespace glimmaro
