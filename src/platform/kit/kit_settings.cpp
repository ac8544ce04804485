/*
 * Reads the settings file into a KitSettings, starting from the struct's defaults and overwriting
 * just what the file gives.
 */
#include "platform/kit/kit_settings.h"

#include "engine/content/node.h"
#include "engine/storage/files.h"

namespace platform {

using engine::Node;

KitSettings KitSettings::Read(const std::filesystem::path& file) {
    const Node root = Node::Parse(engine::ReadFile(file).value_or(""), file.string());
    root.ExpectKeys({"remote", "consent", "rewarded", "interstitial", "banner"});

    // Each key is optional on its own: a file with only `banner: true` still leaves rewarded
    // videos on, interstitials off and consent at 0.
    KitSettings settings;
    if (const Node* remote = root.Find("remote")) {
        for (const Node& value : remote->AsMapping()) settings.remote[value.key] = value.AsText();
    }
    if (const Node* given = root.Find("consent")) settings.consent = given->AsInt();
    if (const Node* given = root.Find("rewarded")) settings.rewarded = given->AsBool();
    if (const Node* given = root.Find("interstitial")) settings.interstitial = given->AsBool();
    if (const Node* given = root.Find("banner")) settings.banner = given->AsBool();
    return settings;
}

}  // namespace platform
