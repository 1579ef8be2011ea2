/*
 * Bakes small content folders and checks what comes out: nodes, pictures, fault reports, view
 * sheets and server answers. The fixture writes XML and SVG into a temporary folder, bake turns
 * them into a pack and opens it again, and node and colorAt look inside. So a test first writes
 * its files, then bakes, then inspects. The sheet and server tests call their functions directly
 * and need no pack.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/assets/pack.h"
#include "platform/codec/base64.h"
#include "platform/codec/rijndael.h"
#include "tools/bake/contents.h"
#include "tools/bake/sheet.h"

namespace bake {
namespace {

using platform::NodeData;
using platform::Rect;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Written as red, green, blue, alpha from the highest byte down, the order in which colorAt puts a
// pixel together.
constexpr std::uint32_t kRed = 0xff0000ff, kGreen = 0x00ff00ff, kBlue = 0x0000ffff;

// A content folder with one scene, whose views are cut to the band.
class Bake : public testing::Test {
 protected:
  // The scene is just an include of frame.xml. The value of its script attribute takes the place
  // of {script} there, so the object ends up with the component "st9".
  Bake() {
    write("scenes/room/scene.xml", R"(<scene><include path="../frame.xml" script="st9"/></scene>)");
    write("scenes/frame.xml", R"(<scene><object name="script" components="{script}" next="title"/>
      <canvas name="canvas" order="10"><views name="Views" components="GameViews" band="picture" cover="true"/>
      <layer path="Overlay"/></canvas></scene>)");
  }
  ~Bake() override { std::filesystem::remove_all(folder); }

  void write(const Path& path, const std::string& text) { writeFile(folder / path, text); }
  void svg(const Path& path, const std::string& drawing) { write(path, "<svg>" + drawing + "</svg>"); }
  void view(const std::string& drawing, const std::string& name = "a") {
    svg("scenes/room/Views/" + name + ".svg", drawing);
  }

  // What is looked at afterwards has been through the pack.
  std::vector<std::string> bake() {
    Problems problems;
    PackContents contents = bakeScenes(project, project.sceneFolders(), Cache(folder / "cache"), problems);
    contents.files = plainFiles(project, problems);
    // The pack is written and opened even when there are problems, which are returned for the test
    // to judge. A further bake replaces the opened pack, so a node reference is good until then.
    write("out.pack", writePack(contents));
    pack.emplace(folder / "out.pack");
    return problems.lines();
  }

  const NodeData& node(const std::string& name) const {
    std::vector<const NodeData*> open;
    for (const NodeData& root : pack->scene("room")->roots) open.push_back(&root);
    // Searches level by level, so of two nodes with the same name the one nearer the root is
    // found. The loop counts by index because push_back may move the list's storage.
    for (std::size_t i = 0; i < open.size(); ++i) {
      if (open[i]->name == name) return *open[i];
      for (const NodeData& child : open[i]->children) open.push_back(&child);
    }
    throw std::runtime_error("no node " + name);
  }

  // Takes a point in scene units and reads the picture at two pixels per unit. For a node at 200,
  // 200 whose picture is 40 pixels wide, the point 210, 210 is column 20 in row 20, so the pixel
  // starts at byte 4 * (20 * 40 + 20) = 3280. A point beyond the last byte makes at() throw.
  static std::uint32_t colorAt(const NodeData& node, float x, float y) {
    const platform::Pixels pixels = node.picture->pixels();
    const std::size_t at = 4 * (int(2 * (y - node.rect.y)) * pixels.width + int(2 * (x - node.rect.x)));
    std::uint32_t color = 0;
    for (std::size_t i = 0; i < 4; ++i) color = color << 8 | pixels.rgba.at(at + i);
    return color;
  }

  // The process id keeps test processes that run at the same time out of each other's folders.
  const Path folder = std::filesystem::temp_directory_path() / ("veltran-bake-test-" + std::to_string(getpid()));
  const Project project{folder};
  std::optional<platform::Pack> pack;
};

TEST_F(Bake, ASceneHasItsCanvasViewsAndObjectsInDrawingOrder) {
  view(R"svg(<g stroke="none"><rect x="-50" width="900" height="2000" fill="#00f"/>
    <g x="100" y="200" fill="#f00">
      <for each="i" in="1..2"><rect id="box{i}" x="{i * 50}" width="20" height="30" shown="{i == 1}"/></for>
      <rect width="10" height="10"/>
      <rect id="tap" class="spot" y="680" width="60" height="99" display="none" transform="translate(5 -30)"/>
    </g></g>)svg");
  ASSERT_THAT(bake(), IsEmpty());

  EXPECT_THAT(node("script").components, ElementsAre("st9"));
  EXPECT_EQ(node("script").fields.at("next"), "title");
  EXPECT_EQ(node("canvas").canvasOrder, 10);
  EXPECT_EQ(node("canvas").fields.at("表示レイヤー順"), "10");
  const NodeData& a = node("a");
  EXPECT_THAT(a.components, ElementsAre("GameView"));
  EXPECT_TRUE(a.tapArea);
  // A view is placed at least one screen width to the side.
  EXPECT_GE(a.offset.x, platform::kScreen.w);

  std::vector<std::string> names;
  for (const NodeData& child : a.children) names.push_back(child.name);
  // Drawings without an id become nodes with an empty name. They keep their place between the
  // named ones, because the order of the children is the drawing order.
  ASSERT_THAT(names, ElementsAre("", "box1", "box2", "", "tap"));
  // The blue rectangle is 900 by 2000 and starts at x -50, so it is cut down to the band and fills
  // it completely.
  EXPECT_EQ(a.children[0].rect, kPictureBand);
  EXPECT_TRUE(a.children[0].picture->opaque());
  // The group moves by 100, 200 and the loop gives x = 2 * 50, so the box starts at 100 + 100 =
  // 200.
  EXPECT_EQ(node("box2").rect, (Rect{200, 200, 20, 30}));
  EXPECT_EQ(colorAt(node("box2"), 210, 210), kRed);
  // The two boxes differ in place and visibility alone, so they share one picture.
  EXPECT_EQ(node("box1").picture, node("box2").picture);
  EXPECT_TRUE(node("box1").on && !node("box2").on);
  // The top is 200 + 680 - 30 = 850 and the left 100 + 5 = 105. The full height of 99 would reach
  // y 949, but the band ends at 916, which leaves 66.
  EXPECT_EQ(node("tap").rect, (Rect{105, 850, 60, 66}));
  EXPECT_TRUE(node("tap").button && node("tap").tapArea && !node("tap").on && !node("tap").picture);
}

// The scene has a "part" of its own beside the shared one. "#part" in the view means the scene's,
// 40 wide, while the shared "whole" keeps using the shared part, 20 wide.
TEST_F(Bake, PropsTakeParametersAndSharedOnesKeepTheirOwnParts) {
  svg("props/shared.svg",
      R"svg(<rect id="part" params="paint=#00f" width="20" height="20" fill="{paint}" stroke="none"/>
    <g id="whole" params="paint=#f00; width=20"><clipPath id="cut"><use href="#part" x="{width - 20}"/></clipPath>
      <g clip-path="url(#cut)"><use href="#part" paint="{paint}"/></g></g>)svg");
  svg("scenes/room/props/own.svg", R"(<rect id="part" width="40" height="40" fill="currentColor" stroke="none"/>)");
  view(R"(<use id="plain" href="#whole" x="100" y="200"/>
    <use id="set" href="shared.svg#whole" x="100" y="200" paint="#0f0" width="10" flip="x" scale="2"/>
    <use id="own" href="#part" x="100" y="200" rotate="90" color="#00f"/>)");
  ASSERT_THAT(bake(), IsEmpty());
  EXPECT_EQ(node("plain").rect, (Rect{100, 200, 20, 20}));
  EXPECT_EQ(colorAt(node("plain"), 105, 205), kRed);
  // With width 10 the clip starts at 10 - 20 = -10 and lets 10 of the 20 units through. Scale 2
  // makes that 20 by 40, and the flip turns it to the left of x 100, so it begins at 80.
  EXPECT_EQ(node("set").rect, (Rect{80, 200, 20, 40}));
  EXPECT_EQ(colorAt(node("set"), 90, 205), kGreen);
  // A quarter turn about 100, 200 brings the 40 by 40 square to the left of that point, from x 60
  // to 100. Its fill is currentColor, so the blue comes from the color attribute.
  EXPECT_EQ(node("own").rect, (Rect{60, 200, 40, 40}));
  EXPECT_EQ(colorAt(node("own"), 90, 205), kBlue);
}

TEST_F(Bake, AZoomMovesSpotsWithTheDrawingAndHoldsTheOutlineBack) {
  view(R"(<zoom x="100" y="200" width="160"><path id="line" d="M110 250H150"/>
    <rect id="tap" class="spot" x="110" y="210" width="20" height="30"/></zoom>)");
  ASSERT_THAT(bake(), IsEmpty());
  // The zoom is 160 wide and enlarges fourfold: 20 by 30 becomes 80 by 120, and x is (110 - 100) *
  // 4 = 40. The band starts at y 96, so y is 96 + (210 - 200) * 4 = 136.
  EXPECT_EQ(node("tap").rect, (Rect{40, 136, 80, 120}));
  EXPECT_EQ(node("line").rect.centre().y, 296);
  // The line is flat, so its height is that of the outline alone, which must not grow with the
  // drawing in full.
  EXPECT_NEAR(node("line").rect.h, 5.6, 0.5);
}

TEST_F(Bake, ALayerHoldsControlsAndMayReachBeyondTheScreen) {
  svg("scenes/room/Overlay/o.svg", R"(<g id="window" class="clip" data-rect="10 900 600 100">
      <rect id="strip" y="900" width="1581" height="100" stroke="none" data-pivot="0 .5" data-offset="7 9"
            data-components="Box" data-field-size="5"/></g>
    <rect id="slot" class="image spot" width="80" height="80"/>
    <g id="icon" class="image part" data-rect="0 0 80 80"><circle cx="40" cy="40" r="9"/></g>
    <rect id="words" class="label" width="300" height="50" font-size="30" fill="#f00" text-anchor="end" data-text="猫"/>)");
  svg("scenes/room/pictures.svg", R"(<for each="name" in="a b"><picture path="Images/{name}" width="80" height="40"
    viewBox="-8 -4 16 8"><circle r="2"/></picture></for>)");
  write("resources/Xml/advdata.xml", "<a/>");
  ASSERT_THAT(bake(), IsEmpty());

  EXPECT_EQ(node("canvas").children[1].name, "window");
  EXPECT_TRUE(node("window").clip);
  const NodeData& strip = node("strip");
  // The strip keeps its full 1581 units although the window around it is 600 wide; clipping is
  // left to the window.
  EXPECT_EQ(strip.rect, (Rect{0, 900, 1581, 100}));
  EXPECT_EQ(strip.pivot, (platform::Vec2{0, 0.5}));
  // The vertical offset changes its sign: 9 in the drawing becomes -9 in the node.
  EXPECT_EQ(strip.offset, (platform::Vec2{7, -9}));
  // The named component is added after SceneObject, and data-field-size arrives as the field
  // "size". The icon below, marked as a part, gets no component.
  EXPECT_THAT(strip.components, ElementsAre("SceneObject", "Box"));
  EXPECT_EQ(strip.fields.at("size"), "5");
  EXPECT_TRUE(node("slot").image && !node("slot").picture);
  EXPECT_EQ(node("icon").picture->width(), 160);
  EXPECT_FALSE(node("icon").picture->opaque());
  EXPECT_THAT(node("icon").components, IsEmpty());
  EXPECT_EQ(node("words").label->text, "猫");
  EXPECT_EQ(node("words").label->style, (platform::TextStyle{30, platform::Align::End}));
  EXPECT_EQ(node("words").label->color, (platform::Color{1, 0, 0, 1}));
  // The loop makes one picture for each name. The height of 40 is stored as 80 pixels, whatever
  // units the viewBox uses.
  EXPECT_EQ(pack->picture("Images/b")->height(), 80);
  // A plain file is found by its path below resources, without the extension.
  EXPECT_EQ(pack->file("Xml/advdata"), "<a/>");
}

TEST_F(Bake, ViewsAndLayersFollowTheValuesGivenToAnInclude) {
  view(R"(<rect id="thing" y="100" width="20" height="20" fill="{paint}"/>)");
  svg("scenes/room/Overlay/top.svg", R"(<rect id="lid" width="20" height="20" fill="{paint}"/>)");
  // Both passes use the same cache and the same two drawings; what changes is the paint given to
  // the include. The second pass fails if the cache hands back the red pictures.
  for (const auto& [paint, color] : {std::pair{"#f00", kRed}, {"#0f0", kGreen}}) {
    write("scenes/room/scene.xml",
          std::string(R"(<scene><include path="../frame.xml" script="st9" paint=")") + paint + R"("/></scene>)");
    ASSERT_THAT(bake(), IsEmpty());
    EXPECT_EQ(colorAt(node("thing"), 10, 110), color);
    EXPECT_EQ(colorAt(node("lid"), 10, 10), color);
  }
}

TEST_F(Bake, TheCacheFollowsAChangedPropAndSurvivesDamage) {
  view(R"(<use id="thing" href="#box" y="100"/>)");
  svg("props/box.svg", R"(<rect id="box" width="20" height="20" fill="#f00"/>)");
  bake();
  // The view itself stays as it was and just the prop it uses changes, so the cache has to take
  // the prop into account.
  svg("props/box.svg", R"(<rect id="box" width="20" height="20" fill="#0f0"/>)");
  bake();
  EXPECT_EQ(colorAt(node("thing"), 10, 110), kGreen);

  const std::string fresh = readFile(folder / "out.pack");
  bake();
  EXPECT_EQ(readFile(folder / "out.pack"), fresh);
  // Every cache entry is set to 40 bytes. The bake must notice the damage and still produce the
  // same pack, byte for byte, as it did with intact entries.
  for (const Path& entry : filesBelow(folder / "cache")) std::filesystem::resize_file(entry, 40);
  bake();
  EXPECT_EQ(readFile(folder / "out.pack"), fresh);
}

TEST_F(Bake, EveryFaultIsReportedWithItsFileAndLine) {
  svg("props/p.svg", "<g id='twin'/>\n<g id='twin'/>\n<g id='loop'><use href='#loop'/></g>\n<g id='nosy' x='{i}'/>");
  // Each line holds a different fault. The prop "nosy" wants {i}, but the loop variable of the
  // view does not reach into a prop. The circle "outside" ends at y 9, above the band's start at
  // 96, so nothing of it would be drawn.
  view(R"svg(<use href="#nothing"/>
    <rect fill="url(#no-paint)"/>
    <for each="i" in="1"><use href="#nosy"/></for><use href="#loop"/>
    <circle id="outside" r="9"/>
    <rect id="tiny" class="spot" y="100" width="55" height="80"/>)svg");
  view("<circle id='again' cy='200' r='9'/>", "b");
  view("\n<circle id='again' cy='200' r='9'/>", "c");
  view("\n\n<g></rect>", "d");
  const auto fault = [](const char* place, const char* what) { return AllOf(HasSubstr(place), HasSubstr(what)); };
  // ElementsAre also fixes the order: the prop's faults first, then those of the views by file and
  // line.
  const auto faults = ElementsAre(fault("p.svg:2:", "\"twin\" is already at"), fault("p.svg:3:", "uses itself"),
                                  fault("a.svg:1:", "#nothing"), fault("a.svg:2:", "#no-paint"),
                                  fault("a.svg:3:", "unknown variable \"i\""),
                                  fault("a.svg:4:", "\"outside\" has no ink"), fault("a.svg:5:", "\"tiny\" is 55 x 80"),
                                  fault("c.svg:2:", "\"again\" is already used at"), fault("d.svg:3:", "bad XML"));
  EXPECT_THAT(bake(), faults);
  EXPECT_THAT(bake(), faults) << "the cache must not hide a fault";
}

TEST_F(Bake, ASheetIsNotSpoiltByABrokenViewThatItDoesNotShow) {
  // One file defines twenty-five views, item1 to item25, more than fit on one sheet, so a second
  // file with "-2" in its name is expected.
  view(R"(<for each="i" in="1..25"><view name="item{i}"><circle cy="200" r="{i}"/></view></for>)", "items");
  view("<g>", "broken");
  Problems problems;
  const Props none({}, problems);
  const auto files = readScene(project, folder / "scenes/room", problems).files();
  // The pattern leaves out the view in broken.svg, so its XML error must not appear among the
  // problems.
  const SheetOptions options{.output = folder / "out.png", .patterns = {"item*"}, .tileWidth = 32};
  EXPECT_THAT(writeViewSheet(files, {none, none}, options, problems),
              ElementsAre(options.output, folder / "out-2.png"));
  EXPECT_TRUE(std::filesystem::exists(folder / "out-2.png"));
  EXPECT_THAT(problems.lines(), IsEmpty());
}

TEST_F(Bake, TheServerAnswersWithEncipheredSettingsAndMergedHints) {
  const auto hints = [](const std::string& name) {
    return "<hints><ヒント 場所='' 項目='" + name + "' ヒント1='' ヒント2='' ヒント3=''/></hints>";
  };
  write("server/settings.xml", "<settings/>");
  write("a/hints.xml", hints("1001"));
  write("b/hints.xml", hints("2001"));
  write("c/hints.xml", hints("1001"));
  Problems problems;
  // The key and the initial vector are 32 characters each, and decrypting in plain below needs the
  // same pair that serverAnswers was given.
  const std::string key(32, 'k'), iv(32, 'v');
  const Files answers =
      serverAnswers(serverDocuments(project, {folder / "a", folder / "b", folder / "c"}, problems), key, iv);
  // Undoes the two layers in reverse: an answer is enciphered first and then written as Base64.
  const auto plain = [&](const char* path) {
    return platform::rijndaelDecrypt(key, iv, platform::base64Decode(answers.at(path)));
  };
  EXPECT_THAT(plain("/tavirello/c.php"), testing::StartsWith("<settings/>"));
  EXPECT_THAT(plain("/tavirello/h.php"), AllOf(HasSubstr("1001"), HasSubstr("2001")));
  // The folders a and c both define 1001. The merge still answers with that hint and reports the
  // second definition with its file and line.
  EXPECT_THAT(problems.lines(), ElementsAre(HasSubstr("c/hints.xml:1: the name \"1001\"")));
}

}  // namespace
}  // namespace bake

// The font library keeps its configuration until the process ends, in a form that the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
