#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "foundation/Scripts/GUI/ItemView.h"
#include "game/Data/Level/WorldDataBrk_Qv.h"
#include "game/Scripts/InGame/Characters/Toggler/Base/TogglerGroup_Qv.h"

namespace game {

// A world's card in the mode menu: plays the world, or unlocks it with a rewarded video while the remote
// lock list names it.
class ModeItem_Qv : public HjExtension::GUI::ItemView<std::shared_ptr<WorldDataBrk_Qv>> {
public:
    engine::Ref<engine::Image> avatarImage;
    engine::Ref<engine::Image> bgImage;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Button> unlockButton;
    engine::Ref<TogglerGroup_Qv> lockToggler;  // true: playable, false: locked
    engine::Sprite bg1;
    engine::Sprite bg2;

    void SetData(const std::shared_ptr<WorldDataBrk_Qv>& data, int index) override;
    void Unlock();
    void Play();

    // The remote lock list names the world: entries are compared as they stand.
    static bool IsRemoteLocked(const WorldDataBrk_Qv& world);
    // Not named by the remote lock list, or unlocked by the player.
    static bool IsPlayable(const WorldDataBrk_Qv& world);

protected:
    void Start() override;
};

}  // namespace game
