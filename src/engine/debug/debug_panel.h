// The debug panel: what an object offers by name, laid out for trying things while playing.
//
// Each property of the object's own description that is a whole number, a number or a switch is a row with
// its value, which can be changed when the property can be set; each method that takes nothing is a button.
// Rows keep the order of the description. The panel starts closed behind a small tab at the edge of the
// screen, outlives scenes, and goes when the object does. The look is the template "Debug/Panel".
#pragma once

#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/graphics/rich_text.h"

namespace engine {

/// One row of the panel, bound to one member of the options.
class DebugEntry final : public Component {
public:
    static void Describe(Type<DebugEntry>& type);

    enum class Kind { Action, Int, Float, Bool };

    /// The steps of the two buttons beside a number.
    static constexpr float FloatStep = 0.1f;

    void Bind(Ref<Object> options, const TypeInfo& owner, const Member& member, Kind kind);
    /// Shows the member's value as it now is.
    void Refresh();

    void Increase() { Step(1); }
    void Decrease() { Step(-1); }
    void SetSwitch(bool on);
    /// Calls the method.
    void Invoke();

private:
    BoundMember Bound() const;
    void Step(int direction);

    Ref<RichText> label;
    Ref<RichText> value;
    Ref<Toggle> toggle;
    /// Hidden for a property that cannot be set.
    std::vector<Ref<SceneObject>> setters;

    Ref<Object> _options;
    const TypeInfo* _owner = nullptr;
    const Member* _member = nullptr;
    Kind _kind = Kind::Action;
};

class DebugPanel final : public Component {
public:
    static void Describe(Type<DebugPanel>& type);

    /// A panel for `options`, over every scene.
    static Ref<DebugPanel> Open(Object& options);

    bool IsShown() const { return sheet->ActiveSelf(); }
    void Show() { sheet->SetActive(true); }
    void Hide() { sheet->SetActive(false); }
    void ToggleShown() { sheet->SetActive(!IsShown()); }

    /// "IncrementCash" reads "Increment Cash"; "FPS" stays as it is.
    static std::string Spaced(std::string_view name);

private:
    void OnUpdate() override;
    void List(Object& options);

    Ref<SceneObject> sheet;
    Ref<RectTransform> rows;
    Ref<DebugEntry> actionRow;
    Ref<DebugEntry> numberRow;
    Ref<DebugEntry> switchRow;

    Ref<Object> _options;
    std::vector<Ref<DebugEntry>> _entries;
};

}  // namespace engine
