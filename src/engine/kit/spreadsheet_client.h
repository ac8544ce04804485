#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/types/type_info.h"

namespace engine {

class Component;

/// One row of a sheet: its cells, as texts.
using SpreadsheetRow = std::vector<std::string>;
using SpreadsheetRows = std::vector<SpreadsheetRow>;

/// Sheets of text cells that a spreadsheet service keeps by name, for tools and tests rather than for the
/// player. A sheet's name is letters, digits, '-' and '_'; any other is refused with `std::invalid_argument`.
/// Calls are on the main thread.
///
/// As it stands this class is the service that is not there, which keeps nothing and refuses every write.
class SpreadsheetClient {
public:
    virtual ~SpreadsheetClient() = default;

    /// Replaces the whole sheet. Throws when it cannot be kept.
    virtual void Write(std::string_view sheet, const SpreadsheetRows& rows);
    /// Nothing when there is no such sheet.
    virtual std::optional<SpreadsheetRows> Read(std::string_view sheet) const;

    /// Writes described records or objects to the sheet named like the sender's scene object: a header of
    /// the names of their fields that hold a number, a switch or a text, then a row of those for each.
    void Send(std::span<const Instance> objects, const Component& sender);

    /// Throws `std::invalid_argument` for a name that a sheet cannot have.
    static void CheckSheetName(std::string_view sheet);
    /// The rows that `Send` writes.
    static SpreadsheetRows RowsOf(std::span<const Instance> objects);
};

/// The spreadsheet service of the current runtime, or the one that is not there.
SpreadsheetClient& Spreadsheets();

}  // namespace engine
