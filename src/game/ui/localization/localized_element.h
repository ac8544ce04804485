#pragma once

#include "game/ui/localization/localization_data.h"

namespace game {

/// Keeps the label beside it in the player's language. In content it is also a key: `localized: BUY`.
class LocalizedElement : public Component {
public:
    static void Describe(Type<LocalizedElement>& type);

    /// Does nothing while the label is in the player's language already.
    void UpdateLanguage();
    virtual void SetText(std::string_view text);
    /// Has the next update write the text again.
    void ClearCache() { mLanguage.reset(); }

    LocalizationData::LocalizationTagId key;

private:
    void OnEnable() override;
    void OnStart() override { OnEnable(); }

    std::optional<int> mLanguage;
};

/// Marks a label whose text other code puts together.
class LocalizedElementFormat final : public LocalizedElement {
public:
    void SetText(std::string_view) override {}
};

}  // namespace game
