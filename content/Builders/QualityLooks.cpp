/*
 * Fills the app manager's colour tables and its two quality icon lists, the icons in the order of
 * the quality enum's values.
 */
#include "content/Builders/QualityLooks.h"

#include <string>

#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"
#include "game/Data/Level/RarityLava.h"
#include "game/Data/Level/WorkerQualityLava.h"
#include "game/Manager/AppManagerBrk_Qv.h"

namespace content {

using engine::Color;

void SetQualityLooks(game::AppManagerBrk_Qv& app) {
    // Common .. Godly.
    app.rarityColors = {{0.85f, 0.85f, 0.85f}, {0.3f, 0.6f, 1.f}, {0.7f, 0.35f, 1.f}, {1.f, 0.75f, 0.1f},
                        {1.f, 0.3f, 0.3f},     {0.1f, 1.f, 0.8f}, {0.6f, 0.9f, 1.f},  {1.f, 0.95f, 0.5f}};
    // Normal .. Hacker.
    app.qualityColors = {{1.f, 1.f, 1.f},   {1.f, 0.8f, 0.2f}, {0.5f, 0.9f, 1.f},   {1.f, 0.95f, 0.6f},
                         {0.5f, 1.f, 0.2f}, {1.f, 0.4f, 0.1f}, {0.95f, 0.95f, 1.f}, {1.f, 0.4f, 0.8f},
                         {0.2f, 1.f, 1.f},  {0.2f, 1.f, 0.4f}};
    // Emptied first, as a second call would otherwise append another set; the colour tables are
    // replaced whole.
    app.qualityIcon.clear();
    app.qualityIconUI.clear();
    for (int q = 0; q < game::kWorkerQualityLavaCount; ++q) {
        // A plain worker shows no quality icon.
        if (q == 0) {
            // Empty sprites hold index 0, so icon q stays at position q for the qualities after
            // it.
            app.qualityIcon.emplace_back();
            app.qualityIconUI.emplace_back();
            continue;
        }
        std::string name(game::ToString(static_cast<game::WorkerQualityLava>(q)));
        // The cast to unsigned char matters: tolower is undefined for a negative char.
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // A quality spelled "Abc" asks for "quality_abc" and "quality_ui_abc", so changing an
        // enum's string changes the sprite names too.
        app.qualityIcon.emplace_back("quality_" + name, engine::Vector2{64.f, 64.f});
        app.qualityIconUI.emplace_back("quality_ui_" + name, engine::Vector2{64.f, 64.f});
    }
}

}  // namespace content
