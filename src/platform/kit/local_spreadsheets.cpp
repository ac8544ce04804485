/*
 * Stores each sheet as a CSV file and reads it back. Write and Read both get their path from
 * FileOf, which checks the sheet's name, and leave the format to Encode and Decode. Encode quotes
 * only the cells that need it, while Decode walks the text once, letter by letter, and throws on
 * misplaced or unclosed quotes.
 */
#include "platform/kit/local_spreadsheets.h"

#include <fmt/core.h>

#include "engine/storage/files.h"

namespace platform {
namespace {

void AppendCell(std::string& text, std::string_view cell) {
    if (cell.find_first_of(",\"\r\n") == cell.npos) {
        text += cell;
        return;
    }
    text += '"';
    for (const char letter : cell) {
        // Doubling keeps an inner quote from ending the cell: say "hi" is written as "say ""hi""".
        if (letter == '"') text += '"';
        text += letter;
    }
    text += '"';
}

}  // namespace

void LocalSpreadsheets::Write(std::string_view sheet, const engine::SpreadsheetRows& rows) {
    // FileOf comes first, so the name is checked before anything is created on the disk.
    const std::filesystem::path file = FileOf(sheet);
    std::error_code error;
    // A folder that already exists is no error here.
    std::filesystem::create_directories(_folder, error);
    if (error)
        throw engine::StorageError(
            fmt::format("Cannot make the folder {}: {}", _folder.string(), error.message()));
    engine::ReplaceFile(file, Encode(rows));
}

std::optional<engine::SpreadsheetRows> LocalSpreadsheets::Read(std::string_view sheet) const {
    const std::optional<std::string> text = engine::ReadFile(FileOf(sheet));
    if (!text) return std::nullopt;
    return Decode(*text);
}

std::filesystem::path LocalSpreadsheets::FileOf(std::string_view sheet) const {
    // The name becomes part of a path below, so the check has to come before it.
    CheckSheetName(sheet);
    return _folder / fmt::format("{}.csv", sheet);
}

std::string LocalSpreadsheets::Encode(const engine::SpreadsheetRows& rows) {
    std::string text;
    for (const engine::SpreadsheetRow& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) text += ',';
            AppendCell(text, row[i]);
        }
        text += "\r\n";
    }
    return text;
}

engine::SpreadsheetRows LocalSpreadsheets::Decode(std::string_view text) {
    engine::SpreadsheetRows rows;
    engine::SpreadsheetRow row;
    std::string cell;
    bool quoted = false;
    // Tells a last row without a line break from the end of the text: "a\r\nb" gives two rows,
    // "a\r\n" only one.
    bool rowStarted = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char letter = text[at];
        rowStarted = true;
        if (quoted) {
            if (letter != '"') {
                cell += letter;
            } else if (at + 1 < text.size() && text[at + 1] == '"') {
                cell += '"';
                // Skips the second quote of the pair, which would otherwise close the cell.
                ++at;
            } else {
                quoted = false;
            }
        } else if (letter == '"') {
            // A quote may open a cell only at its start, so ab"c is refused.
            if (!cell.empty()) throw std::runtime_error("A quote stands inside a cell of the sheet");
            quoted = true;
        } else if (letter == ',') {
            row.push_back(std::exchange(cell, {}));
        } else if (letter == '\n' || letter == '\r') {
            // CR LF counts as one break, and a lone CR or LF ends a row too. A blank line becomes
            // a row with one empty cell.
            if (letter == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
            row.push_back(std::exchange(cell, {}));
            rows.push_back(std::exchange(row, {}));
            rowStarted = false;
        } else {
            cell += letter;
        }
    }
    if (quoted) throw std::runtime_error("A quoted cell of the sheet is not closed");
    if (rowStarted) {
        row.push_back(std::move(cell));
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace platform
