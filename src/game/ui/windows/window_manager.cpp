/*
 * Gathers the windows into one list and opens or closes them by class name. The static calls reach
 * the list through the singleton's instance and search it from the front. Setting up runs in a
 * fixed order: register every window, tell the listeners, open the initial window, and only then
 * report ready.
 */
#include "game/ui/windows/window_manager.h"

namespace game {
namespace {

RunLocal<Listeners<>> onWindowsLoaded;
RunLocal<bool> isReady;

}  // namespace

void WindowManager::Describe(Type<WindowManager>& type) {
    type.Field("_initialWindow", &WindowManager::_initialWindow);
}

Listeners<>& WindowManager::OnWindowsLoaded() {
    return *onWindowsLoaded;
}

bool WindowManager::IsReady() {
    return *isReady;
}

void WindowManager::OnEnable() {
    windowsDictionary.clear();
    std::vector<Ref<WindowBase>> windows = FindObjectsOfType<WindowBase>(Inactive::Include);
    // When it is enabled again, the copies are among the scene's windows.
    if (!std::exchange(_hasMadeTemplates, true)) {
        for (const auto original : Resources::LoadAll<WindowBase>(windowsPath)) {
            windows.push_back(Instantiate(original, GetTransform()));
        }
    }
    for (const Ref<WindowBase> window : windows) {
        // Hidden before Initialize activates the object, so that a window saved as visible does
        // not show for a moment.
        window->CloseImmediate();
        window->Initialize();
        const std::string_view name = window->GetType().name;
        // Searches the windows registered so far, this one not yet among them, so a hit means a
        // second window of the same class.
        if (GetWindow(name))
            throw std::invalid_argument(fmt::format("there are two windows of the class {}", name));
        windowsDictionary.push_back(window);
    }
    // Listeners can already look up every window, but IsReady may still be false.
    onWindowsLoaded->Invoke();
    // If the initial name is not registered, no window opens and no error is raised.
    Open(_initialWindow);
    *isReady = true;
}

Ref<WindowBase> WindowManager::GetWindow(std::string_view windowType) {
    for (const Ref<WindowBase> window : Instance()->windowsDictionary) {
        // An entry whose reference has become empty is passed over.
        if (window && window->GetType().name == windowType) return window;
    }
    return {};
}

Ref<WindowBase> WindowManager::GetWindow(const TypeInfo& windowType) {
    const Ref<WindowBase> window = GetWindow(windowType.name);
    const auto& windows = Instance()->windowsDictionary;
    return window || windows.empty() ? window : windows.front();
}

Ref<WindowBase> WindowManager::Open(std::string_view windowTypeName) {
    const Ref<WindowBase> window = GetWindow(windowTypeName);
    if (window) window->Open();
    return window;
}

Ref<WindowBase> WindowManager::Close(std::string_view windowTypeName) {
    const Ref<WindowBase> window = GetWindow(windowTypeName);
    if (window) window->Close();
    return window;
}

void WindowManager::CloseAllWindows() {
    // Goes through a copy, since closing a window may run callbacks that change the list.
    for (const Ref<WindowBase> window : std::vector(Instance()->windowsDictionary)) {
        if (window) window->Close();
    }
}

}  // namespace game
