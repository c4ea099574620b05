// Scene files: every field kind read, templates, references, and every kind of error reported
// with its place, never half-loading.
#include "engine/data/scene_loader.h"

#include <gtest/gtest.h>

#include "engine/data/registry.h"
#include "engine/data/sprite_catalog.h"
#include "engine/ui/image.h"
#include "engine/ui/register_ui.h"
#include "engine/ui/text_label.h"
#include "tests/unit/test_support.h"

using namespace engine;

namespace {

// Feeds scene text to the loader and checks either the objects built or the messages reported.
// Everything carries one field of each kind and Frame is a nested record, and their Describe
// functions tell the loader which keys exist. The fixture registers these types and a single
// picture, then Load parses under the file name that the messages begin with. A result holds
// either root objects or errors: one error anywhere leaves the roots empty. The same fixture
// serves the merging of templates, the resolving of references and the limits on malformed input.
enum class Mood { Calm = 0, Angry = 5 };

struct Frame {
  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("Sprite", &Self::Sprite);
    t.Field("Duration", &Self::Duration);
  }
  SpriteRef Sprite;
  // Kept when a record in the file leaves the key out, which the empty second frame in the first
  // test relies on.
  float Duration = 0.7f;
};

class Everything : public Component {
 public:
  static constexpr std::string_view kTypeName = "Everything";
  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("flag", &Self::flag);
    t.Field("count", &Self::count);
    t.Field("ratio", &Self::ratio);
    t.Field("title", &Self::title);
    t.Field("mood", &Self::mood);
    t.Field("tint", &Self::tint);
    t.Field("offset", &Self::offset);
    t.Field("euler", &Self::euler);
    t.Field("picture", &Self::picture);
    t.Field("numbers", &Self::numbers);
    t.Field("frames", &Self::frames);
    t.Field("other", &Self::other);
    t.Field("label", &Self::label);
    // The one required field: any scene that uses this component without it gets an extra error,
    // so tests about something else set it to 1.
    t.Field("needed", &Self::needed).Required();
  }
  bool flag = false;
  int count = 0;
  float ratio = 0;
  std::string title;
  Mood mood = Mood::Calm;
  Color tint;
  Vec2 offset;
  Vec3 euler;
  SpriteRef picture;
  std::vector<int> numbers;
  std::vector<Frame> frames;
  Link<GameObject> other;
  Link<TextLabel> label;
  int needed = 0;
};

}  // namespace

// A specialization has to sit in a namespace enclosing the template, so the unnamed namespace is
// closed before this and reopened after it.
template <>
struct engine::EnumInfo<Mood> {
  static const std::vector<EnumMember<Mood>>& Members() {
    // Files name members by these strings, never by number, and error messages list them in this
    // order. A member missing here could not be written in a scene.
    static const std::vector<EnumMember<Mood>> m = {{"Calm", Mood::Calm}, {"Angry", Mood::Angry}};
    return m;
  }
};

namespace {

class SceneLoaderTest : public ::testing::Test {
 protected:
  SceneLoaderTest() {
    RegisterUiComponents(registry);
    registry.Add<Everything>();
    // The only picture the catalog knows, so any other sprite name in a scene is reported as
    // unknown.
    sprites.AddPicture("room", "room.svg");
  }
  SceneLoadResult Load(const std::string& text) {
    // Passing the catalog is what lets the loader check sprite names. The made-up path is never
    // opened and only labels the messages.
    return LoadSceneText(text, "scenes/t.json", registry, &sprites);
  }
  ComponentRegistry registry;
  SpriteCatalog sprites;
};

TEST_F(SceneLoaderTest, ReadsEveryFieldKind) {
  // Gives each field a value different from its default, so a field that was skipped shows up. The
  // two links use different path forms: "Root/Child" starts at the scene's root, "./Child" at the
  // object that holds the component.
  SceneLoadResult r = Load(R"({"objects": [
    {"name": "Root", "tag": "Game", "rect": {"pos": [1, 2], "size": [30, 40], "scale": [2, 2], "rotation": [0, 0, 45]},
     "components": [{"type": "Everything", "flag": true, "count": -7, "ratio": 0.25, "title": "日本語",
       "mood": "Angry", "tint": "#ff000080", "offset": [3, 4], "euler": [1, 2, 3], "picture": "room",
       "numbers": [1, 2, 3], "frames": [{"Sprite": "room", "Duration": 0.1}, {}],
       "other": "Root/Child", "label": "./Child", "needed": 1}],
     "children": [{"name": "Child", "active": false, "components": [{"type": "TextLabel", "text": "hi"}]}]}]})");
  // The streamed part is evaluated only when the assertion fails, so front() is not called on an
  // empty list.
  ASSERT_TRUE(r.errors.empty()) << r.errors.front();
  ASSERT_EQ(r.roots.size(), 1u);
  GameObject* root = r.roots[0].get();
  auto* e = root->GetComponent<Everything>();
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->flag);
  EXPECT_EQ(e->count, -7);
  EXPECT_FLOAT_EQ(e->ratio, 0.25f);
  EXPECT_EQ(e->title, "日本語");
  EXPECT_EQ(e->mood, Mood::Angry);
  EXPECT_FLOAT_EQ(e->tint.r, 1);
  // The last two hex digits are alpha: 80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(e->tint.a, 128 / 255.0f, 1e-6);
  EXPECT_EQ(e->offset, (Vec2{3, 4}));
  EXPECT_EQ(e->euler, (Vec3{1, 2, 3}));
  EXPECT_EQ(e->picture.name, "room");
  EXPECT_EQ(e->numbers, (std::vector<int>{1, 2, 3}));
  ASSERT_EQ(e->frames.size(), 2u);
  EXPECT_FLOAT_EQ(e->frames[0].Duration, 0.1f);
  EXPECT_FLOAT_EQ(e->frames[1].Duration, 0.7f) << "a record keeps its defaults";
  EXPECT_EQ(e->other.Get(), root->FindChild("Child"));
  // The path names an object, but the link's type is a component, so the loader also looks up the
  // TextLabel on that object.
  EXPECT_EQ(e->label.Get(), root->FindChild("Child")->GetComponent<TextLabel>());
  EXPECT_EQ(root->Tag(), "Game");
  EXPECT_FALSE(root->FindChild("Child")->ActiveSelf());
  EXPECT_FLOAT_EQ(root->Rect().rotation.z, 45);
}

struct ErrorCase {
  const char* name;
  const char* scene;
  const char* expected;  // the whole message must contain this
};

TEST_F(SceneLoaderTest, EachKindOfErrorIsReportedWithItsPlace) {
  // Each case breaks one thing, and those about other fields set "needed" so that its own error
  // stays out of the way. List positions in messages count from zero, so the second frame is
  // frames[1]. The range case uses 4294967296, which is 2 to the 32nd and does not fit a 32-bit
  // int.
  const ErrorCase cases[] = {
      {"syntax", R"({"objects": [ {"name": "A",] })", "scenes/t.json: syntax error"},
      {"unknown type", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
       "scenes/t.json: A/Nope: unknown component type 'Nope'"},
      {"unknown field",
       R"({"objects": [{"name": "A", "components": [{"type": "Everything", "needed": 1, "colour": 1}]}]})",
       "scenes/t.json: A/Everything.colour: unknown field"},
      {"mistyped field",
       R"({"objects": [{"name": "A", "components": [{"type": "Everything", "needed": 1, "count": "3"}]}]})",
       "scenes/t.json: A/Everything.count: expected a whole number, got a string"},
      {"bad enum member",
       R"({"objects": [{"name": "A", "components": [{"type": "Everything", "needed": 1, "mood": "Sad"}]}]})",
       "A/Everything.mood: unknown member 'Sad' (members: Calm, Angry)"},
      {"nested record field",
       R"({"objects": [{"name": "A", "components": [{"type": "Everything", "needed": 1, "frames": [{}, {"Duration": true}]}]}]})",
       "A/Everything.frames[1].Duration: expected a number, got a boolean"},
      {"unresolved reference",
       R"({"objects": [{"name": "A", "components": [{"type": "Everything", "needed": 1, "other": "A/Missing"}]}]})",
       "A/Everything.other: reference 'A/Missing' does not name an object of this scene"},
      {"reference without the component",
       R"({"objects": [{"name": "A", "components": [{"type": "Everything", "needed": 1, "label": "A"}]}]})",
       "A/Everything.label: object 'A' has no component TextLabel"},
      {"missing required field",
       R"({"objects": [{"name": "A", "components": [{"type": "Everything"}]}]})",
       "A/Everything.needed: missing required field"},
      {"unknown sprite",
       R"({"objects": [{"name": "A", "components": [{"type": "Image", "sprite": "nowhere"}]}]})",
       "A/Image.sprite: unknown sprite 'nowhere'"},
      {"tap handler missing",
       R"({"objects": [{"name": "A", "components": [{"type": "Button", "onClick": ["Image.Open"]}, {"type": "Image"}]}]})",
       "A/Button.onClick[0]: type Image has no tap handler 'Open'"},
      {"out of range",
       R"({"objects": [{"name": "A", "components": [{"type": "Everything", "needed": 4294967296}]}]})",
       "A/Everything.needed: number out of range"},
      {"object key", R"({"objects": [{"name": "A", "activ": true}]})",
       "A.activ: unknown object key"},
      {"nameless object", R"({"objects": [{"children": []}]})", "every object needs a name"},
      {"unknown template", R"({"objects": [{"name": "A", "template": "Arrow"}]})",
       "unknown template 'Arrow'"},
      {"not a scene", R"([1, 2])", "a scene file is an object with a list \"objects\""},
  };
  for (const ErrorCase& c : cases) {
    SceneLoadResult r = Load(c.scene);
    EXPECT_TRUE(r.roots.empty()) << c.name << ": a scene with errors is never half-loaded";
    bool found = false;
    // Any message may match, and only in part, so a case still passes when the loader reports
    // further errors beside the expected one.
    for (const auto& e : r.errors) found = found || e.find(c.expected) != std::string::npos;
    EXPECT_TRUE(found) << c.name << ": wanted '" << c.expected << "', got "
                       << (r.errors.empty() ? "no error" : r.errors.front());
  }
}

TEST_F(SceneLoaderTest, AllErrorsOfAFileAreListedAtOnce) {
  // Errors do not end the reading: a bad field leaves the rest of its component checked, and the
  // following component is still looked at.
  SceneLoadResult r = Load(R"({"objects": [{"name": "A", "components": [
    {"type": "Everything", "count": "x", "mood": "Sad"}, {"type": "Nope"}]}]})");
  EXPECT_EQ(r.errors.size(), 4u);  // count, mood, unknown type, missing required field
}

TEST_F(SceneLoaderTest, TemplatesMergeComponentsAndChildrenByName) {
  // The object repeats a component and a child that its template already has, which tests merging:
  // the same component type or the same child name should combine instead of being added again.
  SceneLoadResult r = Load(R"({"templates": {
      "Arrow": {"rect": {"size": [80, 80]}, "components": [{"type": "Image", "sprite": "room"}, {"type": "Button"}],
                "children": [{"name": "Label", "components": [{"type": "TextLabel", "text": "<"}]}]}},
    "objects": [{"name": "Left", "template": "Arrow", "rect": {"pos": [-300, 0]},
                 "components": [{"type": "Image", "color": "#00ff00"}],
                 "children": [{"name": "Label", "components": [{"type": "TextLabel", "text": "left"}]}]}]})");
  ASSERT_TRUE(r.errors.empty()) << r.errors.front();
  GameObject* left = r.roots[0].get();
  EXPECT_EQ(left->Rect().size, (Vec2{80, 80}));
  // The rect is merged key by key: the size comes from the template and the position from the
  // object.
  EXPECT_EQ(left->Rect().position, (Vec2{-300, 0}));
  // Image and Button. A third component would mean that the object's Image had been appended next
  // to the template's.
  ASSERT_EQ(left->Components().size(), 2u);
  // The object's Image sets only a color, so the template's sprite stays while the color is
  // overridden.
  EXPECT_EQ(left->GetComponent<Image>()->sprite.name, "room");
  EXPECT_FLOAT_EQ(left->GetComponent<Image>()->color.g, 1);
  EXPECT_FLOAT_EQ(left->GetComponent<Image>()->color.r, 0);
  ASSERT_EQ(left->ChildCount(), 1u);
  // The child exists on both sides under one name and stays a single object, with the text from
  // the object's side winning over "<".
  EXPECT_EQ(left->Child(0)->GetComponent<TextLabel>()->text, "left");
}

// A templated object's own children under a template without children: built in order, their
// templates and references resolved, their errors named by their full paths.
TEST_F(SceneLoaderTest, ATemplatedObjectsOwnChildrenBuildAsIfWrittenOut) {
  // Box's template brings no children, so First and Second come from the object alone. Second
  // refers to First in two ways: "../First" goes up to the parent and down again, "Box/First"
  // starts at the root. Deep uses a template two levels further down.
  const std::string scene = R"({"templates": {
      "Panel": {"rect": {"size": [300, 300]}, "components": [{"type": "Image"}]},
      "Tag": {"components": [{"type": "TextLabel", "text": "tag"}]}},
    "objects": [{"name": "Box", "template": "Panel", "children": [
      {"name": "First", "template": "Tag"},
      {"name": "Second", "components": [{"type": "Everything", "needed": 1,
                                         "other": "../First", "label": "Box/First"}],
       "children": [{"name": "Deep", "template": "Panel"}]}]}]})";
  SceneLoadResult r = Load(scene);
  ASSERT_TRUE(r.errors.empty()) << r.errors.front();
  GameObject* box = r.roots[0].get();
  EXPECT_EQ(box->Rect().size, (Vec2{300, 300}));
  ASSERT_EQ(box->ChildCount(), 2u);
  EXPECT_EQ(box->Child(0)->Name(), "First");
  EXPECT_EQ(box->Child(0)->GetComponent<TextLabel>()->text, "tag");
  auto* e = box->Child(1)->GetComponent<Everything>();
  ASSERT_NE(e, nullptr);
  // First is built from a template, yet references reach it like any other object, and the label
  // below finds the TextLabel that the template gave it.
  EXPECT_EQ(e->other.Get(), box->Child(0));
  EXPECT_EQ(e->label.Get(), box->Child(0)->GetComponent<TextLabel>());
  ASSERT_EQ(box->Child(1)->ChildCount(), 1u);
  EXPECT_EQ(box->Child(1)->Child(0)->Rect().size, (Vec2{300, 300}));

  std::string broken = scene;
  // The 14 characters replaced are exactly "name": "Deep" with its quotes, so the rest of the
  // scene stays valid and only Deep gains a rect that is a number.
  broken.replace(broken.find(R"("name": "Deep")"), 14, R"("name": "Deep", "rect": 5)");
  r = Load(broken);
  ASSERT_EQ(r.errors.size(), 1u);
  // The path runs through both enclosing objects, so an error in a deep child can still be traced
  // to its place.
  EXPECT_NE(r.errors[0].find("Box/Second/Deep.rect"), std::string::npos) << r.errors[0];
  EXPECT_TRUE(r.roots.empty());
  // The children value is a number instead of a list, and the error is named after the object that
  // uses the template, not after the template.
  r = Load(R"({"templates": {"Panel": {}}, "objects": [{"name": "Box", "template": "Panel",
                                                       "children": 3}]})");
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_NE(r.errors[0].find("Box.children"), std::string::npos) << r.errors[0];
}

TEST_F(SceneLoaderTest, SelfUsingTemplateIsAnErrorNotARunaway) {
  // The template names itself, so expanding it would never end. A limit on nesting depth turns
  // that into an ordinary error.
  SceneLoadResult r = Load(
      R"({"templates": {"Loop": {"template": "Loop"}}, "objects": [{"name": "A", "template": "Loop"}]})");
  ASSERT_FALSE(r.errors.empty());
  EXPECT_NE(r.errors.front().find("templates nest too deep"), std::string::npos);
}

TEST_F(SceneLoaderTest, DeepNestingIsRefusedNotOverflowed) {
  std::string scene = R"({"objects": [)";
  // Each round opens an object and a list, which makes 400 nested levels. The second loop closes
  // them all, so the text is well-formed and depth alone is the reason to refuse it.
  for (int i = 0; i < 200; ++i) scene += R"({"name": "n", "children": [)";
  for (int i = 0; i < 200; ++i) scene += "]}";
  scene += "]}";
  SceneLoadResult r = Load(scene);
  // The wording is left open, so the refusal may come from the parsing or from the building of
  // objects.
  EXPECT_FALSE(r.errors.empty());
}

}  // namespace

// Found by fuzzing: a number too large for any type threw past the parser's handler.
TEST_F(SceneLoaderTest, NumberTooLargeToHoldIsASyntaxErrorNotACrash) {
  // The exponent 5555 is far beyond a double, which ends near 1.8e308, so the number fails while
  // the text is being parsed and is reported as a syntax error, not as a field out of range.
  SceneLoadResult r = Load(R"({"objects": [{"name": "A", "rect": {"pos": [1e5555, 0]}}]})");
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_NE(r.errors.front().find("syntax error"), std::string::npos) << r.errors.front();
}
