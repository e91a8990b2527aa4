#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace foundation {

// One tab of a GroupGUI: a title, a background per state, and the record it stands for.
template <typename T>
class BaseTab : public engine::Component {
public:
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Image> bgImage;
    engine::Sprite selectedSprite;
    engine::Sprite unselectedSprite;
    bool setBGNativeSize = false;
    bool isSelected = false;
    // Raised when an unselected tab is clicked.
    engine::Event<BaseTab<T>*> OnSelect;

    const T& Data() const { return data; }

    virtual void SetData(const T& value) { data = value; }
    void SetSelect(bool isSelect) {
        isSelected = isSelect;
        if (!bgImage) return;
        bgImage->sprite = isSelect ? selectedSprite : unselectedSprite;
        if (setBGNativeSize) bgImage->SetNativeSize();
    }
    // Each "_" starts a new line.
    void SetTitle(const std::string& title) {
        std::string lines = title;
        for (char& c : lines) {
            if (c == '_') c = '\n';
        }
        if (titleText) titleText->text = lines;
    }

protected:
    void Start() override {
        if (auto* button = GetComponent<engine::Button>()) {
            engine::Ref<BaseTab<T>> self(this);
            button->onClick.AddListener([self] {
                if (self) self->OnClick();
            });
        }
    }
    virtual void OnClick() {
        if (isSelected) return;
        OnSelect.Invoke(this);
    }

private:
    T data{};
};

}  // namespace foundation
