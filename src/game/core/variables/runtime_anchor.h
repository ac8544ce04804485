#pragma once

#include "game/game.h"

namespace engine {
class RectTransform;
}

namespace game {

class DescriptionBaseSO : public DataAsset {};

/// A data asset through which one scene object makes itself known to other scenes and templates.
template <class T>
class RuntimeAnchorBase : public DescriptionBaseSO {
public:
    Ref<T> Value() const { return _value; }

    void Provide(Ref<T> value) {
        if (!value) return Log::Error("A null value was provided to the " + AssetName() + " runtime anchor.");
        _value = value;
        isSet = true;
        OnAnchorProvided.Invoke();
    }

    void Unset() {
        _value = nullptr;
        isSet = false;
    }

    Listeners<> OnAnchorProvided;
    bool isSet = false;

private:
    Ref<T> _value;
};

class TransformAnchor final : public RuntimeAnchorBase<Transform> {};
class RectTransformAnchor final : public RuntimeAnchorBase<RectTransform> {};

}  // namespace game
