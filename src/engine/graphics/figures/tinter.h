#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {

/// Gives the same tints to every model at and below its object, when it is created. A slot with several
/// colours gets one of them at random, so that one template makes a varied crowd.
class Tinter final : public Component {
public:
    static void Describe(Type<Tinter>& type);

    /// `slot` counts from 1.
    void SetTint(int slot, Color color);

private:
    void OnCreate() override;

    std::vector<std::vector<Color>> tints;
};

}  // namespace engine
