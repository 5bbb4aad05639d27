#pragma once

#include "engine/gui/Container.h"

namespace engine {

// Gives each child a rectangle of width / height = `ratio`: fitted inside,
// covering, or following one of its own sides; aligned on both axes.
class AspectRatioContainer : public Container {
public:
    enum class Stretch { WidthControlsHeight, HeightControlsWidth, Fit, Cover };
    enum class Alignment { Begin, Center, End };

    explicit AspectRatioContainer(std::string name = {});

    double ratio() const { return ratio_; }
    void set_ratio(double ratio);
    void set_stretch_mode(Stretch mode);
    void set_alignment(Alignment horizontal, Alignment vertical);

    Vec2 minimum_size() const override;
    std::string theme_type() const override { return "AspectRatioContainer"; }

protected:
    void sort() override;

private:
    double ratio_ = 1.0;
    Stretch stretch_ = Stretch::Fit;
    Alignment h_align_ = Alignment::Center;
    Alignment v_align_ = Alignment::Center;
};

}  // namespace engine
