/*
 * Plays the window that asks which of two saves to keep, the device's or the cloud's, first by
 * touch and then as pictures in German and Arabic. Both routes fill the window through the same
 * helper before it joins the tree. The touch tests collect each answer in a vector that belongs to
 * the test body; the picture test looks at geometry and at the translated heading.
 */
#include "ui/services/SpielstandWahl.h"

#include <gtest/gtest.h>

#include "../KitFixture.h"
#include "DienstBild.h"
#include "engine/gui/Button.h"
#include "engine/gui/Label.h"

namespace glimmaro::test {
namespace {

using engine::Value;

// The two saves differ in every field, so a card that showed the other side's value would be
// noticed. The device is ahead, with rank 14 against 9.
SpielstandWahl* fuellen(SpielstandWahl& w) {
    w.dienst = "Game Center";
    w.hier = Value{{"rang", 14}, {"muscheln", 12480}, {"prisma", 37}, {"futter", 4}, {"arten", 61}};
    w.fern = Value{{"rang", 9}, {"muscheln", 3150}, {"prisma", 5}, {"futter", 0}, {"arten", 28}};
    w.hier_zeit = 1796904000;
    w.fern_zeit = 1796300000;
    return &w;
}

// Searches in two steps because both cards have children of the same name, such as "nehmen"; a
// search from the root could find the other card's. A child that is no Control also gives null.
engine::Control* teil(engine::Node& wurzel, const char* karte, const char* name) {
    engine::Node* k = wurzel.find_child(karte);
    return k ? dynamic_cast<engine::Control*>(k->find_child(name)) : nullptr;
}

struct WahlTest : KitFixture {
    SpielstandWahl* oeffnen(std::vector<bool>& wahl) {
        auto fenster = std::make_unique<SpielstandWahl>();
        fuellen(*fenster);
        // The handler keeps a reference, so `wahl` must outlive the window. It is connected before
        // add(), so no choice can go unheard.
        fenster->gewaehlt.connect([&wahl](bool wolke) { wahl.push_back(wolke); });
        auto* w = add(std::move(fenster));
        settle();
        return w;
    }
};

TEST_F(WahlTest, EndsOnlyByAChoiceAndTellsItOnce) {
    std::vector<bool> wahl;
    auto* w = oeffnen(wahl);
    EXPECT_EQ(w->layer(), 120);
    engine::ObjectRef<SpielstandWahl> ref(w);
    tap({20, 500});
    // A tap on the panel's bare corner must do as little as the one beside the panel.
    tap(w->panel()->global_rect().position + engine::Vec2{12, 12});
    frame();
    ASSERT_TRUE(ref);
    EXPECT_TRUE(wahl.empty());

    auto* nehmen = dynamic_cast<engine::Button*>(teil(*w, "wolke", "nehmen"));
    ASSERT_NE(nehmen, nullptr);
    tap(nehmen->global_rect().center());
    // The window must still exist here: it goes with the next frame, not during the tap.
    w->waehlen(false);  // a second choice in the same moment
    frame();
    EXPECT_FALSE(ref);
    // One entry, the cloud's `true`; the later `false` must leave no trace.
    EXPECT_EQ(wahl, std::vector<bool>{true});
}

TEST_F(WahlTest, EachCardShowsItsSave) {
    std::vector<bool> wahl;
    auto* w = oeffnen(wahl);
    // A missing label reads "?", so it fails the comparison instead of dereferencing null.
    const auto text = [&](const char* karte, const char* name) {
        auto* l = dynamic_cast<engine::Label*>(teil(*w, karte, name));
        return l ? l->text() : std::string("?");
    };
    // Without translations the keys stand; the values are what count here.
    auto* muscheln = teil(*w, "geraet", "muscheln");
    ASSERT_NE(muscheln, nullptr);
    EXPECT_EQ(dynamic_cast<engine::Label*>(muscheln->find_child("wert"))->text(), "12480");
    // An empty stock must read "0", not stay blank.
    EXPECT_EQ(dynamic_cast<engine::Label*>(teil(*w, "wolke", "futter")->find_child("wert"))->text(),
              "0");
    EXPECT_EQ(text("geraet", "kopf"), "UI_STANDWAHL_GERAET");
    EXPECT_EQ(text("wolke", "kopf"), "UI_STANDWAHL_WOLKE");
    // The device's card comes first in reading order.
    EXPECT_LT(teil(*w, "geraet", "nehmen")->global_rect().center().x,
              teil(*w, "wolke", "nehmen")->global_rect().center().x);
}

using WahlBilder = DienstBildTest;

TEST_F(WahlBilder, SaveChoiceInGermanAndArabic) {
    // Typed as std::string on purpose: with `auto` the comparison with "de" below would compare
    // pointers, not text.
    for (const std::string sprache : {"de", "ar"}) {
        aufnehmen(
            "spielstand_wahl", sprache,
            [](engine::Node& wurzel) {
                auto fenster = std::make_unique<SpielstandWahl>();
                fuellen(*fenster);
                wurzel.add_child(std::move(fenster));
            },
            [&sprache](engine::Node& wurzel) {
                auto* w = dynamic_cast<SpielstandWahl*>(wurzel.find_child("SpielstandWahl"));
                // A fatal assertion leaves only this lambda, so the loop still goes on to the next
                // language.
                ASSERT_NE(w, nullptr);
                const engine::Rect2 panel = w->panel()->global_rect();
                EXPECT_GE(panel.position.x, 0);
                EXPECT_LE(panel.end().x, 1920);
                EXPECT_GE(panel.position.y, 0);
                EXPECT_LE(panel.end().y, 1080);
                const auto karte = [&](const char* name) {
                    return dynamic_cast<engine::Control*>(w->find_child(name))->global_rect();
                };
                const engine::Rect2 hier = karte("geraet");
                const engine::Rect2 fern = karte("wolke");
                EXPECT_FALSE(hier.intersects(fern));
                // Arabic reads from the right: the device's card stands there.
                EXPECT_EQ(hier.center().x < fern.center().x, sprache == "de");
                // The heading is translated, not a key.
                auto* titel = dynamic_cast<engine::Label*>(w->find_child("titel"));
                EXPECT_EQ(titel->text().find("UI_"), std::string::npos);
            });
    }
}

}  // namespace
}  // namespace glimmaro::test
