/*
 * Builds the pop-up machine when the manager is created and takes it down when the manager is
 * destroyed. Its two states lead to each other, and each entry into the closed one raises
 * OnAllUIClosed, the first entry at startup included.
 */
#include "game/core/state/ui_state_manager.h"

#include "game/core/events/event_manager.h"

namespace game {

void UIStateManager::Describe(Type<UIStateManager>& type) {
    type.Field("mInitialUiState", &UIStateManager::mInitialUiState);
    type.Field("m_States", &UIStateManager::m_States).Required();
    type.Field("m_Debug", &UIStateManager::m_Debug);
}

void UIStateManager::OnCreate() {
    // The first state is entered inside emplace, before m_FSM counts as set. Until emplace
    // returns, IsPopupOpen gives false and FSM() throws.
    m_FSM.emplace(this, m_States, mInitialUiState, m_Debug, false);
}

void UIStateManager::OnDestroy() {
    if (m_FSM) m_FSM->Destroy();
}

bool UIStateManager::IsPopupOpen() const {
    return m_FSM && m_FSM->CurrentState() && m_FSM->CurrentState()->StateID() != UIStateId::ALLCLOSED;
}

void UIStateAllClosed::Enter() {
    EventManager::Instance()->RaiseEvent(events::OnAllUIClosed);
}

void UIStateAllClosed::BuildTransitions() {
    AddTransition(UIStateTransition::OPENING_POPUP, UIStateId::POPUPOPEN, true);
}

void UIStatePopUpOpen::BuildTransitions() {
    AddTransition(UIStateTransition::CLOSING_POPUP, UIStateId::ALLCLOSED, true);
}

}  // namespace game
