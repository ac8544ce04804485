#pragma once

#include "engine/canvas/widgets.h"
#include "game/core/singletons/lazy_singleton.h"

namespace game {

/// The fonts that code can ask for; a value's name is the font asset's.
enum class FontType { OdudaBold, OdudaRegular, OdudaSemiBold };

/// Gives one weight of the game's typeface a name.
class FontAsset final : public DataAsset {
public:
    static void Describe(Type<FontAsset>& type) { type.Field("weight", &FontAsset::weight).Main(); }

    FontWeight weight = FontWeight::Bold;
};

class FontManager final : public LazySingleton<FontManager> {
public:
    static void Describe(Type<FontManager>& type) { type.Field("fonts", &FontManager::fonts); }

    /// Empty when no font has that name.
    Ref<FontAsset> GetFont(FontType font) const {
        const auto found = std::ranges::find(fonts, EnumName(font), &FontAsset::AssetName);
        return found == fonts.end() ? nullptr : *found;
    }

private:
    std::vector<Ref<FontAsset>> fonts;
};

}  // namespace game
