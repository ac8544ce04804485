/*
 * Declares a manager that owns a state machine, and the states it runs. Code that wants to open a
 * pop-up asks the machine for OPENING_POPUP and goes ahead only on true, then sends CLOSING_POPUP
 * when done. A missed closing leaves the gate shut for later pop-ups.
 */
#pragma once

#include "game/core/singletons/lazy_singleton.h"
#include "game/core/state/state_machine.h"

namespace game {

namespace events {
inline constexpr std::string_view OnAllUIClosed = "OnAllUIClosed";
}

enum class UIStateId { ALLCLOSED, POPUPOPEN, OTHERUPGRADESOPEN, SPINWHEEL };

enum class UIStateTransition {
    OPENING_POPUP,
    CLOSING_POPUP,
    OPENING_OTHERUPGRADES,
    CLOSING_OTHERUPGRADES,
    OPENING_SPINWHEEL,
    CLOSING_SPINWHEEL,
};

/// The pop-up gate. A pop-up opens only when the gate accepts `OPENING_POPUP`, so at most one is up.
class UIStateManager final : public LazySingleton<UIStateManager> {
public:
    using Machine = StateMachine<UIStateManager, UIStateId, UIStateTransition>;

    static void Describe(Type<UIStateManager>& type);

    // Throws std::bad_optional_access while the machine is not yet built.
    Machine& FSM() { return m_FSM.value(); }
    bool IsPopupOpen() const;

private:
    void OnCreate() override;
    void OnDestroy() override;

    UIStateId mInitialUiState = UIStateId::ALLCLOSED;
    std::vector<Ref<DataAsset>> m_States;
    bool m_Debug = false;

    // Optional because the machine needs the designer's fields, which are read in OnCreate; it is
    // built in place since it can be neither copied nor moved.
    std::optional<Machine> m_FSM;
};

// Gives each step an empty body, so that a state overrides just the ones it needs.
class UIStateBase : public State<UIStateManager, UIStateId, UIStateTransition> {
public:
    void Enter() override {}
    void Exit() override {}
    void BuildTransitions() override {}
    void DestroyState() override {}
};

class UIStateAllClosed final : public UIStateBase {
public:
    void Enter() override;
    void BuildTransitions() override;
};

class UIStatePopUpOpen final : public UIStateBase {
public:
    void BuildTransitions() override;
};

}  // namespace game
