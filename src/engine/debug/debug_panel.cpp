/*
 * Builds a row for each fitting member of an object's type description and keeps the rows in step
 * with the object. Open makes the panel from its template and calls List, which picks a row model
 * by KindOf and binds a copy to the member. From then on OnUpdate refreshes the shown rows, while
 * the row's methods read and set the member through Bound. Each entry keeps pointers into the type
 * description, which must outlive it.
 */
#include "engine/debug/debug_panel.h"

#include <fmt/core.h>

#include "engine/content/resources.h"
#include "engine/types/describe.h"

namespace engine {
namespace {

// Empty means that the member gets no row. Value types are compared by the address of their
// description, so only exactly int, float and bool match.
std::optional<DebugEntry::Kind> KindOf(const Member& member) {
    if (member.kind == Member::Kind::Method) {
        return member.takesArgument ? std::nullopt : std::optional(DebugEntry::Kind::Action);
    }
    if (member.kind != Member::Kind::Property) return std::nullopt;
    if (member.type == &ValueTypeOf<int>()) return DebugEntry::Kind::Int;
    if (member.type == &ValueTypeOf<float>()) return DebugEntry::Kind::Float;
    if (member.type == &ValueTypeOf<bool>()) return DebugEntry::Kind::Bool;
    return std::nullopt;
}

}  // namespace

void DebugEntry::Describe(Type<DebugEntry>& type) {
    // Only the label is needed by all kinds. Refresh uses `value` for numbers and `toggle` for
    // switches without a check, so those rows must have them.
    type.Field("label", &DebugEntry::label).Required();
    type.Field("value", &DebugEntry::value);
    type.Field("toggle", &DebugEntry::toggle);
    type.Field("setters", &DebugEntry::setters);
    type.Method("Increase", &DebugEntry::Increase);
    type.Method("Decrease", &DebugEntry::Decrease);
    type.Method("SetSwitch", &DebugEntry::SetSwitch);
    type.Method("Invoke", &DebugEntry::Invoke);
}

void DebugEntry::Bind(Ref<Object> options, const TypeInfo& owner, const Member& member, Kind kind) {
    _options = options;
    _owner = &owner;
    _member = &member;
    _kind = kind;
    label->SetText(DebugPanel::Spaced(member.name));
    // A property without `call` cannot be set: its buttons are hidden, and a toggle stays visible
    // but locked.
    for (const Ref<SceneObject>& setter : setters) setter->SetActive(member.call != nullptr);
    if (toggle) toggle->SetInteractable(member.call != nullptr);
    Refresh();
}

BoundMember DebugEntry::Bound() const {
    // A base part can lie at another address than the whole object, so each step up converts the
    // address along with the type. The loop ends only if _owner is the object's class or one of
    // its bases, as the levels in List are.
    Instance instance = Instance::Of(*_options);
    while (instance.type != _owner) instance = {instance.type->toBase(instance.address), instance.type->base};
    return {_member, instance.address};
}

void DebugEntry::Refresh() {
    if (_kind == Kind::Action) return;
    const Value current = Bound().Get();
    if (_kind == Kind::Bool) {
        // Without notice, so that showing the value does not pass for a switch by the user.
        toggle->SetIsOnWithoutNotify(current.As<bool>());
    } else if (_kind == Kind::Int) {
        value->SetText(std::to_string(current.As<int>()));
    } else {
        // Rounded for display only; Step goes on from the full value.
        value->SetText(fmt::format("{:.2f}", current.As<float>()));
    }
}

// Starts from the member's present value, not from the text shown: an int of 5 steps down to 4, a
// float of 0.5 up to about 0.6. The refresh then shows what the setter really stored.
void DebugEntry::Step(int direction) {
    const BoundMember bound = Bound();
    if (_kind == Kind::Int) {
        bound.Invoke(bound.Get().As<int>() + direction);
    } else if (_kind == Kind::Float) {
        bound.Invoke(bound.Get().As<float>() + FloatStep * static_cast<float>(direction));
    }
    Refresh();
}

void DebugEntry::SetSwitch(bool on) {
    if (_kind == Kind::Bool) Bound().Invoke(on);
    // Puts the toggle back if the setter kept another value.
    Refresh();
}

void DebugEntry::Invoke() {
    Bound().Invoke();
}

void DebugPanel::Describe(Type<DebugPanel>& type) {
    type.Field("sheet", &DebugPanel::sheet).Required();
    type.Field("rows", &DebugPanel::rows).Required();
    type.Field("actionRow", &DebugPanel::actionRow).Required();
    type.Field("numberRow", &DebugPanel::numberRow).Required();
    type.Field("switchRow", &DebugPanel::switchRow).Required();
    type.Method("Show", &DebugPanel::Show);
    type.Method("Hide", &DebugPanel::Hide);
    type.Method("ToggleShown", &DebugPanel::ToggleShown);
}

Ref<DebugPanel> DebugPanel::Open(Object& options) {
    const Ref<DebugPanel> panel = Instantiate(Resources::Load<DebugPanel>("Debug/Panel"));
    panel->GetObject().KeepAcrossScenes();
    panel->List(options);
    return panel;
}

void DebugPanel::List(Object& options) {
    _options = &options;
    // The options' own members, down to what every component has.
    std::vector<const TypeInfo*> levels;
    // Each base goes in front, so inherited members come before the class's own. The walk stops
    // short of Component, or at the root for an object that is no component.
    for (const TypeInfo* type = &options.GetType(); type && type != &TypeOf<Component>(); type = type->base)
        levels.insert(levels.begin(), type);
    for (const TypeInfo* level : levels) {
        for (const Member& member : level->members) {
            const auto kind = KindOf(member);
            if (!kind) continue;
            // Int and Float share a row model; Bind tells them apart by the kind.
            const Ref<DebugEntry> made = *kind == DebugEntry::Kind::Action ? actionRow
                                         : *kind == DebugEntry::Kind::Bool ? switchRow
                                                                           : numberRow;
            const Ref<DebugEntry> entry = Instantiate(made, rows->GetTransform());
            entry->GetObject().SetName(std::string(member.name));
            // Lets the model row itself be inactive in the template.
            entry->GetObject().SetActive(true);
            entry->Bind(_options, *level, member, *kind);
            _entries.push_back(entry);
        }
    }
}

void DebugPanel::OnUpdate() {
    // Comes before the test for being shown, so a hidden panel goes too, and before the refresh,
    // which needs a living object.
    if (!_options) return GetObject().Destroy();
    if (!IsShown()) return;
    for (const Ref<DebugEntry>& entry : _entries) entry->Refresh();
}

std::string DebugPanel::Spaced(std::string_view name) {
    std::string spaced;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto letter = static_cast<unsigned char>(name[i]);
        const bool afterLower = i > 0 && std::islower(static_cast<unsigned char>(name[i - 1]));
        // A space goes only between a lower-case letter and a capital: "SpawnNPC" reads "Spawn
        // NPC", but "FPSLimit" stays whole.
        if (std::isupper(letter) && afterLower) spaced += ' ';
        spaced += name[i];
    }
    return spaced;
}

}  // namespace engine
