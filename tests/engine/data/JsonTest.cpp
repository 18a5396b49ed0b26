/*
 * Checks both ways of reading JSON into described records. Stored data is read leniently, with
 * unusable members skipped, while content is read under strict rules that throw an error naming
 * the file and place.
 */
#include "engine/data/Json.h"

#include <gmock/gmock.h>

namespace ribbon {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The gap before 5 makes the written number differ from the enumerator's position.
RIBBON_ENUM(Tyre, Soft, Hard = 5);

struct Record {
    int cash = 7;
    Tyre tyre = Tyre::Soft;
    DateTime seen;
    std::map<int, std::string> byId;
    std::map<Tyre, int> byTyre;

    void Describe(Fields& fields) { fields("Cash", cash)("Tyre", tyre)("Seen", seen)("ById", byId)("ByTyre", byTyre); }
};

TEST(JsonTest, WritesEnumsAsNumbersKeysAsNamesAndTicksExactlyThenReadsThemBack) {
    // The tick count is above 2^53, so passing through a double would lose its final 1.
    const Record record{-3, Tyre::Hard, DateTime(640'000'000'000'000'001), {{2, "a\"é"}}, {{Tyre::Hard, 1}}};
    const std::string text = ToJson(record);
    EXPECT_EQ(text, R"({"Cash":-3,"Tyre":5,"Seen":640000000000000001,"ById":{"2":"a\"é"},"ByTyre":{"Hard":1}})");
    Record read;
    ASSERT_TRUE(ReadJson(text, read));
    EXPECT_EQ(ToJson(read), text);
}

TEST(JsonTest, AStoredMemberThatCannotBeUsedKeepsItsDefaultAndSparesTheRest) {
    // A name in another case and a number in quotes are accepted; null, a wrong type or a number
    // too large for an int leaves the default 7.
    const std::pair<const char*, int> cases[] = {
        {R"("cash":12)", 12}, {R"("Cash":"12")", 12},       {R"("Cash":null)", 7}, {R"("Cash":[1])", 7},
        {R"("Cash":"x")", 7}, {R"("Cash":99999999999)", 7}, {R"("Other":1)", 7},
    };
    for (const auto& [member, cash] : cases) {
        Record record;
        // Tyre comes after the tested member, so reading it as Hard shows that the reader went on.
        EXPECT_TRUE(ReadJson(std::string("{") + member + R"(,"Tyre":5})", record)) << member;
        EXPECT_EQ(record.cash, cash) << member;
        EXPECT_EQ(record.tyre, Tyre::Hard) << member;
    }
}

TEST(JsonTest, TextThatIsNoRecordIsRefused) {
    // The last text nests 100,000 arrays deep, which must be refused without exhausting the stack.
    for (const std::string& text : {std::string(), std::string("null"), std::string("[1]"), std::string("{\"Cash\":"),
                                    std::string(100'000, '[')}) {
        Record record;
        EXPECT_FALSE(ReadJson(text, record)) << text.substr(0, 20);
    }
}

TEST(JsonTest, AFaultInContentNamesItsFileAndPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"([{}, {"Cash": "x"}])", "[1].Cash"}, {R"([{"Csah": 1}])", "Csah"}, {"[\n{]", "line 2"}};
    for (const auto& [text, place] : cases) {
        const auto read = [&] { Json::Parse(text, "Cars.json", Json::Rules::Strict).As<std::vector<Record>>(); };
        EXPECT_THAT(read, ThrowsMessage<ContentError>(AllOf(HasSubstr("Cars.json"), HasSubstr(place))));
    }
}

} // namespace
} // namespace ribbon
