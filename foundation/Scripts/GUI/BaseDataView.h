/*
 * Shows a shared record in two texts and an image, each of them optional, on top of the pooled
 * item's SetData; T must offer Name, Description and Avatar.
 */
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Scripts/GUI/ItemView.h"

namespace HjExtension::GUI {

// An item view of a data asset: its name, description and avatar.
template <typename T>
class BaseDataView : public ItemView<std::shared_ptr<T>> {
public:
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Image> avatarImage;
    bool setNativeSizeAvatar = false;

    void SetData(const std::shared_ptr<T>& data, int index) override {
        // The base stores the record and index and calls RefreshView before the widgets below are
        // filled. Null data is still stored, but leaves the widgets untouched.
        ItemView<std::shared_ptr<T>>::SetData(data, index);
        if (!data) return;
        if (nameText) nameText->text = data->Name;
        if (descriptionText) descriptionText->text = data->Description;
        if (avatarImage) {
            avatarImage->sprite = data->Avatar;
            if (setNativeSizeAvatar) avatarImage->SetNativeSize();
        }
    }
};

}  // namespace HjExtension::GUI
