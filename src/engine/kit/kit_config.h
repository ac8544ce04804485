#pragma once

#include "engine/content/data_asset.h"

namespace engine {

/// The local defaults of the remote values, as texts.
class KitConfig final : public DataAsset {
public:
    enum class ValueKind { String, Int, Float, Bool };

    struct Item {
        static void Describe(Type<Item>& type);

        std::string name;
        std::string value;
        ValueKind kind = ValueKind::String;
    };

    static void Describe(Type<KitConfig>& type);

    // How the text of a value is read, here or remote. Empty when it is something else.
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    /// "true" or "false" in any case.
    static std::optional<bool> ParseBool(std::string_view text);

    std::vector<Item> items;
};

}  // namespace engine
