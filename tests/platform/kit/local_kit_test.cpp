/*
 * Tests the kit that stands in on the local machine for videos, ads, remote values and analytics.
 * StartWith writes the settings file, builds the kit on the data folder and restarts the game with
 * it; the tests then ask through Kit() and tap the overlays it shows. The last tests concern the
 * analytics log: its format, its size limit, and what happens when something else stands where its
 * files belong.
 */
#include "platform/kit/local_kit.h"

#include <thread>

#include "engine/canvas/widgets.h"
#include "engine/input/input.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"
#include "support/fake_input.h"
#include "support/not_a_file.h"
#include "support/unprivileged.h"

namespace platform {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

class LocalKitTest : public EngineTest {
protected:
    LocalKitTest() { setup.devices.input = &input; }
    // The runtime uses the input and the kit, which are members here and would otherwise be
    // destroyed before it.
    ~LocalKitTest() override { runtime.reset(); }

    void StartWith(std::string_view settings) {
        if (!settings.empty()) ReplaceFile(setup.dataFolder / "kit.yaml", settings);
        // The settings must be in place before this, and the restart must come last, so that the
        // game starts with the new kit.
        kit.emplace(setup.dataFolder);
        setup.devices.kit = &*kit;
        Restart();
    }

    void ShowVideo() {
        Kit().ShowRewardedVideo("outfit", [this](bool earned) {
            results.push_back(earned);
            // Noted so that a test can tell whether the answer came on its own thread.
            answeredOn = std::this_thread::get_id();
        });
    }

    void Tap(std::string_view name) {
        const auto rect = Get<RectTransform>(name);
        // The centre of the control's rectangle is in its own coordinates, so it is transformed
        // before it serves as a tap. The steps after it give the tap time to take effect.
        input.Tap(rect->GetTransform().TransformPoint({rect->LocalRect().Center(), 0}));
        Step(3);
    }

    FakeInput input;
    std::optional<LocalKit> kit;
    std::vector<bool> results;
    std::thread::id answeredOn;
};

TEST_F(LocalKitTest, AVideoSeenToItsEndPaysFromAnotherThreadWhileTheGameStandsStill) {
    StartWith("");
    // The video has to run on although game time stands still.
    Time::SetScale(0);
    ShowVideo();
    Play(2.9f);
    input.Down({270, 480});
    Step();
    // A touch in the middle of the screen lands on the video, so it does not count as one for the
    // game behind it.
    EXPECT_TRUE(Input::Touches().front().beganOnControl);
    EXPECT_THAT(results, ElementsAre());

    // The answer is still missing after 2.9 seconds and must be there a little after 3.
    Play(0.15f);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_NE(answeredOn, std::this_thread::get_id());
    EXPECT_FALSE(FindObject("KitVideo", Inactive::Include));
}

TEST_F(LocalKitTest, AVideoThatIsClosedEarlyOrAskedForOverAnotherPaysNothing) {
    StartWith("");
    ShowVideo();
    ShowVideo();
    // The second request is refused at once, while the first video keeps running and answers only
    // when it is closed below.
    EXPECT_THAT(results, ElementsAre(false));

    Play(1);
    Tap("CloseVideo");
    EXPECT_THAT(results, ElementsAre(false, false));

    ShowVideo();
    Restart();
    ShowVideo();
    Play(4);
    EXPECT_THAT(results, ElementsAre(false, false, true)) << "the one cut short by the quit never answers";
}

TEST_F(LocalKitTest, ByDefaultThereIsNoInterstitialAndNoBanner) {
    StartWith("");
    int closed = 0;
    Kit().ShowInterstitial("merge", [&] { ++closed; });
    Kit().ShowBanner();
    // The callback must come even when nothing is shown, or whoever waits for the ad to close
    // would wait for good.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Kit().BannerHeight(), 0);
}

TEST_F(LocalKitTest, TheSettingsFileGivesRemoteValuesConsentAndAds) {
    StartWith(
        "{remote: {cash: 500, fast: TRUE, odd: 5x}, consent: 2, rewarded: false, interstitial: true, banner: "
        "true}");
    const auto listener = SceneObject::Create("Listener");
    // All callbacks write into this one list, so it also shows their order. The -1 marks the
    // closing of the interstitial.
    std::vector<int> heard;
    Kit().remoteValuesReady.Add({listener.Get(), [&] { heard.push_back(Kit().RemoteInt("cash", 1)); }});
    Kit().bannerStatusChanged.Add({listener.Get(), [&](int height) { heard.push_back(height); }});
    Kit().SetUp();
    Kit().ShowInterstitial("merge", [&] { heard.push_back(-1); });
    Kit().ShowBanner();
    Play(4);
    Kit().HideBanner();

    // The banner's height comes before the remote value, although SetUp was called first; hiding
    // the banner reports a height of 0.
    EXPECT_THAT(heard, ElementsAre(64, 500, -1, 0));
    // 5x is not a number, so the caller's default is returned.
    EXPECT_EQ(Kit().RemoteInt("odd", 7), 7);
    EXPECT_TRUE(Kit().RemoteBool("fast", false));
    EXPECT_EQ(Kit().ConsentState(), 2);
    EXPECT_FALSE(Kit().IsRewardedVideoReady());
}

TEST_F(LocalKitTest, ANoticeStaysUntilItIsDismissed) {
    StartWith("");
    Kit().RateUs();
    Play(5);
    // The button must still be there after five seconds for this tap to find it.
    Tap("CloseNotice");
    EXPECT_FALSE(FindObject("KitThanks", Inactive::Include));
}

TEST_F(LocalKitTest, AnalyticsAreLinesOfJsonWithinALimit) {
    const auto path = setup.dataFolder / "analytics.jsonl";
    for (int run = 0; run < 50; ++run) {
        // A new log is opened for each line, so the limit must also take account of what earlier
        // runs have left in the file.
        AnalyticsLog(path, 2000)
            .Write(7, "event", "say \"hi\"\n", {{"Run", run}, {"Id", "A\\B"}, {"On", true}});
    }

    const std::string latest = ReadFile(path).value();
    EXPECT_THAT(latest, testing::EndsWith(R"({"time":7,"kind":"event","name":"say \"hi\"\u000a",)"
                                          R"("parameters":{"Run":49,"Id":"A\\B","On":true}})"
                                          "\n"));
    // The limit holds for the current and the older file together.
    EXPECT_LE(latest.size() + ReadFile(path.string() + ".1").value().size(), 2000u);
}

TEST_F(LocalKitTest, WhatIsNoFileInPlaceOfItsFilesIsPassedOver) {
    const auto log = setup.dataFolder / "analytics.jsonl";
    // Opening a FIFO to read normally blocks until someone writes to it, so reading it like a file
    // would hang the start.
    mkfifo((setup.dataFolder / "kit.yaml").c_str(), 0644);
    mkfifo(log.c_str(), 0644);
    StartWith("");
    Kit().SetUp();
    EXPECT_THAT(logged, testing::Contains(HasSubstr("kit.yaml is a FIFO, not a file")));

    Kit().LogEvent("Tapped", {}, {});
    EXPECT_THAT(ReadFile(log).value(), HasSubstr(R"("name":"Tapped")"));
    // The FIFO in the log's place was renamed, not deleted, and a regular log took its place.
    EXPECT_EQ(std::filesystem::symlink_status(log.string() + ".damaged-1").type(),
              std::filesystem::file_type::fifo);
}

/// What stands in the log's place and takes no writing, or a folder in the older log's place, is set aside,
/// and the log goes on through rotations, for a player whom the file's permissions bind.
TEST(AnalyticsLogFiles, WhatCannotBeWrittenInEitherPlaceIsSetAside) {
    namespace fs = std::filesystem;
    // The process id keeps test runs that go on side by side out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / fmt::format("legwork analytics?{}", getpid());
    const fs::path log = folder / "analytics.jsonl", older = folder / "analytics.jsonl.1";
    // Each case has a description, a step that creates the obstacle, and the path that is expected
    // to be set aside.
    const std::vector<std::tuple<std::string_view, std::function<void()>, fs::path>> cases{
        {"a folder as the log", [&] { fs::create_directories(log / "inside"); }, log},
        {"a folder as the older log", [&] { fs::create_directories(older / "inside"); }, older},
        {"a log out of reach",
         [&] {
             ReplaceFile(log, "{}\n");
             fs::permissions(log, fs::perms::none);
         },
         log},
    };
    // Turns a failed read into its message, so that the check fails with that text and the
    // remaining cases still run.
    const auto text = [](const fs::path& path) {
        try {
            return ReadFile(path).value_or("");
        } catch (const StorageError& error) {
            return std::string(error.what());
        }
    };
    for (const auto& [kind, make, place] : cases) {
        SCOPED_TRACE(kind);
        fs::remove_all(folder);
        fs::create_directory(folder);
        // The user without privileges must be able to create and rename files in here.
        fs::permissions(folder, fs::perms::all);
        make();
        testing::internal::CaptureStderr();
        {
            // Root is not held back by file permissions, so the log out of reach would be no
            // obstacle without this. It ends with the block, before the checks and the clean-up.
            const Unprivileged player;
            AnalyticsLog analytics(log, 2000);
            // A line takes nearly 70 bytes, so 40 of them exceed the 2000 and force a rotation.
            for (int event = 0; event < 40; ++event)
                analytics.Write(7, "event", "Tapped", {{"Event", event}});
        }
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    HasSubstr(fmt::format("It is kept as {}.damaged-1", place.filename().string())));
        EXPECT_TRUE(fs::exists(place.string() + ".damaged-1"));
        // The newest event is in the current log, and earlier ones have moved to the older file.
        EXPECT_THAT(text(log), HasSubstr(R"("Event":39)"));
        EXPECT_THAT(text(older), HasSubstr(R"("name":"Tapped")"));
    }
    fs::remove_all(folder);
}

}  // namespace
}  // namespace platform
