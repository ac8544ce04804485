#pragma once

#include "drive/finger.h"
#include "drive/monkey.h"
#include "drive/race_watch.h"
#include "drive/script.h"

namespace drive {

/// Plays a script. All of it is read before the first line runs, so a misspelt line fails at once.
class Driver {
public:
    explicit Driver(SessionSetup setup) : _setup(std::move(setup)) {}

    /// Whether every line held and the game logged no error. What went wrong goes to standard error,
    /// after `scriptName` and the number of the line.
    bool Play(std::istream& script, std::string_view scriptName);

private:
    using Action = std::function<void()>;

    struct Command {
        Action (Driver::*parse)(Line&);
        bool startsGame = true;
    };

    struct Step {
        int lineNumber = 0;
        Action action;
        bool startsGame = true;
    };

    Step Parse(Line& line, int lineNumber);

    Action Wait(Line& line);
    Action Tap(Line& line);
    Action Drag(Line& line);
    Action Print(Line& line);
    Action Expect(Line& line) { return Check(line, false); }
    Action Until(Line& line) { return Check(line, true); }
    Action Check(Line& line, bool waits);
    Action Tree(Line& line);
    Action Shot(Line& line);
    Action Load(Line& line);
    Action Store(Line& line);
    Action Clock(Line& line);
    Action Frame(Line& line);
    Action Background(Line& line);
    Action Restart(Line& line);
    Action Kill(Line& line);
    Action PlayMonkey(Line& line);
    Action Autoplay(Line& line);
    Action Steer(Line& line);
    Action Rivals(Line& line);

    SessionSetup _setup;
    std::optional<Session> _session;
    std::optional<Monkey> _monkey;
    RaceWatch _race;
};

}  // namespace drive
