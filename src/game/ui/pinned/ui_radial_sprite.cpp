/*
 * Shows one icon in either a plain or a ticked state, switching image alpha, check mark and
 * outline together. Enabling the object always returns it to plain, so a tick has to be set after
 * activation.
 */
#include "game/ui/pinned/ui_radial_sprite.h"

namespace game {

void UI_RadialSprite::Describe(Type<UI_RadialSprite>& type) {
    type.Field("image", &UI_RadialSprite::image).Required();
    type.Field("checkMark", &UI_RadialSprite::checkMark).Required();
    type.Field("chekMarkEnabledAlpha", &UI_RadialSprite::chekMarkEnabledAlpha);
    type.Method("EnableCheckMark", &UI_RadialSprite::EnableCheckMark);
    type.Method("SetImageAlpha", &UI_RadialSprite::SetImageAlpha);
    type.Method("TryEnableOutline", &UI_RadialSprite::TryEnableOutline);
}

void UI_RadialSprite::OnEnable() {
    SetImageAlpha(1);
    checkMark->SetActive(false);
    TryEnableOutline(true);
}

void UI_RadialSprite::EnableCheckMark() {
    SetImageAlpha(chekMarkEnabledAlpha);
    checkMark->SetActive(true);
    TryEnableOutline(false);
}

void UI_RadialSprite::SetImageAlpha(float alpha) {
    image->SetColor(image->GetColor().WithAlpha(alpha));
}

void UI_RadialSprite::TryEnableOutline(bool enabled) {
    // The outline is optional: without an ImageOutline on the object, the other two changes still
    // apply.
    if (_outline) _outline->SetEnabled(enabled);
}

}  // namespace game
