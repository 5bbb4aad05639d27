#pragma once

#include <memory>
#include <string>

#include "engine/gui/Control.h"

namespace engine {

class Texture;

// A screen that shows every control and style box of the engine, once in
// German left to right and once in Arabic right to left, side by side; for
// looking at the interface pieces and for the screenshot test. Its pictures
// are made at run time, so it needs no packaged files beyond the fonts the
// GUI already has.
class GuiGallery : public Control {
public:
    GuiGallery();

    // Texts of one half.
    struct Texts {
        std::string title;
        std::string body;
        std::string cut;
        std::string button;
        std::string placeholder;
        std::string field;
        std::string tag;
    };
    static Texts german();
    static Texts arabic();

    // The rich text's picture name; the gallery hands it to the GUI's loader.
    static constexpr const char* kSwatch = "galerie_muster";

protected:
    void enter_tree() override;

private:
    void build();
    Control* half(Control* parent, const Texts& texts, bool rtl);

    std::shared_ptr<Texture> checker_;
    std::shared_ptr<Texture> frame_;
    bool built_ = false;
};

}  // namespace engine
