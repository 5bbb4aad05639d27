/*
 * Loads shaders by name and from source, then renders a small scene through one of them and reads
 * back a pixel. Loading reports failure as a null pointer, for a bad name as well as for source
 * that does not compile. Each test needs the GL context of the base fixture.
 */
#include "engine/render/Shader.h"

#include <gtest/gtest.h>

#include "GlTestContext.h"
#include "engine/io/Files.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/Node2D.h"
#include "support/TestPaths.h"

namespace engine {
namespace {

using test::near;

struct ShaderTest : test::GlTest {
    // A skip in the base SetUp returns from that function alone, so the next line still runs
    // without a context; it just sets a path.
    void SetUp() override {
        test::GlTest::SetUp();
        DataRoots::set_packaged(glimmaro::test::data_dir());
    }
};

TEST_F(ShaderTest, PackagedShadersCompileAndBadNamesAreRefused) {
    for (const char* name : {"farbkraft", "artbild", "prisma_schimmer", "anstrich"}) {
        auto shader = Shader::load_packaged(name);
        EXPECT_NE(shader, nullptr) << name;
    }
    EXPECT_TRUE(Shader::load_packaged("farbkraft")->reads_screen());
    EXPECT_EQ(Shader::load_packaged("../farbkraft"), nullptr);
    EXPECT_EQ(Shader::load_packaged("fehlt"), nullptr);
    EXPECT_EQ(Shader::from_source("void main() { frag_color = nonsense; }"), nullptr);
}

TEST_F(ShaderTest, ColourGradeIsNeutralAtOneAndGreyAtZero) {
    auto grade = Shader::load_packaged("farbkraft");
    ASSERT_NE(grade, nullptr);
    Node root;
    auto* world = root.add_child<Node2D>();
    world->set_draw_function([](DrawList& l) { l.draw_rect({0, 0, 8, 8}, Color{1, 0, 0, 1}); });
    auto* veil = root.add_child<Node2D>();
    // Added after the red square and larger than the 8 by 8 image, so the shader has the finished
    // square beneath it at every pixel.
    veil->set_draw_function([](DrawList& l) { l.draw_rect({-64, -64, 136, 136}, Color{}); });
    auto material = std::make_shared<Material>(grade);
    veil->set_material(material);

    material->set_float("staerke", 1.0f);
    material->set_float("kontrast", 1.0f);
    EXPECT_PRED2(near, canvas->render_to_image(root, 8, 8, Color{0, 0, 0, 1}).get_pixel(4, 4),
                 (Pixel{255, 0, 0, 255}));
    // The node shares this material, so the new value shows in the next render without setting it
    // again.
    material->set_float("staerke", 0.0f);
    // Pure red turns into equal channels of 54, about 0.21 of 255, so the channels are weighted
    // and not averaged, which would give 85.
    EXPECT_PRED2(near, canvas->render_to_image(root, 8, 8, Color{0, 0, 0, 1}).get_pixel(4, 4),
                 (Pixel{54, 54, 54, 255}));
}

}  // namespace
}  // namespace engine
