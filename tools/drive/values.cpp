/*
 * Turns the words of a script line into a probe, a function that reads one value from the running
 * game as text each time it is called. `ParseValue` looks the first word up in tables grouped by
 * how many words follow, takes those words at once and binds them to the reader. Unknown kinds of
 * value thus fail while the line is parsed, whereas a target that cannot be seen or a race that
 * has not begun fails at the reading. Yes and no are given as "1" and "0".
 */
#include "drive/values.h"

#include <bit>

#include "drive/sight.h"
#include "engine/engine.h"
#include "engine/tasks/task_scheduler.h"
#include "engine/tween/tween_system.h"
#include "game/economy/wallet/currency_controller.h"
#include "game/ui/windows/window_manager.h"

namespace drive {
using namespace engine;

namespace {

std::string ToText(const StoredSettings::Value& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

template <class Visitor>
void VisitTree(const SceneObject& object, const Visitor& visit) {
    // Unlike the searches for targets, this goes into inactive objects too, so the object count
    // and the digest include them.
    visit(object);
    for (const auto& child : object.Children()) VisitTree(*child, visit);
}

template <class Visitor>
void ForEachObject(const Visitor& visit) {
    for (const Ref<SceneObject> top : Scenes::TopObjects()) VisitTree(*top, visit);
}

std::string StoredValue(const std::string& key) {
    const StoredSettings::Value* value = Stored().Find(key);
    // A key that is not stored reads the same as one that holds an empty text.
    return value ? ToText(*value) : "";
}

/// Of several labels, one that is seen goes first.
std::string LabelText(const std::string& target) {
    std::optional<std::string> unseen;
    for (const Ref<SceneObject> object : FindTargets(target)) {
        const auto text = TextOf(*object);
        if (text && SeenAt(*object)) return *text;
        // Keeps the first text found in case no label is seen. Objects without a label leave it
        // empty, so a later one can still fill it.
        if (!unseen) unseen = text;
    }
    if (!unseen) throw Failure(fmt::format("\"{}\" is no active label", target));
    return *unseen;
}

/// The first of the objects that a word means that is seen, and where.
std::pair<Ref<SceneObject>, Rect> Seen(const std::string& target) {
    for (const Ref<SceneObject> object : FindTargets(target)) {
        if (const auto seen = SeenAt(*object)) return {object, *seen};
    }
    throw Failure(fmt::format("\"{}\" cannot be seen", target));
}

bool Meet(const Rect& a, const Rect& b) {
    // Shared edges count as meeting: spans of 0 to 10 and 10 to 20 meet at 10. Things seen only as
    // a point can be covered for the same reason.
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

/// How many of the things in the world are seen where the target is, which covers them.
std::string CoveredCount(const std::string& target) {
    const Rect area = Seen(target).second;
    const auto things = SeenInTheWorld();
    // Each thing is in the list because `SeenAt` gave it a rectangle, and no frame passes in
    // between, so the result can be dereferenced. A target that itself stands in the world and
    // shows a graphic or collider is counted too.
    return std::to_string(std::ranges::count_if(
        things, [&](const Ref<SceneObject>& thing) { return Meet(*SeenAt(*thing), area); }));
}

/// 1 when the two are seen and nowhere one over the other.
std::string AreApart(const std::string& one, const std::string& other) {
    return Meet(Seen(one).second, Seen(other).second) ? "0" : "1";
}

/// 1 when the line down the middle of the first, as it is turned, meets the second: where an arrow points.
std::string PointsAt(const std::string& pointer, const std::string& target) {
    const auto [object, from] = Seen(pointer);
    const Rect goal = Seen(target).second;
    // The object's own downward direction after its rotation; only x and y are used below.
    const Vec3 down = object->GetTransform().Rotation() * Vec3(0, -1, 0);
    const Vec2 start = from.Center();
    // Where the line enters and leaves each pair of sides, as lengths along it.
    float enter = 0;
    // Starting from 0 makes this a ray, so a goal behind the pointer does not count. From (0, 0)
    // straight down to a goal with x from -5 to 5 and y from -30 to -20, the line enters at 20 and
    // leaves at 30, which gives "1". With the goal at y 20 to 30 instead, it would leave at -20,
    // before it enters at 0, which gives "0".
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 2; ++axis) {
        // A line that runs along this axis's sides never crosses them, and dividing by its tiny
        // step would give useless lengths. It has to start between them already.
        if (std::abs(down[axis]) < 1e-6f) {
            if (start[axis] < goal.min[axis] || start[axis] > goal.max[axis]) return "0";
            continue;
        }
        const float near = (goal.min[axis] - start[axis]) / down[axis];
        const float far = (goal.max[axis] - start[axis]) / down[axis];
        enter = std::max(enter, std::min(near, far));
        leave = std::min(leave, std::max(near, far));
    }
    return enter <= leave ? "1" : "0";
}

/// 1 when the first is painted over the second.
std::string IsOver(const std::string& one, const std::string& other) {
    return IsPaintedOver(*Seen(one).first, *Seen(other).first) ? "1" : "0";
}

std::string IsWindowOpen(const std::string& windowClass) {
    // Checked first, so that a misspelt class fails and does not read as a closed window.
    if (!Runtime::Current().Types().Find(windowClass))
        throw Failure(fmt::format("there is no class {}", windowClass));
    // Before there is a window manager, every known window counts as closed.
    const auto window =
        game::WindowManager::Instance() ? game::WindowManager::GetWindow(windowClass) : nullptr;
    return window && window->IsOpen() ? "1" : "0";
}

std::string IsActive(const std::string& path) {
    // An object that is not found gives "0" and no failure, so a script can wait for it to appear.
    return FindObject(path) ? "1" : "0";
}

std::string Balance(const std::string& kind) {
    const auto currency = game::CurrencyController::Instance()->GetCurrency(kind);
    if (!currency) throw Failure(fmt::format("the wallet has no \"{}\"", kind));
    return std::to_string(currency->Current());
}

std::string ObjectCount() {
    int count = 0;
    ForEachObject([&](const SceneObject&) { ++count; });
    return std::to_string(count);
}

/// FNV-1a.
std::string Digest() {
    std::uint64_t hash = 0xCBF29CE484222325;
    const auto add = [&](std::string_view bytes) {
        // Without the cast, a byte of 0x80 or more could be a negative char and would flip the
        // upper bits of the hash as well.
        for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001B3;
    };
    Stored().ForEach([&](const std::string& key, const StoredSettings::Value& value) {
        // The separators keep neighbouring texts apart: key "a" with value "12" and key "a1" with
        // value "2" would otherwise add the same bytes.
        add(fmt::format("{}={}\n", key, ToText(value)));
    });
    ForEachObject([&](const SceneObject& object) {
        // The raw bits are hashed, so even the smallest difference in a float changes the digest,
        // and 0 differs from -0. The order of the visits matters as well.
        const auto bytes =
            std::bit_cast<std::array<char, sizeof(Mat4)>>(object.GetTransform().LocalToWorld());
        add({bytes.data(), bytes.size()});
    });
    // The letter keeps it from ever being compared as a number.
    return fmt::format("d{:016x}", hash);
}

const std::map<std::string_view, std::string (*)()> PlainValues{
    {"scene", [] { return std::string(Scenes::ActiveName()); }},
    {"timescale", [] { return fmt::format("{}", Time::Scale()); }},
    {"objects", &ObjectCount},
    {"tweens", [] { return std::to_string(TweenSystem::Current().Count()); }},
    {"tasks", [] { return std::to_string(TaskScheduler::Current().Count()); }},
    {"listeners", [] { return std::to_string(HandlerTally::Live()); }},
    {"digest", &Digest},
};

/// Those that are followed by a word.
const std::map<std::string_view, std::string (*)(const std::string&)> NamedValues{
    {"stored", &StoredValue}, {"text", &LabelText}, {"active", &IsActive},
    {"open", &IsWindowOpen},  {"wallet", &Balance}, {"covered", &CoveredCount},
};

/// Those that are followed by two words.
const std::map<std::string_view, std::string (*)(const std::string&, const std::string&)> PairValues{
    {"apart", &AreApart},
    {"aims", &PointsAt},
    {"over", &IsOver},
};

/// Of the last race, while it runs and after it.
const std::map<std::string_view, std::string (*)(const RaceWatch&)> RaceValues{
    {"over", [](const RaceWatch& race) { return std::to_string(static_cast<int>(race.PlayerOver())); }},
    {"place", [](const RaceWatch& race) { return std::to_string(race.Place()); }},
    {"time", [](const RaceWatch& race) { return fmt::format("{:.2f}", race.PlayerTime()); }},
    {"running", [](const RaceWatch& race) { return std::to_string(race.RivalsStillRunning()); }},
    {"slowest", [](const RaceWatch& race) { return fmt::format("{:.2f}", race.SlowestRivalTime()); }},
    {"repeats", [](const RaceWatch& race) { return std::to_string(race.LongestRepeat()); }},
};

}  // namespace

Probe ParseValue(Line& line, const RaceWatch& race) {
    const std::string kind = line.Word();
    // Handled before the tables, with a table of its own, so "over" can mean one thing after
    // "race" and another as a comparison of two objects.
    if (kind == "race") {
        const std::string what = line.Word();
        const auto value = RaceValues.find(what);
        if (value == RaceValues.end()) throw Failure(fmt::format("a race has no value \"{}\"", what));
        // The race is held by reference: the probe reads what has been watched up to the moment of
        // the call, and the watch must outlive the probe.
        return [read = value->second, &race] {
            if (!race.Seen()) throw Failure("no race has begun");
            return read(race);
        };
    }
    if (const auto plain = PlainValues.find(kind); plain != PlainValues.end()) return plain->second;
    if (const auto pair = PairValues.find(kind); pair != PairValues.end()) {
        // Taken in a statement of its own, before the capture below takes the next word, so the
        // two keep their order on the line.
        const std::string one = line.Word();
        return [read = pair->second, one, other = line.Word()] { return read(one, other); };
    }
    const auto named = NamedValues.find(kind);
    if (named == NamedValues.end()) throw Failure(fmt::format("there is no value \"{}\"", kind));
    return [read = named->second, name = line.Word()] { return read(name); };
}

}  // namespace drive
