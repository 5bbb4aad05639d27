/*
 * Tests the achievement medals: how they share a small number of picture loads, what they show
 * without a picture and how the drawn hexagon looks. The loading tests replace the loader that all
 * medals share with a fake whose loads finish on command, then run frames by hand through step().
 * A separate fixture at the end renders two medals with GL and compares single pixels.
 */
#include "ui/ErfolgOrden.h"

#include <gtest/gtest.h>

#include <map>

#include "../engine/render/GlTestContext.h"
#include "KitFixture.h"

namespace glimmaro::test {
namespace {

// Loads that finish when the test says so.
struct FakeLoader final : ErfolgOrden::Lader {
    std::set<std::string> present;  // "name" or "vorschau/name"
    // Filled by starten with Laedt; entries stay that way until finish_all, so a test decides how
    // long a load lasts.
    std::map<std::string, Stand> loads;
    std::vector<std::string> started;
    // Mutable because gibt_es is const but still has to count its calls.
    mutable int asked = 0;
    static std::string key(const std::string& n, bool v) { return v ? "vorschau/" + n : n; }
    bool gibt_es(const std::string& n, bool v) const override {
        ++asked;
        return present.count(key(n, v));
    }
    void starten(const std::string& n, bool v) override {
        started.push_back(key(n, v));
        loads[key(n, v)] = Stand::Laedt;
    }
    Stand stand(const std::string& n, bool v) override { return loads[key(n, v)]; }
    std::shared_ptr<engine::Texture> bild(const std::string&, bool) override { return nullptr; }
    // Ends just the loads still running; results from earlier rounds keep their state.
    void finish_all(Stand s) {
        for (auto& [k, st] : loads)
            if (st == Stand::Laedt)
                st = s;
    }
    // Counts from the loader's side, which lets a test compare it with the number ErfolgOrden
    // itself reports.
    int in_flight() const {
        int n = 0;
        for (const auto& [k, st] : loads)
            n += st == Stand::Laedt;
        return n;
    }
};

// ErfolgOrden takes ownership of the fake, and loader is a second, non-owning way to reach it. As
// the loader is set on the class and not on a medal, the destructor has to take it out again.
struct ErfolgOrdenTest : KitFixture {
    FakeLoader* loader = nullptr;
    ErfolgOrdenTest() {
        auto l = std::make_unique<FakeLoader>();
        loader = l.get();
        ErfolgOrden::set_lader(std::move(l));
    }
    ~ErfolgOrdenTest() override { ErfolgOrden::set_lader(nullptr); }
    ErfolgOrden* medal(const std::string& bild, bool earned = true) {
        auto m = std::make_unique<ErfolgOrden>();
        m->bild = bild;
        m->geschafft = earned;
        m->set_size({100, 100});
        return add(std::move(m));
    }
    // One frame as the game runs it: the tree, the central poll, then drawing.
    void step() {
        // The order matters: the frame removes freed medals, the poll takes in finished loads and
        // frees their slots, and the medals are drawn after that with the new state.
        frame();
        ErfolgOrden::abfragen();
        for (engine::Node* n : tree.root()->children())
            if (auto* m = dynamic_cast<ErfolgOrden*>(n))
                m->draw_list();
    }
};

TEST_F(ErfolgOrdenTest, TwentyMedalsLoadTwoAtATime) {
    std::vector<ErfolgOrden*> medals;
    for (int i = 0; i < 20; ++i) {
        loader->present.insert("orden_" + std::to_string(i));
        loader->present.insert("vorschau/orden_" + std::to_string(i));
        medals.push_back(medal("orden_" + std::to_string(i)));
    }
    step();
    EXPECT_EQ(loader->in_flight(), 2);
    EXPECT_EQ(ErfolgOrden::laufende_ladungen(), 2);
    int waiting = 0;
    for (auto* m : medals)
        waiting += m->wartet();
    EXPECT_EQ(waiting, 20);
    // Two loads per round need ten rounds for twenty medals; twelve leave some to spare.
    for (int round = 0; round < 12; ++round) {
        loader->finish_all(ErfolgOrden::Lader::Stand::Geladen);
        step();
        EXPECT_LE(loader->in_flight(), 2);
    }
    // The stand-in makes no textures: a "loaded" one without pixels counts as missing.
    for (auto* m : medals) {
        EXPECT_FALSE(m->wartet());
        EXPECT_EQ(m->zeigt(), ErfolgOrden::Zeigt::Sechseck);
    }
    // Both variants exist for all pictures, yet there is one load per medal: a small medal takes
    // the preview and does not try the full picture after it fails.
    EXPECT_EQ(loader->started.size(), 20u);
    EXPECT_EQ(loader->started.front(), "vorschau/orden_0");
    // The disk is asked once per picture and variant, not at every frame of the wait: the
    // twenty pictures with their previews, then the plate and motif they fall back to.
    EXPECT_EQ(loader->asked, 2 * 20 + 2);
}

TEST_F(ErfolgOrdenTest, FreedMedalNeverKeepsASlot) {
    for (const char* n : {"orden_a", "orden_b", "orden_c"})
        loader->present.insert(n);
    auto* a = medal("orden_a");
    auto* b = medal("orden_b");
    step();
    EXPECT_EQ(ErfolgOrden::laufende_ladungen(), 2);
    // Both medals go while their loads are still running, so no medal is left to report the end of
    // those loads.
    a->queue_free();
    b->queue_free();
    step();
    auto* c = medal("orden_c");
    step();
    // The loads of a and b still hold both slots, so c has to wait although their medals are gone.
    EXPECT_TRUE(c->wartet());
    // The freed medals' loads end and are taken in centrally.
    loader->finish_all(ErfolgOrden::Lader::Stand::Fehler);
    // The poll alone brings the count to 0, without a medal being drawn. The next step then gives
    // a slot to c.
    ErfolgOrden::abfragen();
    EXPECT_EQ(ErfolgOrden::laufende_ladungen(), 0);
    step();
    EXPECT_EQ(ErfolgOrden::laufende_ladungen(), 1);
    EXPECT_EQ(loader->started.back(), "orden_c");
}

TEST_F(ErfolgOrdenTest, FullAndSmallPicturesAreSeparateEntries) {
    loader->present = {"orden_x", "vorschau/orden_x"};
    auto* small = medal("orden_x");
    auto* big = medal("orden_x");
    // Set before the first step, because it decides which variant is requested. The same name then
    // leads to two loads, not one shared entry.
    big->gross = true;
    step();
    EXPECT_EQ(loader->started, (std::vector<std::string>{"vorschau/orden_x", "orden_x"}));
    (void)small;
}

TEST_F(ErfolgOrdenTest, WithoutPicturesAHexagon) {
    auto* m = medal("");
    m->geschafft = false;
    step();
    // An empty name leaves nothing to load, so the hexagon is there at once and the medal does not
    // wait.
    EXPECT_EQ(m->zeigt(), ErfolgOrden::Zeigt::Sechseck);
    EXPECT_FALSE(m->wartet());
    EXPECT_EQ(m->mouse_filter(), engine::MouseFilter::Ignore);
    // fuer builds the picture name from the id, riff_1 becoming orden_riff_1. This badge has no
    // schild entry, so its target of 5 is not put on the medal.
    const engine::Value badge = {{"id", "riff_1"}, {"art", "arten"}, {"ziel", 5}};
    auto open = ErfolgOrden::fuer(badge, false);
    EXPECT_EQ(open->farbe, UiTheme::MUTED);
    EXPECT_FALSE(open->geschafft);
    EXPECT_EQ(open->bild, "orden_riff_1");
    EXPECT_TRUE(open->schild_zahl.empty());
    // With a schild entry the target appears as text, here 7, and the three plate values are
    // carried over.
    const engine::Value plated = {
        {"id", "p"}, {"art", "arten"}, {"ziel", 7}, {"schild", {0.5, 0.8, 0.1}}};
    auto with_plate = ErfolgOrden::fuer(plated, true);
    EXPECT_EQ(with_plate->schild_zahl, "7");
    EXPECT_EQ(with_plate->schild.size(), 3u);
}

TEST_F(ErfolgOrdenTest, LastMedalFreedEmptiesTheCache) {
    loader->present = {"orden_x"};
    auto* m = medal("orden_x");
    step();
    loader->finish_all(ErfolgOrden::Lader::Stand::Geladen);
    step();
    // The count is compared with itself from before, so the test does not depend on how many
    // entries one medal creates.
    const int alive = ErfolgOrden::lebende();
    EXPECT_GE(alive, 1);
    m->queue_free();
    step();
    EXPECT_EQ(ErfolgOrden::lebende(), alive - 1);
}

}  // namespace
}  // namespace glimmaro::test

namespace glimmaro::test {
namespace {

// Uses the real canvas instead of the fake loader, since the colours can only be judged on
// rendered pixels.
struct ErfolgOrdenBildTest : engine::test::GlTest {};

// The drawn hexagon: earned its inner face lighter and a dark tick, open darker.
TEST_F(ErfolgOrdenBildTest, HexagonFacesByEarnedState) {
    engine::SceneTree tree;
    engine::Gui gui(tree);
    gui.set_window_size({400, 200});
    const engine::Color red{0.8f, 0.2f, 0.2f, 1.0f};
    for (bool earned : {true, false}) {
        auto m = std::make_unique<ErfolgOrden>();
        m->geschafft = earned;
        m->farbe = red;
        // An empty picture name, with metall and motiv set to kein, leaves the hexagon as the
        // thing to draw.
        m->bild = "";
        m->metall = "kein";
        m->motiv = "kein";
        // The earned medal has its centre at 100, 100 and the open one at 300, 100; the sample
        // points below are written as offsets from these.
        m->set_position({earned ? 0.0 : 200.0, 0});
        m->set_size({200, 200});
        tree.root()->add_child(std::move(m));
    }
    tree.step(1.0 / 60);
    const engine::Image shot = canvas->render_to_image(*tree.root(), 400, 200, {0, 0, 0, 1});
    // Rounds to the nearest step of 255, so 0.8 becomes 204 and 0.2 becomes 51.
    auto to_pixel = [](engine::Color c) {
        auto b = [](float v) { return static_cast<std::uint8_t>(std::lround(v * 255)); };
        return engine::Pixel{b(c.r), b(c.g), b(c.b), 255};
    };
    // Left of the tick, inside the inner face.
    EXPECT_PRED2(engine::test::near, shot.get_pixel(100 - 40, 100 - 20),
                 to_pixel(red.lightened(0.3f)));
    EXPECT_PRED2(engine::test::near, shot.get_pixel(300 - 40, 100 - 20),
                 to_pixel(red.darkened(0.25f)));
    // The outer face and, for the earned medal only, a ribbon below.
    EXPECT_PRED2(engine::test::near, shot.get_pixel(100, 100 - 70), to_pixel(red));
    EXPECT_PRED2(engine::test::near, shot.get_pixel(100 - 53, 100 + 60),
                 to_pixel(red.darkened(0.35f)));
    // The same spot on the open medal shows the black ground, so no ribbon was drawn there.
    EXPECT_PRED2(engine::test::near, shot.get_pixel(300 - 53, 100 + 60),
                 (engine::Pixel{0, 0, 0, 255}));
}

}  // namespace
}  // namespace glimmaro::test
