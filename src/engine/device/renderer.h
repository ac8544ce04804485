#pragma once

namespace engine {

struct DrawList;

/// Turns a frame's draw list into a picture.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void Draw(const DrawList& frame) = 0;
};

}  // namespace engine
