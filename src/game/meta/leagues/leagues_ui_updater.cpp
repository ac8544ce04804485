/*
 * Keeps the league button and race pop-up in step with the current sport, track and leg level.
 * UpdateInfo refills all the widgets on creation, when gameplay starts and when the button is
 * clicked. Leg level changes decide whether the button shows, and the first one that qualifies
 * starts a delayed opening of the pop-up. A repeating check separately drives the new-race icon.
 */
#include "game/meta/leagues/leagues_ui_updater.h"

#include "engine/text/format.h"
#include "engine/text/letter_case.h"
#include "game/core/events/event_manager.h"
#include "game/core/scheduling/action_scheduler.h"
#include "game/core/widgets/widget_extensions.h"
#include "game/economy/wallet/currency_controller.h"
#include "game/meta/leagues/leagues_names_database.h"
#include "game/meta/sports/sports_so.h"
#include "game/meta/tutorials/activators.h"
#include "game/race/data/race_data_so.h"
#include "game/running/run_events.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/screens/window_main_gameplay.h"
#include "game/ui/windows/window_manager.h"

namespace game {
namespace {

constexpr std::string_view CheckForRace = "CheckForRace";
constexpr float CheckInterval = 0.5f;
constexpr float FirstOpeningDelay = 3;
// Track indexes count from 0, so this is the track that the button calls race 2.
constexpr int TrackWithArrow = 1;

// The race button, the unlock text, the new-race icon and the arrow share this test, so they agree
// on when a race is open. A leg exactly at the entry level is enough.
bool CanEnterCurrentRace() {
    return CurrentSport().LegsData->Level() >= RaceDataSO::Instance()->CurrentTrackData().EntryLegLevel;
}

}  // namespace

void LeaguesUIUpdater::Describe(Type<LeaguesUIUpdater>& type) {
    type.Field("buttonImage", &LeaguesUIUpdater::buttonImage).Required();
    type.Field("arrowTutorialForOpenPopupButton", &LeaguesUIUpdater::arrowTutorialForOpenPopupButton)
        .Required();
    type.Field("buttonMedalImage", &LeaguesUIUpdater::buttonMedalImage).Required();
    type.Field("buttonLeagueNameText", &LeaguesUIUpdater::buttonLeagueNameText).Required();
    type.Field("buttonBeatRaceText", &LeaguesUIUpdater::buttonBeatRaceText).Required();
    type.Field("currentMedalImage", &LeaguesUIUpdater::currentMedalImage).Required();
    type.Field("titleText", &LeaguesUIUpdater::titleText).Required();
    type.Field("racePreviewImage", &LeaguesUIUpdater::racePreviewImage).Required();
    type.Field("rewardText", &LeaguesUIUpdater::rewardText).Required();
    type.Field("rewardIcon", &LeaguesUIUpdater::rewardIcon);
    type.Field("locationText", &LeaguesUIUpdater::locationText).Required();
    type.Field("suggestedLegLevelText", &LeaguesUIUpdater::suggestedLegLevelText).Required();
    type.Field("raceButton", &LeaguesUIUpdater::raceButton).Required();
    type.Field("popupPanel", &LeaguesUIUpdater::popupPanel).Required();
    type.Field("sportID", &LeaguesUIUpdater::sportID);
    type.Field("newRaceAvailableIcon", &LeaguesUIUpdater::newRaceAvailableIcon);
    type.Field("shownFirstTime", &LeaguesUIUpdater::shownFirstTime);
    type.Method("UpdateInfo", &LeaguesUIUpdater::UpdateInfo);
}

void LeaguesUIUpdater::OnCreate() {
    // The first opening shows the pop-up by activating this parent, not the panel itself.
    popupParent = popupPanel->GetObject().Parent();
    _openPopupButton = buttonImage->GetComponent<Button>();
    _openPopupButton->onClick.AddListener({this, &LeaguesUIUpdater::UpdateInfo});

    const Ref<EventManager> bus = EventManager::Instance();
    bus->RegisterForEvent(events::StartGamePlay, {this, &LeaguesUIUpdater::UpdateInfo});
    bus->RegisterForEvent<int>(events::OnChangeCharacterLegsLevel,
                               {this, &LeaguesUIUpdater::OnLegLevelChanged});
    UpdateInfo();
    // The test is handed over as a function, so it reads the track and leg level when it is
    // called, not as they are now.
    arrowTutorialForOpenPopupButton->SetExternalValidation([] {
        return RaceDataSO::Instance()->CurrentTrackIndex() == TrackWithArrow && CanEnterCurrentRace();
    });
}

void LeaguesUIUpdater::OnStart() {
    // The check captures the icon and not this component, so it does not depend on the updater's
    // own fields.
    const auto check = [icon = newRaceAvailableIcon] {
        Extensions::TrySetActive(icon, CanEnterCurrentRace());
    };
    ActionScheduler::Instance()->LoadRepeatingAction(CheckForRace, check, CheckInterval);
}

void LeaguesUIUpdater::OnDestroy() {
    EventManager::UnRegisterForEvent(events::StartGamePlay, {this, &LeaguesUIUpdater::UpdateInfo});
    EventManager::UnRegisterForEvent<int>(events::OnChangeCharacterLegsLevel,
                                          {this, &LeaguesUIUpdater::OnLegLevelChanged});
    // The scheduler may already be gone when this is destroyed, hence the test. The check is
    // cancelled by its name, which has to match the one used in OnStart.
    if (const auto scheduler = ActionScheduler::Instance()) scheduler->CancelRepeatingAction(CheckForRace);
}

void LeaguesUIUpdater::UpdateInfo() {
    const ContestLeague& league = CurrentSport().RaceLocations->CurrentLocation().CurrentLeague();
    const std::string leagueName = ToUpper(Localized(league.Name));
    buttonImage->SetColor(league.LeagueColorRibbon);
    buttonMedalImage->SetSprite(league.ImageMedal);
    currentMedalImage->SetSprite(league.RibbonImage);
    buttonLeagueNameText->SetText(leagueName);
    titleText->SetText(leagueName);

    const RaceDataSO& races = *RaceDataSO::Instance();
    const TrackData& track = races.CurrentTrackData();
    // The index starts at 0, so the first track reads as race 1.
    buttonBeatRaceText->SetText(Format(Localized("RACE {0}"), races.CurrentTrackIndex() + 1));
    racePreviewImage->SetSprite(track.PreviewSprite);
    locationText->SetText(Localized(track.LocationName));
    std::string currency;
    // GetReward also fills in the currency's name, so it has to run before the icon is looked up
    // by that name.
    rewardText->SetText(Format(Localized("PRIZE: {0}"), races.GetReward(1, currency)));
    Extensions::TrySetSprite(rewardIcon, CurrencyController::Instance()->GetCurrency(currency)->Icon);

    const bool canEnter = CanEnterCurrentRace();
    // When the race is open the text is emptied and its parent hidden. Otherwise it names the
    // level needed, so entry level 12 is filled in as 12.
    suggestedLegLevelText->SetText(canEnter ? ""
                                            : Format(Localized("Unlock at LVL:{0}"), track.EntryLegLevel));
    suggestedLegLevelText->GetObject().Parent()->SetActive(!canEnter);
    raceButton->SetInteractable(canEnter);
    // This comes last, after the texts and the visibility that the layout depends on have changed.
    RebuildLayout(popupPanel->GetObject());
}

void LeaguesUIUpdater::OnLegLevelChanged(int legLevel) {
    OfferArrow().Start();
    // The button needs both a leg level that the race data accepts and the sport this updater was
    // set up for.
    const bool hasButton =
        RaceDataSO::Instance()->ValidateRaceShowLevel(legLevel) && CurrentSport().ID == sportID;
    // An empty key name turns the first-time opening off. Once the key is stored, the button
    // simply follows the condition. Before that, a level that does not qualify leaves the button
    // as it is.
    if (shownFirstTime.empty() || Stored().HasKey(shownFirstTime)) {
        buttonImage->GetObject().SetActive(hasButton);
    } else if (hasButton) {
        // The key is stored before the wait begins, so another level change in the meantime takes
        // the branch above and does not start a second opening. It also means that an opening cut
        // short is not repeated.
        Stored().SetInt(shownFirstTime, 1);
        Stored().Flush();
        FirstOpening().Start();
    }
}

Task LeaguesUIUpdater::OfferArrow() {
    // The arrow is tried one frame later, after the handlers of the current level change have had
    // their turn.
    co_await NextFrame();
    arrowTutorialForOpenPopupButton->TryEnableComponent();
}

Task LeaguesUIUpdater::FirstOpening() {
    co_await Seconds(FirstOpeningDelay);
    // After the three seconds the wait goes on for as long as the main gameplay window is closed,
    // so the pop-up does not open without it.
    co_await Until([] { return WindowManager::GetWindow<WindowMainGameplay>()->IsOpen(); });
    buttonImage->GetObject().SetActive(true);
    // Invoking the click runs UpdateInfo, so the pop-up has fresh contents before its parent is
    // activated.
    _openPopupButton->onClick.Invoke();
    popupParent->SetActive(true);
}

}  // namespace game
