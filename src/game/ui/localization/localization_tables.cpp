// The import and export of `LocalizationData`: tools for whoever writes the texts, which the game itself
// never calls.
#include <charconv>

#include "engine/content/content_files.h"
#include "game/core/json/json_codec.h"
#include "game/ui/localization/localization_data.h"

namespace game {
namespace {

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    // For blank text `first` is `npos`, and `substr` would throw on it.
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The bracket alone marks a language's column. "Tags" or a plain "Notes" is passed over, but a
// heading such as "Notes (old)" counts as a language, and the import then fails for want of a
// number.
bool IsLanguageHeader(std::string_view header) {
    return header.find('(') != header.npos;
}

// A string is taken as it is, without quotes. Other values, such as a bare number, become their
// JSON text, or an empty string if they have none.
std::string TextOf(const JsonValue& value) {
    if (const auto* text = value.GetIf<std::string>()) return *text;
    return value.Text().value_or("");
}

/// Adds a tag's texts, refusing a tag that is there already.
void AddTag(LocalizationDictionary& table, std::string tag, IntStringDictionary texts) {
    // Checked first because `emplace` would quietly keep the earlier texts and drop the new ones.
    if (table.dictionary.contains(tag))
        throw std::invalid_argument(fmt::format("The tag '{}' is there twice", tag));
    table.dictionary.emplace(std::move(tag), std::move(texts));
}

}  // namespace

// For "English (9)" the bracket is at 8, so the name is "English " and the digits are "9". The
// name keeps its trailing space, which `UpdateLanguages` trims.
std::string LocalizationData::GetLanguageSplit(std::string_view header, int& id) {
    const auto open = header.find('(');
    const std::string_view name = header.substr(0, open);
    std::string number;
    if (open != header.npos) {
        const std::string_view rest = header.substr(open + 1);
        // Reads up to a second opening bracket and drops closing ones: "English (9) (old)" leaves
        // "9 ", which is why the number is trimmed before it is parsed.
        std::ranges::copy_if(rest.substr(0, rest.find('(')), std::back_inserter(number),
                             [](char letter) { return letter != ')'; });
    }
    const std::string_view digits = Trimmed(number);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    // The whole of the digits has to be used up, so "9a" is refused, as are an empty bracket and a
    // number too large for an int. `id` may have been written by then, so it means nothing after a
    // throw.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        throw std::invalid_argument(fmt::format("The language '{}' has no number for its id", header));
    return std::string(name);
}

void LocalizationData::JsonToDictionary() {
    if (jsonFile.empty()) return;
    const JsonValue document = JsonValue::Parse(engine::ContentFiles::Current().Read(jsonFile));
    const auto* tags = document.GetIf<JsonArray>();
    if (!tags) throw SerializationError(fmt::format("{} does not hold an array", jsonFile));

    LocalizationDictionary table;
    for (const JsonValue& entry : *tags) {
        const auto* object = entry.GetIf<JsonObject>();
        // The tag has to be the object's first key, with at least one more key after it. Entries
        // of another shape are skipped without a warning.
        if (!object || object->Keys().size() < 2 || object->Keys().front() != Tags) continue;
        IntStringDictionary texts;
        for (std::size_t i = 1; i < object->Keys().size(); ++i) {
            const std::string& header = object->Keys()[i];
            if (!IsLanguageHeader(header)) continue;
            int id = 0;
            // Only the id is used. Unlike the sheet's import, this one adds nothing to
            // `languages`.
            GetLanguageSplit(header, id);
            texts.dictionary[id] = TextOf(object->Values()[i]);
        }
        AddTag(table, TextOf(object->Values().front()), std::move(texts));
    }
    table.BeforeSave();
    localizationDictionary = std::move(table);
}

std::string LocalizationData::DictionaryToJson() const {
    JsonArray tags;
    for (const auto& [tag, texts] : localizationDictionary.dictionary) {
        JsonObject object;
        // Added first, because `JsonToDictionary` accepts an object only when this is its first
        // key.
        object.Add(std::string(Tags), {tag});
        // Only the texts that the tag has are written, where a sheet's row gets a blank cell for
        // each missing one.
        for (const auto& [id, text] : texts.dictionary) object.Add(GetLanguageNameFullName(id), {text});
        tags.push_back({std::move(object)});
    }
    return JsonValue{std::move(tags)}.Text().value_or("[]");
}

engine::SpreadsheetRows LocalizationData::GetDataAsList() const {
    engine::SpreadsheetRows rows;
    // The reference is good only until the next `emplace_back`, which may move the rows, so the
    // header is completed before the tags' rows are added.
    engine::SpreadsheetRow& header = rows.emplace_back(1, std::string(Tags));
    std::ranges::move(GetLanguagesFullName(), std::back_inserter(header));
    // Each text under its own language's heading, so that the sheet reads back as it was written.
    for (const auto& [tag, texts] : localizationDictionary.dictionary) {
        engine::SpreadsheetRow& row = rows.emplace_back(1, tag);
        for (const LanguagesData& language : languages) {
            const auto text = texts.dictionary.find(language.Id);
            // The blank keeps later cells in line with the header: with 9 and 10 listed, a tag
            // that has only a text in 10 gives the tag, a blank and the text.
            row.push_back(text == texts.dictionary.end() ? std::string() : text->second);
        }
    }
    return rows;
}

void LocalizationData::UpdateLocalizationDictionary(const engine::SpreadsheetRows& rows) {
    // A header alone counts as no data, so a sheet without rows leaves the present texts alone
    // instead of clearing them.
    if (rows.size() < 2) {
        Log::Warning("No data to pull");
        return;
    }
    // Built aside, so that a sheet that fails half way changes nothing.
    std::vector<LanguagesData> listed = languages;
    LocalizationDictionary table;
    const std::vector<LanguageColumn> columns = UpdateLanguages(listed, rows.front());
    for (std::size_t i = 1; i < rows.size(); ++i) UpdateLocalizationDicationary(table, columns, rows[i]);
    table.BeforeSave();
    languages = std::move(listed);
    localizationDictionary = std::move(table);
}

std::vector<LocalizationData::LanguageColumn> LocalizationData::UpdateLanguages(
    std::vector<LanguagesData>& listed, const engine::SpreadsheetRow& header) {
    std::vector<LanguageColumn> columns;
    for (std::size_t cell = 0; cell < header.size(); ++cell) {
        if (!IsLanguageHeader(header[cell])) continue;
        int id = 0;
        const std::string name = GetLanguageSplit(header[cell], id);
        // Matched by id, not by name, so a heading with a changed name does not rename a listed
        // language. As `listed` grows during the loop, an id that the header repeats is added
        // once.
        if (std::ranges::find(listed, id, &LanguagesData::Id) == listed.end())
            listed.push_back({.Id = id, .Name = std::string(Trimmed(name))});
        columns.push_back({id, cell});
    }
    return columns;
}

void LocalizationData::UpdateLocalizationDicationary(LocalizationDictionary& table,
                                                     const std::vector<LanguageColumn>& columns,
                                                     const engine::SpreadsheetRow& row) {
    // A column between the languages, such as one of notes, is read past, not read as a language.
    const std::size_t needed = columns.empty() ? 1 : columns.back().cell + 1;
    // Columns are in ascending order of cell, so the last one sets the length needed. With
    // languages in cells 1 and 3, a row needs 4 cells, and one of 3 is skipped with a warning.
    // Without languages the minimum is 1, so that the tag can still be read.
    if (row.size() < needed) {
        Log::Warning(fmt::format("not importing {}", row.empty() ? std::string() : row.front()));
        return;
    }
    IntStringDictionary texts;
    for (const LanguageColumn& column : columns) texts.dictionary[column.id] = row[column.cell];
    // The tag is the row's first cell, whatever the heading above it says.
    AddTag(table, row.front(), std::move(texts));
}

void LocalizationData::ImportSpreadsheet() {
    const auto rows = engine::Spreadsheets().Read(spreadSheetID);
    // No sheet is an error, whereas a sheet with too few rows only logs a warning.
    if (!rows) throw std::runtime_error(fmt::format("There is no sheet '{}' to import", spreadSheetID));
    UpdateLocalizationDictionary(*rows);
}

void LocalizationData::ExportSpreadsheet() const {
    engine::Spreadsheets().Write(spreadSheetID, GetDataAsList());
}

}  // namespace game
