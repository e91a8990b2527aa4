/*
 * Listens to the button on the same object and hands its clicks, with the star's number, to
 * OnSelect.
 */
#include "publisher/GUI/RateStar.h"

namespace publisher {

void RateStar::Start() {
    getButton = GetComponent<engine::Button>();
    if (!getButton) return;
    engine::Ref<RateStar> self(this);
    listenerKey = getButton->onClick.AddListener([self] {
        if (self) self->Click();
    });
}

void RateStar::OnDestroy() {
    // A key of 0 means that Start added no listener.
    if (getButton && listenerKey != 0) getButton->onClick.RemoveListener(listenerKey);
}

void RateStar::SetSprite(const engine::Sprite& sprite) {
    if (!starImage) return;
    starImage->sprite = sprite;
    starImage->SetNativeSize();
}

void RateStar::Click() {
    if (OnSelect) OnSelect(star);
}

}  // namespace publisher
