#pragma once

#include "game/game.h"

namespace game {

/// A table that is a designer field. Content gives it as a mapping, or as the parallel lists `keys`
/// and `values`, of whose equal keys the last one wins.
template <class K, class V>
class SerializableDictionary {
public:
    static void Describe(Type<SerializableDictionary>& type) {
        type.Field("keys", &SerializableDictionary::keys);
        type.Field("values", &SerializableDictionary::values);
        type.Field("dictionary", &SerializableDictionary::dictionary);
    }

    void ReadContent(const Node& node, Loader& loader) {
        if (!node.Find("keys") || !node.Find("values")) return loader.Read(dictionary, node);
        loader.ReadFields({this, &TypeOf<SerializableDictionary>()}, node);
        if (values.size() < keys.size()) node.Fail("there are fewer values than keys");
        dictionary.clear();
    }

    /// Moves the lists into the table.
    void AfterLoad() {
        for (std::size_t i = 0; i < keys.size(); ++i) dictionary[keys[i]] = values.at(i);
        keys.clear();
        values.clear();
    }

    /// Writes the table out into the lists.
    void BeforeSave() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : dictionary) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    std::vector<K> keys;
    std::vector<V> values;
    std::map<K, V, std::less<>> dictionary;
};

}  // namespace game
