/*
 * Checks how single fields of an object are turned into text and how typed text is written back
 * into them. Sample describes one field of each kind, FieldOf finds a field's description by name,
 * and the tests hand that description with an object to FieldToText or FieldFromText. Numbers,
 * bools, strings and enums can be edited; the other kinds are only shown. A refused text must
 * leave the object as it was. Floats must survive the trip through text bit for bit, whatever the
 * global locale.
 */
#include "platform/assets/FieldText.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <locale>
#include <string>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/assets/Resources.h"
#include "platform/reflect/Describe.h"

using namespace Engine;

namespace {

// The gap between 0 and 5 makes a value differ from its position in the list, and leaves 3 as a
// value without a name.
enum class Mood { Calm = 0, Angry = 5 };

struct Pair {
    int a = 1;
    std::string b = "q";
    template <class V>
    void Describe(V& v) {
        v.Field("a", a);
        v.Field("b", b);
    }
};

}  // namespace

// A specialization of an Engine template cannot be declared inside the unnamed namespace, so that
// is closed here and opened again below.
template <>
struct Engine::EnumInfo<Mood> {
    static std::span<const EnumValue> Values() {
        // The returned span does not own its elements, so the array must be static to outlive the
        // call.
        static constexpr std::array<EnumValue, 2> values{{{0, "Calm"}, {5, "Angry"}}};
        return values;
    }
};

namespace {

// One field of every kind the converters treat differently.
class Sample final : public Asset {
public:
    int count = 3;
    float speed = 1.5f;
    bool on = false;
    std::string title = "x";
    Mood mood = Mood::Calm;
    Vector3 offset{1.0f, 2.5f, -3.0f};
    std::vector<int> counts{1, 2};
    std::vector<bool> flags{true, false};
    Sample* other = nullptr;
    Pair pair;
    SpriteRef picture{{"art/hand.png"}};

    template <class V>
    void Describe(V& v) {
        v.Field("count", count);
        v.Field("speed", speed);
        v.Field("on", on);
        v.Field("title", title);
        v.Field("mood", mood);
        v.Field("offset", offset);
        v.Field("counts", counts);
        v.Field("flags", flags);
        v.Field("other", other);
        v.Field("pair", pair);
        v.Field("picture", picture);
    }
};

// The name must be one that Sample::Describe passes to Field.
const FieldInfo& FieldOf(const char* name) {
    const FieldInfo* f = TypeInfoOf<Sample>().FindField(name);
    EXPECT_NE(f, nullptr) << name;
    return *f;
}

struct EditCase {
    const char* field;
    const char* text;
    bool accepted;
    const char* shownAfter;  // the field's text after the edit
};

TEST(FieldTextTest, EditsParseByKindAndRejectedTextsChangeNothing) {
    // Refused rows expect the default from Sample: "2.5x" has a valid start but is refused whole,
    // so speed still shows 1.5. For count, 2147483647 is the largest int and one more is refused.
    // Blanks around a number are dropped but kept in a title, and case is ignored for bools but
    // not for enum names.
    const EditCase cases[] = {
        {"speed", "2.5", true, "2.5"},
        {"speed", "2.5x", false, "1.5"},
        {"speed", "2,5", false, "1.5"},  // the decimal mark is "." on every device
        {"speed", " -0.25 ", true, "-0.25"},
        {"speed", "+4", true, "4"},
        {"speed", "1e3", true, "1000"},
        {"speed", ".5", true, "0.5"},
        {"speed", "", false, "1.5"},
        {"speed", "-", false, "1.5"},
        {"speed", "nan", false, "1.5"},
        {"speed", "inf", false, "1.5"},
        {"speed", "1e39", false, "1.5"},  // beyond float
        {"count", "", false, "3"},
        {"count", "42", true, "42"},
        {"count", "-7", true, "-7"},
        {"count", "4.0", false, "3"},
        {"count", "12abc", false, "3"},
        {"count", "+", false, "3"},
        {"count", "+-1", false, "3"},
        {"count", "2147483647", true, "2147483647"},
        {"count", "2147483648", false, "3"},
        {"on", "TRUE", true, "true"},
        {"on", "tRuE", true, "true"},
        {"on", "yes", false, "false"},
        {"on", "1", false, "false"},
        {"title", "", true, ""},
        {"title", "  a b ", true, "  a b "},
        {"mood", "Angry", true, "Angry"},
        {"mood", "angry", false, "Calm"},
        {"mood", "5", false, "Calm"},
        {"offset", "[0, 0, 0]", false, "[1, 2.5, -3]"},  // shown, not edited
        {"counts", "[4]", false, "[1, 2]"},
        {"pair", "{}", false, "{a: 1, b: q}"},
    };
    for (const EditCase& c : cases) {
        // A new object for each row keeps one accepted edit from changing what the next row
        // expects.
        Sample sample;
        const FieldInfo& field = FieldOf(c.field);
        EXPECT_EQ(FieldFromText(field, &sample, c.text), c.accepted) << c.field << " <- \"" << c.text << "\"";
        EXPECT_EQ(FieldToText(field, &sample), c.shownAfter) << c.field << " <- \"" << c.text << "\"";
    }
}

TEST(FieldTextTest, FloatEditWritesTheExactValueIntoTheObject) {
    Sample sample;
    ASSERT_TRUE(FieldFromText(FieldOf("speed"), &sample, "2.5"));
    EXPECT_EQ(sample.speed, 2.5f);
    EXPECT_EQ(sample.count, 3);  // its neighbours untouched
    EXPECT_FALSE(sample.on);
}

TEST(FieldTextTest, ShowOnlyKindsHaveNoParserAndTheEditableOnesDo) {
    for (const char* name : {"count", "speed", "on", "title", "mood"})
        EXPECT_TRUE(FieldTextConverterFor(FieldOf(name)).CanParse()) << name;
    for (const char* name : {"offset", "counts", "flags", "other", "pair", "picture"})
        EXPECT_FALSE(FieldTextConverterFor(FieldOf(name)).CanParse()) << name;
}

TEST(FieldTextTest, OtherKindsShowTheirText) {
    Sample sample;
    Sample target;
    // The reference is shown by this name, not by the path.
    target.SetIdentity("Target", "configs/Target.json");
    EXPECT_EQ(FieldToText(FieldOf("flags"), &sample), "[true, false]");
    EXPECT_EQ(FieldToText(FieldOf("other"), &sample), "");  // a reference that holds nothing
    sample.other = &target;
    EXPECT_EQ(FieldToText(FieldOf("other"), &sample), "Target");
    EXPECT_EQ(FieldToText(FieldOf("picture"), &sample), "art/hand.png");
    sample.mood = static_cast<Mood>(3);  // no name for it
    EXPECT_EQ(FieldToText(FieldOf("mood"), &sample), "3");
}

TEST(FieldTextTest, FloatTextReadsBackAsTheSameFloat) {
    // 0.1 and 1/3 have no exact binary form, 3.4e38 lies close to the largest float, and 1e-38 is
    // below the smallest normal one.
    const float values[] = {0.1f, 1.0f / 3.0f, -2.5f, 100000.0f, 1e-5f, 123456789.0f, 3.4e38f, 1e-38f, 0.0f};
    for (float v : values) {
        const std::string text = FloatToText(v);
        // -1 is not among the values, so a parser that reports success without writing a result is
        // caught.
        float back = -1.0f;
        ASSERT_TRUE(ParseFloat(text, back)) << text;
        // Comparing bits also tells 0 from -0, which == treats as equal.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(v)) << text;
    }
    EXPECT_EQ(FloatToText(100000.0f), "100000");  // no exponent for everyday magnitudes
    EXPECT_EQ(FloatToText(0.1f), "0.1");
}

// A locale whose decimal mark is a comma, as on many phones.
struct CommaDecimal final : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Groups of three digits: a stream using this locale would write 1234567 as 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};

TEST(FieldTextTest, NumbersIgnoreTheDeviceLocale) {
    // The locale takes ownership of the facet and deletes it, so the new needs no matching delete.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    Sample sample;
    // Results are kept in locals and checked only after the old locale is back, so a failing check
    // cannot leave the comma locale set for later tests.
    const bool accepted = FieldFromText(FieldOf("speed"), &sample, "1234.5");
    const bool commaAccepted = FieldFromText(FieldOf("speed"), &sample, "9,5");
    const std::string shown = FieldToText(FieldOf("speed"), &sample);
    sample.count = 1234567;
    const std::string countShown = FieldToText(FieldOf("count"), &sample);
    std::locale::global(previous);
    EXPECT_TRUE(accepted);
    EXPECT_FALSE(commaAccepted);
    EXPECT_EQ(shown, "1234.5");
    EXPECT_EQ(countShown, "1234567");
}

}  // namespace
