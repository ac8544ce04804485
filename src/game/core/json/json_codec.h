/*
 * Maps C++ values to a JsonValue tree and back, choosing a branch by type at compile time. Reading
 * parses the text into the tree and then fills a default value from it; writing builds a tree and
 * turns that into text. Both handle nested types by calling themselves. The order of the branches
 * matters, since some types pass more than one test. A record serves both directions with one
 * JsonMembers, which hands its members to the visitor that Read or WriteRecord passes in.
 */
#pragma once

#include "game/core/json/json_value.h"
#include "game/game.h"

namespace game {

enum class NullValueHandling { Include, Ignore };

/// How a record's member appears in JSON.
struct JsonProperty {
    std::string_view PropertyName;  ///< In place of the member's own name.
    game::NullValueHandling NullValueHandling = game::NullValueHandling::Include;
};

/// Turns JSON text into values and back: numbers, texts, enumerations (by number), optionals, lists,
/// tables keyed by text, those of text_values.h, and records that list their members:
///
///     void JsonMembers(auto&& member) {
///         member("Distance", Distance);
///         member("Note", Note, JsonProperty{"note", NullValueHandling::Ignore});
///     }
///
/// Null, and a member that the text lacks, leave the default.
class JsonCodec {
public:
    /// Throws a `SerializationError` for a text that is not JSON or does not fit `T`.
    template <class T>
    static T DeserializeObject(std::string_view json) {
        T value{};
        Read(JsonValue::Parse(json), value);
        return value;
    }

    /// Nothing when the value holds a number that is not finite.
    template <class T>
    static std::optional<std::string> SerializeObject(const T& value) {
        return Write(value).Text();
    }

private:
    // True when Parse gives something that dereferences to an object with a Text method, such as
    // an optional Timestamp. JsonValue does not match, as its Parse returns a plain value.
    template <class T>
    static constexpr bool IsText = requires(std::string_view text) { T::Parse(text)->Text(); };
    template <class T>
    static constexpr bool IsTable = requires { typename T::mapped_type; };
    template <class T>
    static constexpr bool IsOwn =
        std::is_same_v<T, bool> || std::is_same_v<T, std::string> || std::is_same_v<T, JsonObject>;

    template <class T>
    [[noreturn]] static void FailToFit() {
        throw SerializationError(fmt::format("The JSON value does not fit {}", ShortName<T>()));
    }

    template <class T>
    static const T& Expect(const JsonValue& json) {
        const T* held = json.GetIf<T>();
        if (!held) FailToFit<T>();
        return *held;
    }

    template <class T>
    static T ReadNumber(const JsonValue& json) {
        const auto* positive = json.GetIf<std::uint64_t>();
        const auto* negative = json.GetIf<std::int64_t>();
        // The parser picks the held type by spelling: 7 is unsigned, -7 signed and 7.0 a double.
        // Adding 0.0L makes long double the common type of the branches; with double, integers
        // above 2^53 could lose their last digits.
        const long double number = positive ? *positive : negative ? *negative : 0.0L + Expect<double>(json);
        // A fraction is rounded for an integer type, to even at a tie in the default rounding
        // mode: 2.5 gives 2 and 3.5 gives 4.
        const long double nearest = std::is_integral_v<T> ? std::nearbyint(number) : number;
        // This needs lowest, as min of a floating type is its smallest positive value. The check
        // must precede the cast, which is undefined for a number out of range: 300 for an 8-bit
        // integer throws instead.
        if (nearest < std::numeric_limits<T>::lowest() || nearest > std::numeric_limits<T>::max())
            FailToFit<T>();
        return static_cast<T>(nearest);
    }

    template <class T>
    static void Read(const JsonValue& json, T& value) {
        if (json.IsNull()) return;
        if constexpr (std::is_same_v<T, JsonValue>) {
            value = json;
        } else if constexpr (IsOwn<T>) {
            value = Expect<T>(json);
        } else if constexpr (std::is_arithmetic_v<T>) {
            value = ReadNumber<T>(json);
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(ReadNumber<int>(json));
        } else if constexpr (IsText<T>) {
            const auto parsed = T::Parse(Expect<std::string>(json));
            if (!parsed) FailToFit<T>();
            value = *parsed;
        } else if constexpr (engine::detail::IsInstanceOf<T, std::optional>) {
            Read(json, value.emplace());
        } else if constexpr (engine::detail::IsInstanceOf<T, std::vector>) {
            // The text replaces a default list instead of adding to it. A null item still makes an
            // element: [1,null,3] read as ints gives 1, 0, 3.
            value.clear();
            for (const JsonValue& item : Expect<JsonArray>(json)) Read(item, value.emplace_back());
        } else if constexpr (IsTable<T>) {
            const JsonObject& object = Expect<JsonObject>(json);
            // Unlike a list, a table is not cleared: keys that the default has and the text lacks
            // stay.
            for (std::size_t i = 0; i < object.Keys().size(); ++i)
                Read(object.Values()[i], value[object.Keys()[i]]);
        } else {
            const JsonObject& object = Expect<JsonObject>(json);
            value.JsonMembers([&](std::string_view name, auto& member, JsonProperty property = {}) {
                if (const JsonValue* given = object.Find(NameOf(name, property))) Read(*given, member);
            });
        }
    }

    template <class T>
    static JsonValue Write(const T& value) {
        if constexpr (std::is_same_v<T, JsonValue>) {
            // bool has to be caught here, since it is also integral and would come out as 1 or 0
            // below. An unsigned 64-bit value keeps its type, as the upper half of its range does
            // not fit the signed one.
            return value;
        } else if constexpr (IsOwn<T> || std::is_floating_point_v<T> || std::is_same_v<T, std::uint64_t>) {
            return {value};
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return {static_cast<std::int64_t>(value)};
        } else if constexpr (IsText<T>) {
            return {value.Text()};
        } else if constexpr (engine::detail::IsInstanceOf<T, std::optional>) {
            return value ? Write(*value) : JsonValue();
        } else if constexpr (engine::detail::IsInstanceOf<T, std::vector>) {
            JsonArray array;
            for (const auto& item : value) array.push_back(Write(item));
            return {std::move(array)};
        } else if constexpr (IsTable<T>) {
            JsonObject object;
            for (const auto& [key, item] : value) object.Add(key, Write(item));
            return {std::move(object)};
        } else {
            return {WriteRecord(value)};
        }
    }

    // Takes a copy because JsonMembers need not be const, while Write holds a const reference.
    template <class T>
    static JsonObject WriteRecord(T record) {
        JsonObject object;
        record.JsonMembers([&](std::string_view name, const auto& member, JsonProperty property = {}) {
            // Add would replace the value of an earlier member with the same JSON name, so a clash
            // throws first.
            if (object.Find(NameOf(name, property))) {
                throw SerializationError(fmt::format(
                    "The given key is defined multiple times in the same type: {}.{}", ShortName<T>(), name));
            }
            JsonValue json = Write(member);
            // Only null is left out; 0, false and an empty list are still written.
            if (json.IsNull() && property.NullValueHandling == NullValueHandling::Ignore) return;
            object.Add(std::string(NameOf(name, property)), std::move(json));
        });
        return object;
    }

    static std::string_view NameOf(std::string_view member, const JsonProperty& property) {
        return property.PropertyName.empty() ? member : property.PropertyName;
    }
};

}  // namespace game
