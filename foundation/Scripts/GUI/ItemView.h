#pragma once

#include "foundation/Scripts/Pool/RecyclableObject.h"

namespace HjExtension::GUI {

// A pooled view of one record and its place in the displayed sequence.
template <typename T>
class ItemView : public foundation::RecyclableObject {
public:
    const T& HoldingData() const { return holdingData; }
    int Index() const { return index; }

    virtual void SetData(const T& data, int itemIndex) {
        holdingData = data;
        index = itemIndex;
        RefreshView();
    }
    // Redraws from HoldingData.
    virtual void RefreshView() {}

private:
    T holdingData{};
    int index = 0;
};

}  // namespace HjExtension::GUI
