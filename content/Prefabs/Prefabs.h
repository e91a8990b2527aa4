#pragma once

namespace content {

// One register function a template, each in content/Prefabs/<resource path>.cpp.
void RegisterClickTutorialPrefab();
// The character bodies of the skins (content/Prefabs/Characters).
void RegisterCharacterModelPrefabs();
// The worn outfit items: skates, wings and weapons (content/Prefabs/Characters).
void RegisterOutfitPrefabs();

}  // namespace content
