#pragma once

#include <string>

#include "foundation/Scripts/GUI/BasePauseGUI.h"

namespace publisher {

// A popup that pauses the game and shows the medium rectangle, at its own placement, while it is open.
class ShowMrecGUI : public HjExtension::GUI::BasePauseGUI {
public:
    ~ShowMrecGUI() override = 0;

    void Open() override;
    void Close() override;
    // The popup's MREC placement.
    virtual std::string Location() const = 0;
};

inline ShowMrecGUI::~ShowMrecGUI() = default;

}  // namespace publisher
