#pragma once

#include <filesystem>

#include "engine/kit/spreadsheet_client.h"

namespace platform {

/// Sheets as files of comma-separated values in the "sheets" folder of the data folder, one for each
/// sheet. A cell that holds a comma, a quote or a line break is quoted, with its quotes doubled, so that
/// no text can add a cell or a row. A sheet is replaced whole, never half written.
class LocalSpreadsheets final : public engine::SpreadsheetClient {
public:
    explicit LocalSpreadsheets(const std::filesystem::path& dataFolder) : _folder(dataFolder / "sheets") {}

    void Write(std::string_view sheet, const engine::SpreadsheetRows& rows) override;
    /// Throws `std::runtime_error` for a file that is not a sheet.
    std::optional<engine::SpreadsheetRows> Read(std::string_view sheet) const override;

    std::filesystem::path FileOf(std::string_view sheet) const;

    static std::string Encode(const engine::SpreadsheetRows& rows);
    static engine::SpreadsheetRows Decode(std::string_view text);

private:
    std::filesystem::path _folder;
};

}  // namespace platform
