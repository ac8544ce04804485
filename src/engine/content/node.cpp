/*
 * Gives the typed views of a node: numbers, choices, lists, mappings and lookups by key.
 * Conversions are strict, and a mismatch ends in Fail, which throws with the node's file and line.
 * The spans and pointers returned look into the node itself, so it must outlive them and keep its
 * items unchanged.
 */
#include "engine/content/node.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace engine {
namespace {

template <class Number>
std::optional<Number> ParseNumber(const Node& node) {
    Number number{};
    const char* end = node.text.data() + node.text.size();
    const auto result = std::from_chars(node.text.data(), end, number);
    // The whole text must be used up: "12px" fails, and so does "2.5" as an int. from_chars
    // accepts "inf" and "nan", which isfinite turns down.
    const bool valid =
        node.IsScalar() && result.ec == std::errc() && result.ptr == end && std::isfinite(number);
    return valid ? std::optional(number) : std::nullopt;
}

}  // namespace

bool Node::IsNumber() const {
    return ParseNumber<float>(*this).has_value();
}

const std::string& Node::AsText() const {
    if (IsList() || IsMapping()) Fail("expected a text");
    return text;
}

bool Node::AsBool() const {
    if (text != "true" && text != "false") Fail("expected true or false");
    return text == "true";
}

int Node::AsInt() const {
    const auto number = ParseNumber<int>(*this);
    if (!number) Fail("expected a whole number");
    return *number;
}

float Node::AsFloat() const {
    const auto number = ParseNumber<float>(*this);
    if (!number) Fail("expected a number");
    return *number;
}

void Node::AsFloats(std::span<float> numbers) const {
    if (!IsScalar() && (!IsList() || items.size() != numbers.size())) {
        Fail(fmt::format("expected a list of {} numbers", numbers.size()));
    }
    // A scalar is repeated, so 2 read into three numbers gives 2, 2, 2.
    for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i] = (IsScalar() ? *this : items[i]).AsFloat();
}

int Node::AsChoice(std::span<const std::string_view> names) const {
    const auto found = std::ranges::find(names, AsText());
    // An empty entry in `names` holds an index that no text can choose; it is also left out of the
    // message below.
    if (found != names.end() && !text.empty()) return static_cast<int>(found - names.begin());
    std::vector<std::string_view> choices(names.begin(), names.end());
    std::erase(choices, "");
    Fail(fmt::format("'{}' is not one of {}", text, fmt::join(choices, ", ")));
}

std::span<const Node> Node::AsList() const {
    // A lone scalar or mapping is seen as a list of one through a span over this very node,
    // without a copy.
    return IsList() || IsNull() ? std::span(items) : std::span(this, 1);
}

std::span<const Node> Node::AsMapping() const {
    if (!IsMapping() && !IsNull()) Fail("expected a mapping");
    return items;
}

Node Node::Key() const {
    return {.kind = Kind::Scalar, .text = key, .file = file, .line = line};
}

const Node* Node::Find(std::string_view name) const {
    if (!IsMapping()) return nullptr;
    const auto found = std::ranges::find(items, name, &Node::key);
    return found == items.end() ? nullptr : &*found;
}

const Node& Node::Get(std::string_view name) const {
    const Node* found = Find(name);
    if (!found) Fail(fmt::format("'{}' is missing", name));
    return *found;
}

void Node::ExpectKeys(std::initializer_list<std::string_view> names) const {
    for (const Node& entry : AsMapping()) {
        // Failing on the entry, not on the mapping, reports the line of the unknown key.
        if (std::ranges::find(names, entry.key) != names.end()) continue;
        entry.Fail(fmt::format("unknown key '{}'; known are {}", entry.key, fmt::join(names, ", ")));
    }
}

void Node::Fail(std::string_view problem) const {
    // A node made in code without a file or line reports as "content:0".
    throw ContentError(fmt::format("{}:{}: {}", file ? *file : "content", line, problem));
}

}  // namespace engine
