#pragma once

#include "game/game.h"

namespace game {

/// A piece of the endless world.
class BaseChunk : public Component {};

/// A piece that knows where the next one begins.
class SectionChunk : public BaseChunk {
public:
    static void Describe(Type<SectionChunk>& type) {
        type.Field("LocalEndPosition", &SectionChunk::LocalEndPosition).Required();
    }

    /// Without a previous chunk, to the origin of its parent.
    void MoveAfterChunk(Ref<SectionChunk> previous) const {
        GetTransform().SetLocalPosition(
            previous ? previous->GetTransform().LocalPosition() + previous->LocalEndPosition : Vec3(0));
    }

    Vec3 LocalEndPosition{0};
};

/// What the chunk templates carry.
class RecyclableSectionChunk final : public SectionChunk {};

}  // namespace game
