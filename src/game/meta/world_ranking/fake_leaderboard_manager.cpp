/*
 * Builds a made-up leaderboard around the player's real cups and leg level. OnStart fixes the
 * total for the session, and later changes merely set _shouldUpdate; the work waits for an update
 * event that arrives while the window is closed. Then the player's place is worked out from the
 * cups, made-up rows are written above and below it, and two events hand out the player's index
 * and the list. Listeners share the one vector that is refilled each time, so it must not be
 * rebuilt while a view is reading it.
 */
#include "game/meta/world_ranking/fake_leaderboard_manager.h"

#include "engine/text/format.h"
#include "game/core/scheduling/action_scheduler.h"
#include "game/economy/legs/leg_level_badge_data.h"
#include "game/economy/wallet/currency_controller.h"
#include "game/meta/ranking/flag_image_data.h"
#include "game/meta/sports/sports_so.h"
#include "game/meta/world_ranking/word_wide_leaderboard_window.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/scoreboard/name_provider.h"
#include "game/ui/windows/window_manager.h"

namespace game {
namespace {

constexpr std::string_view TotalPlayersKey = "TotalPlayers";
constexpr std::string_view RefreshAction = "UpdateWorldWideLeaderboard";
constexpr float RefreshInterval = 60;

const std::string PlayerName = "You";

/// Makes up the players on one side of ours, whose leg levels fall from row to row.
class Strangers {
public:
    // The level changes by _fall for each row: from 10 to 4 over 3 rows it is -2, so the rows
    // start from 10, 8 and 6. With the player in first place there are 0 rows above, and the max
    // with 1 avoids a division by zero.
    Strangers(int firstRow, int firstLevel, int lastLevel, int rows)
        : _firstRow(firstRow),
          _firstLevel(firstLevel),
          _fall(static_cast<float>(lastLevel - firstLevel) / static_cast<float>(std::max(rows, 1))) {
        // Badges are looked up once here, not once for each row. Make clamps its level to at most
        // firstLevel, so the index stays inside this table.
        for (int level = 0; level <= firstLevel; ++level)
            _badges.push_back(&LegLevelBadgeData::Instance()->GetBadge(level));
    }

    FakeLeaderboardManager::LeaderboardEntry Make(int row, int trophies) {
        const int even =
            RoundToInt(static_cast<float>(_firstLevel) + _fall * static_cast<float>(row - _firstRow));
        // The random nudge makes the fall uneven, so neighbouring rows can be slightly out of
        // order by level; only the trophies are strictly sorted.
        const int level = std::clamp(even + _random.Range(-1, 1), 1, _firstLevel);
        return {.Rank = row + 1,
                .Trophies = trophies,
                .Level = level,
                .Name = &_names.GetRandomName(),
                .CountryFlag = &_flags.GetRandomFlagSprite(),
                .LevelBadge = _badges[level]};
    }

private:
    int _firstRow;
    int _firstLevel;
    float _fall;
    std::vector<const Sprite*> _badges;
    RandomSource& _random = Random();
    NameProvider& _names = *NameProvider::Instance();
    const FlagImageData& _flags = *FlagImageData::Instance();
};

}  // namespace

void FakeLeaderboardManager::Describe(Type<FakeLeaderboardManager>& type) {
    type.Field("minFakeTotalPlayerCount", &FakeLeaderboardManager::minFakeTotalPlayerCount);
    type.Field("maxFakeTotalPlayerCount", &FakeLeaderboardManager::maxFakeTotalPlayerCount);
    type.Field("maxTotalPlayerCount", &FakeLeaderboardManager::maxTotalPlayerCount);
    type.Field("minFakeTotalPlayerAdd", &FakeLeaderboardManager::minFakeTotalPlayerAdd);
    type.Field("maxFakeTotalPlayerAdd", &FakeLeaderboardManager::maxFakeTotalPlayerAdd);
    type.Field("leaderboardDisplaySize", &FakeLeaderboardManager::leaderboardDisplaySize);
    type.Field("minRandomRankAdjustment", &FakeLeaderboardManager::minRandomRankAdjustment);
    type.Field("maxRandomRankAdjustment", &FakeLeaderboardManager::maxRandomRankAdjustment);
    type.Field("minTrophies", &FakeLeaderboardManager::minTrophies);
    type.Field("maxTrophies", &FakeLeaderboardManager::maxTrophies);
    type.Field("minTrophiesDifference", &FakeLeaderboardManager::minTrophiesDifference);
    type.Field("maxTrophiesDifference", &FakeLeaderboardManager::maxTrophiesDifference);
    type.Field("disclaimerText", &FakeLeaderboardManager::disclaimerText);
    type.Method("OnPlayerActive", &FakeLeaderboardManager::OnPlayerActive);
}

int FakeLeaderboardManager::TotalPlayers() const {
    const int total = Stored().HasKey(TotalPlayersKey)
                          ? Stored().GetInt(TotalPlayersKey)
                          : Random().Range(minFakeTotalPlayerCount, maxFakeTotalPlayerCount);
    return Clamp(total, 0, maxTotalPlayerCount);
}

void FakeLeaderboardManager::SetTotalPlayers(int total) {
    Stored().SetInt(TotalPlayersKey, Clamp(total, 0, maxTotalPlayerCount));
}

void FakeLeaderboardManager::OnCreate() {
    // An update event that comes before BuildFirstList does nothing, because _shouldUpdate starts
    // as false.
    EventManager::Instance()->RegisterForEvent(events::UpdateWorldWideLeaderboard,
                                               {this, &FakeLeaderboardManager::OnPlayerActive});
}

void FakeLeaderboardManager::OnStart() {
    const int growth = Random().Range(minFakeTotalPlayerAdd, maxFakeTotalPlayerAdd);
    // The sum is clamped as it is stored, then read back, so the count used for ranking equals the
    // stored one. With the default limit, 298,000 plus 7,000 gives 300,000.
    SetTotalPlayers(TotalPlayers() + growth);
    _fakeTotalPlayerCount = TotalPlayers();
    const Ref<EventManager> bus = EventManager::Instance();
    bus->RaiseEvent<std::string>(
        events::OnTotalFakePlayersUpdated,
        Format(Localized(disclaimerText), leaderboardDisplaySize, _fakeTotalPlayerCount));

    // OnDestroy leaves this action loaded, so the callback tests its reference before it touches
    // the component. It only marks the list as out of date; nothing is rebuilt until the next
    // update event.
    const auto mark = [self = Ref(this)] {
        if (self) self->_shouldUpdate = true;
    };
    ActionScheduler::Instance()->LoadRepeatingAction(RefreshAction, mark, RefreshInterval);
    CurrencyController::Instance()->GetCurrency<Cups>()->OnChanged.AddListener(
        {this, &FakeLeaderboardManager::OnCupsAdded});
    bus->RegisterForEvent(events::OnChangeCharacterLegsLevel,
                          {this, &FakeLeaderboardManager::OnLegLeveChanged});
    BuildFirstList().Start();
}

void FakeLeaderboardManager::OnDestroy() {
    EventManager::UnRegisterForEvent(events::UpdateWorldWideLeaderboard,
                                     {this, &FakeLeaderboardManager::OnPlayerActive});
    EventManager::UnRegisterForEvent(events::OnChangeCharacterLegsLevel,
                                     {this, &FakeLeaderboardManager::OnLegLeveChanged});
    // The wallet may already be gone when this component is destroyed.
    if (const auto wallet = CurrencyController::Instance())
        wallet->GetCurrency<Cups>()->OnChanged.RemoveListener({this, &FakeLeaderboardManager::OnCupsAdded});
}

Task FakeLeaderboardManager::BuildFirstList() {
    // Without this, OnPlayerActive would return at once, as nothing has changed yet.
    _shouldUpdate = true;
    co_await NextFrame();
    OnPlayerActive();
    // OnPlayerActive has just cleared the flag. Setting it again makes the next update event, such
    // as the one the window raises on opening, build a fresh list.
    _shouldUpdate = true;
}

void FakeLeaderboardManager::OnPlayerActive() {
    const auto window =
        WindowManager::Instance() ? WindowManager::GetWindow<WordWideLeaderboardWindow>() : nullptr;
    // When the window is open the flag stays set, so the rebuild is put off and not lost. A window
    // that does not exist counts as closed.
    if (!_shouldUpdate || (window && window->IsOpen())) return;
    _shouldUpdate = false;
    CalculatePlayerPosition();
    UpdateLeaderboardUI();
}

void FakeLeaderboardManager::CalculatePlayerPosition() {
    // A damaged store can hold a negative total; the list counts from none.
    const int trophies = std::max(0, CurrencyController::Instance()->GetCurrency<Cups>()->Current());
    // The share is not limited to 0..1: cups outside the range give a value below 0 or above 1,
    // and the rank is limited further down.
    const float share =
        static_cast<float>(trophies - minTrophies) / static_cast<float>(maxTrophies - minTrophies);
    // Counts places from the bottom, where 1 is last. With 2,500 cups, the default limits and
    // 100,001 players, the share is 0.25 and the place is 25,001; without jitter that leaves
    // 75,000 players above, shown as rank 75,001.
    const std::int64_t fromBottom = ToInt(share * static_cast<float>(_fakeTotalPlayerCount - 1) + 1);
    const int jitter = Random().Range(minRandomRankAdjustment, maxRandomRankAdjustment);
    // The inner max keeps the player from falling below last place, and the outer one from rising
    // above first. The sum is made in 64 bits and then brought into int range, so huge cup counts
    // cannot wrap around.
    _playerRank = std::max(0, _fakeTotalPlayerCount - std::max(1, Saturate(fromBottom + jitter)));

    const LegsSO& legs = *SportsSO::Instance()->Item(SportsSO::RunnerID)->LegsData;
    _playerEntry = {.Rank = _playerRank + 1,
                    .Trophies = trophies,
                    .Level = legs.Level(),
                    .isPlayer = true,
                    .Name = &PlayerName,
                    .CountryFlag = &FlagImageData::Instance()->DefaultPlayerFlag(),
                    .LevelBadge = &LegLevelBadgeData::Instance()->GetBadge(legs.Level())};
    GenerateSurroundingEntries(1, legs.Count());
}

// Nobody above the player has fewer trophies and nobody below has more, so each side is put in order by
// itself, and among equals the player keeps the place that the cups have earned.
void FakeLeaderboardManager::GenerateSurroundingEntries(int /*minLevel*/, int maxLevel) {
    // The max keeps the number of rows below from going negative. The player is added on top of
    // the total: with a total of 5 and a rank of 2 there are 2 rows above, the player and 3 below,
    // so 6 in all.
    const int total = std::max(TotalPlayers(), _playerRank);
    const int playerLevel = Clamp(_playerEntry.Level, 1, maxLevel);
    std::vector<LeaderboardEntry>& entries = *leaderboardEntries;
    entries.clear();
    entries.reserve(total + 1);
    int row = 0;

    Strangers better(0, maxLevel, playerLevel, _playerRank);
    // The most that can be added to the player's trophies without overflowing an int.
    const int mostAhead = std::numeric_limits<int>::max() - _playerEntry.Trophies;
    // The gaps come least first, so taking them from the back puts the largest lead on top. Gaps
    // of 0, 2 and 5 with 100 trophies give rows of 105, 102 and 100.
    for (std::vector<int> gaps = DrawTrophyGaps(_playerRank); !gaps.empty(); gaps.pop_back())
        entries.push_back(better.Make(row++, _playerEntry.Trophies + std::min(gaps.back(), mostAhead)));

    // Exactly _playerRank rows have been written, so the player's index in the list equals
    // _playerRank, the value sent to listeners below.
    entries.push_back(_playerEntry);
    Strangers worse(row++, playerLevel, 1, total + 1);
    // Here the gaps are used least first, so trophies fall down the list, and those that would go
    // below zero stop at 0.
    for (const int gap : DrawTrophyGaps(total - _playerRank))
        entries.push_back(worse.Make(row++, std::max(0, _playerEntry.Trophies - gap)));

    EventManager::Instance()->RaiseEvent<int>(events::PlayerIndexUpdated, _playerRank);
}

// The nth player away is n random steps away. A comparison sort of that many would not fit in a frame, so
// this counts them; a gap other than 0 is drawn at most once for each size of step.
std::vector<int> FakeLeaderboardManager::DrawTrophyGaps(int count) const {
    constexpr int StepLimit = std::numeric_limits<std::uint8_t>::max();
    const int least = Clamp(minTrophiesDifference, 0, StepLimit);
    // At least one above `least`, so the range is never empty. The upper bound is itself not
    // drawn: the defaults 0 and 4 give steps of 0 to 3.
    const int beyond = Clamp(maxTrophiesDifference, least + 1, StepLimit + 1);
    // One counter for each possible gap, up to count times the largest step. A byte is enough
    // because steps stop at 255, and each size of step can reach a given gap once.
    std::vector<std::uint8_t> drawn(count * (beyond - 1) + 1);
    int ties = 0;
    RandomSource& random = Random();
    for (int n = 1; n <= count; ++n) {
        const int gap = n * random.Range(least, beyond);
        ++drawn[gap];
        // A step of 0 gives gap 0 for any n, which could overflow drawn[0]. Zeros are therefore
        // counted here, and drawn[0] is never read.
        ties += gap == 0;
    }

    // Each gap is written where its run begins, over any that was never drawn; then the runs are filled.
    std::vector<int> gaps(count);
    // Say 4 draws give 2, 2, 6 and 0. One tie puts the first run at index 1; gap 1 is written
    // there and overwritten by 2, whose run of two moves start to 3, where 3, 4 and 5 give way to
    // 6. That leaves 0, 2, 0, 6, and the next loop fills it to 0, 2, 2, 6.
    for (int gap = 1, start = ties; start < count; start += drawn[gap++]) gaps[start] = gap;
    for (int n = 1; n < count; ++n) gaps[n] = std::max(gaps[n], gaps[n - 1]);
    return gaps;
}

// Sends the shared pointer, so the rows are not copied.
void FakeLeaderboardManager::UpdateLeaderboardUI() const {
    EventManager::Instance()->RaiseEvent<Entries>(events::OnWorldWideLeaderboardInfo, leaderboardEntries);
}

}  // namespace game
