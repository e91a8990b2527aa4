#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/resources/Prefab.h"
#include "foundation/Scripts/Common/AutoInstantiateSingletonHj.h"
#include "foundation/Scripts/GUI/BaseGUI.h"
#include "foundation/Scripts/GUI/GUISubPathAttribute.h"

namespace HjExtension::GUI {

// Loads each screen from its template "GUI/" + sub-path + type name on first use, keeps the one instance
// under its own persistent object, and opens and closes it on request. A screen whose template is
// missing logs an error and comes back null: callers check the result.
class GUIController : public foundation::AutoInstantiateSingletonHj<GUIController> {
public:
    bool showLog = false;
    // The screen cache by type name, in the order the screens were first loaded.
    std::vector<std::pair<std::string, engine::Ref<BaseGUI>>> instantiatedGUIs;
    engine::Ref<engine::Camera> mainCamera;
    std::string resourcePath = "GUI/";

    template <typename T>
    T* Open() {
        T* gui = GetGUI<T>();
        if (gui) gui->Open();
        return gui;
    }
    template <typename T>
    T* Close() {
        T* gui = GetGUI<T>();
        if (gui) gui->Close();
        return gui;
    }
    // Closes every screen cached when it starts, open or not, in load order.
    void HideAllGUI();

private:
    template <typename T>
    static std::string GetSubPath() {
        if constexpr (requires { T::guiSubPath; }) {
            return T::guiSubPath.Path();
        } else {
            return {};
        }
    }
    template <typename T>
    T* GetGUI() {
        static_assert(std::is_base_of_v<BaseGUI, T>, "screens derive from BaseGUI");
        const std::string guiName(engine::SimpleTypeName<T>());
        if (auto* cached = Cached(guiName)) {
            if (T* typed = dynamic_cast<T*>(cached)) return typed;
        }
        return dynamic_cast<T*>(GetGUI(GetSubPath<T>(), guiName, [](engine::GameObject& go) -> BaseGUI* {
            return go.GetComponent<T>();
        }));
    }
    BaseGUI* Cached(const std::string& guiName) const;
    BaseGUI* GetGUI(const std::string& subPath, const std::string& guiName,
                    BaseGUI* (*screenOf)(engine::GameObject&));
    void Store(const std::string& guiName, BaseGUI& gui);
    void LogInfor(std::string_view content) const;
    void LogError(std::string_view content) const;
};

}  // namespace HjExtension::GUI
