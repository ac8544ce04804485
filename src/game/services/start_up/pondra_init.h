#pragma once

#include "game/game.h"

namespace game {

/// Starts the publisher's kit, and tells the scene once the kit's remote values are ready.
class PondraInit final : public Component {
public:
    static void Describe(Type<PondraInit>& type);

    DesignerEvent<> onReady;

private:
    void OnStart() override;
    void OnDestroy() override;

    void Ready();
};

}  // namespace game
