#pragma once

#include "game/game.h"

namespace game {

/// Base of the global data assets. Each is the resource that is named like its class.
template <class T>
class SingletonDataAsset : public DataAsset {
public:
    /// Empty when there is no such resource; the next call then tries again.
    static Ref<T> Instance() {
        if (!*_instance) *_instance = Resources::Load<T>(ShortName<T>());
        return *_instance;
    }

private:
    static inline RunLocal<Ref<T>> _instance;
};

}  // namespace game
