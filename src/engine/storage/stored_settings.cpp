/*
 * Settings live in an ordered map in memory, and SQLite sees them only when a flush writes the
 * changed entries. Construction fills the map through `Load`, which hands over to `Recover` when
 * the file is damaged; on a `StorageError` the map comes from the good copy and `_database` stays
 * null, which keeps `Flush` from writing. Setters and deletions flag an entry and queue its
 * iterator in `_changed`. `Flush` walks that queue inside one transaction, and erases deleted
 * entries only after it has succeeded.
 */
#include "engine/storage/stored_settings.h"

#include <fmt/core.h>

#include <utility>

#include "engine/storage/settings_database.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

/// A copy costs a sync, far more than a flush does, so a long run renews it only now and then.
constexpr int FlushesPerGoodCopy = 500;

bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

}  // namespace

StoredSettings::StoredSettings(const fs::path& folder, Reporter report)
    : _file(folder / "settings.db"), _goodCopy(folder / "settings.db.good"), _report(std::move(report)) {
    // The outer handler also takes a `StorageError` thrown while recovering, since `Recover` runs
    // in the inner handler.
    try {
        try {
            Load();
        } catch (const DamagedFile& damage) {
            Recover(damage.what());
        }
    } catch (const StorageError& error) {
        _report(fmt::format("{}. Progress will not be saved in this run.", error.what()));
        _failing = true;
        ReadGoodCopy();
    }
}

StoredSettings::~StoredSettings() {
    // The count rises only after a successful transaction, so a positive one also means that
    // `_database`, which `KeepGoodCopy` dereferences, is not null.
    if (_flushesSinceCopy > 0) KeepGoodCopy();
}

void StoredSettings::Load() {
    // What is kept beside the file holds no progress when it is not a file, and would stop every write.
    const auto keepAsideUnlessFile = [this](const fs::path& path, void (*check)(const fs::path&)) {
        try {
            check(path);
        } catch (const DamagedFile& damage) {
            _report(fmt::format("{}. It is kept as {}.", damage.what(), SetAside(path).filename().string()));
        }
    };
    // SQLite opens its side files by name, through any link; a regular one is its own, and may hold
    // committed work.
    for (const char* side : {"-wal", "-shm", "-journal"})
        keepAsideUnlessFile(_file.string() + side, &CheckFileItself);
    keepAsideUnlessFile(_goodCopy, &CheckFile);
    auto database = std::make_unique<SettingsDatabase>(_file, SettingsDatabase::Access::Write);
    if (!database->HasTable()) {
        // To SQLite, a file cut to nothing is a sound new database. The copy tells us better.
        if (Exists(_goodCopy)) throw DamagedDatabase(fmt::format("{} is empty", _file.string()));
        database->CreateTable();
    }
    Read(*database);
    // Comes last, so that any throw above leaves `_database` null. The local connection is then
    // closed before `Recover` sets the file aside.
    _database = std::move(database);
}

void StoredSettings::Recover(std::string_view damage) {
    const fs::path aside = SetAside(_file);
    // The log belongs to the damaged file, and must not be replayed into the one that follows it.
    if (const fs::path log = _file.string() + "-wal"; Exists(log)) SetAside(log);

    std::optional<std::string> good;
    try {
        good = ReadFile(_goodCopy);
        if (good) {
            // Reading the copy here proves it readable before its bytes take the place of the
            // file. The table it fills is read again by `Load`.
            SettingsDatabase copy(_goodCopy, SettingsDatabase::Access::ReadOnly);
            Read(copy);
        }
    } catch (const DamagedFile&) {
        // If it stayed, `Load` below would find a new file without a table beside an existing
        // copy, and throw again.
        SetAside(_goodCopy);
        good.reset();
    }
    if (good) ReplaceFile(_file, *good);
    _report(fmt::format("{}. It is kept as {}; {}.", damage, aside.filename().string(),
                        good ? "the last good copy takes its place" : "there is no good copy to go back to"));
    // This call is outside the inner `try` of the constructor, so damage found now does not start
    // another recovery.
    Load();
}

// Fills a local table and swaps it in at the end, so a read that throws halfway leaves `_table` as
// it was. It runs only during construction, before `_changed` can hold iterators into the table
// being replaced.
void StoredSettings::Read(SettingsDatabase& database) {
    Table table;
    database.ReadAll([&](std::string key, Value value) { table[std::move(key)].value = std::move(value); });
    _table = std::move(table);
    _changed.reserve(_table.size());
}

// A failure here is reported and no more; the run goes on with the table as it stands.
void StoredSettings::ReadGoodCopy() {
    if (!Exists(_goodCopy)) return;
    try {
        SettingsDatabase copy(_goodCopy, SettingsDatabase::Access::ReadOnly);
        Read(copy);
    } catch (const StorageError& error) {
        _report(error.what());
    }
}

void StoredSettings::KeepGoodCopy() {
    // Reset before the attempt, so that a failing copy is tried again after another 500 flushes
    // and not at every one.
    _flushesSinceCopy = 0;
    try {
        // The bytes are checked before the replacement begins, so a database that fails the check
        // leaves the older copy standing.
        ReplaceFile(_goodCopy, _database->CheckedBytes());
    } catch (const StorageError& error) {
        _report(error.what());
    }
}

// An entry deleted but not yet flushed is still in the map and must read as absent. The
// transparent comparison of the map lets a `string_view` be looked up without building a string.
const StoredSettings::Value* StoredSettings::Find(std::string_view key) const {
    const auto found = _table.find(key);
    return found == _table.end() || found->second.deleted ? nullptr : &found->second.value;
}

// Types are never converted: with the integer 3 stored, `GetFloat(key, 1)` returns 1 and reports
// the key.
template <class Stored, class Given>
Stored StoredSettings::ValueOr(std::string_view key, Given fallback) const {
    const Value* value = Find(key);
    if (!value) return Stored(fallback);
    if (const Stored* stored = std::get_if<Stored>(value)) return *stored;
    ReportOtherType(key);
    return Stored(fallback);
}

int StoredSettings::GetInt(std::string_view key, int fallback) const {
    return ValueOr<int>(key, fallback);
}

float StoredSettings::GetFloat(std::string_view key, float fallback) const {
    return ValueOr<float>(key, fallback);
}

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) const {
    return ValueOr<std::string>(key, fallback);
}

void StoredSettings::ReportOtherType(std::string_view key) const {
    if (_otherTypes.insert(std::string(key)).second) {
        _report(
            fmt::format("The stored setting {} holds another type than is read, and reads as absent", key));
    }
}

void StoredSettings::ForEach(const std::function<void(const std::string&, const Value&)>& visit) const {
    for (const auto& [key, entry] : _table) {
        if (!entry.deleted) visit(key, entry.value);
    }
}

template <class Stored, class Given>
void StoredSettings::Set(std::string_view key, Given value) {
    auto found = _table.find(key);
    if (found == _table.end()) {
        // A new entry starts as deleted because its default value is the integer 0. Otherwise
        // `SetInt(key, 0)` on a new key would look unchanged below and never be written.
        found = _table.emplace(key, Entry{.deleted = true}).first;
        // With room for every entry, overwriting one never allocates.
        if (_changed.capacity() < _table.size()) _changed.reserve(2 * _table.size());
    }
    Entry& entry = found->second;
    if (Stored* stored = std::get_if<Stored>(&entry.value)) {
        // Setting the value that is already there queues nothing, so it causes no write.
        if (!entry.deleted && *stored == value) return;
        *stored = value;
    } else {
        entry.value = Stored(value);
    }
    entry.deleted = false;
    MarkChanged(found);
}

void StoredSettings::SetInt(std::string_view key, int value) {
    Set<int>(key, value);
}

void StoredSettings::SetFloat(std::string_view key, float value) {
    Set<float>(key, value);
}

void StoredSettings::SetString(std::string_view key, std::string_view value) {
    Set<std::string>(key, value);
}

void StoredSettings::DeleteKey(std::string_view key) {
    const auto found = _table.find(key);
    if (found == _table.end()) return;
    // The entry must outlive this call: `_changed` may already hold its iterator, and `Flush`
    // needs its key to delete the row.
    found->second.deleted = true;
    MarkChanged(found);
}

void StoredSettings::DeleteAll() {
    // Safe to do while iterating, because `DeleteKey` only flags entries and erases none.
    for (const auto& [key, entry] : _table) DeleteKey(key);
}

void StoredSettings::MarkChanged(Table::iterator entry) {
    // The flag keeps an entry from being queued twice, so the queue never outgrows the table. Map
    // iterators stay valid while other entries come and go.
    if (!std::exchange(entry->second.changed, true)) _changed.push_back(entry);
}

bool StoredSettings::Flush() {
    if (_changed.empty()) return true;
    // The changes stay queued and readable in memory for the rest of the run.
    if (!_database) return false;
    try {
        _database->Transact([this] {
            for (const auto& entry : _changed) {
                if (entry->second.deleted) {
                    _database->Delete(entry->first);
                } else {
                    _database->Put(entry->first, entry->second.value);
                }
            }
        });
    } catch (const StorageError& error) {
        if (!std::exchange(_failing, true)) _report(fmt::format("Progress is not saved. {}", error.what()));
        return false;
    }
    _failing = false;
    // Reached only once the transaction has succeeded; after a failure the flags and the queue are
    // untouched for the next try. Erasing invalidates just the iterator at hand, and the queue is
    // cleared right after.
    for (const auto& entry : _changed) {
        entry->second.changed = false;
        if (entry->second.deleted) _table.erase(entry);
    }
    _changed.clear();
    if (++_flushesSinceCopy >= FlushesPerGoodCopy) KeepGoodCopy();
    return true;
}

}  // namespace engine
