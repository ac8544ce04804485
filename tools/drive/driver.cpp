/*
 * Plays a script of one command per line against the game and reports what fails by line number.
 * `Play` first has `Parse` turn the whole script into steps, so a misspelt line stops it before
 * the game starts. Each command's method takes its words from the `Line` at once and returns an
 * action that does its work later, on the shared `_session`. A problem is thrown as an exception,
 * which ends the script.
 */
#include "drive/driver.h"

#include <fmt/core.h>

#include "drive/plain_player.h"
#include "drive/race_pilot.h"
#include "drive/sight.h"
#include "drive/values.h"
#include "engine/scene/scenes.h"
#include "engine/types/member_path.h"
#include "game/race/standings/race_leaderboard.h"
#include "game/race/windows/race_reward_window.h"

namespace drive {
using namespace engine;

namespace {

// For an `until` that names no time of its own, in seconds.
constexpr double UsualPatience = 60;

std::filesystem::path TestsFolder() {
    return ProjectFolder() / "tests";
}

}  // namespace

// True only if no step threw and no error was logged. A thrown problem skips the remaining steps,
// while a logged error only spoils the result.
bool Driver::Play(std::istream& script, std::string_view scriptName) {
    int lineNumber = 0;
    bool held = true;
    const auto fail = [&](std::string_view problem) {
        // Standard output may be buffered; without the flush, the message could appear ahead of
        // values printed before it.
        std::fflush(stdout);
        fmt::print(stderr, "{}: line {}: {}\n", scriptName, lineNumber, problem);
        held = false;
    };
    // An error in the game spoils the result, but the lines after it may still tell what happened.
    const auto watchingErrors = [&](const Action& action) {
        // Comparing the counts charges an error to the line being played. If the action throws,
        // the comparison is skipped and the exception is reported instead.
        const int before = _session->ErrorCount();
        action();
        if (_session->ErrorCount() != before) fail("the game logged an error");
    };

    try {
        std::vector<Step> steps;
        for (std::string text; std::getline(script, text);) {
            // Counts blank lines too, so the numbers match the script as an editor shows it.
            ++lineNumber;
            // In a script with Windows line ends, the last word would otherwise keep the carriage
            // return.
            if (text.ends_with('\r')) text.pop_back();
            if (Line line(text); !line.AtEnd()) steps.push_back(Parse(line, lineNumber));
        }

        // Made only after the whole script is parsed, because parsing a `load` of a test scene
        // still changes `_setup`.
        _session.emplace(_setup);
        // `_race` is kept up to date after each step; the values that `print` and `expect` read,
        // and `rivals`, depend on it.
        _session->AfterEachStep([this] { _race.Look(); });
        // One monkey serves the whole script, so a second `monkey` line goes on with the same one
        // instead of beginning again from the seed.
        _monkey.emplace(*_session, _setup.seed);
        for (const Step& step : steps) {
            // After parsing, the number stands at the script's last line; `fail` needs that of the
            // step now played.
            lineNumber = step.lineNumber;
            watchingErrors([&] {
                if (step.startsGame && !_session->IsRunning()) _session->Start();
                step.action();
            });
        }
    } catch (const std::exception& error) {
        fail(error.what());
    }
    // Runs after a failure as well. Errors logged while quitting are reported under the last line
    // reached.
    if (_session) watchingErrors([&] { _session->Quit(); });
    return held;
}

Driver::Step Driver::Parse(Line& line, int lineNumber) {
    // The `false` marks commands that may run while no game does: `store`, `clock` and `frame` can
    // prepare things before it starts, and `load` starts it in its own way.
    static const std::map<std::string_view, Command> commands{
        {"wait", {&Driver::Wait}},          {"tap", {&Driver::Tap}},
        {"drag", {&Driver::Drag}},          {"print", {&Driver::Print}},
        {"expect", {&Driver::Expect}},      {"until", {&Driver::Until}},
        {"tree", {&Driver::Tree}},          {"shot", {&Driver::Shot}},
        {"load", {&Driver::Load, false}},   {"store", {&Driver::Store, false}},
        {"clock", {&Driver::Clock, false}}, {"background", {&Driver::Background}},
        {"restart", {&Driver::Restart}},    {"kill", {&Driver::Kill}},
        {"monkey", {&Driver::PlayMonkey}},  {"autoplay", {&Driver::Autoplay}},
        {"steer", {&Driver::Steer}},        {"rivals", {&Driver::Rivals}},
        {"frame", {&Driver::Frame, false}},
    };
    const std::string name = line.Word();
    const auto command = commands.find(name);
    if (command == commands.end()) throw Failure(fmt::format("there is no command \"{}\"", name));

    // The command's method takes the words it knows, and `Finish` refuses what is left: in "wait 1
    // 2" the 2 is one word too many.
    Step step{lineNumber, (this->*command->second.parse)(line), command->second.startsGame};
    line.Finish();
    return step;
}

Driver::Action Driver::Wait(Line& line) {
    return [this, seconds = line.Seconds()] { _session->Wait(seconds); };
}

Driver::Action Driver::Tap(Line& line) {
    return [this, target = line.Word()] { Finger(*_session).Tap(target); };
}

Driver::Action Driver::Drag(Line& line) {
    // Each `Word` moves on along the line, so the start has to be read before the target.
    const std::string from = line.Word();
    return [this, from, to = line.Word()] { Finger(*_session).Drag(from, to); };
}

Driver::Action Driver::Print(Line& line) {
    return [probe = ParseValue(line, _race)] {
        fmt::print("{}\n", probe());
        // Shows the value at once, even if the script then runs for long.
        std::fflush(stdout);
    };
}

// Serves both `expect`, which has 0 s of patience, and `until`. In "until open CountdownWindow = 0
// 6" the value is `open CountdownWindow`, the comparison `= 0` and the patience 6 s.
Driver::Action Driver::Check(Line& line, bool waits) {
    const Probe probe = ParseValue(line, _race);
    const Comparison comparison(line);
    const double seconds = !waits ? 0 : line.AtEnd() ? UsualPatience : line.Seconds();

    // Copies the probe and the comparison, as the locals are gone by the time the action runs.
    return [=, this] {
        std::string found;
        const auto holds = [&] {
            try {
                const std::string value = probe();
                found = fmt::format("found \"{}\"", value);
                return comparison.HoldsFor(value);
            } catch (const Failure& failure) {
                // A value that cannot be read yet counts as not holding, so `until` keeps trying.
                // The reason is kept for the message, which tells of the last attempt.
                found = failure.what();
                return false;
            }
        };
        if (!_session->WaitUntil(holds, seconds))
            throw Failure(fmt::format("expected {}, but {}", comparison.ToText(), found));
    };
}

Driver::Action Driver::Tree(Line&) {
    return [] { fmt::print("{}", DescribeScreen()); };
}

Driver::Action Driver::Shot(Line& line) {
    return [this, file = line.Word()] { _session->Shoot(file); };
}

// The tests' content comes in only for a script that asks for it, so that a journey meets what a player
// would. A test scene stands alone, and the game can start with it.
Driver::Action Driver::Load(Line& line) {
    const std::string scene = line.Word();
    const bool isTestScene = std::filesystem::exists(TestsFolder() / "scenes" / (scene + ".yaml"));
    // Set while parsing, so the tests' content is there from the game's first start, even if this
    // line comes late in the script.
    if (isTestScene) _setup.extraContent = {TestsFolder()};

    return [=, this] {
        // Three cases: a test scene with no game running becomes the game's first scene; another
        // scene waits for a normal start and is then loaded; with a game running, the scene is
        // loaded into it.
        if (!_session->IsRunning() && isTestScene) return _session->Start(scene);
        if (!_session->IsRunning()) _session->Start();
        Scenes::LoadNow(scene);
        _session->Step();
    };
}

Driver::Action Driver::Store(Line& line) {
    const std::string type = line.Word();
    const std::string key = line.Word();

    std::function<void(StoredSettings&)> write;
    if (type == "string") {
        // Takes the rest of the line as it stands, so quotes, spaces and # can be part of the
        // value.
        write = [key, text = line.Rest()](StoredSettings& settings) { settings.SetString(key, text); };
    } else if (type == "float") {
        write = [key, number = line.Number()](StoredSettings& settings) {
            settings.SetFloat(key, static_cast<float>(number));
        };
    } else if (type == "int") {
        const double number = line.Number();
        // Refuses a fraction: 1.5 differs from whatever whole number it is turned into.
        if (ToInt(number) != number) throw Failure(fmt::format("{} is not an int", number));
        write = [key, number](StoredSettings& settings) { settings.SetInt(key, ToInt(number)); };
    } else {
        throw Failure(fmt::format("\"{}\" is none of int, float and string", type));
    }
    return [this, write] { _session->Store(write); };
}

Driver::Action Driver::Clock(Line& line) {
    return [this, seconds = line.Number()] { _session->MoveClock(seconds); };
}

Driver::Action Driver::Frame(Line& line) {
    const double seconds = line.Seconds();
    // Checked while parsing, so a bad length is refused before anything is played.
    if (seconds == 0 || seconds > Session::LongestFrame)
        throw Failure(fmt::format("a frame lasts more than 0 s and at most {} s", Session::LongestFrame));
    return [this, seconds] { _session->SetFrameTime(seconds); };
}

Driver::Action Driver::Background(Line&) {
    return [this] { _session->GoToBackgroundAndReturn(); };
}

Driver::Action Driver::Restart(Line&) {
    return [this] {
        // An orderly end, unlike `kill`, which calls `Kill` in place of `Quit`; both then start
        // the game again within the same session.
        _session->Quit();
        _session->Start();
    };
}

Driver::Action Driver::Kill(Line&) {
    return [this] {
        _session->Kill();
        _session->Start();
    };
}

Driver::Action Driver::PlayMonkey(Line& line) {
    return [this, seconds = line.Seconds()] { _monkey->Play(seconds); };
}

Driver::Action Driver::Autoplay(Line& line) {
    return [this, seconds = line.Seconds()] { PlainPlayer(*_session).Play(seconds); };
}

Driver::Action Driver::Steer(Line& line) {
    const double seconds = line.Seconds();
    const bool sloppy = !line.AtEnd();
    // Only the word "sloppy" may follow the time; a further word is caught by `Finish` in `Parse`.
    if (sloppy && line.Word() != "sloppy") throw Failure("a steer is sloppy or nothing");
    return [this, seconds, sloppy] {
        // Each `steer` line makes a new pilot, and a sloppy one begins from the same seed each
        // time.
        RacePilot pilot = sloppy ? RacePilot(*_session, Slips(), _setup.seed) : RacePilot(*_session);
        pilot.Steer(seconds);
    };
}

// The results would close by themselves and take the rivals away with the race.
Driver::Action Driver::Rivals(Line& line) {
    return [this, seconds = line.Seconds()] {
        // The result is not looked at: running out of time is no failure here, and a script checks
        // the outcome with an `expect` of its own.
        _session->WaitUntil(
            [this] {
                // With no leaderboard there is no race to wait for.
                if (!FindObjectOfType<game::RaceLeaderboard>()) return true;
                // Asked again on each pass, since the window may turn up during the wait; inactive
                // ones are included so that it is reached before it shows.
                if (const auto results = FindObjectOfType<game::RaceRewardWindow>(Inactive::Include))
                    SetMemberAtPath(Instance::Of(*results), "autoClose", false);
                // `Seen` keeps a count of zero from ending the wait before a race has been looked
                // at.
                return _race.Seen() && _race.RivalsStillRunning() == 0;
            },
            seconds);
    };
}

}  // namespace drive
