#pragma once

#include <string>
#include <vector>

#include "ServicesTest.h"
#include "engine/core/GameObject.h"
#include "engine/services/Analytics.h"
#include "publisher/Ads/AdManager.h"
#include "publisher/Analytics/FirebaseLogger.h"
#include "publisher/Analytics/RemoteConfigManager.h"
#include "publisher/Attribution/AdjustLogger.h"

namespace testsupport {

// The simulated SDKs plus helpers that place the publisher services on objects, as the boot scene does.
class PublisherTest : public ServicesTest {
protected:
    template <typename T>
    T& Add(const char* name) {
        return engine::GameObject::Create(name).AddComponent<T>();
    }
    publisher::RemoteConfigManager& AddRemoteConfig() {
        return Add<publisher::RemoteConfigManager>("RemoteConfig");
    }
    publisher::AdManager& AddAdManager() { return Add<publisher::AdManager>("AdManager"); }
    publisher::FirebaseLogger& AddLogger() { return Add<publisher::FirebaseLogger>("FirebaseLogger"); }
    publisher::AdjustLogger& AddAttribution() { return Add<publisher::AdjustLogger>("AdjustLogger"); }

    // The analytics path: the logger sends once the remote configuration has been applied.
    void AddAnalytics() {
        AddRemoteConfig();
        AddLogger();
    }
    // Each sent event called `name`, as "param=value ..." texts in send order; steps until the logger
    // has sent what it holds.
    std::vector<std::string> SentEvents(const std::string& name) {
        StepUntil([] {
            const auto* logger = publisher::FirebaseLogger::Ins();
            return logger && logger->HeldEventCount() == 0;
        });
        std::vector<std::string> out;
        for (const auto& event : engine::Analytics::Get().SentEvents()) {
            if (event.name != name) continue;
            std::string text;
            for (const auto& p : event.parameters) {
                if (const auto* v = std::get_if<std::string>(&p.value)) text += p.name + "=" + *v + " ";
            }
            out.push_back(text);
        }
        return out;
    }
};

}  // namespace testsupport
