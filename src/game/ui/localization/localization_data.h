#pragma once

#include "engine/kit/spreadsheet_client.h"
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

    // The tables that the texts are written in by hand, read in and written out whole: a JSON array of one
    // object for each tag, or the rows of a sheet. Both name a language's column by its full name and the
    // tags' column "Tags". An import that fails throws and leaves the languages and the texts as they were.
    /// Reads `jsonFile`, when it is set.
    void JsonToDictionary();
    std::string DictionaryToJson() const;
    /// A header of the listed languages, and a row for each tag with its text in each of them.
    engine::SpreadsheetRows GetDataAsList() const;
    /// Languages of the header that are not listed yet are added.
    void UpdateLocalizationDictionary(const engine::SpreadsheetRows& rows);
    /// Splits "English (9)" into the name and the id. Throws `std::invalid_argument` when the id is no
    /// number.
    static std::string GetLanguageSplit(std::string_view header, int& id);
    /// Through the spreadsheet service, with the sheet that `SpreadSheetId` names.
    void ImportSpreadsheet();
    void ExportSpreadsheet() const;

    std::vector<LanguagesData> languages;
    LocalizationDictionary localizationDictionary;
    /// The content file that the JSON import reads.
    std::string jsonFile;

private:
    int FirstLanguage() const { return languages.empty() ? 0 : languages.front().Id; }
    const LanguagesData* FindLanguage(int code) const;
    const std::string* FindEntry(std::string_view tag, int language) const;
    /// A language of a sheet, and the cell of a row that holds its texts.
    struct LanguageColumn {
        int id = 0;
        std::size_t cell = 0;
    };
    /// The header's languages, in its order; adds those that are not listed.
    static std::vector<LanguageColumn> UpdateLanguages(std::vector<LanguagesData>& listed,
                                                       const engine::SpreadsheetRow& header);
    static void UpdateLocalizationDicationary(LocalizationDictionary& table,
                                              const std::vector<LanguageColumn>& columns,
                                              const engine::SpreadsheetRow& row);

    std::string spreadSheetID;
};

}  // namespace game
