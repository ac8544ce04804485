/*
 * Lets a script open and close windows by passing the chosen action and window name to
 * WindowManager. Run does not wait for a window's animation, so the window may still be moving
 * when the call returns.
 */
#include "game/ui/windows/instruction_window.h"

#include "engine/text/format.h"
#include "game/ui/windows/window_manager.h"

namespace game {

void InstructionWindow::Describe(engine::Type<InstructionWindow>& type) {
    type.Alias("Window");
    type.Title("Open or close windows");
    type.Category("Norvane/UI/Window Actions");
    type.Field("action", &InstructionWindow::action);
    // The main field takes a bare value: in `Window: GameSettingsWindow` the name is given and the
    // action stays Open.
    type.Field("windowName", &InstructionWindow::windowName).Main();
}

std::string InstructionWindow::Title() const {
    return Format("{0} {1}", EnumName(action), windowName);
}

Task InstructionWindow::Run(ScriptArgs) {
    switch (action) {
        case Type::Open: WindowManager::Open(windowName); break;
        case Type::Close: WindowManager::Close(windowName); break;
        // The window name plays no part here.
        case Type::CloseAll: WindowManager::CloseAllWindows(); break;
        // The manager has no such call by name, so the window is looked up here. A name that is
        // not registered does nothing, as with Open and Close.
        case Type::CloseImmediate:
            if (const auto window = WindowManager::GetWindow(windowName)) window->CloseImmediate();
    }
    return {};
}

}  // namespace game
