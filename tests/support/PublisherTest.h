#pragma once

#include "ServicesTest.h"
#include "engine/core/GameObject.h"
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
};

}  // namespace testsupport
