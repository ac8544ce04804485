/*
 * Covers the local spreadsheet service, which keeps each sheet as a CSV file, and the game objects
 * that export to it and import from it. Some tests compare the file's exact text, others write
 * rows and read them back, and the last sends the localization table out and in through buttons in
 * a scene. Bad names, damaged files and unusable headers must fail without changing what is there.
 */
#include "engine/storage/files.h"
#include "game/ui/localization/localization_data.h"
#include "platform/kit/local_spreadsheets.h"
#include "support/playing_test.h"

namespace game {
namespace {

using platform::LocalSpreadsheets;
using testing::ElementsAre;

class Spreadsheets : public PlayingTest {
protected:
    Spreadsheets() : sheets(setup.dataFolder) { setup.devices.spreadsheets = &sheets; }

    std::string FileText(std::string_view sheet) const {
        // The fallback text makes a missing file differ from an empty one in a failed comparison.
        return ReadFile(sheets.FileOf(sheet)).value_or("(none)");
    }

    LocalSpreadsheets sheets;
};

TEST_F(Spreadsheets, TheTestDataGoesOutOnceARowForEachActor) {
    Load("Spreadsheets");
    Step(3);
    // Rows end in \r\n. A cell holding a comma, quote or line break is quoted, with inner quotes
    // doubled, and a break inside a cell stays a bare \n, so that it reads back unchanged below.
    EXPECT_EQ(FileText("TestDataSender"),
              "name,age,height,isRival\r\n"
              "Ada Pace,31,1.68,false\r\n"
              "\"Stride, the \"\"Quick\"\"\",27,1.9,true\r\n"
              "\"Two\nLines\",40,1.75,false\r\n");
    EXPECT_THAT(*sheets.Read("TestDataSender"),
                ElementsAre(ElementsAre("name", "age", "height", "isRival"),
                            ElementsAre("Ada Pace", "31", "1.68", "false"),
                            ElementsAre("Stride, the \"Quick\"", "27", "1.9", "true"),
                            ElementsAre("Two\nLines", "40", "1.75", "false")));
}

TEST_F(Spreadsheets, NoCellCanAddACellOrARowAndNoNameLeavesTheFolder) {
    const SpreadsheetRows tricky{{"=1+2", "a,b", "\"", ""}, {"line\r\nbreak", "\"quoted\"", ",", "\n"}, {}};
    sheets.Write("Tricky", tricky);
    SpreadsheetRows expected = tricky;
    expected.back() = {""};  // A row without cells reads back as one empty cell.
    EXPECT_EQ(sheets.Read("Tricky"), expected);
    EXPECT_EQ(sheets.Read("Missing"), std::nullopt);

    // Names that hold a path or a dot are refused, even the harmless-looking "sheet.csv", and the
    // folder listing shows that no refused name left a file there.
    for (const std::string_view name : {"../settings", "a/b", "", "sheet.csv", "..", "/tmp/x"})
        EXPECT_THROW(sheets.Write(name, tricky), std::invalid_argument) << name;
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(setup.dataFolder / "sheets"))
        files.push_back(entry.path().filename().string());
    EXPECT_THAT(files, ElementsAre("Tricky.csv"));

    // The quote is never closed, so the file ends inside a cell.
    ReplaceFile(sheets.FileOf("Broken"), "a,\"b\r\n");
    EXPECT_THROW(sheets.Read("Broken"), std::runtime_error);
    // Opening a pipe for reading normally waits for a writer, so the service has to refuse it
    // instead of hanging the game.
    mkfifo(sheets.FileOf("Pipe").c_str(), 0644);
    EXPECT_THROW(sheets.Read("Pipe"), DamagedFile);
}

TEST_F(Spreadsheets, TheTextsGoOutAndComeBackThroughTheService) {
    Load("Spreadsheets");
    const Ref<LocalizationData> texts = LocalizationData::Instance();
    Tap("ExportTexts");
    const auto rows = sheets.Read("Texts");
    ASSERT_TRUE(rows);
    // The header has one column more than there are languages, for the tags, and the sheet one row
    // more than there are tags, for the header.
    ASSERT_EQ(rows->front().size(), texts->GetLanguagesIds().size() + 1);
    EXPECT_THAT(std::span(rows->front()).first(3), ElementsAre("Tags", "English (9)", "Español (10)"));
    EXPECT_EQ(rows->size(), texts->GetAllTags().size() + 1);

    SpreadsheetRows changed{{"Tags", "Español (10)"}, {"RUN", "¡CORRE!"}};
    sheets.Write("Texts", changed);
    Tap("ImportTexts");
    EXPECT_EQ(texts->GetLocalizedEntry("RUN", 10), "¡CORRE!");
    // An import replaces the table: tags missing from the sheet are gone.
    EXPECT_THAT(texts->GetAllTags(), ElementsAre("RUN"));

    // The id in the header is a word, so the import is reported as an error and the table from the
    // previous import remains.
    sheets.Write("Texts", {{"Tags", "Español (diez)"}, {"GYM", "GIMNASIO"}});
    Tap("ImportTexts");
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("no number")));
    EXPECT_THAT(texts->GetAllTags(), ElementsAre("RUN"));
}

}  // namespace
}  // namespace game
