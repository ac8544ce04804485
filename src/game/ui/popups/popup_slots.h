#pragma once

#include "engine/canvas/graphics/effects.h"
#include "game/ui/popups/popup_data.h"

namespace game {

// The places in the pop-up window that a record fills.

struct PopupText {
    using Settings = PopupTextSettings;
    static void Describe(Type<PopupText>& type) { type.Field("text", &PopupText::text).Main().Required(); }

    void SetData(const Settings& settings) const;

    Ref<RichText> text;
};

struct PopupImage {
    using Settings = PopupImageSettings;
    static void Describe(Type<PopupImage>& type);

    void SetData(const Settings& settings) const;

    Ref<Image> image;  ///< Its parent is hidden when there is no picture.
    Ref<Image> background;
    Ref<LayoutElement> imageLayoutElement;
    Ref<LayoutElement> imageBGLayoutElement;
    PopupText text;
    Ref<Shine> shineEffect;
};

/// Its delay and its poll are scheduled under the name of the button's object, so give each its own.
struct PopupButton {
    using Settings = PopupButtonSettings;
    static void Describe(Type<PopupButton>& type);

    void SetButtonDetails(const Settings& settings) const;
    void CancelInteractableCheck() const;
    void UpdateInteractable(bool interactable) const { button->SetInteractable(interactable); }
    void SetCanvasGroupActive(bool active) const;

    Ref<Button> button;
    Ref<Image> image;  ///< The icon.
    Ref<SceneObject> border;
    Ref<Shine> shiny;
    Ref<CanvasGroup> canvasGroup;

private:
    void ShowAfter(float delay) const;
    void Poll(const std::function<bool()>& isInteractable) const;
};

}  // namespace game
