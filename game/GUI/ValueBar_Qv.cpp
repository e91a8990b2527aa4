#include "game/GUI/ValueBar_Qv.h"

#include "engine/core/TextFormat.h"

namespace game {

void ValueBar_Qv::Start() {
    UpdateValue();
    onChange = Changed().Subscribe([this] { UpdateValue(); });
}

void ValueBar_Qv::UpdateValue() {
    if (engine::Text* text = Label()) text->text = engine::TextFormat::Format("{0}", {Value()});
}

}  // namespace game
