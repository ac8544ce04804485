#pragma once

#include "engine/canvas/atlas/sprite.h"
#include "game/core/singletons/lazy_singleton.h"

namespace game {

/// The interface's sprites by name.
class UIAtlasController final : public LazySingleton<UIAtlasController> {
public:
    static void Describe(Type<UIAtlasController>& type) {
        type.Field("uiAtlas", &UIAtlasController::uiAtlas);
    }

    /// Empty when there is no such sprite.
    Sprite GetSprite(std::string_view spriteName) const {
        return Sprite::Find(fmt::format("{}/{}", uiAtlas, spriteName));
    }

private:
    std::string uiAtlas = "icons";  ///< A folder of the art.
};

}  // namespace game
