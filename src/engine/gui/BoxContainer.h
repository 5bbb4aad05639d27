#pragma once

#include "engine/gui/Container.h"

namespace engine {

// Children in a row or a column, `separation` apart (negative overlaps
// them). Spare room goes to children that expand, by their stretch ratios;
// without any it sits after, around or before them as `alignment` says. A
// row in a right-to-left layout runs from the right.
class BoxContainer : public Container {
public:
    enum class Alignment { Begin, Center, End };

    explicit BoxContainer(bool vertical, std::string name = {});

    bool is_vertical() const { return vertical_; }
    Alignment alignment() const { return alignment_; }
    void set_alignment(Alignment alignment);
    // The theme's "separation" unless set here.
    int separation() const;
    void set_separation(int separation) { add_theme_constant_override("separation", separation); }

    Vec2 minimum_size() const override;
    std::string theme_type() const override { return "BoxContainer"; }

protected:
    void sort() override;

private:
    bool vertical_;
    Alignment alignment_ = Alignment::Begin;
};

// A column.
class VBoxContainer : public BoxContainer {
public:
    explicit VBoxContainer(std::string name = {}) : BoxContainer(true, std::move(name)) {}
};

// A row.
class HBoxContainer : public BoxContainer {
public:
    explicit HBoxContainer(std::string name = {}) : BoxContainer(false, std::move(name)) {}
};

}  // namespace engine
