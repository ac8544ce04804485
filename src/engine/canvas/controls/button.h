#pragma once

#include "engine/canvas/controls/control.h"

namespace engine {

/// Raises `onClick` when it is tapped.
class Button : public Clickable {
public:
    static void Describe(Type<Button>& type) {
        type.Base<Clickable>();
        type.Alias("button");
        type.Field("onClick", &Button::onClick);
    }

    DesignerEvent<> onClick;

protected:
    void OnClick() override { onClick.Invoke(); }
};

}  // namespace engine
