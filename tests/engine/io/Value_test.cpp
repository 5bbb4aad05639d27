/*
 * Pins down how loosely typed JSON values are read, compared and written. The readers return a
 * fallback or an empty container when the kind doesn't fit, so callers can go through a document
 * without checking each step. Writing keeps the order of insertion, and parsing reports broken
 * text as an empty result.
 */
#include "engine/io/Value.h"

#include <gtest/gtest.h>

#include <limits>

using engine::Value;

TEST(Value, NumberReadersConvertAndFallBack) {
    const Value doc = Value::parse(R"({"i": 12, "r": 12.9, "neg": -3.7, "big": 1e30,
        "nbig": -1e30, "b": true, "s": "7", "n": null})");
    EXPECT_EQ(engine::as_int(doc["i"]), 12);
    EXPECT_EQ(engine::as_int(doc["r"]), 12);
    EXPECT_EQ(engine::as_int(doc["neg"]), -3);  // toward zero, not floor
    // 1e30 lies far outside 64 bits, where a plain cast would be undefined, so the result stops at
    // the nearest limit.
    EXPECT_EQ(engine::as_int(doc["big"]), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(engine::as_int(doc["nbig"]), std::numeric_limits<std::int64_t>::min());
    // Neither a boolean nor the text "7" counts as a number; both give the fallback.
    EXPECT_EQ(engine::as_int(doc["b"], 5), 5);
    EXPECT_EQ(engine::as_int(doc["s"], 5), 5);
    EXPECT_EQ(engine::as_int(doc["n"], -1), -1);
    EXPECT_DOUBLE_EQ(engine::as_real(doc["i"]), 12.0);
    EXPECT_DOUBLE_EQ(engine::as_real(doc["s"], 0.5), 0.5);
    EXPECT_TRUE(engine::as_bool(doc["b"]));
    EXPECT_TRUE(engine::as_bool(doc["i"], true));
    EXPECT_EQ(engine::as_text(doc["s"]), "7");
    EXPECT_EQ(engine::as_text(doc["i"], "x"), "x");
    // Narrowed twice: 1e30 first stops at the 64-bit maximum, then at that of int.
    EXPECT_EQ(engine::clamp_to_int(engine::as_int(doc["big"])), std::numeric_limits<int>::max());
}

TEST(Value, ContainersAndMembersNeverInsert) {
    const Value doc = Value::parse(R"({"list": [1, 2], "dict": {"a": 1}, "x": 3})");
    EXPECT_EQ(engine::as_list(doc["list"]).size(), 2u);
    // A value of the wrong kind gives an empty array, not null, so the result can be looped over
    // directly.
    EXPECT_TRUE(engine::as_list(doc["x"]).is_array());
    EXPECT_TRUE(engine::as_dict(doc["list"]).empty());
    EXPECT_EQ(engine::as_int(engine::member(doc["dict"], "a")), 1);
    EXPECT_TRUE(engine::member(doc["x"], "a").is_null());
    EXPECT_FALSE(engine::has_member(doc, "missing"));
    // The lookup of "missing" must not have added a member: there are still three.
    EXPECT_EQ(doc.size(), 3u);
}

TEST(Value, EqualityTreatsIntegerAndRealAlike) {
    EXPECT_TRUE(engine::values_equal(Value::parse(R"({"a": [12, {"b": 1}]})"),
                                     Value::parse(R"({"a": [12.0, {"b": 1.0}]})")));
    EXPECT_FALSE(engine::values_equal(Value::parse("[1]"), Value::parse("[1.5]")));
    EXPECT_FALSE(engine::values_equal(Value::parse(R"({"a": 1})"), Value::parse(R"({"b": 1})")));
    // Integer and real are compared by value, but a boolean remains a different kind from the
    // number 1.
    EXPECT_FALSE(engine::values_equal(Value::parse("1"), Value::parse("true")));
}

TEST(Value, TextRoundTripKeepsOrderAndUsesTabs) {
    Value doc = Value::object();
    doc["z"] = 1;
    doc["a"] = Value::array({1, 2});
    const std::string text = engine::to_json_text(doc);
    EXPECT_NE(text.find("\t\"z\""), std::string::npos);
    // "z" was inserted first and must stay first; sorted keys would put "a" before it.
    EXPECT_LT(text.find("\"z\""), text.find("\"a\""));
    EXPECT_EQ(engine::to_json_text(doc, true), R"({"z":1,"a":[1,2]})");
    auto back = engine::parse_json(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->begin().key(), "z");
    EXPECT_FALSE(engine::parse_json("{broken"));
    EXPECT_FALSE(engine::parse_json(""));
}

TEST(Value, BrokenUtf8DoesNotThrowWhenWritten) {
    Value doc = Value::object();
    // The byte 0xff occurs nowhere in valid UTF-8. The check asks only that writing goes through,
    // not what the byte turns into.
    doc["name"] = std::string("ab\xff");
    EXPECT_NO_THROW(engine::to_json_text(doc));
}
