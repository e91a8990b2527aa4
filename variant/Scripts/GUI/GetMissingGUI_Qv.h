#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "publisher/GUI/ShowMrecGUI.h"
#include "variant/Scripts/Datas/WorkerData_Qv.h"

namespace variant {

class CharacterGraphic_Qv;

// Offers, for one video, a worker the player let ride past on the conveyor, and seats it in his house.
// The opener hears exactly one outcome an offer: true when taken, false when the popup closes otherwise.
class GetMissingGUI_Qv : public publisher::ShowMrecGUI {
public:
    engine::Ref<CharacterGraphic_Qv> graphic;  // the preview, walking while the game is paused
    engine::Ref<engine::Button> getButton;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Text> incomeText;
    WorkerData_Qv::Ptr currentSkin;
    std::function<void(bool)> FinishCallback;

    static inline engine::Event<const WorkerData_Qv&> OnOffered;
    static inline engine::Event<const WorkerData_Qv&> OnTaken;

    std::string Location() const override { return "MissingGUI"; }
    // Right after opening.
    void SetData(WorkerData_Qv::Ptr worker, std::function<void(bool)> finish);
    void ClickGet();
    void Close() override;

protected:
    void Start() override;

private:
    void Report(bool taken);
    bool isWatching = false;  // one video at a time
};

}  // namespace variant
