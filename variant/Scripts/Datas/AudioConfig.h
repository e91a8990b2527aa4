#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/resources/DataReader.h"
#include "engine/resources/ScriptableObject.h"

namespace variant {

// Sound effects shared by the variant's characters; of these only Bonk is played.
class AudioConfig : public engine::ScriptableObject {
public:
    engine::AudioClipPtr Spring;
    engine::AudioClipPtr Break;
    engine::AudioClipPtr Collect;
    engine::AudioClipPtr DoorOpen;
    engine::AudioClipPtr Bonk;  // a knock-out, of the player or a bot
    engine::AudioClipPtr ButtonPress;

    void Deserialize(const engine::DataReader& reader) override {
        reader.Read("Spring", Spring);
        reader.Read("Break", Break);
        reader.Read("Collect", Collect);
        reader.Read("DoorOpen", DoorOpen);
        reader.Read("Bonk", Bonk);
        reader.Read("ButtonPress", ButtonPress);
    }
};

}  // namespace variant
