#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "variant/Scripts/Datas/WorkerData_Qv.h"

namespace engine {
class GameObject;
class TextMesh;
}  // namespace engine

namespace variant {

class CountDownGroup_Qv;

// The bar over a worker's head: name in its quality colour, price, income a second (an egg's hatching
// time instead), rarity in its rarity colour or the god label.
class WorkerInforBar_Qv : public engine::Component {
public:
    static constexpr const char* kReadyText = "Ready";

    engine::Ref<engine::TextMesh> nameText;
    engine::Ref<engine::TextMesh> priceText;
    engine::Ref<engine::TextMesh> incomeText;
    engine::Ref<engine::TextMesh> rarityText;
    engine::Ref<engine::GameObject> godText;
    engine::Ref<CountDownGroup_Qv> countDown;

    void SetData(const WorkerData_Qv& data);
    // An egg's wait: counts `time` down, then reads "Ready" and runs `finish`. Nothing for other workers.
    void CountDownTimeReady(float time, const WorkerData_Qv& data, std::function<void()> finish);
    void Ready();
};

}  // namespace variant
