#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "foundation/Scripts/Animations/GUIAnim.h"

namespace HjExtension::GUI {

// A screen: opened and closed through GUIController, animated by the GUIAnim on its root.
class BaseGUI : public engine::Component {
public:
    // Abstract: only concrete screens are made.
    ~BaseGUI() override = 0;

    engine::Ref<HjExtension::Animation::GUIAnim> anim;
    engine::Ref<engine::Canvas> mainCanvas;
    // Runs once at the start of the next Close, then is cleared.
    std::function<void()> CloseCallback;

    // The canvas on the screen's root (looked up again whenever the stored one is gone).
    engine::Canvas* MainCanvas();
    // The simple name of the screen's type.
    std::string GuiName() const { return std::string(TypeName()); }

    virtual void Open();
    virtual void Close();
    virtual void OnOpened() {}
    virtual void OnClosed();
    void OnClose(std::function<void()> callback) { CloseCallback = std::move(callback); }

protected:
    void Awake() override { SetUp(); }
    virtual void SetUp();
    void PlayAnim(HjExtension::Animation::GraphicState state, std::function<void()> finish);
};

inline BaseGUI::~BaseGUI() = default;

}  // namespace HjExtension::GUI
