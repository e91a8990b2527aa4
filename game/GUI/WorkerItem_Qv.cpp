/*
 * Fills a collection entry from a worker's data and gives up its portrait when the entry is
 * recycled. The portrait is rendered for unowned workers too; owning the worker decides only its
 * tint and whether the income is readable.
 */
#include "game/GUI/WorkerItem_Qv.h"

#include "engine/core/Debug.h"
#include "game/GUI/SnapshotFactory_Qv.h"
#include "game/Manager/AppManagerBrk_Qv.h"

namespace game {

void WorkerItem_Qv::SetData(const WorkerDataBrk_Qv::Ptr& data, int index) {
    ItemView::SetData(data, index);
    // Null data reaches the base class only; the entry's previous look stays.
    if (!data) return;
    if (avatarRaw) {
        // Released before the next is made, so an item never holds two portraits at once.
        avatarRaw->texture.reset();
        if (SnapshotFactory_Qv* factory = SnapshotFactory_Qv::Ins())
            avatarRaw->texture = factory->TakeSnapshot(*data);
    }
    // The rarity doubles as the index into bgSprites, so that list must follow the enum's order. A
    // negative value would turn into a huge index and fail the bound check.
    const auto rarity = static_cast<size_t>(data->Rarity);
    if (bgImage) {
        if (rarity < bgSprites.size()) {
            bgImage->sprite = bgSprites[rarity];
        } else {
            engine::Debug::LogError("[Collection] no background for the rarity of worker '" + data->ID + "'");
        }
    }
    const bool owned = data->OwnCount() > 0;
    // Set on both paths because entries are reused: a locked tint would otherwise stay on an owned
    // worker.
    if (avatarRaw) avatarRaw->color = owned ? engine::Color::white : lockColor;
    if (incomeText) {
        incomeText->text = owned ? "$" + data->Income.RoundString(0) + "/s" : "?????";
        if (const AppManagerBrk_Qv* app = AppManagerBrk_Qv::Ins())
            incomeText->color = app->GetQualityColor(static_cast<int>(data->Quality));
    }
}

void WorkerItem_Qv::OnRecycled() {
    ItemView::OnRecycled();
    // A pooled entry may wait a long time for reuse, so it should not hold its portrait meanwhile.
    if (avatarRaw) avatarRaw->texture.reset();
}

}  // namespace game
