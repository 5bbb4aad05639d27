/*
 * Checks landmarks one at a time: which picture a kind gets, its size and scale, and whether its
 * area and its drawing agree. The static lookups are called directly, with a PictureFolder
 * standing in for the packaged pictures. The other tests create a Probe, set its kind and read
 * back its area or its draw list. y grows downward, so a standing landmark fills negative y above
 * its anchor and a hanging one positive y below it.
 */
#include "gameplay/world/Landmark.h"

#include <gtest/gtest.h>

#include "PictureFolder.h"
#include "engine/core/SceneTree.h"
#include "engine/physics/Area2D.h"
#include "engine/render/DrawList.h"

namespace glimmaro {
namespace {

// Gives the tests access to draw() and returns each drawing in a fresh list.
class Probe : public Landmark {
public:
    engine::DrawList list() {
        engine::DrawList l;
        draw(l);
        return l;
    }
};

TEST(Landmark, PictureCandidatesStopAtTheFirstGap) {
    test::PictureFolder folder({"deko_anker_2", "deko_statue", "deko_statue_3", "deko_wrack",
                                "deko_wrack_2", "deko_wrack_3", "deko_wrack_5"});
    // A missing unnumbered picture is no gap: the search goes on to _2. After that the first
    // missing number ends it, so deko_statue_3 and deko_wrack_5 are not found.
    EXPECT_EQ(Landmark::picture_candidates("anker"), (std::vector<std::string>{"deko_anker_2"}));
    EXPECT_EQ(Landmark::picture_candidates("statue"), (std::vector<std::string>{"deko_statue"}));
    EXPECT_EQ(Landmark::picture_candidates("wrack"),
              (std::vector<std::string>{"deko_wrack", "deko_wrack_2", "deko_wrack_3"}));
    EXPECT_TRUE(Landmark::picture_candidates("burg").empty());
    EXPECT_EQ(Landmark::choose_picture("anker", 10.0), "deko_anker_2");
    // One kind at one whole x always picks alike.
    EXPECT_EQ(Landmark::choose_picture("wrack", 1234.2), Landmark::choose_picture("wrack", 1234.9));
    EXPECT_EQ(Landmark::choose_picture("burg", 5.0), "");
}

TEST(Landmark, SizeTableAndKinds) {
    EXPECT_EQ(*Landmark::size_of("eisberg"), (engine::Vec2{600, 520}));
    EXPECT_EQ(*Landmark::size_of("steinmann"), (engine::Vec2{200, 280}));
    // An unknown kind gives an empty optional, so a caller has to test the result before
    // dereferencing it.
    EXPECT_FALSE(Landmark::size_of("schloss").has_value());
    EXPECT_TRUE(Landmark::is_hanging("eisbogen"));
    EXPECT_FALSE(Landmark::is_hanging("wrack"));
    EXPECT_DOUBLE_EQ(Landmark::draw_scale("anker"), 0.95);
    EXPECT_DOUBLE_EQ(Landmark::draw_scale("burg"), 1.2);
}

TEST(Landmark, StandingAreaRisesAndHangingAreaHangsWithItsDrawing) {
    engine::SceneTree tree;
    auto stand = std::make_unique<Probe>();
    stand->kind = "statue";
    // Kind and layer are set before add_child, and the area read afterwards has to reflect both.
    stand->depth_layer = 0.4;
    Probe* s = tree.root()->add_child(std::move(stand));
    engine::Rect2 box = s->area()->global_bounds();
    EXPECT_NEAR(box.position.y, -400, 1e-9);
    EXPECT_NEAR(box.size.x, 200, 1e-9);
    EXPECT_DOUBLE_EQ(s->area()->get_meta("depth_layer").get<double>(), 0.4);

    auto hang = std::make_unique<Probe>();
    hang->kind = "eisberg";
    Probe* h = tree.root()->add_child(std::move(hang));
    box = h->area()->global_bounds();
    EXPECT_NEAR(box.position.y, 0, 1e-9);
    EXPECT_NEAR(box.end().y, 520, 1e-9);
    // Without its picture the iceberg is drawn below its anchor, where its
    // area hides fish, and casts no foot shadow.
    engine::Rect2 drawn = h->list().bounds();
    // The tolerance of 8 leaves room for a drawn outline that does not end exactly on the area's
    // edge.
    EXPECT_NEAR(drawn.end().y, 520, 8);
    EXPECT_GT(drawn.center().y, 0);
}

TEST(Landmark, EveryDrawnKindAndTheMoundDraw) {
    for (const char* kind : {"wrack", "statue", "torbogen", "anker", "amphoren", "burg"}) {
        // The probe joins no tree, so the drawing has to work from the kind alone.
        Probe p;
        p.kind = kind;
        engine::DrawList l = p.list();
        EXPECT_FALSE(l.empty()) << kind;
        EXPECT_LT(l.bounds().position.y, -50) << kind;
    }
}

}  // namespace
}  // namespace glimmaro
