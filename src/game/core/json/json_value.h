#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/core/json/key_index.h"

namespace game {

/// A text is not JSON, or its value does not fit the type asked for.
class SerializationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct JsonValue;

using JsonArray = std::vector<JsonValue>;

/// A table of JSON values in the order of their adding. Adding or finding a key takes about the same
/// time however many keys there are, whatever they are.
class JsonObject {
public:
    /// A key that is there already keeps its place and takes the new value.
    void Add(std::string key, JsonValue value);
    /// Null when there is no such key.
    const JsonValue* Find(std::string_view key) const;

    const std::vector<std::string>& Keys() const { return _keys; }
    const JsonArray& Values() const { return _values; }

private:
    std::vector<std::string> _keys;
    JsonArray _values;
    KeyIndex<> _index;
};

/// Any JSON value. A number that is read is a double when it has a point or an exponent, signed when
/// it has a minus, and unsigned otherwise.
struct JsonValue {
    /// Reads the first value of the text and ignores the rest.
    static JsonValue Parse(std::string_view json);
    /// Compact text; nothing when a number in it is not finite.
    std::optional<std::string> Text() const;

    bool IsNull() const { return held.index() == 0; }
    template <class T>
    const T* GetIf() const {
        return std::get_if<T>(&held);
    }

    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, float, double, std::string, JsonArray,
                 JsonObject>
        held;
};

}  // namespace game
