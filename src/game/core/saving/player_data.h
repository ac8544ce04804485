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

    /// Takes the record from the file, or a fresh one when there is none that can be read. A file that
    /// cannot be read is set aside whole, so that the next save does not write over it.
    static void Create() {
        *instance = T();
        savedBytes->clear();
        try {
            const std::optional<std::string> bytes = ReadFile(FilePath());
            if (!bytes) return;
            *instance = T::Decode(*bytes);
            *savedBytes = *bytes;
        } catch (const std::runtime_error& error) {
            Log::Warning(
                fmt::format("{} cannot be read: {}. {}", FilePath().string(), error.what(), SetFileAside()));
        }
    }

    /// Deletes the file and starts a fresh record.
    static void Clear() {
        Guarded(nullptr, [] { std::filesystem::remove(FilePath()); });
        *instance = T();
        savedBytes->clear();
    }

    /// Replaces the file, unless it holds these very bytes. Throws when that fails.
    void SaveData() const {
        std::string bytes = Instance().Encode();
        if (bytes == *savedBytes) return;
        ReplaceFile(FilePath(), bytes);
        *savedBytes = std::move(bytes);
    }

private:
    /// Where the unreadable file went, as a sentence.
    static std::string SetFileAside() {
        try {
            return fmt::format("It is kept as {}.", engine::SetAside(FilePath()).filename().string());
        } catch (const StorageError& error) {
            return fmt::format("{}.", error.what());
        }
    }

    static inline RunLocal<std::optional<T>> instance;
    static inline RunLocal<std::string> savedBytes;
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
