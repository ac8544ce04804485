// Turns the events of libyaml into a tree of nodes.
#include <fmt/core.h>
#include <yaml.h>

#include <map>

#include "engine/content/node.h"

namespace engine {
namespace {

constexpr int DeepestNesting = 100;
/// Aliases of aliases could otherwise make a small file fill the memory.
constexpr std::size_t MostAliasedNodes = 200'000;

// libyaml gives a null pointer for an absent anchor; it becomes the empty text that ParseValue
// takes as no anchor.
std::string TextOf(const yaml_char_t* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

// Counts the node itself too: a list of three scalars is 4.
std::size_t CountNodes(const Node& node) {
    std::size_t count = 1;
    for (const Node& item : node.items) count += CountNodes(item);
    return count;
}

// Works on one current event, which Next replaces. ParseValue expects the first event of a value
// to be current and leaves its last one current, so callers call Next before the following value.
class YamlParser {
public:
    YamlParser(std::string_view text, std::string fileName)
        : _file(std::make_shared<const std::string>(std::move(fileName))) {
        yaml_parser_initialize(&_parser);
        // An empty view may hold a null pointer, which libyaml does not accept. The text is not
        // copied, so it must outlive the parser.
        const char* start = text.empty() ? "" : text.data();
        yaml_parser_set_input_string(&_parser, reinterpret_cast<const yaml_char_t*>(start), text.size());
    }
    YamlParser(const YamlParser&) = delete;
    YamlParser& operator=(const YamlParser&) = delete;
    ~YamlParser() {
        yaml_event_delete(&_event);
        yaml_parser_delete(&_parser);
    }

    Node ParseDocument() {
        Next();
        // After the start of the stream comes a document or, in an empty file, the end, which
        // gives a null node.
        if (Next() == YAML_STREAM_END_EVENT) return Here();
        Next();
        Node root = ParseValue(0);
        Next();
        // The Next before this one passed the end of the document, so anything but the end of the
        // stream is a second document.
        if (Next() != YAML_STREAM_END_EVENT) Here().Fail("a file holds one document");
        return root;
    }

private:
    Node At(const yaml_mark_t& mark) const {
        // libyaml counts lines from 0.
        return {.file = _file, .line = static_cast<int>(mark.line) + 1};
    }
    Node Here() const { return At(_event.start_mark); }

    yaml_event_type_t Next() {
        // Frees the strings of the last event, so whatever is needed from it must be copied before
        // this call.
        yaml_event_delete(&_event);
        if (!yaml_parser_parse(&_parser, &_event)) {
            At(_parser.problem_mark).Fail(_parser.problem ? _parser.problem : "this is not YAML");
        }
        return _event.type;
    }

    Node ParseValue(int depth) {
        Node node = Here();
        // The root has depth 0, so depth 100 passes and 101 fails, which bounds the recursion.
        if (depth > DeepestNesting) node.Fail("this is nested too deeply");
        std::string anchor;
        switch (_event.type) {
            case YAML_ALIAS_EVENT: return CopyAnchored(TextOf(_event.data.alias.anchor));
            case YAML_SEQUENCE_START_EVENT:
                anchor = TextOf(_event.data.sequence_start.anchor);
                node.kind = Node::Kind::List;
                while (Next() != YAML_SEQUENCE_END_EVENT) node.items.push_back(ParseValue(depth + 1));
                break;
            case YAML_MAPPING_START_EVENT:
                anchor = TextOf(_event.data.mapping_start.anchor);
                ParseMapping(node, depth);
                break;
            default: anchor = TextOf(_event.data.scalar.anchor); ParseScalar(node);
        }
        // Stored only when complete, so an alias inside its own anchor cannot make a circle. A
        // later anchor of the same name replaces this one.
        if (!anchor.empty()) _anchored[anchor] = node;
        return node;
    }

    void ParseScalar(Node& node) const {
        const auto& scalar = _event.data.scalar;
        const std::string_view text(reinterpret_cast<const char*>(scalar.value), scalar.length);
        // Only the plain forms are null; a quoted "null" or "" stays text.
        if (scalar.style == YAML_PLAIN_SCALAR_STYLE && (text.empty() || text == "~" || text == "null"))
            return;
        node.kind = Node::Kind::Scalar;
        node.text = text;
    }

    void ParseMapping(Node& node, int depth) {
        node.kind = Node::Kind::Mapping;
        Node merged;
        while (Next() != YAML_MAPPING_END_EVENT) {
            const Node key = ParseValue(depth + 1);
            if (node.Find(key.AsText())) key.Fail(fmt::format("the key '{}' is given twice", key.text));
            Next();
            // The recursion fills a node of its own, not `node.items`, so this reference stays
            // valid.
            Node& value = key.text == "<<" ? merged : node.items.emplace_back();
            value = ParseValue(depth + 1);
            // Set after the assignment, which overwrites the whole node. The line of the key also
            // replaces the one an alias brought along from its anchor.
            value.key = key.text;
            value.line = key.line;
        }
        // Merged entries fill gaps only, wherever "<<" stands: merging {a: 1, b: 2} into a mapping
        // with b: 3 keeps b at 3 and adds a.
        for (const Node& entry : merged.AsMapping()) {
            if (!node.Find(entry.key)) node.items.push_back(entry);
        }
    }

    Node CopyAnchored(const std::string& anchor) {
        const auto found = _anchored.find(anchor);
        if (found == _anchored.end()) Here().Fail(fmt::format("unknown anchor '{}'", anchor));
        // Counted before copying and summed over the file. Ten aliases of an 11-node list add 110;
        // ten aliases of the 111-node list holding them add 1110 more.
        _aliasedNodes += CountNodes(found->second);
        if (_aliasedNodes > MostAliasedNodes) Here().Fail("the aliases of this file expand too far");
        return found->second;
    }

    std::shared_ptr<const std::string> _file;
    yaml_parser_t _parser{};
    yaml_event_t _event{};
    std::map<std::string, Node> _anchored;
    std::size_t _aliasedNodes = 0;
};

}  // namespace

Node Node::Parse(std::string_view text, std::string fileName) {
    return YamlParser(text, std::move(fileName)).ParseDocument();
}

}  // namespace engine
