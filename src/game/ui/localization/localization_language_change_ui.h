#pragma once

#include "engine/canvas/widgets.h"
#include "game/ui/localization/localization_manager.h"

namespace game {

/// A button's label that shows the player's language, and goes on to the next when told.
class LocalizationLanguageChangeUI final : public Component {
public:
    static void Describe(Type<LocalizationLanguageChangeUI>& type) {
        type.Method("SetNextLanguage", &LocalizationLanguageChangeUI::SetNextLanguage);
    }

    void SetNextLanguage() {
        currentLanguage.id = LocalizationManager::GetNextLanguage(currentLanguage.id);
        currentLanguage.Set();
        currentLanguageText->SetText(currentLanguage.Name());
    }

private:
    void OnCreate() override { currentLanguageText = GetComponentInChildren<RichText>(); }

    void OnEnable() override {
        currentLanguage.id = LocalizationManager::Instance()->LocalizationLanguage();
        currentLanguageText->SetText(currentLanguage.Name());
    }

    Ref<RichText> currentLanguageText;
    LocalizationData::LocalizationLanguage currentLanguage;
};

/// Takes a list's choice of language, and ignores it.
class SetLocalizationLanguage final : public Component {
public:
    static void Describe(Type<SetLocalizationLanguage>& type) {
        type.Method("SetLanguage", &SetLocalizationLanguage::SetLanguage);
    }

    void SetLanguage(int /*language*/) {}
};

}  // namespace game
