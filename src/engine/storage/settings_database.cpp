/*
 * Reads and writes the rows of the settings table over one SQLite connection. The constructor
 * checks what stands at the path, opens it for writing or as an immutable file, and turns off the
 * checkpoint on close until ReadAll has read everything without an error. Put and Delete keep
 * their prepared statements for reuse, and Transact groups such changes so that they all land or
 * none do. Check turns failing result codes into DamagedDatabase or StorageError.
 */
#include "engine/storage/settings_database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <limits>

namespace engine {
namespace {

/// Long enough for another program's glance at the file, short enough to pass for a dropped frame.
constexpr int BusyMilliseconds = 50;

/// SQLite opens every file of its own through this, its companions too.
int OpenForSqlite(const char* path, int flags, int mode) {
    struct stat status {};
    return OpenWithoutWaiting(path, flags, static_cast<mode_t>(mode), status);
}

void OpenFilesWithoutWaiting() {
    // The static runs the replacement once, even when several threads arrive together, and a throw
    // lets the next call try again. It changes the default VFS, and so affects other connections
    // in the process that use it.
    static const bool done = [] {
        sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
        const auto open = reinterpret_cast<sqlite3_syscall_ptr>(&OpenForSqlite);
        if (files->xSetSystemCall(files, "open", open) != SQLITE_OK) {
            throw std::logic_error("SQLite does not let its opening of files be replaced");
        }
        return true;
    }();
    static_cast<void>(done);
}

std::string ImmutableUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    // Encodes every byte, so that a question mark, hash or percent sign in the path is not taken
    // for URI syntax: "a?" becomes "%61%3F".
    for (const unsigned char c : file.string()) uri += fmt::format("%{:02X}", c);
    return uri + "?immutable=1";
}

std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // The length is asked for after the text, so it counts the bytes of the UTF-8 form, and
    // passing it keeps any zero bytes inside. SQL NULL gives an empty string.
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

StoredSettings::Value ValueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return sqlite3_column_int(row, column);
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // how SQLite stores a NaN
        default: return TextAt(row, column);
    }
}

int Bind(sqlite3_stmt* statement, int index, int value) {
    return sqlite3_bind_int(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, float value) {
    return sqlite3_bind_double(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    // SQLITE_STATIC makes SQLite keep the pointer instead of a copy, so the string must outlive
    // the step. Put and Delete step before they return, and bind anew before the next step.
    return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

void SettingsDatabase::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void SettingsDatabase::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SettingsDatabase::SettingsDatabase(std::filesystem::path file, Access access)
    : _file(std::filesystem::absolute(file)) {
    OpenFilesWithoutWaiting();
    CheckFile(_file);
    const bool writes = access == Access::Write;
    const std::string name = writes ? _file.string() : ImmutableUri(_file);
    const int flags =
        writes ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &connection, flags, nullptr);
    // SQLite usually hands out a connection even when opening fails. Owning it before the check
    // gets it closed on a throw, and lets Check read the error message from it.
    _connection.reset(connection);
    Check(result);
    sqlite3_busy_timeout(connection, BusyMilliseconds);
    // Closing would write the log into the file, which must not happen to one that turns out damaged.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (writes) Execute("PRAGMA synchronous = NORMAL");
}

bool SettingsDatabase::HasTable() {
    return Step(Prepare("SELECT 1 FROM sqlite_schema WHERE name = 'settings'"));
}

void SettingsDatabase::CreateTable() {
    // SQLite cannot switch to WAL inside a transaction, so this must run outside Transact. The
    // value column has no type, which lets each value keep the type it was bound with.
    Execute("PRAGMA journal_mode = WAL; CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

void SettingsDatabase::ReadAll(const std::function<void(std::string, StoredSettings::Value)>& row) {
    CheckIntegrity();
    const Statement rows = Prepare("SELECT key, value FROM settings");
    while (Step(rows)) row(TextAt(rows.get(), 0), ValueAt(rows.get(), 1));
    // Reached only after the integrity check and every row went through. Damage, or a throw from
    // the callback, leaves the checkpoint on close turned off.
    sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

std::string SettingsDatabase::CheckedBytes() {
    CheckIntegrity();
    sqlite3_int64 size = 0;
    // SQLite allocated these bytes, so sqlite3_free must release them, also when building the
    // string throws.
    const std::unique_ptr<unsigned char, void (*)(void*)> bytes(
        sqlite3_serialize(_connection.get(), "main", &size, 0), sqlite3_free);
    if (!bytes) throw StorageError(fmt::format("Cannot copy {}", _file.string()));
    return {reinterpret_cast<const char*>(bytes.get()), static_cast<std::size_t>(size)};
}

void SettingsDatabase::Transact(const std::function<void()>& changes) {
    // IMMEDIATE takes the write lock at once, so a file that stays busy past the timeout fails
    // here, before any change is made.
    Execute("BEGIN IMMEDIATE");
    try {
        changes();
        Execute("COMMIT");
    } catch (...) {
        // Also covers a COMMIT that failed and left the transaction open. The result is ignored so
        // that the caller gets the first error.
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SettingsDatabase::Put(const std::string& key, const StoredSettings::Value& value) {
    if (!_put) _put = Prepare("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)");
    Check(Bind(_put.get(), 1, key));
    // The type that the variant holds picks the Bind overload: int, float or string.
    Check(std::visit([&](const auto& held) { return Bind(_put.get(), 2, held); }, value));
    Step(_put);
}

void SettingsDatabase::Delete(const std::string& key) {
    if (!_delete) _delete = Prepare("DELETE FROM settings WHERE key = ?");
    Check(Bind(_delete.get(), 1, key));
    Step(_delete);
}

SettingsDatabase::Statement SettingsDatabase::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

// True means that a row is ready to read. Otherwise the reset makes the statement fit for new
// bindings, and returns the error of a failed step, so Check passes a finished statement and
// throws for a failed one.
bool SettingsDatabase::Step(const Statement& statement) {
    if (sqlite3_step(statement.get()) == SQLITE_ROW) return true;
    Check(sqlite3_reset(statement.get()));
    return false;
}

void SettingsDatabase::Execute(const char* sql) {
    Check(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr));
}

void SettingsDatabase::Check(int result) {
    if (result == SQLITE_OK) return;
    const char* reason = sqlite3_errmsg(_connection.get());
    // Our statements are fixed, so a plain error means that the table is not the one we made.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
        throw DamagedDatabase(fmt::format("{} is damaged: {}", _file.string(), reason));
    }
    throw StorageError(fmt::format("Cannot use {}: {}", _file.string(), reason));
}

void SettingsDatabase::CheckIntegrity() {
    const Statement verdict = Prepare("PRAGMA integrity_check(1)");
    // The argument 1 stops the check at the first problem. A sound database gives the single row
    // "ok".
    if (!Step(verdict) || TextAt(verdict.get(), 0) != "ok") {
        throw DamagedDatabase(fmt::format("{} is damaged", _file.string()));
    }
    // SQLite reads the missing end of a cut-off page as zeros, which can pass its own check.
    const Statement pageSize = Prepare("PRAGMA page_size");
    std::error_code error;
    const auto size = std::filesystem::file_size(_file, error);
    // With pages of 4096 bytes, a file of 8192 passes, while one of 10000 leaves a remainder of
    // 1808 and is refused. The test is skipped when the size cannot be read.
    if (!error && Step(pageSize) && size % sqlite3_column_int(pageSize.get(), 0) != 0) {
        throw DamagedDatabase(fmt::format("{} is cut short", _file.string()));
    }
}

}  // namespace engine
