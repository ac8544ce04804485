#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Broken content. The message begins with the file and the line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A piece of a YAML file that knows where it stands. Asking it for what it is not throws a
/// `ContentError`.
struct Node {
    enum class Kind { Null, Scalar, List, Mapping };

    /// Anchors, aliases and `<<` work; a key given twice is an error.
    static Node Parse(std::string_view text, std::string fileName);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMapping() const { return kind == Kind::Mapping; }
    bool IsNumber() const;

    /// Null is the empty text.
    const std::string& AsText() const;
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    /// Reads a list of exactly that many numbers, or one number for all.
    void AsFloats(std::span<float> numbers) const;
    /// The index of the text among `names`.
    int AsChoice(std::span<const std::string_view> names) const;
    /// Null is an empty list, and anything else that is not a list is a list of one.
    std::span<const Node> AsList() const;
    /// The values, each with its `key`. Null is an empty mapping.
    std::span<const Node> AsMapping() const;

    /// This entry's key as a node of its own.
    Node Key() const;
    /// Null when this is no mapping or lacks the key.
    const Node* Find(std::string_view name) const;
    const Node& Get(std::string_view name) const;
    /// Fails on any key that is not among these.
    void ExpectKeys(std::initializer_list<std::string_view> names) const;

    [[noreturn]] void Fail(std::string_view problem) const;

    Kind kind = Kind::Null;
    std::string key;
    std::string text;
    std::vector<Node> items;
    std::shared_ptr<const std::string> file;
    int line = 0;
};

}  // namespace engine
