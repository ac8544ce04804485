/*
 * Answers questions about the list of languages and the table of texts, which goes from tag to
 * language to text. Lookups go through `FindEntry` and `FindLanguage`, which return null for what
 * is missing, and the public methods turn that null into a fallback: the tag itself, the first
 * language or an empty name. `Init` has to run over loaded texts before they are shown, and
 * `LocalizationManager` sees to that when it is created.
 */
#include "game/ui/localization/localization_data.h"

#include "engine/text/format.h"
#include "game/ui/localization/localization_manager.h"

namespace game {
namespace {

// `std::invoke` lets `pick` be a lambda, a data member or a member function. The decayed type
// makes the result hold copies, not references into the list.
template <class List, class Pick>
auto Each(const List& list, Pick pick) {
    std::vector<std::decay_t<std::invoke_result_t<Pick, typename List::const_reference>>> picked;
    for (const auto& entry : list) picked.push_back(std::invoke(pick, entry));
    return picked;
}

}  // namespace

void LocalizationData::LanguagesData::Describe(Type<LanguagesData>& type) {
    type.Field("Id", &LanguagesData::Id).Required();
    type.Field("Name", &LanguagesData::Name).Required();
}

std::string LocalizationData::LanguagesData::FullName() const {
    // `GetLanguageSplit` parses this form back when a table is imported, so the two have to change
    // together.
    return Format("{0} ({1})", Name, Id);
}

void LocalizationData::LocalizationTagId::Describe(Type<LocalizationTagId>& type) {
    type.Field("tagId", &LocalizationTagId::tagId).Main();
}

std::string LocalizationData::LocalizationTagId::LocalizedText() const {
    return Localized(tagId);
}

void LocalizationData::LocalizationLanguage::Describe(Type<LocalizationLanguage>& type) {
    type.Field("id", &LocalizationLanguage::id).Main();
}

std::string LocalizationData::LocalizationLanguage::Name() const {
    return LocalizationManager::Instance()->GetLanguageName(id);
}

void LocalizationData::LocalizationLanguage::Set() const {
    LocalizationManager::Instance()->SetLocalizationLanguage(id);
}

void LocalizationData::Describe(Type<LocalizationData>& type) {
    type.Field("spreadSheetID", &LocalizationData::spreadSheetID);
    type.Field("languages", &LocalizationData::languages);
    type.Field("localizationDictionary", &LocalizationData::localizationDictionary);
    type.Field("jsonFile", &LocalizationData::jsonFile);
    type.Property("SpreadSheetId", &LocalizationData::SpreadSheetId, &LocalizationData::SetSpreadsheetId);
    type.Method("SetSpreadsheetId", &LocalizationData::SetSpreadsheetId);
    type.Method("JsonToDictionary", &LocalizationData::JsonToDictionary);
    type.Method("ImportSpreadsheet", &LocalizationData::ImportSpreadsheet);
    type.Method("ExportSpreadsheet", &LocalizationData::ExportSpreadsheet);
}

void LocalizationData::Init() {
    for (auto& [tag, texts] : localizationDictionary.dictionary) {
        for (auto& [language, text] : texts.dictionary) {
            // The search resumes at the new line break, which cannot match again, so the loop ends
            // after one pass over the text.
            for (auto at = text.find("\\n"); at != text.npos; at = text.find("\\n", at))
                text.replace(at, 2, "\n");
        }
    }
}

// The pointer leads into the table itself, so it must not be kept across an import, which replaces
// the table.
const std::string* LocalizationData::FindEntry(std::string_view tag, int language) const {
    const auto texts = localizationDictionary.dictionary.find(tag);
    if (texts == localizationDictionary.dictionary.end()) return nullptr;
    const auto text = texts->second.dictionary.find(language);
    return text == texts->second.dictionary.end() ? nullptr : &text->second;
}

std::string LocalizationData::GetLocalizedEntry(std::string_view tag, int language) const {
    const std::string* text = FindEntry(tag, language);
    // A text that is stored but empty is returned empty. Only a missing one falls back to the tag.
    return text ? *text : std::string(tag);
}

std::vector<std::string> LocalizationData::GetAllTags() const {
    return Each(localizationDictionary.dictionary, [](const auto& entry) { return entry.first; });
}

const LocalizationData::LanguagesData* LocalizationData::FindLanguage(int code) const {
    const auto found = std::ranges::find(languages, code, &LanguagesData::Id);
    return found == languages.end() ? nullptr : &*found;
}

int LocalizationData::GetNextLanguage(int current) const {
    const LanguagesData* language = FindLanguage(current);
    // `FindLanguage` points into the vector, so `language[1]` is the next entry, and the check
    // against `back()` keeps it in range. With 9 and 10 listed, 9 gives 10, while 10 or an
    // unlisted 7 gives 9. An empty list gives 0.
    return language && language != &languages.back() ? language[1].Id : FirstLanguage();
}

// An exact match wins, then the first listed language with the same two-letter code. With 9 and 10
// listed, 2058 (Mexican Spanish) has no exact match but shares "es" with 10, so 10 is returned.
int LocalizationData::GetPrimaryLanguage(int code) const {
    if (LanguageExists(code)) return code;
    for (const LanguagesData& language : languages) {
        if (language.Culture().TwoLetterCode() == Culture{code}.TwoLetterCode()) return language.Id;
    }
    return FirstLanguage();
}

std::string LocalizationData::GetLanguageName(int code) const {
    return LanguageExists(code) ? FindLanguage(code)->Name : "";
}

std::string LocalizationData::GetLanguageNameFullName(int code) const {
    // An unlisted code formats a default entry, with no name and the id 0, so the result is " (0)"
    // and not an empty string.
    return (LanguageExists(code) ? *FindLanguage(code) : LanguagesData()).FullName();
}

std::vector<int> LocalizationData::GetLanguagesIds() const {
    return Each(languages, &LanguagesData::Id);
}

std::vector<std::string> LocalizationData::GetLanguagesNames() const {
    return Each(languages, &LanguagesData::Name);
}

std::vector<std::string> LocalizationData::GetLanguagesFullName() const {
    return Each(languages, &LanguagesData::FullName);
}

}  // namespace game
