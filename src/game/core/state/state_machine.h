// A finite-state machine whose states are data assets. A refused operation writes its line to the
// log and changes nothing; none throws.
#pragma once

#include "game/core/reflection/value_name.h"
#include "game/game.h"

namespace game {

// Declared ahead because State names the machine type before the machine is defined.
template <class TClassType, class TEnumState, class TEnumTransition>
class StateMachine;

// Labels a value for the log with its enum's name, so that equal value names of two enums can be
// told apart.
template <class Enum>
std::string QualifiedName(Enum value) {
    return fmt::format("{}.{}", ShortName<Enum>(), ValueName(value));
}

/// One state. The designer gives the asset its id; its class says which transition leads where.
template <class TClassType, class TEnumState, class TEnumTransition>
class State : public DataAsset {
public:
    using Machine = StateMachine<TClassType, TEnumState, TEnumTransition>;

    static void Describe(Type<State>& type) { type.Field("m_StateID", &State::m_StateID).Main(); }

    virtual void Enter() = 0;
    virtual void Exit() = 0;
    virtual void BuildTransitions() = 0;
    virtual void DestroyState() = 0;

    // The machine calls this before BuildTransitions, because AddTransition reaches the machine
    // through m_FSM. Clearing the table lets the transitions be built again from nothing.
    void Initialize(Machine& fsm, Ref<TClassType> parent) {
        m_FSM = &fsm;
        m_Parent = parent;
        m_TransitionDictionary.clear();
    }

    Ref<TClassType> Parent() const { return m_Parent; }
    // Valid only after Initialize; until then the pointer is null.
    Machine& FSM() const { return *m_FSM; }
    TEnumState StateID() const { return m_StateID; }
    SceneObject& GetObject() const { return m_Parent->GetObject(); }
    Transform& GetTransform() const { return m_Parent->GetTransform(); }

    // Returns false and keeps the old target when the transition is taken and may not be
    // overwritten. It asks the machine whether to trace, so the state must be initialized first,
    // even with tracing off.
    bool AddTransition(TEnumTransition transition, TEnumState state, bool overwriteIfExists) {
        const bool taken = m_TransitionDictionary.contains(transition);
        const std::string call = fmt::format("{} - State.AddTransition({}, {}, {}): ", ValueName(m_StateID),
                                             QualifiedName(transition), QualifiedName(state),
                                             overwriteIfExists ? "True" : "False");
        if (FSM().Debug())
            Log::Info(call + "transition " + (taken && overwriteIfExists ? "overwritten." : "added."));
        if (taken && !overwriteIfExists) {
            Log::Error("ERROR! " + call + "trying to add transition that already exists.");
            return false;
        }
        m_TransitionDictionary[transition] = state;
        return true;
    }

    bool RemoveTransition(TEnumTransition transition) {
        // erase returns how many entries it removed, which in a map is 0 or 1.
        if (m_TransitionDictionary.erase(transition) > 0) return true;
        Log::Error(fmt::format(
            "ERROR! {} State.RemoveTransition({}): trying to remove a transition that does not exist.",
            ValueName(m_StateID), QualifiedName(transition)));
        return false;
    }

    /// This state's own id when it has no such transition.
    TEnumState GetTransitionState(TEnumTransition transition) const {
        // The machine reads the state's own id as "stay here", so a transition that this state
        // does not list is turned down without a log line.
        const auto found = m_TransitionDictionary.find(transition);
        return found == m_TransitionDictionary.end() ? m_StateID : found->second;
    }

    // The machine looks the transition up in its current state, which need not be this one. On
    // success, the Exit of the state left and the Enter of the new one have both run before this
    // returns.
    bool MakeTransition(TEnumTransition transition) { return FSM().MakeTransition(transition); }

    // A state's routines belong to the machine's owner.
    TaskHandle StartRoutine(Task routine) { return std::move(routine).Start(*m_Parent); }
    /// Starts the owner's method of that name, which returns a `Task`.
    TaskHandle StartRoutine(std::string_view method, const Value& argument = {}) {
        // The method is looked up by reflection at run time, so a misspelt name compiles and shows
        // up only as this exception.
        const BoundMember bound = FindMember(Instance::Of(*m_Parent), method);
        if (!bound) throw std::invalid_argument(fmt::format("{} has no method {}", m_Parent->Path(), method));
        // Being a multimap, it keeps a handle for each start, so one method can run several times
        // at once under the same name.
        return _namedRoutines.emplace(method, bound.Invoke(argument))->second;
    }
    void StopRoutine(TaskHandle routine) { routine.Stop(); }
    // Each extract takes out one handle of that name, and an empty result ends the loop. All runs
    // of the method started by name on this state are stopped, and an unknown name does nothing.
    void StopRoutine(std::string_view method) {
        while (const auto routine = _namedRoutines.extract(std::string(method))) routine.mapped().Stop();
    }
    // Works on the owner as a whole, so routines that other states started on it are not spared.
    void StopAllRoutines() { StopTasks(*m_Parent); }

private:
    // An asset whose id was not set has the enum's zero value, which for UIStateId is ALLCLOSED.
    TEnumState m_StateID{};

    Ref<TClassType> m_Parent;
    Machine* m_FSM = nullptr;  ///< Owns this state.
    std::map<TEnumTransition, TEnumState> m_TransitionDictionary;
    std::multimap<std::string, TaskHandle> _namedRoutines;
};

/// Runs one state at a time for a component of the class `TClassType`, on its own clones of the assets.
template <class TClassType, class TEnumState, class TEnumTransition>
class StateMachine {
public:
    using OwnState = State<TClassType, TEnumState, TEnumTransition>;

    /// Enters `initialState`. `debug` traces every step; `trackStates` keeps a history.
    StateMachine(Ref<TClassType> parent, const std::vector<Ref<DataAsset>>& states, TEnumState initialState,
                 bool debug, bool trackStates)
        : m_Parent(parent), m_TrackStates(trackStates), m_Debug(debug) {
        for (const Ref<DataAsset> asset : states) {
            // An asset of another class is logged and skipped, and the machine is built from the
            // rest. The check is also what makes the static_cast below valid.
            if (!IsA<OwnState>(*asset)) {
                Log::Error(fmt::format("State {0} is not subclass of {1}", asset->GetType().name,
                                       ShortName<OwnState>()));
                continue;
            }
            // Each machine works on a clone because Initialize and BuildTransitions write the
            // machine, the parent and the transitions into the state; on the shared asset, a
            // second machine would overwrite them.
            std::unique_ptr<OwnState> clone(static_cast<OwnState*>(Cloner().Clone(*asset).release()));
            // Taken before the move, which leaves clone empty; the state itself stays at the same
            // address.
            OwnState& state = *clone;
            // With true, the later of two assets with the same id wins.
            AddState(std::move(clone), true);
            state.Initialize(*this, parent);
            state.BuildTransitions();
        }
        // The first Enter therefore runs inside the constructor, when all states have their
        // transitions but the owner may not yet have the finished machine in hand.
        SetInitialState(initialState);
    }
    // The states point back to this machine, so it has to stay at one address; declaring these
    // also rules out moving.
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;

    bool Debug() const { return m_Debug; }
    Ref<OwnState> CurrentState() const { return m_CurrentState; }

    // The constructor has already called this, so a later call is refused; ChangeState is the way
    // to move the machine afterwards.
    void SetInitialState(TEnumState state) {
        if (m_DidSetInitialState)
            return Refuse("SetInitialState", QualifiedName(state), "initial state already set.");
        ChangeState(state);
        m_DidSetInitialState = true;
    }

    /// True when the transition led to another state.
    bool MakeTransition(TEnumTransition transition) {
        // There is no current state after ClearCurrentState, or when the initial id matched no
        // state.
        if (!m_CurrentState) {
            Refuse("MakeTransition", QualifiedName(transition),
                   "current state is null. Did you forget to set the initial state?");
            return false;
        }
        // In the pop-up machine, OPENING_POPUP leads from ALLCLOSED to POPUPOPEN and gives true.
        // Asked again in POPUPOPEN, it is not listed, the target is POPUPOPEN itself, and the
        // result is false with nothing changed.
        const TEnumState target = m_CurrentState->GetTransitionState(transition);
        return target != m_CurrentState->StateID() && ChangeState(target);
    }

    // Goes straight to any state the machine holds, without consulting the transitions of the
    // current one. False means that nothing was exited or entered.
    bool ChangeState(TEnumState state) {
        const auto found = m_StatesDictionary.find(state);
        if (found == m_StatesDictionary.end()) {
            Refuse("ChangeState", QualifiedName(state), "state not found in FSM.");
        } else if (m_CurrentState == found->second.get()) {
            Refuse("ChangeState", QualifiedName(state), "new state is the same as the current state.");
        } else {
            InternalChangeState(*found->second, true);
            return true;
        }
        return false;
    }

    // Takes ownership, and a refused state is destroyed. It neither initializes the state nor
    // builds its transitions: the constructor does both after this call, and other callers must do
    // the same.
    bool AddState(std::unique_ptr<OwnState> newState, bool overwriteIfExists) {
        if (!newState) {
            Refuse("AddState", "", "no state was given.");
            return false;
        }
        // Read now, because newState is empty once it has been moved into the map.
        const TEnumState id = newState->StateID();
        const bool taken = m_StatesDictionary.contains(id);
        const std::string arguments = fmt::format("{}, {}, {}", QualifiedName(id), newState->GetType().name,
                                                  overwriteIfExists ? "True" : "False");
        Trace("AddState", arguments, taken && overwriteIfExists ? ": state overwritten." : ": state added.");
        if (taken && !overwriteIfExists) {
            Refuse("AddState", arguments, "trying to add state that already exists.");
            return false;
        }
        m_StatesDictionary[id] = std::move(newState);
        return true;
    }

    /// `Enter` runs with the machine already in the new state.
    void InternalChangeState(OwnState& newState, bool isNewState) {
        const std::string_view name = newState.GetType().name;
        Trace("InternalChangeState", name, ".");
        if (m_CurrentState) {
            Trace("InternalChangeState", name,
                  fmt::format(": leaving current state {}.", m_CurrentState->GetType().name));
            // The state being left is still the current one while its Exit runs.
            m_CurrentState->Exit();
        }
        // Set before Enter so that a transition made from within Enter is looked up in the new
        // state, not in the one just left.
        m_CurrentState = newState;
        Trace("InternalChangeState", name, fmt::format(": entering new state {}.", name));
        newState.Enter();
        // Added once Enter has returned. A call with isNewState false changes the state but leaves
        // the history as it was.
        if (isNewState && m_TrackStates) m_StateStack.emplace_back(newState);
    }

    // Afterwards MakeTransition is refused until ChangeState enters a state. The same state may be
    // entered again, since it no longer equals the current one. The history is kept.
    void ClearCurrentState() {
        if (m_CurrentState) m_CurrentState->Exit();
        m_CurrentState = nullptr;
    }

    void ClearHistory() {
        if (!m_TrackStates)
            Log::Warning("WARNING! " + Call("ClearHistory", "") + ": stack is not enabled. No changes.");
        m_StateStack.clear();
    }

    // The order matters: the current state exits while all states still exist, the history lets go
    // of its references, and each state gets DestroyState before the map deletes it. No destructor
    // does this, so the owner must call it. A second call finds no state and does nothing to any.
    void Destroy() {
        ClearCurrentState();
        // Checked here because ClearHistory warns when tracking is off.
        if (m_TrackStates) ClearHistory();
        m_Parent = nullptr;
        for (const auto& [id, state] : m_StatesDictionary) state->DestroyState();
        m_StatesDictionary.clear();
    }

private:
    static std::string Call(std::string_view operation, std::string_view arguments) {
        return fmt::format("StateMachine<{}>.{}({})", ShortName<TClassType>(), operation, arguments);
    }
    static void Refuse(std::string_view operation, std::string_view arguments, std::string_view reason) {
        Log::Error(fmt::format("ERROR! {}: {}", Call(operation, arguments), reason));
    }
    // Callers format their arguments before the flag is tested, so a trace costs that work even
    // with debug off.
    void Trace(std::string_view operation, std::string_view arguments, std::string_view ending) const {
        if (m_Debug) Log::Info(Call(operation, arguments).append(ending));
    }

    Ref<TClassType> m_Parent;
    // Owns the states; m_CurrentState and m_StateStack only refer to them.
    std::map<TEnumState, std::unique_ptr<OwnState>> m_StatesDictionary;
    Ref<OwnState> m_CurrentState;
    std::vector<Ref<OwnState>> m_StateStack;
    // Never goes back to false, not even in Destroy.
    bool m_DidSetInitialState = false;
    bool m_TrackStates;
    bool m_Debug;
};

}  // namespace game
