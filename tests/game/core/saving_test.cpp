#include "engine/audio/audio_mixer.h"
#include "game/core/saving/data_manager.h"
#include "game/core/saving/player_data.h"
#include "game/core/sound/sound_manager.h"
#include "support/game_test.h"
#include "support/unprivileged.h"

namespace game {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

const std::string ListClass =
    "\x7E"
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";

// clang-format off
/// A fresh record up to its list's size, record by record as [MS-NRBF] lays them out.
const std::string Head =
    "\x00" "\x01\0\0\0" "\xFF\xFF\xFF\xFF" "\x01\0\0\0" "\0\0\0\0"s +            // Header: root 1, version 1.0
    "\x0C" "\x02\0\0\0" "\x3E" "Norvane, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"s +
    "\x05" "\x01\0\0\0" "\x0A" "PlayerData" "\x05\0\0\0"s +                      // Class, object 1, 5 members
    "\x05" "score" "\x04" "cash" "\x11" "unlockedSkinItems" "\x0E" "selectedSkinID" "\x0C" "soundSetting"s +
    "\x00\x00\x03\x00\x00" "\x08\x0B"s + ListClass + "\x08\x01" "\x02\0\0\0"s +  // Their types; library 2
    "\0\0\0\0" "\0\0\x20\x41" "\x09\x03\0\0\0" "\0\0\0\0" "\x01"s +              // 0, 10.0, object 3, 0, true
    "\x04" "\x03\0\0\0"s + ListClass + "\x03\0\0\0"s +                           // System class, object 3
    "\x06" "_items" "\x05" "_size" "\x08" "_version" "\x07\x00\x00" "\x08\x08\x08"s +
    "\x09\x04\0\0\0"s;                                                           // _items is object 4
const std::string Fresh = Head + "\0\0\0\0" "\0\0\0\0" "\x0F" "\x04\0\0\0" "\0\0\0\0" "\x08" "\x0B"s;
const std::string OneOfTwo = Head + "\x01\0\0\0" "\x05\0\0\0" "\x0F" "\x04\0\0\0" "\x02\0\0\0" "\x08" "\x07\0\0\0" "\0\0\0\0" "\x0B"s;
const std::string HugeList = Head + "\xFF\xFF\xFF\x7F" "\0\0\0\0" "\x0F" "\x04\0\0\0" "\xFF\xFF\xFF\x7F" "\x08" "\x0B"s;
// clang-format on

TEST(SavedFile, IsThePublishedFormat) {
    EXPECT_EQ(PlayerData().Encode(), Fresh);
    EXPECT_THAT(PlayerData::Decode(OneOfTwo).unlockedSkinItems, ElementsAre(7));
}

TEST(SavedFile, RefusesWhatIsCutShortOverlongOrOfAnotherClass) {
    for (std::size_t length = 0; length < Fresh.size(); ++length) {
        EXPECT_THROW(PlayerData::Decode(Fresh.substr(0, length)), std::runtime_error) << length;
    }
    EXPECT_THROW(PlayerData::Decode(HugeList), std::runtime_error);
    EXPECT_THROW(PlayerData::Decode(std::string(Fresh).replace(Fresh.find("Player"), 6, "Hacker")),
                 std::runtime_error);
}

class Participant final : public Component, public ISave {
public:
    void Save() override {
        if (fails) throw std::runtime_error("out of ink");
        Stored().SetInt("Saves", Stored().GetInt("Saves") + 1);
    }

    bool fails = false;

private:
    void OnCreate() override { DataManager::Instance()->Add(this); }
    void OnDestroy() override { DataManager::Remove(this); }
};

class Saving : public GameTest {
protected:
    void OnStarted() override {
        GameTest::OnStarted();
        runtime->Types().Add<Participant>();
        AddFile("scenes/Empty.yaml", "[]");
        Build(
            "[{name: First, components: [Participant]}, {name: Saver, components: [DataManager: "
            "{resetDataEventName: Reset}]}]");
    }
    static int Saves() { return Stored().GetInt("Saves"); }
};

TEST_F(Saving, HappensInTheBackgroundOnceStartedAndOnceAtEachEnd) {
    runtime->SetFocused(false);
    runtime->SetFocused(true);
    EXPECT_EQ(Saves(), 0);
    Step();
    runtime->SetFocused(false);
    runtime->SetPaused(true);
    EXPECT_EQ(Saves(), 2);
    Restart();
    EXPECT_EQ(Saves(), 3);
    Scenes::LoadNow("Empty");
    Kill();
    EXPECT_EQ(Saves(), 4);
}

TEST_F(Saving, OneFailureCostsNeitherTheOthersNorTheFlush) {
    // What stands at the draft's name is set aside; a folder in the file's own place refuses the save.
    const std::string draft = PlayerData::FilePath().string() + ".new";
    std::filesystem::create_directory(draft);
    EXPECT_NO_THROW(DataManager::Instance()->SaveAllData());
    EXPECT_TRUE(std::filesystem::is_directory(draft + ".damaged-1"));
    PlayerData::Instance().score = 1;
    std::filesystem::remove(PlayerData::FilePath());
    std::filesystem::create_directories(PlayerData::FilePath() / "inside");
    Get<Participant>("First")->fails = true;
    Make<Participant>();
    EXPECT_THROW(DataManager::Instance()->SaveAllData(), StorageError);
    EXPECT_THAT(TakeErrors(), ElementsAre("out of ink"));
    Kill();
    EXPECT_EQ(Saves(), 2);
}

TEST_F(Saving, TheSoundSwitchIsSavedAtOnceAndResetOrDamageBringTheDefaultBack) {
    const auto muteAndStartAgain = [this] {
        Step();
        SoundManager::Instance()->toggleSoundOnOff();
        Kill();
        Step();
    };
    muteAndStartAgain();
    EXPECT_EQ(AudioListener::Volume(), 0);
    EventManager::Instance()->RaiseEvent("Reset");
    EXPECT_TRUE(PlayerData::Instance().soundSetting && !std::filesystem::exists(PlayerData::FilePath()));

    // Set aside whole before the next save, beside what was set aside before.
    const std::string aside = PlayerData::FilePath().string() + ".damaged-";
    ReplaceFile(aside + "1", "older");
    ReplaceFile(PlayerData::FilePath(), "noise");
    Kill();
    Step();
    EXPECT_EQ(AudioListener::Volume(), 1);
    EXPECT_THAT(logged, testing::Contains(testing::AllOf(HasSubstr("gameData.sv cannot be read"),
                                                         HasSubstr("kept as gameData.sv.damaged-2"))));
    DataManager::Instance()->SaveAllData();
    EXPECT_EQ(ReadFile(aside + "1"), "older");
    EXPECT_EQ(ReadFile(aside + "2"), "noise");
    EXPECT_EQ(ReadFile(PlayerData::FilePath()), PlayerData().Encode());
}

/// Neither a file out of reach nor a damaged one that cannot be set aside is written over: the run plays on,
/// and says once that it saves no progress, as it does where the folder cannot be written to. Permissions
/// bind a player, and root is none.
TEST_F(Saving, WhatCannotBeReadSetAsideOrWrittenStaysAndIsSaidOnce) {
    namespace fs = std::filesystem;
    const fs::path folder = setup.dataFolder, file = PlayerData::FilePath();
    PlayerData record;
    record.score = 7;
    struct Case {
        std::string_view name;
        std::optional<std::string> bytes;
        bool readOnlyFolder;
        /// What is said of the saved file: when it is read, or when it is first saved.
        std::size_t warnings, errors;
    };
    const Case cases[] = {
        {"damaged, in a read-only folder", "noise", true, 1, 0},
        {"out of reach, in a folder of the player's", record.Encode(), false, 1, 0},
        {"absent, in a read-only folder", std::nullopt, true, 0, 1},
    };
    const auto setModes = [&](fs::perms folderMode, fs::perms fileMode) {
        for (const auto& entry : fs::directory_iterator(folder)) fs::permissions(entry, fileMode);
        fs::permissions(folder, folderMode);
    };
    DataManager::Instance()->SaveAllData();
    for (const auto& [name, bytes, readOnlyFolder, warnings, errors] : cases) {
        SCOPED_TRACE(name);
        runtime.reset();
        fs::remove(file);
        if (bytes) ReplaceFile(file, *bytes);
        if (readOnlyFolder) {
            setModes(fs::perms(0555), fs::perms(0444));
        } else {
            setModes(fs::perms(0777), fs::perms(0666));
            fs::permissions(file, fs::perms::none);
        }
        logged.clear();
        {
            const Unprivileged player;
            Kill();
            for (int save = 0; save < 4; ++save) {
                Step();
                runtime->SetFocused(false);
                runtime->SetFocused(true);
            }
            runtime->Quit();
            runtime.reset();
        }
        setModes(fs::perms(0755), fs::perms(0644));
        EXPECT_EQ(ReadFile(file), bytes);
        EXPECT_FALSE(fs::exists(file.string() + ".damaged-1"));
        const std::vector<std::string> failures = TakeErrors();
        EXPECT_THAT(failures, testing::Each(HasSubstr("Cannot write")));
        EXPECT_EQ(failures.size(), errors);
        EXPECT_THAT(logged, testing::Contains(testing::AllOf(HasSubstr("gameData.sv"),
                                                             HasSubstr("Progress will not be saved")))
                                .Times(warnings));
    }
}

}  // namespace
}  // namespace game
