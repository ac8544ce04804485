/*
 * Checks the conversion of localization data to and from spreadsheet rows and JSON, on a small
 * table built by hand. Headers such as "English (9)" tie a column or key to a language id, and the
 * id, not the name, decides where a text goes. The two formats differ in how they treat gaps and
 * new languages. An import replaces the whole table or, if it fails, leaves it as it was.
 */
#include "game/ui/localization/localization_data.h"
#include "support/game_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Texts = std::map<int, std::string, std::less<>>;

class LocalizationTables : public GameTest {
protected:
    LocalizationTables() {
        data.languages = {{.Id = 9, .Name = "English"}, {.Id = 10, .Name = "Español"}};
        // RUN has no text for language 9, which lets the tests follow a gap through both formats.
        data.localizationDictionary.dictionary = {{"BUY", {.dictionary = {{9, "BUY"}, {10, "COMPRAR"}}}},
                                                  {"RUN", {.dictionary = {{10, "CORRER"}}}}};
    }

    Texts TextsOf(std::string_view tag) const {
        // Returns a copy, and at() throws for an unknown tag where operator[] would add it.
        return data.localizationDictionary.dictionary.at(std::string(tag)).dictionary;
    }
    std::vector<std::string> Languages() const { return data.GetLanguagesFullName(); }

    LocalizationData data;
};

TEST_F(LocalizationTables, TheSheetPutsEachTextUnderItsOwnLanguageAndReadsBackTheSame) {
    const SpreadsheetRows rows = data.GetDataAsList();
    EXPECT_THAT(rows, ElementsAre(ElementsAre("Tags", "English (9)", "Español (10)"),
                                  ElementsAre("BUY", "BUY", "COMPRAR"), ElementsAre("RUN", "", "CORRER")));

    data.UpdateLocalizationDictionary(rows);
    EXPECT_EQ(TextsOf("BUY"), (Texts{{9, "BUY"}, {10, "COMPRAR"}}));
    // The gap was written as an empty cell, so it comes back as an entry with empty text and not
    // as a missing one.
    EXPECT_EQ(TextsOf("RUN"), (Texts{{9, ""}, {10, "CORRER"}}));
    EXPECT_EQ(data.localizationDictionary.keys, (std::vector<std::string>{"BUY", "RUN"}));
}

TEST_F(LocalizationTables, TheSheetsHeaderBringsNewLanguagesAndItsColumnsTheirTexts) {
    // "Notes" has no id, so its column is skipped. Id 10 is known and keeps its stored name, while
    // 7 is added with the spaces around its header trimmed. SKATE has three cells for four columns
    // and is left out; MAX has one too many, and the extra is ignored.
    data.UpdateLocalizationDictionary({{"Tags", "Notes", "Spanish (10)", " Deutsch (7) "},
                                       {"GYM", "the gym's tab", "GIMNASIO", "STUDIO"},
                                       {"SKATE", "short", "PATINAR"},
                                       {"MAX", "", "MÁX", "MAX", "extra"}});
    EXPECT_THAT(Languages(), ElementsAre("English (9)", "Español (10)", "Deutsch (7)"));
    EXPECT_THAT(data.GetAllTags(), ElementsAre("GYM", "MAX"));
    EXPECT_EQ(TextsOf("GYM"), (Texts{{7, "STUDIO"}, {10, "GIMNASIO"}}));
    EXPECT_THAT(logged, testing::Contains(HasSubstr("not importing SKATE")));

    // A header without rows counts as no data and does not empty the table.
    data.UpdateLocalizationDictionary({{"Tags", "English (9)"}});
    EXPECT_THAT(logged, testing::Contains(HasSubstr("No data to pull")));
    EXPECT_THAT(data.GetAllTags(), ElementsAre("GYM", "MAX"));
}

TEST_F(LocalizationTables, AnImportThatFailsChangesNothing) {
    const SpreadsheetRows badId{{"Tags", "Klingon (x)"}, {"BUY", "QAPLA"}};
    // The repeated tag shows up only after the header has named a new language, so a failure this
    // late must still leave the language list untouched.
    const SpreadsheetRows twice{{"Tags", "Deutsch (7)"}, {"GYM", "STUDIO"}, {"GYM", "HALLE"}};
    for (const SpreadsheetRows& rows : {badId, twice}) {
        EXPECT_THROW(data.UpdateLocalizationDictionary(rows), std::invalid_argument);
        EXPECT_THAT(Languages(), ElementsAre("English (9)", "Español (10)"));
        EXPECT_THAT(data.GetAllTags(), ElementsAre("BUY", "RUN"));
    }

    // The raw strings need the delimiter j because )" occurs inside the text, as in "Deutsch (7)",
    // and would end a plain one.
    AddFile("resources/Broken.json",
            R"j([{"Tags": "GYM", "Deutsch (7)": "STUDIO"}, {"Tags": "GYM", "Deutsch (7)": "HALLE"}])j");
    data.jsonFile = "resources/Broken.json";
    EXPECT_THROW(data.JsonToDictionary(), std::invalid_argument);
    AddFile("resources/NotJson.json", R"j([{"Tags": "GYM", )j");
    data.jsonFile = "resources/NotJson.json";
    EXPECT_ANY_THROW(data.JsonToDictionary());
    EXPECT_THAT(data.GetAllTags(), ElementsAre("BUY", "RUN"));
}

TEST_F(LocalizationTables, TheJsonTableGoesOutAndComesBackTheSame) {
    const std::string json = data.DictionaryToJson();
    // JSON leaves a missing text out altogether, so RUN has no English key and the gap survives
    // the round trip, unlike in the sheet.
    EXPECT_EQ(json, R"j([{"Tags":"BUY","English (9)":"BUY","Español (10)":"COMPRAR"},)j"
                    R"j({"Tags":"RUN","Español (10)":"CORRER"}])j");
    const auto before = data.localizationDictionary.dictionary;
    AddFile("resources/Texts.json", json);
    data.jsonFile = "resources/Texts.json";
    // Clearing the table first proves that the texts compared below come from the file.
    data.localizationDictionary.dictionary.clear();
    data.JsonToDictionary();
    EXPECT_EQ(data.localizationDictionary.dictionary.size(), before.size());
    EXPECT_EQ(TextsOf("BUY"), before.at("BUY").dictionary);
    EXPECT_EQ(TextsOf("RUN"), before.at("RUN").dictionary);

    // The first entry has no tag, the second has a tag but no texts, and both are skipped; in the
    // third, the key without an id is ignored.
    AddFile("resources/Odd.json", R"j([{"Name": "GYM", "Deutsch (7)": "STUDIO"}, {"Tags": "ALONE"},)j"
                                  R"j( {"Tags": "MAX", "note": "short", "Deutsch (7)": "MAX"}])j");
    data.jsonFile = "resources/Odd.json";
    data.JsonToDictionary();
    EXPECT_THAT(data.GetAllTags(), ElementsAre("MAX"));
    EXPECT_EQ(TextsOf("MAX"), (Texts{{7, "MAX"}}));
    // Unlike a sheet, JSON adds no language: the text is stored under 7, but the list does not
    // grow.
    EXPECT_THAT(Languages(), ElementsAre("English (9)", "Español (10)"));

    // Id 3 belongs to no listed language, so the export writes an empty name and id 0 as its key.
    data.localizationDictionary.dictionary["GYM"].dictionary[3] = "?";
    EXPECT_THAT(data.DictionaryToJson(), HasSubstr(R"j({"Tags":"GYM"," (0)":"?"})j"));
}

TEST_F(LocalizationTables, AHeaderSplitsIntoItsNameAndId) {
    int id = 0;
    // The name is everything before the bracket, including the space, so a caller that wants
    // "English" has to trim it.
    EXPECT_EQ(LocalizationData::GetLanguageSplit("English (9)", id), "English ");
    EXPECT_EQ(id, 9);
    EXPECT_EQ(LocalizationData::GetLanguageSplit("(12)", id), "");
    EXPECT_EQ(id, 12);
    // Brackets with nothing between them give no id, which is an error and not zero.
    EXPECT_THROW(LocalizationData::GetLanguageSplit("English ()", id), std::invalid_argument);
}

}  // namespace
}  // namespace game
