// Whatever has happened to the stored progress, every scene plays without an error and the rest of the
// progress stays.
#include <climits>
#include <fstream>
#include <ranges>

#include "engine/canvas/widgets.h"
#include "engine/content/project.h"
#include "engine/storage/files.h"
#include "engine/tasks/task_scheduler.h"
#include "engine/tween/tween_system.h"
#include "game/game_types.h"
#include "support/game_test.h"
#include "support/not_a_file.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// The order matters: Harmed uses the value as a column number. A new harm needs a place in Harms
// and a new column in each of its rows.
enum class Harm { Negative, Huge, OtherType, Garbage };
constexpr std::array Harms{Harm::Negative, Harm::Huge, Harm::OtherType, Harm::Garbage};

// GoogleTest finds this by argument-dependent lookup and so prints a harm by name in its messages.
void PrintTo(Harm harm, std::ostream* out) {
    *out << EnumName(harm);
}

/// What play never lowers.
constexpr std::array KeptKeys{
    "CashTotal", "Gems", "Cups", "LegLevel", "SkateLegLevel", "LastLevelOnBoardRunner", "Wizard-BOUGHT"};

// Holds the stored keys of a late game, lays them down whole or harmed, and plays all scenes over
// them.
class Damage : public EngineTest {
protected:
    Damage() {
        std::ifstream script(ProjectFolder() / "tests/hardship/late_game.drive");
        std::string command, type, key, value;
        // A line to be kept reads "store", type, key, value, and the value is the rest of the
        // line, spaces included. The extraction of words crosses line ends, so a command with
        // fewer words takes in the start of the line after it.
        while (script >> command >> type >> key && std::getline(script >> std::ws, value)) {
            if (command != "store") continue;
            _keys[key] = type == "int"     ? StoredSettings::Value(std::stoi(value))
                         : type == "float" ? StoredSettings::Value(std::stof(value))
                                           : StoredSettings::Value(value);
        }
    }

    // The variant holds exactly one of the three types, so exactly one of these lines stores, and
    // the key keeps the type of its value.
    static void Store(const std::string& key, const StoredSettings::Value& value) {
        if (const int* whole = std::get_if<int>(&value)) Stored().SetInt(key, *whole);
        if (const float* number = std::get_if<float>(&value)) Stored().SetFloat(key, *number);
        if (const auto* text = std::get_if<std::string>(&value)) Stored().SetString(key, *text);
    }

    static StoredSettings::Value Harmed(const StoredSettings::Value& value, Harm harm) {
        using Values = std::array<StoredSettings::Value, Harms.size()>;
        // The row is the value's type, in the order of the variant's alternatives: int, float,
        // string. The column is the harm. So an int under OtherType becomes the text "seven", and
        // a float under Huge becomes 3e38.
        const std::array<Values, 3> byType{
            Values{-7, INT_MAX, "seven", INT_MIN},
            Values{-7.0f, 3e38f, 7, INFINITY},
            Values{"-7", "99999999999999999999", 7, "[{\"\xFF\\"},
        };
        return byType[value.index()][static_cast<int>(harm)];
    }

    void StoreLateGame() {
        Kill();
        // Keys that an earlier round of play has written must not carry over into this one.
        Stored().DeleteAll();
        for (const auto& [key, value] : _keys) Store(key, value);
    }

    /// Also buys a leg wherever there is a buy button, as a player soon does.
    void PlayEveryScene(float seconds) {
        StartGame();
        const std::vector<std::string>& scenes = Project::Current().scenes;
        for (const std::string& scene : scenes) {
            // The first scene is skipped because starting the game has already opened it.
            // Addresses are compared, not names, so only that one entry of the list is left out.
            if (&scene != &scenes.front()) Scenes::LoadNow(scene);
            Play(seconds);
            if (const auto buy = FindObject("BuyLeg"))
                Guarded(buy, [&] { buy->GetComponent<Button>()->onClick.Invoke(); });
            Step();
            // Errors are taken after each scene, so a failure names the scene that caused it.
            EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << scene;
        }
    }

    /// The data folder of a late game that has played a second and quit, file by file.
    std::map<fs::path, std::string> LateGameFiles() {
        StoreLateGame();
        StartGame();
        Play(1);
        // The files are read only after the quit has written them and the runtime is gone, so
        // nothing changes them any more.
        runtime->Quit();
        runtime.reset();
        std::map<fs::path, std::string> files;
        // The listing does not descend, and each entry is read as a file, so the data folder must
        // contain no subfolders here.
        for (const auto& entry : fs::directory_iterator(setup.dataFolder))
            files[entry] = ReadFile(entry).value();
        return files;
    }

    void ExpectProgressKept(std::string_view except = {}) {
        // Play may add to these, hence at least and not equal. Each key must be stored as an int
        // by the script, or the lookup throws.
        for (const char* key : KeptKeys) {
            if (key == except) continue;
            EXPECT_GE(Stored().GetInt(key), std::get<int>(_keys.at(key))) << key;
        }
    }

    std::map<std::string, StoredSettings::Value> _keys;
};

TEST_F(Damage, ToAnyFileOfTheDataFolder) {
    const std::map<fs::path, std::string> files = LateGameFiles();
    // With hardly any files the loops below would pass without having tested much.
    ASSERT_GE(files.size(), 3);

    RandomSource random;
    for (const auto& [path, bytes] : files) {
        std::string noise = bytes;
        for (char& byte : noise) byte = static_cast<char>(random.Bits());
        // Three kinds of damage: the first half only, zeros of the full length, and random bytes
        // of the full length.
        for (const std::string& damaged :
             {bytes.substr(0, bytes.size() / 2), std::string(bytes.size(), '\0'), noise}) {
            SCOPED_TRACE(path);
            runtime.reset();
            // All files are written anew each time, because the play of the round before has
            // changed them. Only one of them is damaged.
            for (const auto& [other, sound] : files) ReplaceFile(other, other == path ? damaged : sound);
            Kill();
            PlayEveryScene(0.1f);
            ExpectProgressKept();
        }
    }
}

TEST_F(Damage, ThatLeavesNoFileAtAllInAFilesPlace) {
    const std::map<fs::path, std::string> files = LateGameFiles();
    ASSERT_TRUE(files.contains(setup.dataFolder / "gameData.sv"));

    for (const fs::path& path : files | std::views::keys) {
        for (const auto& [kind, make, type] : NotFiles) {
            SCOPED_TRACE(fmt::format("{} as {}", path.filename().string(), kind));
            runtime.reset();
            for (const auto& [other, bytes] : files) {
                // The round before may have left something other than a file here, even a folder
                // with contents, so a plain remove would not do for every kind.
                fs::remove_all(other);
                ReplaceFile(other, bytes);
            }
            fs::remove(path);
            make(path);
            // The message looked for below must come from this round's start.
            logged.clear();
            Kill();
            PlayEveryScene(0.1f);
            ExpectProgressKept();
            EXPECT_THAT(logged, testing::Contains(HasSubstr(fmt::format("{}, not a file", kind))));
        }
    }
}

TEST_F(Damage, ToEveryKeyAtOnce) {
    // Kept progress is not checked here, since the keys that hold it are harmed as well. What
    // counts is that the scenes play without errors.
    for (const Harm harm : Harms) {
        SCOPED_TRACE(EnumName(harm));
        StoreLateGame();
        for (const auto& [key, value] : _keys) Store(key, Harmed(value, harm));
        PlayEveryScene(3);
    }
}

/// Too long for every change; scripts/soak runs it.
TEST_F(Damage, DISABLED_ToEachKeyAlone) {
    for (const auto& [key, value] : _keys) {
        for (const Harm harm : Harms) {
            SCOPED_TRACE(fmt::format("{} {}", key, EnumName(harm)));
            StoreLateGame();
            Store(key, Harmed(value, harm));
            PlayEveryScene(8);
            // The harmed key itself is exempt; the others must not suffer from it.
            ExpectProgressKept(key);
        }
    }
}

/// A stored number that says how many things are made, or how often something is done, is bounded: with
/// one of them at its worst, a late game makes no objects, tweens or tasks without end, nor many times the
/// usual number of them.
TEST_F(Damage, ToANumberThatSaysHowMuchIsMade) {
    struct Row {
        std::string_view key;
        StoredSettings::Value value;
        std::string_view scene;
    };
    // Each row harms one key of a late game and names the scene in which that number is put to
    // use.
    const std::array rows{
        Row{"PlayerPositionRunner", 10'000, "Run"},
        Row{"PlayerPositionRunner", INT_MAX, "Run"},
        Row{"SpeedRunner", 3e38f, "Run"},
        Row{"SpeedRunner", 499.0f, "Run"},
        Row{"BoostMultiplier", 3e38f, "Run"},
        Row{"LegLevel", INT_MAX, "Run"},
        Row{"LastLevelOnBoardRunner", INT_MAX, "Run"},
        Row{"TotalPlayers", INT_MAX, "Run"},
        Row{"GYM_OPEN_TIME", "0001-01-01T00:00:00Z", "Gym"},
        Row{"GymBagGems", INT_MAX, "Gym"},
        Row{"upgrade-gymbagupgrade", INT_MAX, "Gym"},
        Row{"upgrade-gymtimingupgrade", INT_MAX, "Gym"},
    };
    using Counts = std::array<int, 3>;
    constexpr std::array<std::string_view, 3> Names{"objects", "tweens", "tasks"};
    const auto count = [] {
        int objects = 0;
        // A lambda cannot name itself, so it is passed to itself as self in order to descend into
        // the children.
        const auto visit = [&](const auto& self, const SceneObject& object) -> void {
            ++objects;
            for (const auto& child : object.Children()) self(self, *child);
        };
        for (const Ref<SceneObject> top : Scenes::TopObjects()) visit(visit, *top);
        return Counts{objects, static_cast<int>(TweenSystem::Current().Count()),
                      static_cast<int>(TaskScheduler::Current().Count())};
    };
    // Counts twice, after 20 and after 40 seconds, so that steady growth can be told from a high
    // but stable number.
    const auto play = [&](std::string_view scene) {
        StartGame();
        if (scene != Project::Current().scenes.front()) Scenes::LoadNow(scene);
        Play(20);
        const Counts early = count();
        Play(20);
        return std::pair{early, count()};
    };

    std::map<std::string_view, Counts> lateGame;
    for (const Row& row : rows) {
        SCOPED_TRACE(
            std::visit([&](const auto& value) { return fmt::format("{} {}", row.key, value); }, row.value));
        // The undamaged game is measured once for each scene, and later rows for that scene reuse
        // the result.
        if (!lateGame.contains(row.scene)) {
            StoreLateGame();
            lateGame[row.scene] = play(row.scene).second;
        }
        // The measuring above has played on the stored state, so it is laid down afresh before the
        // key is harmed.
        StoreLateGame();
        Store(std::string(row.key), row.value);
        const auto [early, late] = play(row.scene);
        for (std::size_t i = 0; i < Names.size(); ++i) {
            // With 200 objects early, up to 200 + 20 + 20 = 240 are allowed late. The fixed 20
            // leaves room where the count is near zero and a tenth of it would be nothing.
            EXPECT_LE(late[i], early[i] + early[i] / 10 + 20) << Names[i] << " grow";
            // Catches a number that is stable but far too high: where the undamaged game has 50,
            // the limit is 520.
            EXPECT_LE(late[i], 10 * lateGame[row.scene][i] + 20) << Names[i] << " of a late game";
        }
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    }
}

/// In a fresh game nothing else covers for the damaged key, as the rest of a late game can. One test for
/// each harm, so that they run side by side.
class DamageToAFreshGame : public Damage, public testing::WithParamInterface<Harm> {};

TEST_P(DamageToAFreshGame, InAnyOneKey) {
    for (const auto& [key, value] : _keys) {
        SCOPED_TRACE(key);
        Kill();
        // The harmed key is then the only one stored, and everything else starts from its default.
        Stored().DeleteAll();
        Store(key, Harmed(value, GetParam()));
        PlayEveryScene(0.1f);
    }
}

// GoogleTest allows only letters, digits and underscores in these names, which the names of the
// harms satisfy.
INSTANTIATE_TEST_SUITE_P(Damage, DamageToAFreshGame, testing::ValuesIn(Harms),
                         [](const auto& harm) { return std::string(EnumName(harm.param)); });

}  // namespace
}  // namespace game
