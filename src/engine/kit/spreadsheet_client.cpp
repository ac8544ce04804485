/*
 * Turns described objects into rows of text and passes them to a spreadsheet service. `Send`
 * builds the rows with `RowsOf` and hands them to the virtual `Write`, so a real service overrides
 * only the storage. The base `Write` throws and the base `Read` finds nothing, which is what
 * callers meet when the runtime has no service.
 */
#include "engine/kit/spreadsheet_client.h"

#include <fmt/core.h>

#include "engine/runtime/runtime.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

RunLocal<SpreadsheetClient> missingService;

/// The text of a field that a cell can hold; nothing for any other.
std::optional<std::string> CellOf(const BoundMember& field) {
    const ValueType* type = field.member->type;
    if (!type || !type->get) return std::nullopt;
    const Value value = type->get(field.Locate().address);
    if (const auto* flag = value.GetIf<bool>()) return *flag ? "true" : "false";
    if (const auto* whole = value.GetIf<int>()) return std::to_string(*whole);
    // The `{}` format gives the shortest text that reads back as the same number: 0.1f becomes
    // "0.1".
    if (const auto* number = value.GetIf<float>()) return fmt::format("{}", *number);
    if (const auto* number = value.GetIf<double>()) return fmt::format("{}", *number);
    if (const auto* text = value.GetIf<std::string>()) return *text;
    return std::nullopt;
}

template <class Visit>
void ForEachCell(Instance instance, const Visit& visit) {
    ForEachMember(instance, [&](const BoundMember& member) {
        if (member.member->kind != Member::Kind::Field) return;
        if (const auto cell = CellOf(member)) visit(member.member->name, *cell);
    });
}

}  // namespace

void SpreadsheetClient::Write(std::string_view sheet, const SpreadsheetRows&) {
    throw std::runtime_error(fmt::format("There is no spreadsheet service to keep the sheet '{}'", sheet));
}

std::optional<SpreadsheetRows> SpreadsheetClient::Read(std::string_view) const {
    return std::nullopt;
}

void SpreadsheetClient::Send(std::span<const Instance> objects, const Component& sender) {
    Write(sender.GetObject().Name(), RowsOf(objects));
}

void SpreadsheetClient::CheckSheetName(std::string_view sheet) {
    // The parameter is unsigned because `std::isalnum` is undefined for negative values, which a
    // plain `char` may have.
    const auto allowed = [](unsigned char letter) {
        return std::isalnum(letter) || letter == '-' || letter == '_';
    };
    if (sheet.empty() || !std::ranges::all_of(sheet, allowed))
        throw std::invalid_argument(fmt::format("'{}' cannot name a sheet", sheet));
}

SpreadsheetRows SpreadsheetClient::RowsOf(std::span<const Instance> objects) {
    // The header row is there even without objects, so the result is never empty.
    SpreadsheetRows rows(1);
    if (objects.empty()) return rows;
    // The header comes from the first object alone, so the columns fit only objects with the same
    // cell fields. Two objects with `name` and `level` give "name, level", then perhaps "a, 3" and
    // "b, 5".
    ForEachCell(objects.front(),
                [&](std::string_view name, const std::string&) { rows[0].emplace_back(name); });
    for (const Instance& object : objects) {
        SpreadsheetRow& row = rows.emplace_back();
        ForEachCell(object, [&](std::string_view, std::string cell) { row.push_back(std::move(cell)); });
    }
    return rows;
}

SpreadsheetClient& Spreadsheets() {
    SpreadsheetClient* client = Runtime::Current().GetDevices().spreadsheets;
    return client ? *client : *missingService;
}

}  // namespace engine
