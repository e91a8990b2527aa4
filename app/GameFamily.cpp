/*
 * Settles once, from the variant option, which game is played, and each later choice branches on
 * that one flag, so scene, save folder, tally and autoplay belong together. A save folder "runs/a"
 * becomes "runs/a/variant" for the variant.
 */
#include "app/GameFamily.h"

#include "app/AutoPlay/Live/LiveAutoPlay.h"
#include "app/AutoPlay/Variant/VariantAutoPlay.h"
#include "app/Tally/LiveRunTally.h"
#include "app/Tally/VariantRunTally.h"
#include "content/Content.h"

namespace app {

GameFamily::GameFamily(const GameOptions& options)
    : playsVariant(options.variant),
      saveDir(options.variant ? options.saveDir / "variant" : options.saveDir),
      autoplayWorld(options.autoplayWorld) {}

const char* GameFamily::BootScene() const {
    return playsVariant ? content::kVariantBootScene : content::kBootScene;
}

std::unique_ptr<RunTally> GameFamily::MakeTally() const {
    if (playsVariant) return std::make_unique<VariantRunTally>();
    return std::make_unique<LiveRunTally>();
}

AutoPlayer::Behaviours GameFamily::Behaviours() const {
    if (playsVariant) return app::variant::Behaviours();
    live::Plan plan;
    // Only the live plan takes the chosen world; without one it keeps its default.
    if (autoplayWorld) plan.firstWorld = *autoplayWorld;
    return live::Behaviours(plan);
}

}  // namespace app
