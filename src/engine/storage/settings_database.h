#pragma once

#include "engine/storage/files.h"
#include "engine/storage/stored_settings.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The file's content is at fault, not the access to it.
class DamagedDatabase : public DamagedFile {
public:
    using DamagedFile::DamagedFile;
};

/// The SQLite file under the stored settings: one table of keys and values, in which SQLite's own type
/// of a value is the setting's type. Every operation throws `StorageError` or `DamagedFile`. SQLite
/// opens the file and its companions without waiting, so that a FIFO or a device in their place fails
/// at once instead of holding up the game.
class SettingsDatabase {
public:
    /// `ReadOnly` touches nothing on the disk, and is for files that nobody has open for writing.
    enum class Access { Write, ReadOnly };

    /// Throws `DamagedFile` at once when the file is not a regular file.
    SettingsDatabase(std::filesystem::path file, Access access);

    bool HasTable();
    void CreateTable();
    /// Checks the whole file first.
    void ReadAll(const std::function<void(std::string, StoredSettings::Value)>& row);
    /// The database as the bytes of a file, provided that it is sound.
    std::string CheckedBytes();

    /// Keeps all that `changes` does through `Put` and `Delete`, or none of it.
    void Transact(const std::function<void()>& changes);
    void Put(const std::string& key, const StoredSettings::Value& value);
    void Delete(const std::string& key);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    Statement Prepare(const char* sql);
    /// True while there is a row to read.
    bool Step(const Statement& statement);
    void Execute(const char* sql);
    void Check(int result);
    void CheckIntegrity();

    std::filesystem::path _file;
    std::unique_ptr<sqlite3, Closer> _connection;
    Statement _put;
    Statement _delete;
};

}  // namespace engine
