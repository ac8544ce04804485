/*
 * Copies the settings of a pop-up record into the widgets that show it: a text, a picture with its
 * background, or a button. The widgets are used again for later records, so the setters also undo
 * what an earlier record left behind. A button may in addition leave work with the
 * ActionScheduler, a delayed reveal and a repeated test of whether it can be pressed, both keyed
 * by the button's object.
 */
#include "game/ui/popups/popup_slots.h"

#include "game/core/scheduling/action_scheduler.h"
#include "game/core/widgets/widget_extensions.h"
#include "game/ui/controls/ui_atlas_controller.h"

namespace game {
namespace {

/// Shows `holder` only if the atlas has the sprite.
void ShowSprite(Image& image, std::string_view name, SceneObject& holder) {
    const Sprite sprite = UIAtlasController::Instance()->GetSprite(name);
    image.SetSprite(sprite);
    holder.SetActive(static_cast<bool>(sprite));
}

void Prefer(LayoutElement& element, Vec2 size) {
    element.SetPreferredWidth(size.x);
    element.SetPreferredHeight(size.y);
}

}  // namespace

void PopupText::SetData(const Settings& settings) const {
    Extensions::TrySetText(text, settings.text);
    // A record without a font leaves the one that the text already has.
    if (const auto font = settings.Font()) text->SetFont(font->weight);
    text->SetColor(settings.color);
    text->SetAlignment(settings.textAnchor);
    text->SetFontSize(static_cast<float>(settings.fontSize));
}

void PopupImage::Describe(Type<PopupImage>& type) {
    type.Field("image", &PopupImage::image).Required();
    type.Field("background", &PopupImage::background).Required();
    type.Field("imageLayoutElement", &PopupImage::imageLayoutElement).Required();
    type.Field("imageBGLayoutElement", &PopupImage::imageBGLayoutElement).Required();
    type.Field("text", &PopupImage::text).Required();
    type.Field("shineEffect", &PopupImage::shineEffect).Required();
}

void PopupImage::SetData(const Settings& settings) const {
    ShowSprite(*image, settings.spriteName, *image->GetObject().Parent());
    image->GetRectTransform()->SetPivot(settings.imagePivot);
    image->SetColor(settings.imageColor);

    const Vec2 size{settings.imageWidth, settings.imageHeight};
    Prefer(*imageLayoutElement, size);
    // Without a background its element still takes part in the layout, so it gets the picture's
    // size: a 150 by 150 picture makes both elements ask for 150 by 150.
    Prefer(*imageBGLayoutElement,
           settings.useBackground ? Vec2(settings.imageBGWidth, settings.imageBGHeight) : size);
    background->SetEnabled(settings.useBackground);

    text.SetData(settings.textSetting);
    shineEffect->SetEnabled(settings.useShine);
}

void PopupButton::Describe(Type<PopupButton>& type) {
    type.Field("button", &PopupButton::button).Required();
    type.Field("image", &PopupButton::image).Required();
    type.Field("border", &PopupButton::border).Required();
    // This is the one optional field here, hence the null test before it is used.
    type.Field("shiny", &PopupButton::shiny);
    type.Field("canvasGroup", &PopupButton::canvasGroup).Required();
}

void PopupButton::SetButtonDetails(const Settings& settings) const {
    // The last record may have left the button disabled by its poll or hidden by its delay.
    UpdateInteractable(true);
    SetCanvasGroupActive(true);
    Extensions::SetButtonDetails(*button, settings.text, settings.action, settings.fontColor);
    button->onClick.AddListener(settings.soundAction);
    button->GetTransform().SetLocalScale(Vec3(1));

    SceneObject& icon = image->GetObject();
    ShowSprite(*image, settings.spriteName, icon);
    // With an icon and a label under the parent, the icon goes to index 1, after the label, or to
    // index 0, before it.
    icon.SetSiblingIndex(settings.spritePositionRight ? icon.Parent()->ChildCount() - 1 : 0);
    // The image darkens its own lip, which is the button's shadow.
    button->GetComponent<Image>()->SetColor(settings.justText ? Color::Clear() : settings.color);

    // This must follow the call that makes the group visible, because a positive delay hides it
    // again.
    ShowAfter(settings.enableDelay);
    if (settings.UpdateInteractable) Poll(settings.UpdateInteractable);
    border->SetActive(settings.useBorder && !settings.justText);
    if (shiny) shiny->SetEnabled(settings.useShine);
}

void PopupButton::CancelInteractableCheck() const {
    if (const auto scheduler = ActionScheduler::Instance())
        scheduler->CancelRepeatingAction(button->GetObject());
}

void PopupButton::SetCanvasGroupActive(bool active) const {
    // Transparency alone would leave an unseen button that still catches touches, so all three
    // change together.
    canvasGroup->SetAlpha(active ? 1 : 0);
    canvasGroup->SetInteractable(active);
    canvasGroup->SetBlocksRaycasts(active);
}

void PopupButton::ShowAfter(float delay) const {
    const SceneObject& object = button->GetObject();
    // A reveal still pending from an earlier record is cancelled even when this one has no delay;
    // it could otherwise show a later button too early.
    ActionScheduler::Instance()->CancelAction(object);
    if (delay <= 0) return;
    SetCanvasGroupActive(false);
    // An inactive button gets no timer, and its group stays hidden until details are set again.
    if (!object.ActiveSelf()) return;
    const Handler<> show(button.Get(), [slot = *this] { slot.SetCanvasGroupActive(true); });
    ActionScheduler::Instance()->LoadDelayedAction(object, show, delay);
}

void PopupButton::Poll(const std::function<bool()>& isInteractable) const {
    // The handler keeps its own copy of the slot and of the condition, so it does not depend on
    // the record or on this object staying in place.
    const Handler<> poll(button.Get(),
                         [slot = *this, isInteractable] { slot.UpdateInteractable(isInteractable()); });
    ActionScheduler::Instance()->LoadRepeatingAction(button->GetObject(), poll, Time::PhysicsStep);
}

}  // namespace game
