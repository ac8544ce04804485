/*
 * Builds the preset settings of pop-ups and gives the records value equality and matching hashes.
 * For each record type, one Compared overload lists the fields that count; SameFields and
 * HashFields both walk that list, so the two cannot drift apart. Nested records are handled by
 * their own Equals and GetHashCode, which lead back into the same helpers.
 */
#include "game/ui/popups/popup_data.h"

#include <bit>
#include <tuple>

#include "game/core/widgets/widget_extensions.h"
#include "game/ui/controls/buttons_sound_controller.h"

namespace game {
namespace {

// What takes part in equality, and so in the hash.

auto Compared(const PopupTextSettings& s) {
    return std::tie(s.fontType, s.text, s.fontSize, s.color, s.textAnchor);
}

auto Compared(const PopupImageSettings& s) {
    return std::tie(s.useBackground, s.imageWidth, s.imageHeight, s.imageBGWidth, s.imageBGHeight,
                    s.spriteName, s.textSetting, s.imagePivot, s.imageColor, s.useShine);
}

// The two handlers and UpdateInteractable are left out, so buttons that look alike but act
// differently are equal.
auto Compared(const PopupButtonSettings& s) {
    return std::tie(s.useBorder, s.useShine, s.justText, s.spritePositionRight, s.text, s.spriteName,
                    s.enableDelay, s.fontColor, s.color);
}

// A new field counts only once it is listed here. The close action, the additional content and its
// placement are absent, so pop-ups differing only in those are equal.
auto Compared(const PopupData& d) {
    return std::tie(d.showCloseButton, d.useLevelupParticles, d.priority, d.titleSettings,
                    d.bottomDescriptionSettings, d.middleDescriptionSettings, d.topDescriptionSettings,
                    d.imageSettings, d.button1Settings, d.button2Settings, d.button3Settings, d.buttonsLayout,
                    d.BackgroundColor, d.titleBackgroundColor, d.elementsSpacing);
}

// By the plain rule NaN differs from itself, and a record holding one would not even equal itself.
bool Same(float a, float b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

bool Same(Color a, Color b) {
    return Same(a.r, b.r) && Same(a.g, b.g) && Same(a.b, b.b) && Same(a.a, b.a);
}

template <class T>
bool Same(const T& a, const T& b) {
    if constexpr (requires { a.Equals(b); }) {
        return a.Equals(b);
    } else {
        return a == b;
    }
}

template <class Record>
bool SameFields(const Record& a, const Record& b) {
    // The outer apply unpacks the fields of a, the inner one those of b, and the fold compares
    // them in pairs, stopping at the first difference.
    const auto compare = [&b](const auto&... ours) {
        return std::apply([&](const auto&... theirs) { return (Same(ours, theirs) && ...); }, Compared(b));
    };
    return std::apply(compare, Compared(a));
}

int Hash(float value) {
    // Both zeros are the same, and so are all that are not a number.
    return value == 0 || std::isnan(value) ? 0 : std::bit_cast<int>(value);
}

int Hash(Vec2 v) {
    // Without the shift, equal components such as (0.5, 0.5) would cancel to 0, and swapped ones
    // would hash alike.
    return Hash(v.x) ^ (Hash(v.y) << 2);
}

int Hash(Color c) {
    return Hash(Vec2(c.r, c.g)) ^ (Hash(c.b) >> 2) ^ (Hash(c.a) >> 1);
}

int Hash(const std::string& text) {
    // std::hash promises the same result only within one run of the program, so these codes must
    // not be saved.
    return text.empty() ? 0 : static_cast<int>(std::hash<std::string>()(text));
}

template <class T>
int Hash(const T& value) {
    if constexpr (requires { value.GetHashCode(); }) {
        return value.GetHashCode();
    } else {
        // Plain fields such as bools, ints and enums are cast directly.
        return static_cast<int>(value);
    }
}

template <class Record>
int HashFields(const Record& record) {
    unsigned hash = 0;
    // Multiplying before each field makes the order count: 1 then 2 gives 397 ^ 2 = 399, while 2
    // then 1 gives 794 ^ 1 = 795. The arithmetic is unsigned, so overflow wraps instead of being
    // undefined.
    const auto mix = [&hash](int field) { hash = (hash * 397) ^ static_cast<unsigned>(field); };
    std::apply([&](const auto&... fields) { (mix(Hash(fields)), ...); }, Compared(record));
    return static_cast<int>(hash);
}

}  // namespace

// Returns a whole record with the given size, not a size.
PopupTextSettings PopupTextSettings::GetDefaultFontSize(int size) {
    PopupTextSettings settings;
    settings.fontSize = size;
    return settings;
}

PopupTextSettings PopupTextSettings::DefaultLeftCentered() {
    PopupTextSettings settings;
    settings.color = Color::White();
    settings.textAnchor = Alignment::Left;
    return settings;
}

PopupButtonSettings PopupButtonSettings::DisabledDefault() {
    PopupButtonSettings settings;
    // Without a sound controller the sound action stays empty and the rest of the record is still
    // built. A default PopupData comes through here three times, once for each button.
    if (const auto feedback = ButtonsSoundController::Instance()) {
        settings.soundAction = {feedback.Get(), &ButtonsSoundController::PlayButtonSound};
    }
    return settings;
}

PopupButtonSettings PopupButtonSettings::DefaultOk() {
    PopupButtonSettings settings = DisabledDefault();
    settings.text = "OK";
    return settings;
}

PopupButtonSettings PopupButtonSettings::YellowClaimButtonWithAd() {
    PopupButtonSettings settings = DisabledDefault();
    settings.text = "CLAIM";
    settings.spriteName = "play";
    settings.color = Constants::Colors::YellowButton();
    settings.useShine = true;
    return settings;
}

bool PopupTextSettings::Equals(const PopupTextSettings& other) const {
    return SameFields(*this, other);
}

int PopupTextSettings::GetHashCode() const {
    return HashFields(*this);
}

bool PopupImageSettings::Equals(const PopupImageSettings& other) const {
    return SameFields(*this, other);
}

int PopupImageSettings::GetHashCode() const {
    return HashFields(*this);
}

bool PopupButtonSettings::Equals(const PopupButtonSettings& other) const {
    return SameFields(*this, other);
}

int PopupButtonSettings::GetHashCode() const {
    return HashFields(*this);
}

// Stricter than CompareTo, which looks at priority alone: two pop-ups can compare as 0 and still
// not be equal.
bool PopupData::Equals(const PopupData& other) const {
    return SameFields(*this, other);
}

int PopupData::GetHashCode() const {
    return HashFields(*this);
}

}  // namespace game
