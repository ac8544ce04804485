// What the real renderer makes of real scenes.
#include "app/application.h"
#include "engine/graphics/cameras/camera.h"
#include "engine/graphics/environment.h"
#include "engine/graphics/surfaces/highlight.h"
#include "engine/graphics/surfaces/mesh_renderer.h"
#include "platform/art/system_art.h"
#include "platform/sdl/offscreen_renderer.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class PictureTest : public EngineTest {
protected:
    void SetUp() override {
        setup.devices.renderer = &renderer;
        setup.devices.art = &art;
        EngineTest::SetUp();
    }

    platform::OffscreenRenderer renderer{app::AssetsFolder()};
    platform::SystemArt art;
};

TEST_F(PictureTest, Showroom) {
    Scenes::LoadNow("Showroom");
    Step(30);
    runtime->Draw();
    renderer.SavePng("/tmp/picture_show.png");
}

}  // namespace
}  // namespace engine
