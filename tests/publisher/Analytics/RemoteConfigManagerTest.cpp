/*
 * Follows remote values from cache to bound members, and from a fetch back to members and cache.
 * Binding seeds an object from PlayerPrefs and records its defaults; those defaults go to the SDK,
 * a fetch follows, and the apply step writes every live target, refreshes the cache and raises
 * OnFetchComplete. That chain can be started by a bind or by the manager's own start, yet the two
 * fetch only once between them. Tests that need cached or server values set them before binding,
 * because seeding happens inside Bind.
 */
#include "publisher/Analytics/RemoteConfigManager.h"

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/RemoteConfig.h"
#include "support/PublisherTest.h"

namespace {

using publisher::RemoteConfigManager;

// Has one registered member of each supported type, plus a property reached through a getter and
// setter. The initial values are the code defaults the tests compare against.
struct TuningSettings {
    bool useFeature = true;
    int level = 4;
    float speed = 1.5f;
    std::string label = "code default";
    // Has no registration, so no key for it appears among the defaults.
    int notBound = 9;

    int Limit() const { return limit; }
    void SetLimit(int v) { limit = v; }
    int limit = 10;

    static void RegisterRemoteValues(publisher::RemoteValueRegistry<TuningSettings>& r) {
        r.Property("limit_key", &TuningSettings::Limit,
                   &TuningSettings::SetLimit);  // properties follow fields
        r.Field("use_feature", &TuningSettings::useFeature);
        r.Field("level", &TuningSettings::level);
        r.Field("speed", &TuningSettings::speed);
        r.Field("label", &TuningSettings::label);
    }
};

class RemoteConfigManagerTest : public testsupport::PublisherTest {
protected:
    // Creates the manager on first use, which lets a test prepare the backend and the cache
    // beforehand.
    RemoteConfigManager& manager() {
        if (!created) created = &AddRemoteConfig();
        return *created;
    }
    // A failed ASSERT here leaves only this helper; the calling test runs on.
    void Fetch() {
        ASSERT_TRUE(StepUntil([&] { return manager().IsFetchedDatas(); }, 5.0));
    }

    RemoteConfigManager* created = nullptr;
    TuningSettings settings;
};

TEST_F(RemoteConfigManagerTest, FreshInstallKeepsCodeDefaultsExceptTextAndOrdersFieldsFirst) {
    manager().Bind(settings);
    EXPECT_TRUE(settings.useFeature);
    EXPECT_EQ(settings.level, 4);
    EXPECT_FLOAT_EQ(settings.speed, 1.5f);
    EXPECT_EQ(settings.label, "") << "a text member's code default is not kept";
    std::vector<std::string> keys;
    for (const auto& [key, value] : manager().Defaults()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"use_feature", "level", "speed", "label", "limit_key"}));
}

TEST_F(RemoteConfigManagerTest, CachedValuesSeedMembersAndDefaults) {
    // A cache entry is named by the key, "_remote_" and the type. Booleans are stored as the
    // integers 0 and 1.
    engine::PlayerPrefs::SetInt("use_feature_remote_bool", 0);
    engine::PlayerPrefs::SetInt("level_remote_int", 12);
    engine::PlayerPrefs::SetFloat("speed_remote_float", 2.25f);
    engine::PlayerPrefs::SetString("label_remote_string", "cached");
    manager().Bind(settings);
    EXPECT_FALSE(settings.useFeature);
    EXPECT_EQ(settings.level, 12);
    EXPECT_FLOAT_EQ(settings.speed, 2.25f);
    EXPECT_EQ(settings.label, "cached");
    StepSeconds(0.3);  // the defaults reach the SDK with the cached values
    EXPECT_EQ(engine::RemoteConfig::Get().Defaults().at("level"), "12");
    // The SDK holds defaults as text, so the cached integer 0 arrives as "false".
    EXPECT_EQ(engine::RemoteConfig::Get().Defaults().at("use_feature"), "false");
}

TEST_F(RemoteConfigManagerTest, FetchAppliesCachesAndRaisesOnceWithTheFlagStillFalse) {
    // "3" for a boolean and "true" for a number are deliberate mismatches, while "unbound" belongs
    // to no member.
    services().backend.remoteValues = {{"level", "3"},      {"use_feature", "3"}, {"speed", "true"},
                                       {"label", "remote"}, {"limit_key", "77"},  {"unbound", "x"}};
    engine::PlayerPrefs::SetInt("use_feature_remote_bool", 1);
    int raised = 0;
    bool flagInHandler = true;
    auto sub = RemoteConfigManager::OnFetchComplete.Subscribe([&] {
        ++raised;
        flagInHandler = manager().IsFetchedDatas();
    });
    manager().Bind(settings);
    Fetch();
    StepSeconds(2.0);
    EXPECT_EQ(raised, 1) << "the start chain and the bind chain fetch once between them";
    EXPECT_FALSE(flagInHandler);
    EXPECT_EQ(settings.level, 3);
    EXPECT_EQ(settings.limit, 77);
    EXPECT_EQ(settings.label, "remote");
    EXPECT_TRUE(settings.useFeature) << "\"3\" is no boolean: the member keeps its value";
    EXPECT_FLOAT_EQ(settings.speed, 1.5f) << "\"true\" is no number: the member keeps its value";

    using engine::PlayerPrefs;
    // The cache is written for each type the text can be read as, whatever the member's type. "3"
    // gives int, float and string entries but no boolean; "true" gives a boolean entry but no int.
    EXPECT_EQ(PlayerPrefs::GetInt("level_remote_int"), 3);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("level_remote_float"), 3.f);
    EXPECT_EQ(PlayerPrefs::GetString("level_remote_string"), "3");
    EXPECT_EQ(PlayerPrefs::GetInt("use_feature_remote_bool"), 1) << "an earlier run's entry stays";
    EXPECT_EQ(PlayerPrefs::GetInt("speed_remote_bool"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("speed_remote_int"));
    EXPECT_EQ(PlayerPrefs::GetString("unbound_remote_string"), "x") << "every key the SDK reports is cached";
}

TEST_F(RemoteConfigManagerTest, FailedFetchStillAppliesTheCurrentValuesAndRaises) {
    services().backend.fetchFails = true;
    services().backend.remoteValues = {{"level", "50"}};
    int raised = 0;
    auto sub = RemoteConfigManager::OnFetchComplete.Subscribe([&] { ++raised; });
    engine::PlayerPrefs::SetInt("level_remote_int", 8);
    manager().Bind(settings);
    Fetch();
    EXPECT_EQ(raised, 1);
    // The server's 50 never arrives. The cached 8 became the default when the object was bound,
    // and applying the current values writes it back.
    EXPECT_EQ(settings.level, 8) << "the default the SDK holds is the cached value";
}

TEST_F(RemoteConfigManagerTest, UnavailableBackendLogsAnErrorAndNeverRaises) {
    services().backend.dependencyStatus = "unavailable_missing";
    testsupport::LogCapture log;
    int raised = 0;
    auto sub = RemoteConfigManager::OnFetchComplete.Subscribe([&] { ++raised; });
    manager().Bind(settings);
    StepSeconds(3.0);
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(manager().IsFetchedDatas());
    EXPECT_EQ(log.Errors().size(), 2u) << "one per chain: the bind and the start";
}

TEST_F(RemoteConfigManagerTest, LateBindersKeepTheirCachedValues) {
    services().backend.remoteValues = {{"level", "30"}};
    manager();
    StepFrame();        // the start chain
    // Long enough for the defaults to go out, but short enough that the fetch has not been applied
    // yet.
    StepSeconds(0.15);  // its defaults have been sent
    TuningSettings late;
    manager().Bind(late);
    Fetch();
    EXPECT_FALSE(engine::RemoteConfig::Get().Defaults().contains("level")) << "bound after the defaults step";
    // Missing the defaults step does not matter here: the apply step writes to every target bound
    // by then.
    EXPECT_EQ(late.level, 30);

    TuningSettings afterApply;
    manager().Bind(afterApply);
    // Binding the same object again adds a second entry. The count of 3 below is one for "late"
    // and two for this object.
    manager().Bind(afterApply);
    StepSeconds(1.0);
    EXPECT_EQ(afterApply.level, 30) << "seeded from the cache written by the apply step";
    EXPECT_EQ(manager().BindingTargetCount(), 3u);
}

TEST_F(RemoteConfigManagerTest, WithoutBindingAndAutoInitNothingIsFetched) {
    // Must be cleared before the first frame, or the manager's start would begin the chain by
    // itself.
    manager().autoInit = false;
    StepSeconds(3.0);
    EXPECT_FALSE(manager().IsFetchedDatas());
    EXPECT_EQ(engine::RemoteConfig::Get().FetchCount(), 0);
}

// Counts its writes without them reading the object, so a write to a destroyed one shows as a count.
struct CountingHolder : engine::Component {
    // Static, so the count can still be read after an instance is destroyed. It is shared by all
    // instances and tests, so it needs a reset before use.
    static inline int writes = 0;
    int level = 1;
    int Level() const { return level; }
    void SetLevel(int v) {
        ++writes;
        level = v;
    }
    static void RegisterRemoteValues(publisher::RemoteValueRegistry<CountingHolder>& r) {
        r.Property("level", &CountingHolder::Level, &CountingHolder::SetLevel);
    }
};

TEST_F(RemoteConfigManagerTest, DestroyedTargetIsSkipped) {
    services().backend.remoteValues = {{"level", "5"}};
    auto& gone = engine::GameObject::Create("gone");
    auto& kept = engine::GameObject::Create("kept").AddComponent<CountingHolder>();
    manager().Bind(gone.AddComponent<CountingHolder>());
    manager().Bind(kept);
    engine::Destroy(gone);
    // Reset after both binds, so that writes made while seeding do not count and only the apply
    // step is measured.
    CountingHolder::writes = 0;
    Fetch();
    EXPECT_EQ(CountingHolder::writes, 1) << "only the live target is written";
    EXPECT_EQ(kept.level, 5);
}

}  // namespace
