/*
 * Runs coroutine tasks of a component and checks when they resume, what ends them and where their
 * errors go. The tests start a task, step the engine frame by frame and then read the notes the
 * component took on the way. A task may await another, so one chain can span two objects.
 */
#include "engine/tasks/on_exit.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Actor final : public Component {
public:
    Task Waits() {
        Note("begun");
        co_await EndOfFrame();
        Note("drawn");
        co_await Frames(2);
        Note("frames");
        co_await RealSeconds(0.5f);
        Note("real");
        co_await Seconds(0.5f);
        Note("game");
        co_await Until([this] { return isReady; });
        Note("ready");
    }

    Task Lingers(std::shared_ptr<std::string> farewell) {
        // Runs when the coroutine's frame is destroyed and still reads the object's name, so the
        // task has to end before its object is taken apart. The text is shared because the test
        // reads it after both are gone.
        const OnExit leave([this, farewell] { *farewell = GetObject().Name(); });
        while (true) co_await NextFrame();
    }

    Task Awaits(Task inner) {
        try {
            co_await inner;
            Note("after");
        } catch (const std::runtime_error& error) {
            Note(error.what());
        }
    }

    Task Fails() {
        co_await NextFrame();
        throw std::runtime_error("tripped");
    }

    Task Counts(int times) {
        for (int i = 0; i < times; ++i) co_await CountsOne();
    }

    Task StopsItself() {
        co_await NextFrame();
        StopTasks(*this);
        // Stopping from inside does not cut the running code short: this note is still taken, and
        // the task ends at the wait below.
        Note("on to the next wait");
        co_await NextFrame();
        Note("too far");
    }

    Task EndsItsWorld() {
        co_await NextFrame();
        GetObject().Destroy();
        Scenes::Load("Empty");
        co_await NextFrame();
        ADD_FAILURE() << "resumed after its owner had gone";
    }

    std::vector<std::string> notes;
    bool isReady = false;
    int count = 0;

private:
    Task CountsOne() {
        ++count;
        co_return;
    }
    // The frame number lets one comparison check both order and timing.
    void Note(std::string_view what) { notes.push_back(fmt::format("{} {}", what, Time::Frame())); }
};

using Tasks = EngineTest;

TEST_F(Tasks, EachWaitKeepsItsOwnClock) {
    const auto actor = Make<Actor>();
    const TaskHandle task = actor->Waits().Start();
    Time::SetScale(0);
    Step(100);
    Time::SetScale(2);
    Step(20);
    actor->isReady = true;
    Step();
    // Half a real second is 30 frames, so 3 becomes 33 even at scale 0. The game clock stands
    // still until frame 100, then runs double: 0.5 s takes 15 frames, giving 115. The flag is set
    // after frame 120 and seen in 121.
    EXPECT_THAT(actor->notes,
                ElementsAre("begun 0", "drawn 1", "frames 3", "real 33", "game 115", "ready 121"));
    EXPECT_FALSE(task.IsRunning());
}

TEST_F(Tasks, EndWithAnyObjectInTheirChainWhileThatIsStillWhole) {
    const auto outer = Make<Actor>(), inner = Make<Actor>();
    const auto farewell = std::make_shared<std::string>();
    const TaskHandle task = outer->Awaits(inner->Lingers(farewell)).Start();
    inner->GetObject().SetActive(false);
    Step();
    EXPECT_TRUE(task.IsRunning());

    inner->GetObject().Destroy();
    Step();
    EXPECT_FALSE(task.IsRunning());
    EXPECT_EQ(*farewell, "Actor");
    // The outer task is dropped with the inner one; it does not go on as if its wait had finished.
    EXPECT_TRUE(outer->notes.empty());
}

TEST_F(Tasks, MayEndThemselvesTheirOwnerOrTheirScene) {
    AddFile("scenes/Empty.yaml", "[]");
    const auto actor = Make<Actor>();
    actor->Awaits(actor->StopsItself()).Start();
    Step(3);
    EXPECT_THAT(actor->notes, ElementsAre("on to the next wait 1"));

    actor->EndsItsWorld().Start();
    Step(3);
    EXPECT_EQ(Scenes::ActiveName(), "Empty");
}

TEST_F(Tasks, AnErrorGoesToWhoeverAwaitsAndElseToTheLog) {
    const auto actor = Make<Actor>();
    actor->Awaits(actor->Fails()).Start();
    actor->Fails().Start();
    Step();
    EXPECT_THAT(actor->notes, ElementsAre("tripped 1"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("(Actor): tripped")));
}

TEST_F(Tasks, ThatFinishAtOnceDoNotPileUpOnTheStack) {
    const auto actor = Make<Actor>();
    actor->Counts(300'000).Start();
    // No step is needed, as no part of the task ever waits. If each finished inner task resumed
    // its caller in a nested call, 300,000 rounds would deepen the stack each time.
    EXPECT_EQ(actor->count, 300'000);
}

}  // namespace
}  // namespace engine
