/*
 * Checks that structs survive the trip to JSON and back, and that text which does not fit them is
 * refused. The two structs list their members through Fields, which serves both directions, and
 * they differ from their blank copies in every stored member, so a member that is lost shows up.
 * The last test covers the enum names that the declaration provides.
 */
#include <gtest/gtest.h>

#include "core/json.h"

namespace pellowin {
namespace {

enum class Size { Unknown = -1, Small, Huge = 2048 };

struct Inner {
    int count = 1;
    float rate = 0.1f;

    void Fields(FieldList& fields) {
        fields.Add("count", count);
        fields.Add("rate", rate);
    }
};

struct Outer {
    // This is 2^53 + 1, which a double cannot hold: a detour through one would give
    // 9007199254740992.
    std::int64_t time = 9007199254740993;
    Size size = Size::Huge;
    std::string name = "a\"b";
    Inner inner;
    std::vector<Inner> list{Inner{2, 3}};
    int speed = 5;

    void Fields(FieldList& fields) {
        fields.Add("time", time);
        fields.Add("size", size);
        fields.Add("name", name);
        fields.Add("inner", inner);
        fields.Add("list", list);
        // Left out of the text on writing and skipped on reading, so a speed of 1 in the input
        // leaves the 5 alone.
        fields.Add("speed", speed).NotStored();
    }
};

TEST(Json, WritesMembersInOrderWithExactNumbersAndReadsThemBack) {
    Outer outer;
    const std::string text = ToJson(outer);
    EXPECT_EQ(text, R"({"time":9007199254740993,"size":2048,"name":"a\"b","inner":{"count":1,"rate":0.1},)"
                    R"("list":[{"count":2,"rate":3.0}]})");

    Outer blank{0, Size::Small, "", {0, 0}, {}};
    OverwriteFromJson(blank, text);
    EXPECT_EQ(ToJson(blank), text);

    // JSON has no way to write NaN, so it goes out as 0.0 and the text stays valid.
    Inner broken{0, std::nanf("")};
    EXPECT_EQ(ToJson(broken), R"({"count":0,"rate":0.0})");
}

TEST(Json, OverwritingKeepsAbsentMembersReplacesListsAndIgnoresStrangers) {
    Outer outer;
    OverwriteFromJson(outer, R"({"inner":{"count":9},"list":[{},{}],"speed":1,"newer":true})");
    EXPECT_EQ(outer.inner.count, 9);
    EXPECT_EQ(outer.inner.rate, 0.1f);
    ASSERT_EQ(outer.list.size(), 2u);
    // The old first element had a count of 2; the 1 shows that list elements are built anew from
    // their defaults, not merged into the old ones.
    EXPECT_EQ(outer.list[0].count, 1);
    EXPECT_EQ(outer.speed, 5);
}

TEST(Json, RefusesWhatDoesNotFit) {
    // The nesting sits under a key that Outer does not know, so even skipped values must end in a
    // DataError and not exhaust the stack.
    const std::string deep = R"({"x":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    for (const std::string& text : std::vector<std::string>{
             "", "{", "[]", "null", R"({"time":"1"})", R"({"size":7})", R"({"name":3})", R"({"list":{}})",
             R"({"inner":{"count":3000000000}})", R"({"inner":{"rate":1e300}})", deep}) {
        Outer outer;
        EXPECT_THROW(OverwriteFromJson(outer, text), DataError) << text.substr(0, 40);
    }
}

TEST(EnumNames, ComeFromTheDeclaration) {
    EXPECT_EQ(NameOf(Size::Unknown), "Unknown");
    EXPECT_EQ(NameOf(static_cast<Size>(3)), "");
    EXPECT_EQ(ParseEnum<Size>("Huge"), Size::Huge);
    EXPECT_EQ(EnumEntries<Size>().size(), 3u);
}

}  // namespace
}  // namespace pellowin
