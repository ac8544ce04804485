/*
 * Keeps the player's language in stored settings under one key, with no copy in a member, so each
 * question about it reads the store. The first read on a fresh install settles the language from
 * the device. A change is stored first, then announced, and then the labels are rewritten.
 */
#include "game/ui/localization/localization_manager.h"

#include "engine/text/format.h"
#include "game/core/events/event_manager.h"
#include "game/core/numbers/string_extensions.h"
#include "game/ui/localization/localized_element.h"

namespace game {
namespace {

constexpr std::string_view LanguageKey = "UserLanguage";

}  // namespace

void LocalizationManager::Describe(Type<LocalizationManager>& type) {
    type.Field("languageChangedEvent", &LocalizationManager::languageChangedEvent);
    type.Method("SetLanguage", &LocalizationManager::SetLanguage);
    type.Method("RefreshLocalizedElements", &LocalizationManager::RefreshLocalizedElements);
}

void LocalizationManager::OnCreate() {
    // Comes before the event, so that listeners that look up texts get them with their line breaks
    // in place.
    Data()->Init();
    languageChangedEvent.Invoke(LocalizationLanguage());
}

int LocalizationManager::LocalizationLanguage() {
    if (Stored().HasKey(LanguageKey)) return Stored().GetInt(LanguageKey);
    const int native = NativeLanguage();
    // Stored before the event is raised: a listener that asks for the language finds the key and
    // does not start this choice again.
    Stored().SetInt(LanguageKey, native);
    languageChangedEvent.Invoke(native);
    return native;
}

void LocalizationManager::SetLocalizationLanguage(int language) {
    if (language == LocalizationLanguage()) return;
    // The labels read the language back from the store, so it has to be written before they are
    // refreshed.
    Stored().SetInt(LanguageKey, language);
    languageChangedEvent.Invoke(language);
    RefreshLocalizedElements();
}

void LocalizationManager::RefreshLocalizedElements() {
    for (const auto element : FindObjectsOfType<LocalizedElement>()) element->UpdateLanguage();
    // Raised last, so that listeners find the refreshed labels already in the new language.
    EventManager::Instance()->RaiseEvent(Events::OnLocalizationChangedEvent);
}

std::string LocalizationManager::GetLocalizedOrdinalSufix(int number) {
    if (number <= 0) return std::to_string(number);
    const std::string_view english = StringExtensions::OrdinalSuffix(number);
    // In Spanish 1st and 3rd take "er", and 2nd and 4th take "o". Languages other than Spanish get
    // the English suffix.
    if (LocalizationLanguage() == esES) return english == "st" || english == "rd" ? "er" : "o";
    return std::string(english);
}

std::string LocalizationManager::GetFormatedTime(float seconds) {
    // Rounded once, so that no field can reach 60 or 100, and as every format rounds: 0.125 s is 13.
    const int hundredths = Saturate(RoundAtDecimals(std::max(seconds, 0.0f), 2));
    // 61.25 s is 6125 hundredths: 6125 / 6000 is 1 minute, 61 % 60 is 1 second and 25 remain.
    // Minutes do not roll over into hours, so 3600 s reads 60:00.00.
    return Format("{0}:{1}.{2}", FormatValue(hundredths / 6000, "00"),
                  FormatValue(hundredths / 100 % 60, "00"), FormatValue(hundredths % 100, "00"));
}

}  // namespace game
