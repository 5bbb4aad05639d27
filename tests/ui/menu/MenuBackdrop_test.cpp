/*
 * Checks what the menu backdrop builds for a given picture mode, screen size and fish content.
 * Tests write species and levels into the world's folder, call welt.load() so that they are read,
 * and then let szene() build a backdrop whose direct children are counted by type. Content written
 * later counts from the next load on. The reef pieces follow the mode and the size, the fish
 * follow rarity, body type and level.
 */
#include "ui/menu/MenuBackdrop.h"

#include <gtest/gtest.h>

#include "engine/core/SceneTree.h"
#include "gameplay/fish/Fish.h"
#include "gameplay/world/BubbleField.h"
#include "gameplay/world/Landmark.h"
#include "gameplay/world/LightRays.h"
#include "gameplay/world/Occluder.h"
#include "gameplay/world/Seabed.h"
#include "support/SpielWelt.h"

namespace glimmaro::test {
namespace {

using engine::Value;
using engine::Vec2;

struct MenuBackdropTest : ::testing::Test {
    SpielWelt welt;
    engine::SceneTree tree;

    // With bau given, the species file is read back and its body_archetype set, so the rest of the
    // file stays as the world's helper wrote it. Has to run before welt.load().
    void art(const std::string& id, const std::string& rarity, const std::string& bau = "") {
        welt.fish(id, rarity, 10);
        if (!bau.empty()) {
            const auto datei = welt.dir.path() / "content/fish" / (id + ".json");
            Value v = engine::parse_json(*engine::read_text(datei)).value();
            v["body_archetype"] = bau;
            engine::write_text(datei, engine::to_json_text(v));
        }
    }
    // Mode and size are set before the node enters the tree, so the first build can already use
    // them. The tree takes ownership, and several backdrops can stand in it side by side.
    MenuBackdrop* szene(bool gemalt, Vec2 area = {1920, 1080}) {
        auto b = std::make_unique<MenuBackdrop>();
        b->painted_scene = gemalt;
        b->set_area(area);
        return tree.root()->add_child(std::move(b));
    }
    // Looks at direct children, not at grandchildren. The cast also matches classes derived from
    // T.
    template <class T>
    static int zahl(const engine::Node* n) {
        int z = 0;
        for (const engine::Node* k : n->children())
            z += dynamic_cast<const T*>(k) ? 1 : 0;
        return z;
    }
    static std::vector<std::string> arten(const engine::Node* n) {
        std::vector<std::string> aus;
        for (const engine::Node* k : n->children()) {
            if (auto* f = dynamic_cast<const Fish*>(k))
                aus.push_back(f->species->id);
        }
        return aus;
    }
};

TEST_F(MenuBackdropTest, OverThePaintingOnlyBubblesAndFishSwim) {
    art("clown", "haeufig");
    welt.world("korallenriff_1", "korallenriff", 1, {"clown"});
    welt.load();
    auto* b = szene(true);
    ASSERT_EQ(zahl<BubbleField>(b), 1);
    EXPECT_EQ(dynamic_cast<BubbleField*>(b->find_child("BubbleField"))->bubbles().size(), 12u);
    // One species is enough for seven fish; the same one is used repeatedly.
    EXPECT_EQ(zahl<Fish>(b), 7);
    for (int kein : {zahl<LightRays>(b), zahl<Seabed>(b), zahl<Occluder>(b), zahl<Landmark>(b)})
        EXPECT_EQ(kein, 0);
}

TEST_F(MenuBackdropTest, WithoutThePaintingTheWholeReefIsBuiltAndRepeats) {
    welt.load();
    auto* b = szene(false);
    EXPECT_EQ(zahl<LightRays>(b), 1);
    EXPECT_EQ(zahl<Seabed>(b), 2);
    EXPECT_EQ(zahl<Occluder>(b), 10 + 12 + 4 + 4);
    EXPECT_EQ(zahl<Landmark>(b), 2);
    EXPECT_EQ(dynamic_cast<BubbleField*>(b->find_child("BubbleField"))->bubbles().size(), 14u);
    // No species was written for this test, so the backdrop has to manage without fish.
    EXPECT_EQ(zahl<Fish>(b), 0);
    // The same seed builds the same reef at the next opening.
    auto* wieder = szene(false);
    // Both backdrops add their children in the same order, so index i names the same piece in
    // each. Children that are no occluders are passed over.
    for (int i = 0; i < b->child_count(); ++i) {
        auto* o = dynamic_cast<Occluder*>(b->child(i));
        if (!o)
            continue;
        auto* p = dynamic_cast<Occluder*>(wieder->child(i));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(o->position(), p->position());
        EXPECT_EQ(o->height, p->height);
    }
}

TEST_F(MenuBackdropTest, TheReefCoversTheWholeScreenAtAnyShape) {
    welt.load();
    for (const Vec2 area : {Vec2{1920, 1080}, Vec2{2400, 1080}, Vec2{1920, 1440}}) {
        auto* b = szene(false, area);
        // The largest x among the occluders stands for the right edge. On a screen 1920 wide it
        // must lie beyond 1830.
        double rechts = 0;
        for (engine::Node* k : b->children()) {
            if (auto* o = dynamic_cast<Occluder*>(k))
                rechts = std::max(rechts, o->position().x);
            if (auto* s = dynamic_cast<Seabed*>(k)) {
                // The seabed is 1.3 times as wide as the screen and sits 30 below its lower edge:
                // 2496 wide at y 1110 for 1920 x 1080.
                EXPECT_DOUBLE_EQ(s->width, 1.3 * area.x);
                EXPECT_DOUBLE_EQ(s->position().y, area.y + 30);
            }
        }
        // The right framing pieces stand at the right edge, whatever the width.
        EXPECT_GT(rechts, area.x - 90);
        auto* strahlen = dynamic_cast<LightRays*>(b->find_child("LightRays"));
        EXPECT_DOUBLE_EQ(strahlen->world_width, area.x);
        // queue_free takes effect during a step, so a step of zero length clears this backdrop
        // away before the next size is built.
        b->queue_free();
        tree.step(0);
    }
    // A new size builds it again at the end of the frame.
    auto* b = szene(false, {1280, 720});
    b->set_area({2000, 900});
    tree.step(0);
    tree.step(0);
    EXPECT_DOUBLE_EQ(dynamic_cast<LightRays*>(b->find_child("LightRays"))->world_width, 2000);
    // Still 30 and not 60: the rebuild replaces the old pieces instead of adding to them.
    EXPECT_EQ(zahl<Occluder>(b), 30);
}

TEST_F(MenuBackdropTest, TheFishAreCommonReefSpeciesButNeverCrabs) {
    art("clown", "haeufig");
    art("krabbe", "haeufig", "krebs");
    art("hai", "selten");
    art("barsch", "ungewoehnlich");
    art("forelle", "haeufig");
    welt.world("korallenriff_1", "korallenriff", 1, {"clown", "krabbe", "hai", "barsch"});
    welt.world("fluss_1", "fluss", 2, {"forelle"});
    welt.load();
    // krabbe is common but has the body "krebs", hai is too rare, and forelle lives in the river
    // level. barsch shows that "ungewoehnlich" still counts as common enough.
    EXPECT_EQ(MenuBackdrop::kandidaten(), (std::vector<std::string>{"barsch", "clown"}));
    for (const std::string& id : arten(szene(true)))
        EXPECT_TRUE(id == "clown" || id == "barsch") << id;
}

TEST_F(MenuBackdropTest, WithoutAReefLevelEveryCommonSpeciesMaySwimAndNoneLeavesNoFish) {
    art("krabbe", "haeufig", "krebs");
    art("hai", "selten");
    welt.world("fluss_1", "fluss", 1, {"hai"});
    welt.load();
    // No level is a reef here, so the choice falls back to all loaded species. krabbe fails on its
    // body and hai on its rarity, which leaves an empty list.
    EXPECT_TRUE(MenuBackdrop::kandidaten().empty());
    EXPECT_EQ(zahl<Fish>(szene(true)), 0);
    // forelle stands in no level's list and still qualifies, once a new load has read its file.
    art("forelle", "haeufig");
    welt.load();
    EXPECT_EQ(MenuBackdrop::kandidaten(), std::vector<std::string>{"forelle"});
}

}  // namespace
}  // namespace glimmaro::test
