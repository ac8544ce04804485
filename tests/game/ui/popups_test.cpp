/*
 * Checks the popup window: how requests are compared and queued, how buttons and lent content
 * behave, and how a rewarded video pays out. Requests are plain PopupData records handed to Init,
 * which either shows them or puts them in line. The tests then close the popup and let time pass,
 * because the next one opens only after a pause. The fixture supplies a fake kit, so a test
 * decides itself whether a video was earned.
 */
#include "game/ui/popups/window_popup.h"
#include "game/ui/windows/window_manager.h"
#include "support/fake_kit.h"
#include "support/game_test.h"

namespace game {
namespace {

PopupData Titled(std::string title, int priority = 0) {
    // Starts from the defaults so that two records with the same title and priority compare as
    // equal, which the queue test relies on.
    PopupData data = PopupData::Default();
    data.titleSettings.text = std::move(title);
    data.priority = priority;
    return data;
}

class Popups : public GameTest {
protected:
    Popups() { setup.devices.kit = &kit; }
    // The runtime belongs to the base class but uses the kit, a member here. Members are destroyed
    // before the base, so the runtime has to go first or it would hold a dangling pointer.
    ~Popups() override { runtime.reset(); }

    void SetUp() override {
        GameTest::SetUp();
        Scenes::LoadNow("Prizes");
        Step();
    }

    static WindowPopup& Window() { return *WindowManager::GetWindow<WindowPopup>(); }
    static std::string Shown() {
        // The title is looked up only while the window is open; a closed window reads as an empty
        // string.
        return Window().IsOpen() ? Get<RichText>("Popup(Clone)/Panel/Ribbon/Title")->Text() : "";
    }

    FakeKit kit;
    Object listener;
};

TEST_F(Popups, RecordsAreEqualWhenTheyLookTheSame) {
    PopupData first = Titled("A");
    // NaN isn't equal to itself, so a plain field by field comparison would call even a copy
    // different.
    first.elementsSpacing = std::nanf("");
    PopupData second = first;
    // Actions and the placement of extra content don't count towards equality, and equal records
    // must also hash alike.
    second.button1Settings.action = second.closeButtonAction = Handler<>(&listener, [] {});
    second.additionalContentPlacement = PopupData::AdditionalContentPlacement::Top;
    EXPECT_TRUE(first.Equals(second));
    EXPECT_EQ(first.GetHashCode(), second.GetHashCode());

    second.imageSettings.textSetting.text = "caption";
    EXPECT_FALSE(first.Equals(second));
    EXPECT_NE(first.GetHashCode(), second.GetHashCode());
}

TEST_F(Popups, ComeOneAtATimeByPriorityAndNeverTwice) {
    // The first request opens at once in spite of its 9, as nothing else is waiting. After it the
    // lower number goes first: 1, then the two fives in order of arrival. The repeats of the one
    // showing and of one in line are dropped.
    for (const PopupData& data : {Titled("now", 9), Titled("third", 5), Titled("second", 1),
                                  Titled("fourth", 5), Titled("now", 9), Titled("third", 5)}) {
        Window().Init(data);
    }
    for (const char* title : {"now", "second", "third", "fourth", ""}) {
        EXPECT_EQ(Shown(), title);
        Get<Button>("ClosePopup")->onClick.Invoke();
        // After 2 s the next popup still hasn't come; it opens within the following 0.7 s.
        Play(2);
        EXPECT_EQ(Shown(), "");
        Play(0.7f);
    }
}

TEST_F(Popups, ButtonsWaitAndArePolledAndLentContentGoesHome) {
    bool affordable = false;
    const Ref<RectTransform> lent = Get<RectTransform>("Pointer");
    PopupData data = Titled("Offer");
    data.button1Settings.enableDelay = 2;
    data.button1Settings.UpdateInteractable = [&affordable] { return affordable; };
    data.buttonsLayout = PopupData::ButtonsLayout::Vertical;
    // The same element is listed twice on purpose: it must still be placed first in the card and
    // find its way home.
    data.additionalContent = {lent, lent};
    data.additionalContentPlacement = PopupData::AdditionalContentPlacement::Top;
    Window().Init(data);

    const Ref<Button> button = Get<Button>("Column/PopupButton1");
    EXPECT_FALSE(FindObject("PopupButton2"));
    EXPECT_EQ(&FindObject("Card")->Child(0), &lent->GetObject());
    affordable = true;
    // The condition is already true, so what holds the button back here is the delay of 2 s: 1.9 s
    // is too early, 2.1 s is enough.
    Play(1.9f);
    EXPECT_FALSE(button->IsInteractable());
    Play(0.2f);
    EXPECT_TRUE(button->IsInteractable());
    affordable = false;
    Step(2);
    EXPECT_FALSE(button->IsInteractable());

    WindowManager::GetWindow<WindowPopup>()->CloseImmediate();
    EXPECT_EQ(lent->GetObject().Parent()->Name(), "Hud");
    Window().Init(Titled("Next"));
    Play(1);
    EXPECT_EQ(Shown(), "Next");
    // This is the same button object as before, and affordable is still false. Being usable shows
    // that the old delay and condition were cleared for the new popup.
    EXPECT_TRUE(button->IsInteractable());
}

TEST_F(Popups, AVideoOfferRewardsOnlyAnEarnedVideo) {
    int rewards = 0;
    for (const bool earned : {false, true}) {
        WindowPopup::ShowRewardedVideoPopup("Hat", "A hat", "WATCH", "shirt", RewardedVideoName::outfit,
                                            {&listener, [&rewards] { ++rewards; }});
        Play(0.5f);
        Get<Button>("PopupButton1")->onClick.Invoke();
        // Joined before the game plays on, so the result of the video has been delivered when the
        // frames below run.
        kit.EndVideo(earned).join();
        Play(0.5f);
        EXPECT_EQ(rewards, earned ? 1 : 0);
        EXPECT_EQ(Shown(), "");
    }
    EXPECT_THAT(kit.shown, testing::ElementsAre("outfit", "outfit"));
}

}  // namespace

}  // namespace game
