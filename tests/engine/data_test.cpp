/*
 * Checks how markup becomes scenes, templates, calls and meshes, and how numbers, dates and angles
 * are read and written. Tests on the `Data` fixture write their own files to a scratch folder,
 * mount it and load from it by name; what their objects do is read from the journal that `Probe`
 * keeps. The `Values` tests call plain functions and need no runtime.
 */
#include <fstream>

#include "engine/render/model.hpp"
#include "engine/scene/markup.hpp"
#include "support/game_test.hpp"
#include "support/probe.hpp"

namespace game {
namespace {

class Data : public GameTest {
 protected:
  void add_resource(const std::string& path, std::string_view content) {
    std::ofstream{folder.path() / path} << content;
    resources::mount(folder.path());
  }

  ScratchFolder folder;
};

// A scene that fails to load must give exactly one fault and leave the current scene in place,
// which is why "Before" is still found after all the attempts.
TEST_F(Data, AMistakeIsReportedWithItsFileAndLineAndChangesNothing) {
  load(R"(<object name="Before"/>)");
  add_resource("part.xml", "<template tap=''>\n<object><Probe call='{tap}'/></object></template>");
  const std::vector<std::pair<std::string, std::string>> mistakes{
      {"<object><Probed/></object>", "no class \"Probed\""},
      {"<object><Probe colour='1'/></object>", "no field \"colour\""},
      {"<object><Probe chatty='very'/></object>", "\"very\" is no value"},
      {"<object><Probe other='Nobody'/></object>", "no object \"Nobody\""},
      {"<object><Probe other='X'/><object name='X'/><object name='X'/></object>", "could be"},
      {"<object><Probe call='Probe.pang'/></object>", "no action \"pang\""},
      {"<object><Probe call='Probe.count(many)'/></object>", "\"many\" is no value"},
      {"<object><Limb target='.'/><WheelJoint2D connected='.'/></object>", "has no Body2D"},
      {"<object><Image sprite='../styles'/></object>", "no resource"},
      {"<object><Text style='fancy'/></object>", "no style \"fancy\""},
      {"<object><MeshRenderer><box size='1' color='#FFFFFF'/></MeshRenderer></object>", "no attribute \"color\""},
      {"<object postion='1 2'/>", "no attribute \"postion\""},
      {"<object at='{1 / 0}'/>", "not a number"},
      {"<object at='{wide}'/>", "no variable \"wide\""},
      {"<use template='nothing'/>", "no template"},
      {"<use template='part' tap='Probe.pang'/>", "part.xml:2, used at"},
      {"<object></objects>", "mismatch"}};
  for (int n = 0; const auto& [objects, complaint] : mistakes) {
    const std::string name = fmt::format("faulty{}", n++);
    add_resource(name + ".xml", "<scene>\n\n" + objects + "</scene>");
    add_resource(name + "_list.xml", fmt::format("<scenes><scene name='{0}' file='{0}'/></scenes>", name));
    scenes::add_list(name + "_list");
    EXPECT_FALSE(runtime->enter(name));
    EXPECT_THAT(take_faults(), ElementsAre(testing::AllOf(HasSubstr(name + ".xml:3"), HasSubstr(complaint))));
  }
  EXPECT_NE(find_object("Before"), nullptr);
}

TEST_F(Data, TemplatesTakeParametersPatchesAndOuterVariables) {
  // `top` is worked out from `height`, and an empty `lit` leaves Glow out. `accent` is no
  // parameter; it comes from the `let` of the scene that uses the template.
  add_resource("Lamp.xml", R"(<template height="2" top="{height * 2}" lit="">
    <object name="Lamp"><Light range="1" intensity="3" colour="{accent}"/>
      <object name="Post"><object name="Bulb" at="0 {top}"/></object><object if="{lit}" name="Glow"/></object></template>)");
  load(R"(<let accent="#00FF00"/>
          <repeat from="1" to="2" var="n">
            <use template="lamp" name="Lamp{n}" height="{n}" lit="{n > 1}" at="{10 * n} 0">
              <Light range="9"/><in object="Bulb" name="Bulb{n}"><Probe other="Post"/></in>
            </use>
          </repeat>)");
  // For n = 2 the height is 2, so `top` is 4, and the lamp itself stands at x = 20.
  EXPECT_THAT(object("Bulb2").position(), IsAt(20, 4));
  EXPECT_EQ(the<Probe>("Bulb2").other.get(), object("Lamp2").child(0)) << "the nearest Post";
  // `n > 1` is false for the first lamp, which therefore has only its Post; the second has Glow
  // too.
  EXPECT_EQ(object("Lamp1").child_count(), 1);
  EXPECT_EQ(object("Lamp2").child_count(), 2);
  const Light& light = the<Light>("Lamp1");
  // The patch changes only the range; intensity and colour stay as the template gives them.
  EXPECT_TRUE(light.range == 9 && light.intensity == 3 && light.colour == colours::green);

  // Names are matched without regard to case, and parameters follow the question mark. A height of
  // 5 puts the bulb at 10.
  Object& spawned = spawn(*Template::load("LAMP?height=5"), {.position = Vec3{1, 0, 0}});
  EXPECT_THAT(spawned.find_child("Post/Bulb")->position(), IsAt(1, 10));
  // Followed literally, this path leads back to the same file, yet it is refused because it climbs
  // out of the mounted folder.
  EXPECT_EQ(Template::load("../" + folder.path().filename().string() + "/Lamp"), nullptr);
}

TEST_F(Data, ResourcesStayForTheNextFewScenesOrWhileHeldAndStylesForGood) {
  add_resource("kept.xml", "<template><object name='Kept'/></template>");
  add_resource("passing.xml", "<template><object name='Passing'/></template>");
  const Asset<Template> kept = Template::load("kept");
  // A weak pointer watches the file without holding it, whereas `kept` holds its own throughout.
  const std::weak_ptr<const Element> passing = markup::load("passing");
  std::vector<bool> let_go;
  for (int scene = 0; scene <= resources::scenes_kept + 1; ++scene) {
    load("<use template='kept'/><object name='Label'><Text style='number'/></object>");
    let_go.push_back(passing.expired());
    EXPECT_EQ(markup::load("kept"), kept->markup) << "the same, not loaded again";
    EXPECT_EQ(the<Text>("Label").size, 32) << "styles.xml is still read after its file was let go of";
  }
  // The loop loads `scenes_kept` + 2 scenes. The unheld file outlasts the first `scenes_kept` of
  // them and is gone for the last two.
  std::vector<bool> expected(resources::scenes_kept, false);
  expected.insert(expected.end(), {true, true});
  EXPECT_EQ(let_go, expected);
}

TEST_F(Data, CallsTakeArgumentsAndFindLiveInstances) {
  load(
      R"x(<object name="A" active="false"><Probe call="Probe.count(3); Probe.flag(true); Probe.note(two words); Probe.ping@live">
            <call call="Object.hide" on="B"/><call call="Probe.pong" on="live"/></Probe></object>
          <object name="B"><Probe/></object>)x");
  Probe::take();
  // A is inactive, so `live` finds B. The fifth call then hides B, which leaves no live probe for
  // the last one, and no pong appears in the journal.
  the<Probe>("A").call.run();
  EXPECT_THAT(Probe::take(), ElementsAre("A.3", "A.True", "A.two words", "B.ping", "B.disable"));
}

// Adds up the signed volumes of the tetrahedra between the origin and each triangle. A triangle
// wound the wrong way counts with the opposite sign, so one inside-out face spoils the sum. With 4
// segments a round shape is a square prism: radius 1 has an area of 2, and a height of 2 gives 4.
TEST_F(Data, EveryClosedShapeFacesOutwardsAndEnclosesItsVolume) {
  const std::vector<std::pair<std::string, float>> shapes{
      {"<box size='1 2 3'/>", 6},
      {"<box size='1' at='2 0' mirror='x'/>", 2},
      {"<extrude points='0 0, 0 2, 1 1, 2 2, 2 0' depth='2'/>", 6},
      {"<cylinder radius='1' height='2' segments='4'/>", 4},
      {"<lathe profile='1 1, 2 1, 2 0, 1 0' joined='true' segments='4'/>", 6},
      {"<sphere radius='1' segments='64'/>", 4.17f},
      {"<tube path='0 0 0, 0 0 1, 0 0 3' radius='1' segments='4' scale='-1 1 1'/>", 6},
      {"<loft><ring points='0 0, 1 0, 1 1, 0 1'/><ring at='0 0 -5'/></loft>", 5}};
  for (const auto& [shape, expected] : shapes) {
    const Asset<Mesh> mesh = mesh_of_children(markup::from_text("<model>" + shape + "</model>"));
    float volume = 0;
    for (size_t i = 0; i < mesh->indices.size(); i += 3) {
      const auto corner = [&](size_t n) { return mesh->vertices[mesh->indices[i + n]]; };
      const Vec3 normal = face_normal(corner(0).position, corner(1).position, corner(2).position);
      // The normal is not of unit length: it is twice the triangle's area long, hence the division
      // by 6 rather than 3.
      volume += glm::dot(corner(0).position, normal) / 6;
      // Volume checks only the winding; this checks that the normals used for lighting point to
      // the same side.
      ASSERT_GE(glm::dot(normal, corner(0).normal), 0) << shape;
    }
    EXPECT_NEAR(volume, expected, 0.02f) << shape;
  }
}

TEST(Values, NumbersHaveOneFormAndBadTextIsRefused) {
  EXPECT_EQ(to_text(12.5f), "12.5");
  // Seven significant digits are kept.
  EXPECT_EQ(to_text(1234567.8f), "1234568");
  EXPECT_EQ(to_text(0.00001f), "1E-05");
  EXPECT_EQ(parse<float>(" -1.5E2 "), -150);
  for (const char* bad : {"", "12,5", "1 2", "nan", "inf", "1e99", "0x10", "+-1"})
    EXPECT_FALSE(parse<float>(bad)) << bad;
  // One more than the largest 32-bit int.
  EXPECT_FALSE(parse<int>("2147483648"));
  for (const char* bad : {"A", "AQ=A", "!!!!", "===="}) EXPECT_FALSE(decode_base64(bad)) << bad;
}

TEST(Values, StoredTimesHaveWholeSecondsAndOneForm) {
  using namespace std::chrono_literals;
  // The sum is 0.9 s past midnight. The fraction is cut off, since rounding would give 00:00:01,
  // and the leap year makes the day 29 February.
  EXPECT_EQ(format_date_time(*parse_date_time("2028-02-28 23:59:59") + 1900ms), "2028-02-29 00:00:00");
  for (const char* bad :
       {"", "2026-02-30 09:00:00", "2026-01-31 24:00:00", "2026/01/31 09:00:00", "2026-01-31 09:00:0x"}) {
    EXPECT_FALSE(parse_date_time(bad)) << bad;
  }
}

TEST(Values, MathsRoundsToEvenClampsAndReadsAnglesBackStably) {
  // Ties go to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4.
  EXPECT_THAT((std::array{round_to_int(2.5f), round_to_int(3.5f), round_to_int(-0.5f)}), ElementsAre(2, 4, 0));
  // The share is clamped to 1; without that the result would be 4.
  EXPECT_EQ(engine::lerp(1.f, 3.f, 1.5f), 3);
  // Dividing by a length of zero would give NaN, so a zero vector comes back as it is.
  EXPECT_EQ(normalised(Vec3{0}), Vec3{0});
  EXPECT_THAT(to_euler(from_euler({20, -30, 100})), IsAt(20, 330, 100));
  // The turns add up to 360 degrees, which must read as 0 and not as a value just below 360,
  // whatever the rounding.
  EXPECT_THAT(to_euler(from_euler({0, 0, 200}) * from_euler({0, 0, 160})), IsAt(0, 0, 0));
  float value = 0, velocity = 0;
  // Two seconds at 60 frames a second; the value may approach 1 but never overshoot it.
  for (int frame = 0; frame < 120; ++frame) EXPECT_LE(value = smooth_damp(value, 1, velocity, 0.3f, 1.f / 60), 1);
  EXPECT_NEAR(value, 1, 1e-3);
}

}  // namespace
}  // namespace game
