#include "platform/assets/AssetDatabase.h"

#include <gtest/gtest.h>

#include "platform/container/Registration.h"
#include "platform/scene/Component.h"

using namespace Engine;

namespace {

enum class Mood { Calm, Angry };

struct Record {
    int count = 1;
    std::string label;
    template <class V>
    void Describe(V& v) {
        v.Field("count", count);
        v.Field("label", label);
    }
};

class ThingConfig final : public Asset {
public:
    int amount = 3;
    float speed = 1.5f;
    bool flag = false;
    Vector3 offset;
    Color tint;
    Mood mood = Mood::Calm;
    ThingConfig* other = nullptr;
    std::vector<Record> records;
    AnimationCurve curve;

    template <class V>
    void Describe(V& v) {
        v.Field("amount", amount);
        v.Field("speed", speed);
        v.Field("flag", flag);
        v.Field("offset", offset);
        v.Field("tint", tint);
        v.Field("mood", mood);
        v.Field("other", other);
        v.Field("records", records);
        v.Field("curve", curve);
    }
};

class Marker final : public Component {
public:
    Transform* target = nullptr;
    Marker* peer = nullptr;
    ThingConfig* config = nullptr;
    template <class V>
    void Describe(V& v) {
        v.Field("target", target);
        v.Field("peer", peer);
        v.Field("config", config);
    }
};

class OtherConfig final : public Asset {
public:
    template <class V>
    void Describe(V&) {}
};

void RegisterTypes() {
    RegisterAssetType<ThingConfig>("ThingConfig");
    RegisterAssetType<OtherConfig>("OtherConfig");
    RegisterComponentType<Marker>("Marker");
}

std::string Fixture(const char* name) {
    return std::string(TILETUBE_TEST_DIR) + "/platform/assets/fixture/" + name;
}

}  // namespace

template <>
struct Engine::EnumInfo<Mood> {
    static std::span<const EnumValue> Values() {
        static constexpr EnumValue values[] = {{0, "Calm"}, {1, "Angry"}};
        return values;
    }
};

TEST(AssetDatabase, LoadsFieldsDefaultsAndReferences) {
    RegisterTypes();
    AssetDatabase db(Fixture("good"));
    DataErrors errors;
    db.LoadAll(errors);
    ASSERT_TRUE(errors.empty()) << errors.Joined();
    auto* a = db.Get<ThingConfig>("ThingA");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->amount, 5);
    EXPECT_FLOAT_EQ(a->speed, 1.5f);  // default kept
    EXPECT_TRUE(a->flag);
    EXPECT_EQ(a->offset, Vector3(1, 2, 3));
    EXPECT_EQ(a->mood, Mood::Angry);
    EXPECT_EQ(a->other, db.Get<ThingConfig>("ThingB"));
    ASSERT_EQ(a->records.size(), 2u);
    EXPECT_EQ(a->records[1].label, "second");
    EXPECT_EQ(a->records[0].count, 1);
    EXPECT_NEAR(a->curve.Evaluate(0.5f), 0.5f, 1e-4);
    EXPECT_EQ(db.buildList(), (std::vector<std::string>{"Main"}));
}

TEST(AssetDatabase, SceneBuildsTreesAndResolvesObjectReferences) {
    RegisterTypes();
    AssetDatabase db(Fixture("good"));
    DataErrors errors;
    db.LoadAll(errors);
    World world;
    world.SetSceneBuilder(&db);
    ASSERT_TRUE(world.LoadSceneAsync("Main"));
    world.Step(1 / 60.0f);
    EXPECT_EQ(world.GetSceneByName("Main"), nullptr);  // completes on a later frame
    world.Step(1 / 60.0f);
    ASSERT_NE(world.GetSceneByName("Main"), nullptr);
    GameObject* holder = world.Find("Holder");
    ASSERT_NE(holder, nullptr);
    auto* marker = holder->GetComponent<Marker>();
    ASSERT_NE(marker, nullptr);
    ASSERT_NE(marker->target, nullptr);
    EXPECT_EQ(marker->target->gameObject().name(), "Arm");
    EXPECT_EQ(marker->config, db.Get<ThingConfig>("ThingA"));
    // The template instance: its own reference resolves inside the instance.
    GameObject* instance = world.Find("Gadget");
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->transform().position(), Vector3(0, 5, 0));
    auto* inner = instance->GetComponent<Marker>();
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->peer, instance->transform().Find("Knob")->gameObject().GetComponent<Marker>());
    EXPECT_TRUE(errors.empty()) << errors.Joined();
    world.Clear();
}

TEST(AssetDatabase, ErrorsNameFileFieldAndExpectation) {
    RegisterTypes();
    AssetDatabase db(Fixture("bad"));
    DataErrors errors;
    db.LoadAll(errors);
    db.CheckTrees(errors);
    const std::string all = errors.Joined();
    const char* expected[] = {
        "Wrong.json: amount: expected an integer",
        "Wrong.json: mood: unknown value \"Sad\"; expected one of Calm, Angry",
        "Wrong.json: other: no config asset named \"Nobody\"",
        "Wrong.json: records[0].count: expected an integer",
        "Wrong.json: bogus: unknown field of ThingConfig",
        "Typed.json: other: \"Plain\" is a OtherConfig, expected a ThingConfig",
        "Broken.json: not valid JSON near line 3",
        "NoType.json: $type: expected the name of a config type",
        "scenes/Main.json: objects[0].components[0].target: no object at \"Nope\"",
        "scenes/Main.json: objects[0].components[1].$type: unknown component type \"Ghost\"",
    };
    for (const char* e : expected)
        EXPECT_NE(all.find(e), std::string::npos) << "missing: " << e << "\nin:\n" << all;
}
