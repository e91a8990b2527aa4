/*
 * Draws a number into a label at Start and again on each event, fetching it through the value
 * function every time rather than storing it.
 */
#include "game/GUI/ValueBar_Qv.h"

#include "engine/core/TextFormat.h"
#include "game/Player/PlayerBrk_Qv.h"

namespace game {

void ValueBar_Qv::Start() {
    UpdateValue();
    onChange = changed.Subscribe([this] { UpdateValue(); });
}

void ValueBar_Qv::UpdateValue() {
    if (label) label->text = engine::TextFormat::Format("{0}", {value()});
}

// Looks the player up on each call, so a replaced player is picked up at the next redraw.
int ValueBar_Qv::PlayerValue(int (PlayerBrk_Qv::*read)() const) {
    const PlayerBrk_Qv* player = PlayerBrk_Qv::Ins();
    return player ? (player->*read)() : 0;
}

}  // namespace game
