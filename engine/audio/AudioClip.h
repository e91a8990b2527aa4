#pragma once

#include <memory>
#include <string>

#include "engine/resources/ScriptableObject.h"

namespace engine {

// A named sound of a known length. There is no sound device: a clip is a handle whose length decides
// when playback ends. Loaded as a data asset ({"length": 1.5}) or made in code.
class AudioClip : public ScriptableObject {
public:
    AudioClip();
    static std::shared_ptr<AudioClip> Create(std::string name, float length);

    float length() const { return clipLength; }
    void SetLength(float seconds);
    int GetInstanceID() const { return instanceID; }

    void Deserialize(const DataReader& reader) override;

private:
    float clipLength = 0.f;
    int instanceID;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
