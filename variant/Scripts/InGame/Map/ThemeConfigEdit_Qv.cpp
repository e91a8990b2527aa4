/*
 * Shows one of two decoration objects and hides the other, then hands the same flag to the theme
 * materials; empty references are skipped, so a world may lack either object.
 */
#include "variant/Scripts/InGame/Map/ThemeConfigEdit_Qv.h"

#include "variant/Scripts/InGame/Manager/AppRemoteDatas_Qv.h"

namespace variant {

void ThemeConfigEdit_Qv::Start() { SetThemeActive(AppRemoteDatas_Qv::Current().themeHalloween); }

void ThemeConfigEdit_Qv::SetThemeActive(bool active) {
    isActive = active;
    if (themeHalloween) themeHalloween->SetActive(active);
    if (themeDefault) themeDefault->SetActive(!active);
    for (const auto& element : materialElement) {
        if (element) element->ApplyTheme(isActive);
    }
}

}  // namespace variant
