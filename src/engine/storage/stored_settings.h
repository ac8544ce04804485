#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class SettingsDatabase;

/// Integers, floats and texts by key, kept from one run to the next.
///
/// The table lives in memory; only `Flush` writes it to "settings.db", and the destructor does not
/// flush. A key that holds another type reads as absent, and is reported once.
///
/// Nothing here throws over a bad disk; problems go to `report`. A damaged file is set aside and the
/// last good copy takes its place; a companion of it or the copy that is not a regular file is set aside,
/// and so is a link at the name of one of SQLite's companions, which SQLite would follow. If the file is
/// there but cannot be read (locked, or out of reach), the run starts from the last good copy and never
/// writes, so that it cannot replace newer progress.
class StoredSettings {
public:
    using Value = std::variant<int, float, std::string>;
    using Reporter = std::function<void(const std::string&)>;

    StoredSettings(const std::filesystem::path& folder, Reporter report);
    ~StoredSettings();

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    /// The value without a copy, or null. Valid until the key is deleted.
    const Value* Find(std::string_view key) const;
    /// Says once for each key that it holds another type than a reader takes, which reads it as absent.
    /// The typed getters call it themselves.
    void ReportOtherType(std::string_view key) const;
    bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
    /// Visits every setting, in the order of the keys.
    void ForEach(const std::function<void(const std::string& key, const Value& value)>& visit) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes what changed as one transaction. On failure the changes wait for the next flush; a run
    /// of failures is reported once.
    bool Flush();

private:
    struct Entry {
        Value value;
        bool changed = false;
        /// A deleted entry stays in the table until a flush has removed its row.
        bool deleted = false;
    };
    using Table = std::map<std::string, Entry, std::less<>>;

    void Load();
    void Recover(std::string_view damage);
    void Read(SettingsDatabase& database);
    void ReadGoodCopy();
    void KeepGoodCopy();
    template <class Stored, class Given>
    Stored ValueOr(std::string_view key, Given fallback) const;
    template <class Stored, class Given>
    void Set(std::string_view key, Given value);
    void MarkChanged(Table::iterator entry);

    std::filesystem::path _file;
    std::filesystem::path _goodCopy;
    Reporter _report;
    std::unique_ptr<SettingsDatabase> _database;
    Table _table;
    std::vector<Table::iterator> _changed;
    int _flushesSinceCopy = 0;
    bool _failing = false;
    /// The keys that were read as another type than they hold, and have been reported.
    mutable std::set<std::string, std::less<>> _otherTypes;
};

}  // namespace engine
