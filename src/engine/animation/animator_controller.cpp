/*
 * Turns a document node into the tables that an animator plays from. ReadContent fills parameters,
 * clips and states before transitions, because a later section refers to earlier ones by name and
 * each name becomes an index on the spot. States may add slots of their own for clips that the
 * clips section does not list. OnLoaded needs the finished slots: it numbers the bones that their
 * tracks move and gives each slot a table of poses by bone number.
 */
#include "engine/animation/animator_controller.h"

#include <fmt/core.h>

#include <iterator>
#include <sstream>

namespace engine {
namespace {

template <class Named>
int IndexOf(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? AnimatorController::None : static_cast<int>(found - list.begin());
}

/// The entry of that name, added if there is none.
template <class Named>
Named& EntryOf(std::vector<Named>& list, const std::string& name) {
    // The reference that this returns holds only until the list grows again, so callers use it at
    // once.
    const int index = IndexOf(list, name);
    return index == AnimatorController::None ? list.emplace_back(Named{name}) : list[index];
}

// A missing section gives an empty span, so the loops over it simply do nothing.
std::span<const Node> MappingAt(const Node& node, std::string_view key) {
    const Node* mapping = node.Find(key);
    return mapping ? mapping->AsMapping() : std::span<const Node>();
}

std::span<const Node> ListAt(const Node& node, std::string_view key) {
    const Node* list = node.Find(key);
    return list ? list->AsList() : std::span<const Node>();
}

}  // namespace

void AnimatorController::ReadContent(const Node& node, Loader& loader) {
    node.ExpectKeys({"parameters", "clips", "states", "transitions"});
    for (const Node& entry : MappingAt(node, "parameters")) {
        Parameter& parameter = EntryOf(_parameters, entry.key);
        parameter.isTrigger = entry.AsText() == "trigger";
        // A trigger keeps the initial value 0, as its text is neither a number nor a bool.
        if (!parameter.isTrigger)
            parameter.initial = entry.IsNumber() ? entry.AsFloat() : entry.AsBool() ? 1 : 0;
    }
    for (const Node& entry : MappingAt(node, "clips")) loader.Read(EntryOf(_slots, entry.key).clip, entry);
    for (const Node& entry : MappingAt(node, "states")) ReadState(entry, loader);
    for (const Node& entry : ListAt(node, "transitions")) ReadTransition(entry);
    if (_states.empty()) node.Fail("a controller needs a state");
}

void AnimatorController::ReadState(const Node& node, Loader& loader) {
    node.ExpectKeys({"clip", "blend", "clips", "speed", "speedParameter", "behaviours"});
    State state{node.key};
    if (const Node* blend = node.Find("blend")) {
        state.blendParameter = ParameterNamed(blend->AsText(), *blend);
        for (const Node& point : node.Get("clips").AsMapping()) {
            state.clips.push_back({point.Key().AsFloat(), ReadSlot(point, loader)});
        }
        if (state.clips.empty()) node.Fail("a blend needs clips");
        // Sorted here because the points may be written in any order. Points at the same place
        // keep their written order, and the slot indexes inside them stay valid since only this
        // list moves.
        std::ranges::stable_sort(state.clips, {}, &BlendPoint::at);
    } else {
        if (node.Find("clips")) node.Fail("several clips need a 'blend' parameter");
        const Node* clip = node.Find("clip");
        // Without a clip entry the state's own name serves: a state "Run" plays the slot "Run" if
        // there is one, and otherwise loads a clip from that key. A single clip is a blend with
        // one point at 0.
        state.clips.push_back({0, clip ? ReadSlot(*clip, loader) : ReadSlot(node.Key(), loader)});
    }
    if (const Node* speed = node.Find("speed")) state.speed = speed->AsFloat();
    if (const Node* name = node.Find("speedParameter"))
        state.speedParameter = ParameterNamed(name->AsText(), *name);
    if (const Node* behaviours = node.Find("behaviours")) loader.Read(state.behaviours, *behaviours);
    // A state whose name is already listed is replaced in place and keeps its index, so
    // transitions that hold the index still lead to it.
    EntryOf(_states, node.key) = std::move(state);
}

int AnimatorController::ReadSlot(const Node& node, Loader& loader) {
    // Only a scalar can name an existing slot; a clip written in place always gets a new one.
    const int known = node.IsScalar() ? IndexOf(_slots, node.text) : None;
    if (known != None) return known;
    _slots.push_back({node.text, loader.Read<Ref<AnimationClip>>(node)});
    return static_cast<int>(_slots.size()) - 1;
}

void AnimatorController::ReadTransition(const Node& node) {
    node.ExpectKeys({"from", "to", "when", "exit", "fade"});
    Transition transition{.to = StateNamed(node.Get("to"))};
    for (const Node& condition : ListAt(node, "when"))
        transition.conditions.push_back(ReadCondition(condition));
    // With nothing to wait for, the transition waits for the state to play through once. This
    // comes before the exit key is read, so that a written exit wins. With conditions and no exit
    // key, exit stays empty.
    if (transition.conditions.empty()) transition.exit = 1;
    if (const Node* exit = node.Find("exit")) transition.exit = exit->AsFloat();
    if (const Node* fade = node.Find("fade")) transition.fade = fade->AsFloat();

    if (!node.Find("from")) _transitions.push_back(transition);
    // Each listed state gets its own copy: from [A, B] makes two transitions that differ only in
    // their start.
    for (const Node& from : ListAt(node, "from"))
        _transitions.emplace_back(transition).from = StateNamed(from);
}

AnimatorController::Condition AnimatorController::ReadCondition(const Node& node) const {
    // Words are split at white space only, so "Speed > 0.1" becomes {Speed, '>', 0.1}, while
    // "Speed>0.1" is a single word and is looked up as a parameter name. "Grounded" means differs
    // from 0, and "not Grounded" means equals 0.
    std::istringstream text(node.AsText());
    const std::vector<std::string> words(std::istream_iterator<std::string>(text), {});
    if (words.size() == 1) return {ParameterNamed(words[0], node), '!', 0};
    if (words.size() == 2 && words[0] == "not") return {ParameterNamed(words[1], node), '=', 0};
    if (words.size() != 3 || (words[1] != ">" && words[1] != "<" && words[1] != "=")) {
        node.Fail("expected 'NAME', 'not NAME', or 'NAME > 1' with >, < or =");
    }
    // The copy carries just the third word as its text, so that AsFloat parses the number alone.
    Node number = node;
    number.text = words[2];
    return {ParameterNamed(words[0], node), words[1][0], number.AsFloat()};
}

int AnimatorController::ParameterNamed(std::string_view name, const Node& where) const {
    const int index = FindParameter(name);
    if (index == None) where.Fail(fmt::format("there is no parameter named '{}'", name));
    return index;
}

int AnimatorController::StateNamed(const Node& name) const {
    const int index = FindState(name.AsText());
    if (index == None) name.Fail(fmt::format("there is no state named '{}'", name.text));
    return index;
}

int AnimatorController::FindParameter(std::string_view name) const {
    return IndexOf(_parameters, name);
}

int AnimatorController::FindState(std::string_view name) const {
    return IndexOf(_states, name);
}

void AnimatorController::OnLoaded() {
    for (Slot& slot : _slots) {
        if (!slot.clip) continue;
        for (const AnimationClip::Track& track : slot.clip->Tracks()) {
            // Bones are numbered in the order in which tracks first name them. Their channels are
            // the union over all clips, so a bone that one clip turns and another shifts has both.
            BoneChannels& channels = EntryOf(_bones, track.bone).channels;
            channels.position |= track.channels.position;
            channels.rotation |= track.channels.rotation;
            channels.scale |= track.channels.scale;
            slot.posesByBone.resize(_bones.size());
            slot.posesByBone[IndexOf(_bones, track.bone)] = track.poses.data();
        }
    }
    // Slots handled early saw fewer bones. If the first clip moves only A and the second only B,
    // the first table has one entry until this pads it with a null for B.
    for (Slot& slot : _slots) slot.posesByBone.resize(_bones.size());
}

}  // namespace engine
