// Hit testing and layout of a screen-sized interface: a scroll list of 200
// rows, each a row of a label-sized block and two buttons.

#include <benchmark/benchmark.h>

#include "engine/core/SceneTree.h"
#include "engine/gui/BoxContainer.h"
#include "engine/gui/Button.h"
#include "engine/gui/Gui.h"
#include "engine/gui/ScrollContainer.h"
#include "engine/os/InputEvent.h"

namespace {

struct Screen {
    engine::SceneTree tree;
    // Takes a reference to the tree, which therefore has to be declared first.
    engine::Gui gui{tree};
    engine::VBoxContainer* column = nullptr;

    Screen() {
        gui.set_window_size({1920, 1080});
        auto* scroll = tree.root()->add_child<engine::ScrollContainer>();
        scroll->set_offsets_preset(engine::LayoutPreset::FullRect);
        column = scroll->add_child<engine::VBoxContainer>();
        // The column follows the window's width, and in each row the block takes what the buttons
        // leave. The rows need at least 200 * 72 = 14400 units of height, far more than the
        // window's 1080.
        column->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);
        for (int i = 0; i < 200; ++i) {
            auto* row = column->add_child<engine::HBoxContainer>();
            auto* block = row->add_child<engine::Control>();
            block->set_custom_minimum_size({600, 72});
            block->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);
            for (int b = 0; b < 2; ++b) {
                row->add_child<engine::Button>()->set_custom_minimum_size({190, 72});
            }
        }
        // The layout is settled here, so that neither benchmark times the building of the list.
        tree.flush();
        tree.flush();
    }
};

void BM_PointerMotionHitTest(benchmark::State& state) {
    Screen screen;
    // The two buttons fill roughly the last 380 of the 1920 units, so x = 1700 lies in their part
    // of the row.
    engine::InputEvent motion =
        engine::InputEvent::pointer(engine::InputEvent::Type::PointerMotion, {1700, 500});
    for (auto _ : state) {
        benchmark::DoNotOptimize(screen.tree.push_input(motion));
    }
}
BENCHMARK(BM_PointerMotionHitTest);

void BM_RelayoutAfterWidthChange(benchmark::State& state) {
    Screen screen;
    bool wide = false;
    for (auto _ : state) {
        // The width has to change in every round, or there would be nothing to lay out again;
        // going from 1920 to 2400 gives the rows 480 units more.
        wide = !wide;
        screen.gui.set_window_size({wide ? 2400.0 : 1920.0, 1080});
        screen.tree.flush();
    }
}
BENCHMARK(BM_RelayoutAfterWidthChange);

}  // namespace

BENCHMARK_MAIN();
