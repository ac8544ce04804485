#pragma once

#include "engine/canvas/widgets.h"
#include "game/core/widgets/font_manager.h"

namespace game {

// The values that describe a pop-up. They compare and hash by what the player would see: actions and lent
// content take no part.

struct PopupTextSettings {
    static PopupTextSettings Default() { return {}; }
    static PopupTextSettings GetDefaultFontSize(int size);
    static PopupTextSettings DefaultLeftCentered();

    Ref<FontAsset> Font() const { return FontManager::Instance()->GetFont(fontType); }
    bool Equals(const PopupTextSettings& other) const;
    int GetHashCode() const;

    FontType fontType = FontType::OdudaRegular;
    std::string text;  ///< An empty one hides the label.
    int fontSize = 18;
    Color color{0.5f, 0.5f, 0.5f, 1};
    Alignment textAnchor = Alignment::Center;
};

struct PopupImageSettings {
    static PopupImageSettings Default() { return {}; }

    bool Equals(const PopupImageSettings& other) const;
    int GetHashCode() const;

    bool useBackground = false;
    float imageWidth = 50;
    float imageHeight = 50;
    float imageBGWidth = 50;
    float imageBGHeight = 50;
    std::string spriteName;  ///< One that the atlas lacks hides the picture.
    PopupTextSettings textSetting = PopupTextSettings::DefaultLeftCentered();  ///< The caption.
    Vec2 imagePivot{0.5f};
    Color imageColor = Color::White();
    bool useShine = false;
};

struct PopupButtonSettings {
    /// Hidden, until it is given a text or an action.
    static PopupButtonSettings DisabledDefault();
    static PopupButtonSettings DefaultOk();
    static PopupButtonSettings YellowClaimButtonWithAd();

    bool Equals(const PopupButtonSettings& other) const;
    int GetHashCode() const;

    bool useBorder = false;
    bool useShine = false;
    bool justText = false;
    bool spritePositionRight = false;
    std::string text;
    std::string spriteName;
    float enableDelay = 0;  ///< Game seconds for which the button stays unseen.
    Color fontColor = Color::White();
    Handler<> action;
    Handler<> soundAction;
    Color color{0, 0, 1, 1};
    /// If set, it is asked at every physics step whether the button can be pressed.
    std::function<bool()> UpdateInteractable;
};

/// One whole pop-up. Start from `Default()`, change what is needed, and give it to `WindowPopup::Init`.
struct PopupData {
    enum class ButtonsLayout { Horizontal, Vertical };
    enum class AdditionalContentPlacement { Bottom, Top, Middle };

    static PopupData Default() { return {}; }

    /// By priority: -1, 0 or 1.
    int CompareTo(const PopupData& other) const {
        return (priority > other.priority) - (priority < other.priority);
    }
    bool Equals(const PopupData& other) const;
    int GetHashCode() const;

    bool showCloseButton = true;
    bool useLevelupParticles = false;
    int priority = 0;  ///< Lower ones are shown first.
    PopupTextSettings titleSettings = PopupTextSettings::DefaultLeftCentered();
    PopupTextSettings bottomDescriptionSettings = PopupTextSettings::GetDefaultFontSize(14);
    PopupTextSettings middleDescriptionSettings = PopupTextSettings::GetDefaultFontSize(14);
    PopupTextSettings topDescriptionSettings = PopupTextSettings::GetDefaultFontSize(14);
    PopupImageSettings imageSettings;
    PopupButtonSettings button1Settings = PopupButtonSettings::DefaultOk();
    PopupButtonSettings button2Settings = PopupButtonSettings::DisabledDefault();
    PopupButtonSettings button3Settings = PopupButtonSettings::DisabledDefault();
    ButtonsLayout buttonsLayout = ButtonsLayout::Horizontal;
    Handler<> closeButtonAction;  ///< Without one, the close button closes the pop-up.
    Color BackgroundColor{0, 0, 0, 0.5f};
    Color titleBackgroundColor{1, 0.6745098f, 0.2196078f, 1};
    /// Lent to the pop-up while it shows.
    std::vector<Ref<RectTransform>> additionalContent;
    AdditionalContentPlacement additionalContentPlacement = AdditionalContentPlacement::Bottom;
    float elementsSpacing = 15;
};

}  // namespace game
