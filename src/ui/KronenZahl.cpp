/*
 * Puts a win count onto a crown picture as a child label and keeps it in place. anhaengen() first
 * clears an earlier count, then decides whether a new one is due, and connects platzieren() to the
 * size changes of both label and picture.
 */
#include "ui/KronenZahl.h"

#include <algorithm>

#include "core/Bestenliste.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/TextureRect.h"
#include "engine/render/Texture.h"
#include "ui/UiTheme.h"

namespace glimmaro {

KronenZahl::KronenZahl(const std::string& text) : engine::Label(text, NAME) {}

KronenZahl* KronenZahl::anhaengen(engine::Control& bild, const std::string& kennung, int schrift,
                                  int anzahl) {
    for (engine::Node* kind : bild.children()) {
        if (dynamic_cast<KronenZahl*>(kind)) {
            // The old label leaves the picture at once but is destroyed in a deferred call, or at
            // the end of this block if there is no tree. The shared_ptr makes the lambda copyable,
            // which a captured unique_ptr would prevent.
            auto weg = std::make_shared<std::unique_ptr<engine::Node>>(bild.remove_child(kind));
            if (bild.get_tree())
                bild.get_tree()->call_deferred([weg] { weg->reset(); });
        }
    }
    // Checked after the removal, so changing to a picture without a crown also clears the old
    // number.
    if (!Bestenliste::ist_krone(kennung))
        return nullptr;
    const std::int64_t zahl = anzahl < 0 ? Bestenliste::kronen_anzahl(kennung) : anzahl;
    if (zahl < 2)
        return nullptr;
    auto label = std::unique_ptr<KronenZahl>(new KronenZahl(std::to_string(zahl)));
    label->set_font_size(schrift);
    label->set_font_color(UiTheme::DEEP);
    label->set_horizontal_alignment(engine::HAlign::Center);
    label->set_mouse_filter(engine::MouseFilter::Ignore);
    KronenZahl* raw = bild.add_child(std::move(label));
    raw->resized.connect(raw, [raw] { raw->platzieren(); });
    bild.resized.connect(raw, [raw] { raw->platzieren(); });
    // Sizes may not be final yet, so the label is placed now and once more later.
    if (engine::SceneTree* tree = bild.get_tree())
        tree->call_deferred(raw, [raw] { raw->platzieren(); });
    raw->platzieren();
    return raw;
}

void KronenZahl::platzieren() {
    auto* bild = parent_control();
    if (!bild)
        return;
    const engine::Vec2 box = bild->size();
    double h = std::min(box.x, box.y);
    if (auto* pic = dynamic_cast<engine::TextureRect*>(bild); pic && pic->texture()) {
        const engine::Vec2 t = pic->texture()->size();
        // The height of the picture as fitted into the box with its proportions kept: a 200 by 100
        // texture in a 100 by 100 box gives 100 * 0.5 = 50, not the box's 100.
        if (t.x > 0 && t.y > 0)
            h = t.y * std::min(box.x / t.x, box.y / t.y);
    }
    const engine::Vec2 eigen = combined_minimum_size();
    // With a 100 by 100 box and h at 100 the point is (50, 89.5).
    const engine::Vec2 punkt = box * 0.5 + engine::Vec2{0, SCHILD * h};
    set_position(punkt - eigen * 0.5);
    set_size(eigen);
}

}  // namespace glimmaro
