/*
 * Checks that Registry takes over an object, finds it by name and returns null when the name is
 * unknown or the stored type differs.
 */
#include "core/Registry.h"

#include <gtest/gtest.h>

namespace {

struct Thing {
    static constexpr const char* kName = "Thing";
    int value = 0;
};

}  // namespace

TEST(Registry, ReachesByNameAndChecksTheType) {
    auto* thing = glimmaro::Registry::set(std::make_unique<Thing>());
    thing->value = 4;
    EXPECT_EQ(glimmaro::Registry::get<Thing>()->value, 4);
    EXPECT_EQ(glimmaro::Registry::get<int>("Thing"), nullptr);
    EXPECT_EQ(glimmaro::Registry::get<Thing>("Other"), nullptr);
    // This replaces the first object under the same name, so thing is not used from here on.
    glimmaro::Registry::set(std::make_unique<Thing>());
    EXPECT_EQ(glimmaro::Registry::get<Thing>()->value, 0);
    glimmaro::Registry::reset("Thing");
    EXPECT_EQ(glimmaro::Registry::get<Thing>(), nullptr);
}
