/*
 * Puts a given text into a stored pattern and hands the result to a label; content can call both
 * the showing and the change of pattern by name.
 */
#pragma once

#include "engine/canvas/widgets.h"
#include "engine/text/format.h"
#include "game/game.h"

namespace game {

/// Shows a text that it is given inside a designer's format.
class RichTextStringFormatter final : public Component {
public:
    static void Describe(Type<RichTextStringFormatter>& type) {
        type.Field("richText", &RichTextStringFormatter::richText).Required();
        type.Field("textToFormat", &RichTextStringFormatter::textToFormat);
        type.Method("SetText", &RichTextStringFormatter::SetText);
        type.Method("OverrideFormatting", &RichTextStringFormatter::OverrideFormatting);
    }

    void SetText(std::string_view text) { richText->SetText(Format(textToFormat, text)); }
    // Changes only the pattern: the label keeps its old text until the next SetText.
    void OverrideFormatting(std::string_view text) { textToFormat = text; }

private:
    Ref<RichText> richText;
    // With this pattern, SetText("7") shows "level 7".
    std::string textToFormat = "level {0}";
};

}  // namespace game
