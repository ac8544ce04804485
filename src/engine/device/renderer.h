#pragma once

namespace engine {

struct Bitmap;
struct DrawList;
struct View;

/// Turns a frame's draw list into a picture.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void Draw(const DrawList& frame) = 0;
    /// Draws one view, whose viewport starts at (0, 0), and hands its pixels back.
    virtual void Capture(const View& view, Bitmap& picture) = 0;
};

}  // namespace engine
