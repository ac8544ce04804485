#pragma once

#include "engine/canvas/layout/rect_transform.h"
#include "engine/input/input.h"
#include "support/fake_input.h"
#include "support/game_test.h"

namespace game {

/// A `GameTest` with a screen and a finger, for playing the small scenes of `tests/scenes/`.
class PlayingTest : public GameTest {
protected:
    PlayingTest() {
        setup.devices.input = &input;
        setup.devices.display = &display;
    }
    /// The runtime goes before its devices.
    ~PlayingTest() override { runtime.reset(); }

    void Load(std::string_view scene) {
        Scenes::LoadNow(scene);
        Step();
    }

    static Rect ScreenRect(std::string_view path) {
        const auto rect = Get<RectTransform>(path);
        return WorldBounds(rect->GetTransform().LocalToWorld(), rect->LocalRect());
    }

    void Tap(Vec2 point) {
        input.Tap(point);
        Step(3);
    }
    void Tap(std::string_view path) { Tap(ScreenRect(path).Center()); }

    FakeInput input;
    FakeDisplay display;
};

}  // namespace game
