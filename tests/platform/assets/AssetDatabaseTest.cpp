/*
 * Loads small data folders through the asset database and checks the values, references, scenes
 * and error messages that come out. The types defined here list their fields in Describe under the
 * names used as JSON keys, and RegisterTypes ties each class to its "$type" string, which has to
 * happen before loading. Sound data comes from a fixture folder, while most faulty data is written
 * to a temporary DataFolder for one case. Problems are collected in a DataErrors, and the tests
 * search its joined text.
 */
#include "platform/assets/AssetDatabase.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/assets/Resources.h"
#include "platform/container/Registration.h"
#include "platform/core/Log.h"
#include "platform/runtime/DataFileCheck.h"
#include "platform/scene/Component.h"

using namespace Engine;

namespace {

// The numeric values must agree with the table in EnumInfo<Mood> below, which pairs 0 with "Calm"
// and 1 with "Angry".
enum class Mood { Calm, Angry };

// Not an asset: it has no name or "$type" and is written inline in a list. Errors inside it carry
// the whole path, as in "records[0].count".
struct Record {
    int count = 1;
    std::string label;
    template <class V>
    void Describe(V& v) {
        v.Field("count", count);
        v.Field("label", label);
    }
};

// Brings together many kinds of field that data can fill. The initial values here are the defaults
// that remain when a file leaves a key out, as the 1.5 of speed does in ThingA.
class ThingConfig final : public Asset {
public:
    int amount = 3;
    float speed = 1.5f;
    bool flag = false;
    Vector3 offset;
    Color tint;
    Mood mood = Mood::Calm;
    int level = 0;
    int wide = 0;  // declares a range wider than an int holds
    std::vector<float> weights;
    SpriteRef picture;
    SoundRef sound;
    std::string scene;
    // Written in data as the name of another asset. Naming an asset that does not exist, or one of
    // another type, is an error.
    ThingConfig* other = nullptr;
    std::vector<ThingConfig*> others;
    std::vector<Record> records;
    AnimationCurve curve;

    // A template, so the same list of fields serves whatever visitor is passed in. The optional
    // third argument adds a rule for that field, such as a range.
    template <class V>
    void Describe(V& v) {
        v.Field("amount", amount);
        v.Field("speed", speed);
        v.Field("flag", flag);
        v.Field("offset", offset);
        v.Field("tint", tint);
        v.Field("mood", mood);
        // Both ends belong to the range: 10 is accepted and 11 refused.
        v.Field("level", level, FieldRange{0, 10});
        // A value has to pass the declared range and also fit an int. 5e9 lies below 1e12 but
        // above 2147483647, so it is refused.
        v.Field("wide", wide, FieldRange{0, 1e12});
        // On a list the range holds for each element, so in [0.5, -0.1] the error names
        // weights[1].
        v.Field("weights", weights, FieldRange{0, 1});
        v.Field("picture", picture);
        v.Field("sound", sound);
        // The tag marks the string as a scene name, which CheckBuildList then looks up in
        // build.json.
        v.Field("scene", scene, SceneNameField{});
        v.Field("other", other);
        v.Field("others", others);
        v.Field("records", records);
        v.Field("curve", curve);
    }
};

// Covers the references a component can hold here: a transform in the scene, a component on
// another object, and a config asset.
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

// Has no fields; it is here so that a reference can name an existing asset of the wrong type.
class OtherConfig final : public Asset {
public:
    template <class V>
    void Describe(V&) {}
};

// Called by each test itself, so that a test also works when run alone or in another order.
void RegisterTypes() {
    RegisterAssetType<ThingConfig>("ThingConfig");
    RegisterAssetType<OtherConfig>("OtherConfig");
    RegisterComponentType<Marker>("Marker");
}

std::string Fixture(const char* name) {
    return std::string(TILETUBE_TEST_DIR) + "/platform/assets/fixture/" + name;
}

}  // namespace

// Stands outside the anonymous namespace because a specialisation must be declared in a namespace
// that encloses the original template.
template <>
struct Engine::EnumInfo<Mood> {
    static std::span<const EnumValue> Values() {
        // Static, because the returned span only points at the array and would dangle if the array
        // ended with the call.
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
    // Compares addresses: the reference leads to the very object the database hands out, not to a
    // copy of it.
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
    // The world asks the database to build its scenes, so the database is declared first and
    // outlives it.
    world.SetSceneBuilder(&db);
    ASSERT_TRUE(world.LoadSceneAsync("Main"));
    EXPECT_EQ(world.GetSceneByName("Main"), nullptr);  // completes with the next frame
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
    // Each message gives the file, the path to the field and what was expected. They are searched
    // for one by one, so their order and any further errors do not matter.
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

// A data folder made for one case: build.json, an empty scene, and the files given.
class DataFolder {
public:
    explicit DataFolder(const std::string& name) {
        // The process id keeps test processes running at the same time apart. Removing the folder
        // first clears what a run that ended early may have left under the same name.
        _path = std::filesystem::temp_directory_path() /
                ("tiletube_data_" + std::to_string(::getpid()) + "_" + name);
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path / "scenes");
        // Together with the empty scene this is a valid folder, so a case adds only the file it is
        // about.
        Write("build.json", "{ \"scenes\": [\"Main\"] }");
        Write("scenes/Main.json", "{ \"objects\": [] }");
    }
    ~DataFolder() { std::filesystem::remove_all(_path); }
    void Write(const std::string& name, const std::string& text) const {
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before a database reads it. Writing a name again replaces the file.
        std::ofstream(_path / name) << text;
    }
    std::string path() const { return _path.string(); }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

// Every number from data is finite and inside its field's range; anything else is refused with the
// file and field named, before a value reaches the game.
TEST(AssetDatabase, NumbersOutsideTheirRangeAreDataErrors) {
    RegisterTypes();
    // Becomes a 1 inside 200 nested lists, to go past the limit on depth.
    std::string deep = "1";
    for (int i = 0; i < 200; ++i)
        deep = "[" + deep + "]";
    struct Case {
        const char* name;
        std::string fields;
        const char* error;
    };
    // Each value crosses one particular limit. 3e9 is whole but above the largest int, 2147483647;
    // 18446744073709551615 is 2^64 - 1, too large even for a signed 64-bit integer; 1e39 fits a
    // double but not a float, whose maximum is about 3.4e38; 1e400 does not fit a double either,
    // and its message names the file without a field. In the list of references "Thing" names the
    // asset itself and is valid, which leaves the null at index 1 as the error.
    const std::vector<Case> cases = {
        {"int written as a large float", "\"amount\": 3e9", "Thing.json: amount: integer out of range"},
        {"int with a fraction", "\"amount\": 7.5", "Thing.json: amount: expected an integer"},
        {"int beyond 64 bits", "\"amount\": 18446744073709551615",
         "Thing.json: amount: integer out of range"},
        {"ranged int", "\"level\": 11", "Thing.json: level: integer out of range: expected 0 to 10"},
        {"ranged list element", "\"weights\": [0.5, -0.1]", "Thing.json: weights[1]: number out of range"},
        {"float beyond a float", "\"speed\": 1e39", "Thing.json: speed: number out of range"},
        {"number beyond a double", "\"speed\": 1e400",
         "Thing.json: holds a number beyond the range of a double"},
        {"vector component", "\"offset\": [0, 1e30, 0]", "Thing.json: offset: expected"},
        {"colour above one", "\"tint\": [2, 0, 0, 1]", "Thing.json: tint: expected"},
        {"colour of three above one", "\"tint\": [0, 0, 1.5]", "Thing.json: tint: expected"},
        {"int inside a declared range wider than an int", "\"wide\": 5e9",
         "Thing.json: wide: integer out of range"},
        {"int below the int range", "\"amount\": -3e9", "Thing.json: amount: integer out of range"},
        {"curve key beyond the range", "\"curve\": {\"keys\": [[0, 1e7]]}",
         "Thing.json: curve.keys[0]: expected [time, value, inTangent, outTangent]"},
        {"hole in a list of references", "\"others\": [\"Thing\", null]", "Thing.json: others[1]: expected"},
        {"nesting without end", "\"records\": " + deep, "Thing.json: nested deeper than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataFolder data("numbers");
        data.Write("Thing.json", "{ \"$type\": \"ThingConfig\", " + c.fields + " }");
        AssetDatabase db(data.path());
        DataErrors errors;
        db.LoadAll(errors);
        EXPECT_NE(errors.Joined().find(c.error), std::string::npos) << errors.Joined();
    }
}

TEST(AssetDatabase, WholeNumbersWrittenAsFloatsReadAsInts) {
    RegisterTypes();
    DataFolder data("whole");
    // What counts is the value, not the notation: 4.0 and 1e1 have no fraction and become 4 and
    // 10. The 10 also sits exactly on the upper end of level's range.
    data.Write("Thing.json", "{ \"$type\": \"ThingConfig\", \"amount\": 4.0, \"level\": 1e1 }");
    AssetDatabase db(data.path());
    DataErrors errors;
    db.LoadAll(errors);
    ASSERT_TRUE(errors.empty()) << errors.Joined();
    // Null both when no asset has this name and when it has another type, so the check below
    // covers the two.
    const auto* thing = dynamic_cast<ThingConfig*>(db.Find("Thing"));
    ASSERT_NE(thing, nullptr);
    EXPECT_EQ(thing->amount, 4);
    EXPECT_EQ(thing->level, 10);
}

// Colours come as [r, g, b, a] or as [r, g, b], which is opaque.
TEST(AssetDatabase, ColoursReadWithOrWithoutAlpha) {
    RegisterTypes();
    struct Case {
        const char* tint;
        Color expected;
    } cases[] = {
        {"[1, 0.5, 0, 0.25]", Color(1, 0.5f, 0, 0.25f)},
        {"[0, 0.5, 1]", Color(0, 0.5f, 1, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tint);
        AssetDatabase db(Fixture("good"));
        DataErrors errors;
        // Reads one asset straight from text, without LoadAll. The returned pointer owns the
        // asset, so it must live as long as thing is used.
        const auto asset = db.LoadAssetFromText(
            "Thing.json", std::string("{ \"$type\": \"ThingConfig\", \"tint\": ") + c.tint + " }", errors);
        ASSERT_TRUE(errors.empty()) << errors.Joined();
        const auto* thing = dynamic_cast<const ThingConfig*>(asset.get());
        ASSERT_NE(thing, nullptr);
        EXPECT_EQ(thing->tint, c.expected);
    }
}

// The folder itself: a link that leads out of it, and the build list that must be there.
TEST(AssetDatabase, LinksAndAMissingBuildListAreDataErrors) {
    RegisterTypes();
    {
        DataFolder outside("outside");
        // A valid config in itself, so being reached through a link is the reason left for
        // refusing it.
        outside.Write("Secret.json", "{ \"$type\": \"ThingConfig\" }");
        DataFolder data("link");
        std::filesystem::create_symlink(outside / "Secret.json", data / "Secret.json");
        AssetDatabase db(data.path());
        DataErrors errors;
        db.LoadAll(errors);
        EXPECT_NE(errors.Joined().find("Secret.json: is a link"), std::string::npos) << errors.Joined();
        EXPECT_EQ(db.Find("Secret"), nullptr);
    }
    {
        DataFolder data("nobuild");
        // The constructor has just written build.json, so it is taken away again before loading.
        std::filesystem::remove(data / "build.json");
        AssetDatabase db(data.path());
        DataErrors errors;
        db.LoadAll(errors);
        db.CheckBuildList(errors);
        EXPECT_NE(errors.Joined().find("build.json: missing"), std::string::npos) << errors.Joined();
    }
    {
        DataFolder data("scenes");
        data.Write("Thing.json", "{ \"$type\": \"ThingConfig\", \"scene\": \"Mian\" }");
        data.Write("Other.json", "{ \"$type\": \"ThingConfig\", \"scene\": \"Main\" }");
        AssetDatabase db(data.path());
        DataErrors errors;
        db.LoadAll(errors);
        db.CheckBuildList(errors);
        // Compares the whole text rather than a part: the misspelt scene gives exactly one error,
        // and the correct one in Other.json gives none.
        EXPECT_EQ(errors.Joined(), "Thing.json: scene: no scene \"Mian\" in build.json\n");
    }
}

// A picture of the given size in pixels: only its header and an empty end, as a crafted file has.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
    std::string png("\x89PNG\r\n\x1a\n", 8);
    // Appends a number with its highest byte first, as PNG stores them: 8192 is 0x2000 and becomes
    // 00 00 20 00.
    const auto be32 = [&](std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            png += static_cast<char>((v >> shift) & 0xff);
    };
    // A PNG chunk is a length, a type, the data and a checksum. The length counts the data alone:
    // 4 bytes of width, 4 of height and the 5 bytes after them make 13.
    be32(13);
    png += "IHDR";
    be32(width);
    be32(height);
    // The length has to be given because the bytes include zeros; without it the string would stop
    // at the first one.
    png += std::string("\x08\x06\x00\x00\x00", 5);
    be32(0);  // checksum, not read for the header
    // The closing chunk has no data. It follows the header directly, so the file has a readable
    // size but no pixels.
    be32(0);
    png += "IEND";
    be32(0);
    return png;
}

// Every picture, sound and the font are decoded by the check with the game's loaders. The quick
// check of every start reads pictures up to their header only: it still refuses what the header
// shows, and leaves a picture whose pixels do not decode to the full check.
TEST(AssetDatabase, FilesThatDoNotDecodeAreDataErrors) {
    RegisterTypes();
    struct Case {
        const char* name;
        const char* field;
        std::string content;
        const char* error;
        bool refusedAtStart;
    };
    // The first picture is cut after 20 bytes: 8 of signature, 4 of length, 4 of type and 4 of
    // width, so the height is missing. The second has a complete header and is refused for the
    // size it declares. The third passes on its header and fails only when its pixels are decoded,
    // which makes it the one case the start check lets through.
    const std::vector<Case> cases = {
        {"cut picture", "picture", PngHeader(16, 16).substr(0, 20),
         "Thing.json: picture: \"p.png\" is not a PNG", true},
        {"huge picture", "picture", PngHeader(8192, 8192), "Thing.json: picture: \"p.png\" is not a PNG",
         true},
        {"picture without pixels", "picture", PngHeader(16, 16),
         "Thing.json: picture: \"p.png\" is not a PNG", false},
        {"sound that is not", "sound", "RIFFxxxxWAVE", "Thing.json: sound: \"p.wav\" does not decode", true},
    };
    for (const Case& c : cases) {
        for (const bool full : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (full ? ", full check" : ", start check"));
            DataFolder data("files");
            const std::string file = std::string(c.field) == "picture" ? "p.png" : "p.wav";
            std::ofstream(data / file, std::ios::binary) << c.content;
            data.Write("Thing.json",
                       "{ \"$type\": \"ThingConfig\", \"" + std::string(c.field) + "\": \"" + file + "\" }");
            AssetDatabase db(data.path());
            DataErrors errors;
            // The setting is shared by the whole process, so it is switched back right after the
            // check. No assertion stands in between that could leave the test early and keep the
            // log silent.
            Log::SetEcho(false);
            db.LoadAll(errors);
            Engine::CheckDataFiles(db, errors, full);
            Log::SetEcho(true);
            const bool refused = errors.Joined().find(c.error) != std::string::npos;
            // Checks both directions at once: the full check must refuse every case, and the start
            // check exactly those marked. For the picture without pixels the expected value is
            // true in the first round and false in the second.
            EXPECT_EQ(refused, full || c.refusedAtStart) << errors.Joined();
            // The font is missing from this folder too.
            EXPECT_NE(errors.Joined().find("fonts/DejaVuSans.ttf: missing"), std::string::npos)
                << errors.Joined();
        }
    }
}
