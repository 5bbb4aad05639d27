#include "engine/io/JsonReader.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

std::string nested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(JsonReader, ReadsWhatTheLibraryReads) {
    const char* text = R"({"b": 1, "a": [true, null, -2, 18446744073709551615, 1.5, "x"],
                          "c": {"z": {}, "y": []}})";
    const auto v = JsonReader::parse(text);
    ASSERT_TRUE(v);
    EXPECT_EQ(*v, Value::parse(text));
    EXPECT_EQ(v->begin().key(), "b");  // order kept
    EXPECT_EQ(to_json_text(*v, true), to_json_text(Value::parse(text), true));
}

TEST(JsonReader, RefusesBrokenText) {
    for (const char* text : {"", "{", "{\"a\": }", "[1,]", "{} x", "1e999", "\"\xff\""}) {
        EXPECT_FALSE(JsonReader::parse(text)) << text;
    }
}

// A save nested tens of thousands of levels deep would overflow the stack
// in the first copy or comparison of the tree.
TEST(JsonReader, RefusesNestingDeeperThanAnyRealDocument) {
    EXPECT_TRUE(JsonReader::parse(nested(JsonReader::kMaxDepth)));
    EXPECT_FALSE(JsonReader::parse(nested(JsonReader::kMaxDepth + 1)));
    EXPECT_FALSE(JsonReader::parse(nested(70'000)));
    EXPECT_FALSE(JsonReader::parse(std::string(70'000, '[')));
    std::string objects;
    for (int i = 0; i < 70'000; ++i)
        objects += "{\"a\":";
    EXPECT_FALSE(parse_json(objects + "1" + std::string(70'000, '}')));
}

TEST(JsonReader, StopsAtTheValueLimit) {
    // The object, its two members and the entry of the list: four values.
    EXPECT_TRUE(JsonReader::parse(R"({"a": 1, "b": [2]})", JsonReader::kMaxDepth, 4));
    EXPECT_FALSE(JsonReader::parse(R"({"a": 1, "b": [2]})", JsonReader::kMaxDepth, 3));
}

// Below and above the size at which an object starts a key index.
TEST(JsonReader, RepeatedKeysKeepTheirFirstPlaceAndTakeTheLastValue) {
    for (int size : {3, 31, 32, 33, 2000}) {
        SCOPED_TRACE(size);
        std::string text = "{";
        for (int i = 0; i < size; ++i)
            text += "\"k" + std::to_string(i) + "\": " + std::to_string(i) + ", ";
        text += "\"k0\": \"last\", \"k1\": {\"n\": 1}}";
        const auto v = JsonReader::parse(text);
        ASSERT_TRUE(v);
        EXPECT_EQ(*v, Value::parse(text));
        EXPECT_EQ(v->size(), static_cast<std::size_t>(std::max(size, 2)));
        EXPECT_EQ(v->begin().key(), "k0");
        EXPECT_EQ((*v)["k0"], "last");
    }
}

}  // namespace
}  // namespace engine
