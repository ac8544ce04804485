#pragma once

#include "engine/text/culture.h"
#include "game/core/collections/serializable_dictionary.h"
#include "game/core/singletons/singleton_data_asset.h"

namespace game {

/// The texts of one tag, by language.
using IntStringDictionary = SerializableDictionary<int, std::string>;
using LocalizationDictionary = SerializableDictionary<std::string, IntStringDictionary>;

/// The languages and every text in them. A language is its culture's number. A tag without a text in a
/// language stands for itself, so the game's tags are simply its English texts.
class LocalizationData final : public SingletonDataAsset<LocalizationData> {
public:
    struct LanguagesData {
        static void Describe(Type<LanguagesData>& type);

        /// "English (9)".
        std::string FullName() const;
        engine::Culture Culture() const { return {Id}; }

        int Id = 0;
        std::string Name;
    };

    /// A designer field that holds a tag.
    struct LocalizationTagId {
        static void Describe(Type<LocalizationTagId>& type);

        std::string LocalizedText() const;

        std::string tagId;
    };

    /// A designer field that holds a language.
    struct LocalizationLanguage {
        static void Describe(Type<LocalizationLanguage>& type);

        std::string Name() const;
        /// Makes it the player's language.
        void Set() const;

        int id = 0;
    };

    /// The heading of the tags' column in an imported or exported table.
    static constexpr std::string_view Tags = "Tags";
    static void Describe(Type<LocalizationData>& type);

    /// Turns each backslash and n in the texts into a line break.
    void Init();

    std::string GetLocalizedEntry(std::string_view tag, int language) const;
    /// In the first language.
    std::string GetLocalizedEntry(std::string_view tag) const {
        return GetLocalizedEntry(tag, FirstLanguage());
    }
    bool HasLocalizedEntry(std::string_view tag, int language) const { return FindEntry(tag, language); }
    std::vector<std::string> GetAllTags() const;

    bool LanguageExists(int code) const { return FindLanguage(code); }
    /// In list order, and round again.
    int GetNextLanguage(int current) const;
    /// The listed language that serves a culture best; failing all, the first.
    int GetPrimaryLanguage(int code) const;
    /// Empty for a language that is not listed.
    std::string GetLanguageName(int code) const;
    std::string GetLanguageNameFullName(int code) const;
    std::vector<int> GetLanguagesIds() const;
    std::vector<std::string> GetLanguagesNames() const;
    std::vector<std::string> GetLanguagesFullName() const;

    const std::string& SpreadSheetId() const { return spreadSheetID; }
    void SetSpreadsheetId(std::string id) { spreadSheetID = std::move(id); }

    std::vector<LanguagesData> languages;
    LocalizationDictionary localizationDictionary;
    /// The content file that the JSON import reads.
    std::string jsonFile;

private:
    int FirstLanguage() const { return languages.empty() ? 0 : languages.front().Id; }
    const LanguagesData* FindLanguage(int code) const;
    const std::string* FindEntry(std::string_view tag, int language) const;

    std::string spreadSheetID;
};

}  // namespace game
