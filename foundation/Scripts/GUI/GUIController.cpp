/*
 * Finds, loads and caches screens by type name. The typed Open and Close ask the cache first; when
 * it has no live screen of that type, GetGUI instantiates the template under the controller, gives
 * its canvas the camera and stores it for next time. The cache is a list searched from the front,
 * so it also keeps the order that HideAllGUI follows.
 */
#include "foundation/Scripts/GUI/GUIController.h"

namespace HjExtension::GUI {

BaseGUI* GUIController::Cached(const std::string& guiName) const {
    for (const auto& [name, gui] : instantiatedGUIs) {
        // An entry whose screen has been destroyed gives null here, which makes the caller load a
        // new one.
        if (name == guiName) return gui.get();
    }
    return nullptr;
}

void GUIController::Store(const std::string& guiName, BaseGUI& gui) {
    for (auto& [name, entry] : instantiatedGUIs) {
        if (name == guiName) {
            // A reloaded screen takes over its old entry, so names stay unique and keep their
            // place in the order.
            entry = engine::Ref<BaseGUI>(&gui);
            return;
        }
    }
    instantiatedGUIs.emplace_back(guiName, engine::Ref<BaseGUI>(&gui));
}

BaseGUI* GUIController::GetGUI(const std::string& subPath, const std::string& guiName,
                               BaseGUI* (*screenOf)(engine::GameObject&)) {
    // Plain joining: "GUI/" + "Popups/" + "ShopGUI" gives "GUI/Popups/ShopGUI".
    const std::string path = resourcePath + subPath + guiName;
    const auto missing = [&] {
        LogError("Cant find " + guiName + ". Please check path and prefab name to instantiate this GUI.");
        return nullptr;
    };
    if (!engine::Prefab::Exists(path)) return missing();
    engine::GameObject* go = engine::Instantiate(engine::Prefab::Find(path), &transform());
    if (!go) return missing();
    BaseGUI* gui = screenOf(*go);
    if (!gui) {
        // A template without the screen on its root is no template of this screen.
        engine::Destroy(*go);
        return missing();
    }
    LogInfor("Instantiated GUI: " + guiName);
    go->SetName(guiName);
    if (engine::Canvas* canvas = gui->MainCanvas()) canvas->worldCamera = mainCamera;
    Store(guiName, *gui);
    return gui;
}

void GUIController::HideAllGUI() {
    // Looped over as a copy, because a close callback may open another screen and grow the list.
    const auto cached = instantiatedGUIs;
    for (const auto& [name, gui] : cached) {
        if (gui) gui->Close();
    }
}

void GUIController::LogInfor(std::string_view content) const {
    if (showLog) engine::Debug::Log("[GuiController] " + std::string(content));
}

void GUIController::LogError(std::string_view content) const {
    engine::Debug::LogError("[GuiController] " + std::string(content));
}

}  // namespace HjExtension::GUI
