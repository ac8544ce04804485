#pragma once

#include "engine/canvas/widgets.h"
#include "support/engine_test.h"
#include "support/fake_input.h"

namespace engine {

/// A runtime with a finger and a screen.
class CanvasTest : public EngineTest {
protected:
    CanvasTest() {
        setup.devices.input = &input;
        setup.devices.display = &display;
    }
    ~CanvasTest() override { runtime.reset(); }

    /// Builds a canvas with these children, written as the entries of a list in brackets.
    void BuildCanvas(std::string_view children) {
        Build(fmt::format("- {{name: Canvas, components: [Canvas], children: [{}]}}", children));
        Step();
    }

    /// Left, bottom, right and top on the screen.
    static std::array<int, 4> Bounds(std::string_view path) {
        const Ref<RectTransform> rect = Get<RectTransform>(path);
        const Rect bounds = WorldBounds(rect->GetTransform().LocalToWorld(), rect->LocalRect());
        return {RoundToInt(bounds.min.x), RoundToInt(bounds.min.y), RoundToInt(bounds.max.x),
                RoundToInt(bounds.max.y)};
    }

    void Tap(Vec2 point) {
        input.Tap(point);
        Step(2);
    }

    FakeInput input;
    FakeDisplay display;
};

}  // namespace engine
