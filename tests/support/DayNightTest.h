#pragma once

#include <memory>
#include <string>
#include <utility>

#include "GameDataTest.h"
#include "engine/core/GameObject.h"
#include "game/Gameplay/Environment/DayTimeManager_Qv.h"
#include "game/Gameplay/Event/ListEventData.h"

namespace testsupport {

// The game fixture plus night events made in code and a day/night manager built as content builds it.
class DayNightTest : public GameDataTest {
protected:
    // Events "event0".."event<n-1>" of the qualities Lava (5) onwards, each with a look of its own.
    static std::shared_ptr<game::ListEventData> MakeEvents(int count) {
        auto list = std::make_shared<game::ListEventData>();
        for (int i = 0; i < count; ++i) {
            auto e = std::make_shared<game::EventData_Qv>();
            e->ID = "event" + std::to_string(i);
            e->Name = "Event " + std::to_string(i);
            e->WorkerType = static_cast<game::WorkerQualityLava>(5 + i);
            e->EnvSettings.AmbientColor = engine::Color(0.1f * static_cast<float>(i + 1), 0.f, 0.f, 1.f);
            e->EnvSettings.LightIntensity = 0.2f;
            e->EnvSettings.UseFog = true;
            list->Datas.push_back(e);
        }
        return list;
    }
    // Built inactive, so that its set-up sees the scene values.
    game::DayTimeManager_Qv& AddDayTime(std::shared_ptr<game::ListEventData> list, float day = 60.f,
                                        float night = 30.f,
                                        engine::Ref<game::EventEnvironment> environment = {}) {
        engine::GameObject& go = engine::GameObject::Create("DayTime");
        go.SetActive(false);
        auto& manager = go.AddComponent<game::DayTimeManager_Qv>();
        manager.dayConfig.TotalTime = day;
        manager.nightConfig.TotalTime = night;
        manager.events = std::move(list);
        manager.environment = std::move(environment);
        go.SetActive(true);
        return manager;
    }
    // Ends the running day or night as the skip does, and lets the next one begin.
    void EndPhase(game::DayTimeManager_Qv& manager) {
        manager.EndCycle();
        StepFrames(5);
    }
};

}  // namespace testsupport
