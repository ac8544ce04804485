#pragma once

#include <filesystem>
#include <memory>

#include "engine/device/renderer.h"
#include "engine/graphics/quad_list.h"

namespace platform {

/// The real renderer without a window or a display. It asks for GL only when it first draws. At most one
/// may have drawn at a time.
class OffscreenRenderer final : public engine::Renderer {
public:
    explicit OffscreenRenderer(const std::filesystem::path& assets);
    ~OffscreenRenderer() override;

    void Draw(const engine::DrawList& frame) override;
    void Capture(const engine::View& view, engine::Bitmap& picture) override;

    /// The last frame.
    engine::Bitmap Picture();
    /// Writes the last frame as a window of that width shows it, between bars. Throws when it cannot.
    void SavePng(const std::filesystem::path& file, int windowWidth = 0);
    /// Of the last frame.
    int DrawCalls();
    /// Waits until the last frame is complete.
    void Finish();

private:
    struct Opened;
    Opened& Open();

    std::filesystem::path _shaders;
    std::unique_ptr<Opened> _opened;
};

}  // namespace platform
