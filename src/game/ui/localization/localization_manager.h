#pragma once

#include "game/core/singletons/lazy_singleton.h"
#include "game/ui/localization/localization_data.h"

namespace game {

using IntEvent = DesignerEvent<int>;

/// Holds the player's language, answers in it, and refreshes the labels when it changes.
class LocalizationManager final : public LazySingleton<LocalizationManager> {
public:
    struct Events {
        static constexpr std::string_view OnLocalizationChangedEvent = "OnLocalizationChangedEvent";
    };

    static constexpr int enUS = 9;
    static constexpr int esES = 10;
    static void Describe(Type<LocalizationManager>& type);

    static Ref<LocalizationData> Data() { return LocalizationData::Instance(); }

    /// On a fresh install, the device's language is taken and stored.
    int LocalizationLanguage();
    void SetLocalizationLanguage(int language);
    /// By its place in the list.
    void SetLanguage(int index) { SetLocalizationLanguage(Data()->languages.at(index).Id); }
    int NativeLanguage() const { return GetPrimaryLanguage(Culture::OfDevice().id); }
    void RefreshLocalizedElements();

    std::string GetLocalizedEntry(std::string_view tag) {
        return Data()->GetLocalizedEntry(tag, LocalizationLanguage());
    }
    bool HasLocalizedEntry(std::string_view tag) {
        return Data()->HasLocalizedEntry(tag, LocalizationLanguage());
    }
    /// The suffix alone: "st", "er"... For 0 and below, the number itself.
    std::string GetLocalizedOrdinalSufix(int number);
    /// Minutes, seconds and hundredths: 01:01.25.
    static std::string GetFormatedTime(float seconds);

    static std::vector<std::string> GetLanguages() { return Data()->GetLanguagesNames(); }
    static std::string GetLanguageName(int code) { return Data()->GetLanguageName(code); }
    static std::string GetLanguageNameFullName(int code) { return Data()->GetLanguageNameFullName(code); }
    static int GetNextLanguage(int current) { return Data()->GetNextLanguage(current); }
    static int GetPrimaryLanguage(int code) { return Data()->GetPrimaryLanguage(code); }

    /// Raised at creation, when the language is first decided, and when it changes.
    IntEvent languageChangedEvent;

private:
    void OnCreate() override;
};

/// The text of a tag in the player's language.
inline std::string Localized(std::string_view tag) {
    return LocalizationManager::Instance()->GetLocalizedEntry(tag);
}

/// A place as the player's language writes it: "21st", or in Spanish "21er".
inline std::string LocalizedOrdinal(int place) {
    std::string text = std::to_string(place);
    if (place > 0) text += LocalizationManager::Instance()->GetLocalizedOrdinalSufix(place);
    return text;
}

}  // namespace game
