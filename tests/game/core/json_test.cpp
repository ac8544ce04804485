#include <gmock/gmock.h>

#include <cstring>
#include <utility>

#include "game/core/json/json_codec.h"
#include "game/core/json/key_index.h"
#include "game/core/json/text_values.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Trip {
    enum class Pace { Walk, Run };

    void JsonMembers(auto&& member) {
        member("Miles", Miles);
        member("Steps", Steps, JsonProperty{"steps"});
        member("Pace", Gait);
        member("Note", Note, JsonProperty{"", NullValueHandling::Ignore});
        member("Start", Start);
        member("Id", Id);
        member("Map", Map);
        member("Splits", Splits);
    }

    float Miles = 0;
    int Steps = 7;
    Pace Gait = Pace::Walk;
    std::optional<std::string> Note;
    Timestamp Start;
    Guid Id;
    Uri Map;
    std::map<std::string, std::vector<double>> Splits;
};

TEST(Json, ARecordIsReadLooselyAndWrittenCompactly) {
    const auto trip =
        JsonCodec::DeserializeObject<Trip>(R"( {"Miles": 1e-1, "Pace": 1, "Unknown": [{}], "Note": null,
        "Start": "2030-01-01T01:30:00.250+02:00", "Id": "0000000A-0000-0000-0000-000000000000", "Map": "a/b",
        "Splits": {"x": [1, -2, 2.5]}} and more)");
    EXPECT_EQ(JsonCodec::SerializeObject(trip),
              R"({"Miles":0.1,"steps":7,"Pace":1,"Start":"2029-12-31T23:30:00.25Z",)"
              R"("Id":"0000000a-0000-0000-0000-000000000000","Map":"a/b","Splits":{"x":[1,-2,2.5]}})");
}

TEST(Json, EscapesSurviveBothWays) {
    const auto texts =
        JsonCodec::DeserializeObject<std::vector<std::string>>(R"(["\"\\\/\n\u00e9\ud83d\ude00", ""])");
    EXPECT_THAT(texts, testing::ElementsAre("\"\\/\né😀", ""));
    EXPECT_EQ(JsonCodec::SerializeObject(texts), R"(["\"\\/\né😀",""])");
}

TEST(Json, BrokenTextIsRefused) {
    const std::string broken[] = {"",
                                  "[1,",
                                  "{\"a\" 1}",
                                  "\"open",
                                  "\"\\ud83d\"",
                                  "1e999",
                                  "nonsense",
                                  "18446744073709551616",
                                  "\"\\q\"",
                                  std::string(100'000, '[')};
    for (const std::string& text : broken) {
        EXPECT_THAT([&] { JsonCodec::DeserializeObject<JsonValue>(text); },
                    ThrowsMessage<SerializationError>("Invalid JSON string"))
            << text.substr(0, 30);
    }
    for (const char* text :
         {"[]", R"({"steps": 3000000000})", R"({"Miles": 1e39})", R"({"Start": "2030-02-30T00:00:00Z"})"}) {
        EXPECT_THROW(JsonCodec::DeserializeObject<Trip>(text), SerializationError) << text;
    }
}

TEST(Json, AnObjectOfManyKeysKeepsTheirOrderAndFindsEach) {
    constexpr std::size_t Count = 20'000;
    std::string text = "{";
    for (std::size_t i = 0; i < Count; ++i) text += fmt::format("\"k{}\":{},", i, i);
    text += R"("k7":-7})";
    const JsonValue read = JsonValue::Parse(text);
    const JsonObject& object = *read.GetIf<JsonObject>();

    EXPECT_EQ(object.Keys().size(), Count);
    EXPECT_EQ(object.Keys()[7], "k7");
    EXPECT_EQ(*object.Find("k7")->GetIf<std::int64_t>(), -7);
    EXPECT_EQ(*object.Find("k19999")->GetIf<std::uint64_t>(), 19999u);
    EXPECT_EQ(object.Find("k20000"), nullptr);
}

/// Counts in the test's own counter.
struct CountingEqual {
    bool operator()(std::string_view a, std::string_view b) const {
        ++*compared;
        return a == b;
    }
    std::size_t* compared;
};

/// Keys of 16 bytes that share one hash under the standard library's fixed hash of texts. That hash takes
/// in 8 bytes at a time through steps that can be undone, so a second block can bring any first one to
/// the same state.
std::vector<std::string> KeysOfOneFixedHash(std::size_t count) {
    constexpr std::uint64_t Mul = 0xc6a4a7935bd1e995, Seed = 0xc70f6907;
    std::uint64_t inverse = Mul;
    for (int step = 0; step < 6; ++step) inverse *= 2 - Mul * inverse;
    const auto shiftMix = [](std::uint64_t v) { return v ^ (v >> 47); };
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < count; ++i) {
        std::string key = fmt::format("k{:07}", i);
        std::uint64_t head = 0;
        std::memcpy(&head, key.data(), 8);
        const std::uint64_t state = (Seed ^ (16 * Mul) ^ (shiftMix(head * Mul) * Mul)) * Mul;
        const std::uint64_t tail = shiftMix(state * inverse) * inverse;
        key.append(reinterpret_cast<const char*>(&tail), 8);
        keys.push_back(std::move(key));
    }
    return keys;
}

TEST(Json, AnIndexOfKeysDoesWorkThatGrowsWithItsKeysAndNotWithTheirSquareWhateverTheyAre) {
    constexpr std::size_t Count = 20'000;
    std::vector<std::string> plain;
    for (std::size_t i = 0; i < Count; ++i) plain.push_back(fmt::format("k{}", i));
    const std::vector<std::string> colliding = KeysOfOneFixedHash(Count);
    const std::hash<std::string_view> fixedHash;
    if (fixedHash(colliding[0]) != fixedHash(colliding[1]))
        GTEST_SKIP() << "the standard library hashes another way";

    for (const std::vector<std::string>* given : std::array{&std::as_const(plain), &colliding}) {
        SCOPED_TRACE(given == &plain ? "plain" : "sharing one fixed hash");
        std::size_t compared = 0;
        KeyIndex<CountingEqual> index(CountingEqual{&compared});
        std::vector<std::string> keys;
        for (const std::string& key : *given) {
            EXPECT_EQ(index.FindOrAdd(keys, key), std::nullopt);
            keys.push_back(key);
        }
        EXPECT_EQ(index.FindOrAdd(keys, keys[7]), 7u);
        for (std::size_t i = 0; i < Count; ++i) ASSERT_EQ(std::as_const(index).Find(keys, keys[i]), i);
        EXPECT_EQ(index.Find(keys, "absent"), std::nullopt);
        EXPECT_LT(compared, 6 * Count);
    }
}

/// Texts can be made to share any hash that is known ahead, as those above share the standard one, so the
/// index's hash is keyed afresh in each process. Under a fixed key, whatever it is, a new process hashes
/// as this one does.
TEST(Json, EachProcessHashesTextsUnderAKeyOfItsOwn) {
    const std::string mine = fmt::format("{:016x}", KeyHash("k7"));
    const std::string style = GTEST_FLAG_GET(death_test_style);
    // A process that starts anew, where a forked copy of this one would keep its key.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            fmt::print(stderr, "hash {:016x}\n", KeyHash("k7"));
            std::exit(0);
        },
        testing::ExitedWithCode(0), testing::AllOf(HasSubstr("hash "), testing::Not(HasSubstr(mine))));
    GTEST_FLAG_SET(death_test_style, style);
}

struct Twins {
    void JsonMembers(auto&& member) {
        member("a", a);
        member("b", b, JsonProperty{"a"});
    }
    int a = 0, b = 0;
};

TEST(Json, WhatCannotBeWrittenIsNotWritten) {
    EXPECT_EQ(JsonCodec::SerializeObject(std::vector{1.0f, NAN}), std::nullopt);
    EXPECT_THAT([] { JsonCodec::SerializeObject(Twins()); },
                ThrowsMessage<SerializationError>(HasSubstr("Twins.b")));
}

}  // namespace
}  // namespace game
