#pragma once

namespace game {

// Something the player can press: a world button, by tap, fill or the action key.
class IClicktable {
public:
    virtual ~IClicktable() = default;
    virtual void OnClickUIButton() = 0;
    // Whether it may be pressed now.
    virtual bool Clictable() = 0;
};

}  // namespace game
