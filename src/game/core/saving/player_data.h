#pragma once

#include "engine/storage/files.h"
#include "game/game.h"

namespace game {

/// Base of the record that is kept in the saved file. `T` gives `Encode` and a static `Decode` that
/// throws for bytes that are not its own.
template <class T>
class PlayerDataHandler {
public:
    /// Read from the file on first use.
    static T& Instance() {
        if (!*instance) Create();
        return **instance;
    }

    static std::filesystem::path FilePath() {
        return Runtime::Current().DataPath().string() + "/gameData.sv";
    }

    /// Takes the record from the file, or a fresh one when there is none that can be read. A damaged file
    /// is set aside whole, so that the next save does not write over it. A file out of reach (no
    /// permission), or a damaged one that cannot be set aside, stays as it is, and this run saves none.
    static void Create() {
        *instance = T();
        savedBytes->clear();
        *unsaved = false;
        std::optional<std::string> bytes;
        try {
            bytes = ReadFile(FilePath());
            if (!bytes) return;
        } catch (const DamagedFile& damage) {
            SetFileAside(damage.what());
            return;
        } catch (const StorageError& error) {
            *unsaved = true;
            Log::Warning(fmt::format("{}. Progress will not be saved in this run.", error.what()));
            return;
        }
        try {
            *instance = T::Decode(*bytes);
            *savedBytes = std::move(*bytes);
        } catch (const std::runtime_error& error) {
            SetFileAside(error.what());
        }
    }

    /// Deletes the file and starts a fresh record, which the next save writes once the file is gone.
    static void Clear() {
        Guarded(nullptr, [] { std::filesystem::remove(FilePath()); });
        *instance = T();
        savedBytes->clear();
        std::error_code error;
        if (!std::filesystem::exists(std::filesystem::symlink_status(FilePath(), error))) *unsaved = false;
    }

    /// Replaces the file, unless it holds these very bytes or this run saves none. Throws when that fails,
    /// but only once in a run of failures, as in a folder that cannot be written to.
    void SaveData() const {
        if (*unsaved) return;
        std::string bytes = Instance().Encode();
        if (bytes == *savedBytes) return;
        try {
            ReplaceFile(FilePath(), bytes);
        } catch (const StorageError&) {
            if (!std::exchange(*failing, true)) throw;
            return;
        }
        *failing = false;
        *savedBytes = std::move(bytes);
    }

private:
    /// Sets the damaged file aside, and says where it went. Where it cannot go, it stays, unsaved over.
    static void SetFileAside(std::string_view damage) {
        std::string outcome;
        try {
            outcome = fmt::format("It is kept as {}.", engine::SetAside(FilePath()).filename().string());
        } catch (const StorageError& error) {
            *unsaved = true;
            outcome = fmt::format("{}. Progress will not be saved in this run.", error.what());
        }
        Log::Warning(fmt::format("{} cannot be read: {}. {}", FilePath().string(), damage, outcome));
    }

    static inline RunLocal<std::optional<T>> instance;
    static inline RunLocal<std::string> savedBytes;
    /// The file stands, unread, where a save would write over it.
    static inline RunLocal<bool> unsaved;
    static inline RunLocal<bool> failing;
};

/// What the saved file holds. The game uses the sound flag; the rest is there because the file has it.
class PlayerData final : public PlayerDataHandler<PlayerData> {
public:
    /// As one object in the MS-NRBF format.
    std::string Encode() const;
    /// Accepts this one record and nothing else that the format can describe.
    static PlayerData Decode(std::string_view bytes);

    int score = 0;
    float cash = 10;
    std::vector<int> unlockedSkinItems;
    int selectedSkinID = 0;
    bool soundSetting = true;
};

}  // namespace game
