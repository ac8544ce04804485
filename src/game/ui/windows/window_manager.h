#pragma once

#include "game/core/singletons/lazy_singleton.h"
#include "game/ui/windows/window_base.h"

namespace game {

/// A scene's registry of windows, one for each class. When it is enabled it gathers the windows of the
/// loaded scenes, adds those of the resource folder "UIScreens" as its own children, closes them all
/// and opens the initial one.
class WindowManager : public LazySingleton<WindowManager> {
public:
    static constexpr int ExecutionOrder = order::WindowRegistry;
    static constexpr std::string_view windowsPath = "UIScreens";
    static void Describe(Type<WindowManager>& type);

    /// Raised when all windows are registered, before the initial one opens.
    static Listeners<>& OnWindowsLoaded();
    /// True once any scene's registry has been set up.
    static bool IsReady();

    // By the short name of the exact class. One that is not registered gives nothing and does nothing.
    static Ref<WindowBase> GetWindow(std::string_view windowType);
    static Ref<WindowBase> Open(std::string_view windowTypeName);
    static Ref<WindowBase> Close(std::string_view windowTypeName);
    /// For a class that is not registered, the first window that is.
    static Ref<WindowBase> GetWindow(const TypeInfo& windowType);
    /// Open or not.
    static void CloseAllWindows();

    /// Empty when the scene has no such window; `Open` and `Close` then throw.
    template <class T>
    static Ref<T> GetWindow() {
        return GetWindow(ShortName<T>()).template As<T>();
    }
    template <class T>
    static Ref<T> Open() {
        const Ref<T> window = GetWindow<T>();
        static_cast<WindowBase&>(*window).Open();
        return window;
    }
    template <class T>
    static Ref<T> Close() {
        const Ref<T> window = GetWindow<T>();
        static_cast<WindowBase&>(*window).Close();
        return window;
    }

private:
    void OnEnable() override;

    std::string _initialWindow = "WindowMainMenu";

    std::vector<Ref<WindowBase>> windowsDictionary;  ///< In the order of registering.
    bool _hasMadeTemplates = false;
};

/// The registry as scenes place it.
class WindowManagerImpl final : public WindowManager {};

}  // namespace game
