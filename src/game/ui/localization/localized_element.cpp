#include "game/ui/localization/localized_element.h"

#include "engine/canvas/widgets.h"
#include "game/ui/localization/localization_manager.h"

namespace game {

void LocalizedElement::Describe(Type<LocalizedElement>& type) {
    type.Alias("localized");
    type.Field("key", &LocalizedElement::key).Main();
}

void LocalizedElement::OnEnable() {
    // Not only from its start on: a label that is shown in mid-frame would be blank for that frame. Without
    // the game's localization, as on the kit's own cards in a test of the kit, the label keeps the text it
    // was given.
    if (LocalizationManager::Instance()) UpdateLanguage();
}

void LocalizedElement::UpdateLanguage() {
    const int language = LocalizationManager::Instance()->LocalizationLanguage();
    if (std::exchange(mLanguage, language) != language) SetText(key.LocalizedText());
}

void LocalizedElement::SetText(std::string_view text) {
    if (const auto label = GetComponent<RichText>()) label->SetText(text);
}

}  // namespace game
