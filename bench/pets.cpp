// Equip-best over the pet catalogue while the world's follower is listening: every flag it writes rebuilds
// the follower bodies, so one call recycles and respawns them n + min(max, n) times.
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "ScratchFolder.h"
#include "content/Content.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Prefab.h"
#include "engine/services/ServiceSettings.h"
#include "game/Gameplay/Pet/ListPetDataVzd_Qv.h"
#include "game/Gameplay/Pet/PetFollowVzd_Qv.h"
#include "game/Manager/DataManagerBrk_Qv.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

// A loaded data manager holding a catalogue of `count` owned pets (bonuses all different, max 3) and a
// follower with three points, on a fresh store.
class PetScene {
public:
    PetScene(const char* folder, int count) : scratch(folder), saveDir(scratch.path()) {
        engine::Debug::SetSink([](engine::LogLevel, std::string_view) {});
        engine::ServiceSettings services;
        services.saveDir = saveDir;
        engine::ServiceSettings::Install(std::move(services));
        engine::PlayerPrefs::Open(saveDir / "prefs.db");
        runtime = std::make_unique<engine::Runtime>();
        content::RegisterAll();
        auto& data = engine::GameObject::Create("DataManager").AddComponent<game::DataManagerBrk_Qv>();
        for (int i = 0; i < 600 && !data.IsLoaded; ++i) runtime->Step(kFrame);
        pets = std::make_shared<game::ListPetDataVzd_Qv>();
        pets->Max = 3;
        for (int i = 0; i < count; ++i) {
            auto pet = std::make_shared<game::PetDataVzd_Qv>();
            pet->ID = "pet" + std::to_string(i);
            pet->Bonus = 0.01f * static_cast<float>((i * 37) % count);
            pet->DefaultOwned = true;
            pet->BodyTemplate = engine::Prefab::Find("Prefabs/Pets/PetKitten");
            pet->Manager = pets;
            pets->Datas.push_back(pet);
        }
        data.Pets = pets;
        engine::GameObject& player = engine::GameObject::Create("Player");
        auto& follow = engine::GameObject::Create("PetFollow").AddComponent<game::PetFollowVzd_Qv>();
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& point = engine::GameObject::Create("Point");
            point.transform().SetParent(player.transform());
            follow.listTransforms.emplace_back(&point.transform());
        }
        runtime->Step(kFrame);
        pets->EquipBest();
        runtime->Step(kFrame);
    }
    ~PetScene() {
        runtime.reset();
        engine::PlayerPrefs::Close();
    }
    bool Ready() const { return pets && pets->UsingCount() == 3; }
    void EquipBest() { pets->EquipBest(); }
    // The frame that commits the writes of the calls before it.
    void Step() { runtime->Step(kFrame); }

private:
    bench::ScratchFolder scratch;
    std::filesystem::path saveDir;
    std::unique_ptr<engine::Runtime> runtime;
    std::shared_ptr<game::ListPetDataVzd_Qv> pets;
};

void BM_PetsEquipBest(benchmark::State& state) {
    PetScene scene("bench_pets", static_cast<int>(state.range(0)));
    if (!scene.Ready()) state.SkipWithError("the pets did not equip");
    for (auto _ : state) {
        scene.EquipBest();
        state.PauseTiming();
        scene.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PetsEquipBest)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
