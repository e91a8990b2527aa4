/*
 * Switches a screen's object on, plays its show or hide animation through the component SetUp
 * found, and reports the end through OnOpened or OnClosed.
 */
#include "foundation/Scripts/GUI/BaseGUI.h"

#include <utility>

#include "engine/core/GameObject.h"

namespace HjExtension::GUI {

using HjExtension::Animation::GraphicState;

engine::Canvas* BaseGUI::MainCanvas() {
    if (!mainCanvas) mainCanvas = GetComponent<engine::Canvas>();
    return mainCanvas.get();
}

void BaseGUI::SetUp() { anim = GetComponent<HjExtension::Animation::GUIAnim>(); }

void BaseGUI::PlayAnim(GraphicState state, std::function<void()> finish) {
    if (anim) {
        anim->PlayAnim(state, std::move(finish));
    } else if (finish) {
        // With no animation component the ending runs at once, so OnOpened or OnClosed is called
        // before Open or Close returns.
        finish();
    }
}

void BaseGUI::Open() {
    gameObject().SetActive(true);
    engine::Ref<BaseGUI> self(this);
    PlayAnim(GraphicState::Visible, [self] {
        if (self) self->OnOpened();
    });
}

void BaseGUI::Close() {
    // Taken out before it runs, so a callback that sets a new one (for the next opening) keeps it.
    if (auto callback = std::exchange(CloseCallback, nullptr)) callback();
    engine::Ref<BaseGUI> self(this);
    // The object stays active until the hide animation ends; the Ref is tested then because the
    // screen may be gone by that time.
    PlayAnim(GraphicState::Hidden, [self] {
        if (!self) return;
        self->gameObject().SetActive(false);
        self->OnClosed();
    });
}

void BaseGUI::OnClosed() { gameObject().SetActive(false); }

}  // namespace HjExtension::GUI
