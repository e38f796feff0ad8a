/*
 * Feeds small XML layouts and scenes from an in-memory package to the engine and checks what comes
 * out: box geometry, expanded pieces and styles, bound names, reported mistakes and scene changes.
 * Each test first writes the files it needs, then builds objects from them through the fixture or
 * the scene service. Writing has to come first, and a layout that was expanded once is not read
 * again, whereas a scene is.
 */
#include "engine/anim/Tween.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "tests/engine/scene/Probe.h"
#include "tests/support/engine/MemorySource.h"
#include "tests/support/engine/WorldTest.h"

namespace ff {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Target of the binding tests: _title has to find an element of that name, or the load reports a
// fault, and OnOk is what a button's click attribute reaches by name.
class Form : public Component {
public:
    FIELD(Label, _title);
    // Gathers the numbered elements _cells1, _cells2 and so on, so index 1 holds _cells2.
    FIELDS(Object, _cells);
    CALLBACK(OnOk);

    int oks = 0;
};

void Form::OnOk() {
    ++oks;
}

REGISTER_COMPONENT(Form);
REGISTER_COMPONENT(Probe);

class Layouts : public WorldTest {
protected:
    Layouts() { SetPackage(_package); }

    // Writing to the same path again replaces the text, which is how a test changes a layout
    // between two loads.
    void Write(const std::string& path, std::string xml) { _package->files[path] = std::move(xml); }

    // Gives every text a path of its own, because a layout's expanded template is kept: with a
    // reused path the second call would get the first one's objects. The count starts afresh with
    // each test's fixture, so the first call builds test1.xml.
    Object* Make(std::string xml) {
        const std::string path = fmt::format("test{}.xml", ++_count);
        Write(path, std::move(xml));
        return Instantiate(Asset{_package, path});
    }

private:
    std::shared_ptr<MemorySource> _package = std::make_shared<MemorySource>();
    int _count = 0;
};

TEST_F(Layouts, PlacesElements) {
    // Worked out on a screen of 1280 by 720 with the origin in its centre and y upwards. Margins
    // run left, top, right, bottom: 10 20 30 40 leaves 1240 by 660, shifted by (10-30)/2 and
    // (40-20)/2. The top-right box has its centre at 640-8-50 and 360-4-25. In the row of 500, x
    // takes what is left, 500-90-10 = 400. Under the padded panel, x lies at 360-10-30-5-10 = 305.
    const struct {
        const char* xml;
        Vec2 position;
        Vec2 size;
    } cases[] = {
        {R"(<Panel name="x" margin="10 20 30 40"/>)", {-10, 10}, {1240, 660}},
        {R"(<Panel name="x" size="100 50" anchor="top-right" position="-8 -4"/>)", {582, 331}, {100, 50}},
        {R"(<Panel name="x" size="100" anchor="left" pivot="left"/>)", {-640, 0}, {100, 100}},
        {R"(<Object padding="90 0 0 0"><Panel name="x" size="10" position="105 -179"/></Object>)",
         {105, -179},
         {10, 10}},
        {R"(<Row width="500" gap="10"><Spacer size="90"/><Panel name="x"/></Row>)", {50, 0}, {400, 90}},
        {R"(<Row gap="20" anchor="right"><Panel name="x" size="40"/><Spacer size="60"/></Row>)", {540, 0}, {40, 40}},
        {R"(<Panel size="200 auto" padding="10" anchor="top">
              <Column gap="5"><Spacer height="30"/><Panel name="x" height="20"/></Column>
            </Panel>)",
         {0, 305},
         {180, 20}},
        {R"(<Column height="100" justify="spread"><Spacer size="10"/><Panel name="x" size="10"/></Column>)",
         {0, -45},
         {10, 10}},
        {R"(<Grid columns="2" gap="10"><Spacer size="50" repeat="2"/><Panel name="x" size="50"/></Grid>)",
         {-30, -30},
         {50, 50}},
    };
    for (const auto& test : cases) {
        // The position is that of the pivot on the whole screen, not within the parent: the
        // right-anchored row is 120 wide and starts at 520, so its first child, 40 wide, is at
        // 540.
        Object* x = Make(fmt::format("<Object>{}</Object>", test.xml))->Find("x");
        EXPECT_EQ(Vec2(x->Position()), test.position) << test.xml;
        EXPECT_EQ(x->Get<UiBox>()->Size(), test.size) << test.xml;
    }
}

TEST_F(Layouts, ExpandsStylesPiecesAndIncludesAndBindsTheNearestName) {
    Write("layouts/theme/Theme.xml", R"(<Theme>
        <Style for="Box" name="default" caption="plain" size="10"/>
        <Style for="Box" name="loud" caption="LOUD"/>
        <Piece name="Box" caption="" mark="">
          <Panel><Object name="inner"><Slot/></Object><Label name="_title" text="${caption}!"/><Object if="$mark" name="mark"/></Panel>
        </Piece></Theme>)");
    Write("layouts/a/Cell.xml", R"(<Piece look=""><Box style="$look"><Slot/></Box></Piece>)");
    // The look goes through Cell's $look to the style of Box, whose caption then fills the label.
    // The size of 30 ends up on the panel at the root of each copy.
    Object* root = Make(R"(<Object component="Form">
        <Include layout="Cell" name="_cells$n" repeat="2" look="loud" size="30"><Button name="ok" click="OnOk"/></Include>
        <Label name="_title" text="own"/></Object>)");

    Form& form = *root->Get<Form>();
    EXPECT_EQ(root->Name(), "test1(Clone)");
    // Each cell brings a _title of its own; the form must not bind to one of those.
    EXPECT_EQ(form._title->Text(), "own");
    ASSERT_EQ(form._cells.size(), 2u);
    EXPECT_EQ(form._cells[1]->Name(), "_cells2");
    EXPECT_EQ(form._cells[1]->Get<Panel>()->Width(), 30);
    EXPECT_EQ(form._cells[1]->GetInChildren<Label>()->Text(), "LOUD!");
    // The mark parameter is empty by default, so the condition drops the element.
    EXPECT_FALSE(root->Find("mark"));
    // The button passes through two slots to land in inner, yet its click still reaches the form
    // around the include.
    root->FindPath("_cells2/inner/ok")->Get<Button>()->Run(Trigger::kClick);
    EXPECT_EQ(form.oks, 1);
}

TEST_F(Layouts, TextSizesAreStepsOfTheTypeScaleAndAPieceMayAddAComponent) {
    Write("layouts/theme/Theme.xml", R"(<Theme>
        <TypeScale small="14" large="30"/>
        <Style for="Label" name="loud" fontSize="large"/>
        <Piece name="Word" size="small"><Label fontSize="$size"/></Piece>
        <Piece name="Grow"><Component type="ScaleTween" from="0" to="1" duration="0.3"/></Piece></Theme>)");
    Object* root = Make(R"(<Object>
        <Label name="styled" style="loud"/>
        <Word name="given"/>
        <Word name="passed" size="large"/>
        <Label name="number" fontSize="12"/>
        <Object name="grown"><Grow delay="0.5"/></Object></Object>)");

    // Names resolve through the theme's scale, whether they come from a style, a piece's default
    // or a passed value; a plain number is taken as it is.
    const std::pair<const char*, float> sizes[] = {{"styled", 30}, {"given", 14}, {"passed", 30}, {"number", 12}};
    for (const auto& [name, size] : sizes) {
        EXPECT_EQ(root->Find(name)->Get<Label>()->Style().size, size) << name;
    }
    const ScaleTween* grow = root->Find("grown")->Get<ScaleTween>();
    ASSERT_TRUE(grow);
    // The piece gives no delay, so the caller's value is added to the component, while duration
    // keeps the piece's own.
    EXPECT_EQ(grow->delay, 0.5f);
    EXPECT_EQ(grow->duration, 0.3f);
}

TEST_F(Layouts, MistakesNameTheFileAndLine) {
    Write("layouts/Loop.xml", "\n<Include layout='Loop'/>");
    const std::pair<const char*, const char*> cases[] = {
        {"<Lable/>", "Lable"},
        {"<Label colour='red'/>", "colour"},
        {"<Label color='red'/>", "color=\"red\""},
        {"<Label style='huge'/>", "huge"},
        {"<Panel size='wide'/>", "wide"},
        {"<Sprite sprite='nothing'/>", "nothing"},
        {"<Button click='OnTypo'/>", "OnTypo"},
        {"<Object component='Form'/>", "_title"},
        {"<Include layout='Absent'/>", "Absent"},
        {"<Include layout='Loop'/>", "contains itself"},
        {"<Model source='layouts/Loop.xml'/>", "source="},
        {"<Label fontSize='inf'/>", "fontSize="},
        {"<Label fontSize='huge'/>", "fontSize=\"huge\""},
        {"<Label></Sprite>", "mismatch"},
    };
    for (const auto& [xml, word] : cases) {
        Make(fmt::format("<Object>\n{}\n</Object>", xml));
        EXPECT_THAT(TakeFaults(), Contains(AllOf(HasSubstr(".xml:2"), HasSubstr(word)))) << xml;
    }
}

TEST_F(Layouts, ASceneReplacesTheOldOneButNotWhatIsKept) {
    Write("scenes/One.xml", R"(<Scene><Probe name="old"/><Object name="kept"/></Scene>)");
    Write("scenes/Two.xml", R"(<Scene><Probe name="new" active="false"/></Scene>)");
    Scenes& scenes = Service<Scenes>();
    scenes.Load("One");
    Object::FindActive("kept")->KeepAcrossScenes();

    // The later request supersedes the earlier one, which ends as failed, and One stays current
    // until Two is ready a step later.
    const auto dropped = scenes.LoadInBackground("One");
    const auto load = scenes.LoadInBackground("Two");
    Step();
    EXPECT_TRUE(dropped->failed);
    EXPECT_EQ(scenes.Current(), "One");
    EXPECT_GT(load->progress, 0.0f);

    // Empties the diary, so that the list below covers the change of scene alone.
    Service<Diary>().Take();
    Step();
    EXPECT_TRUE(load->done && !load->failed);
    EXPECT_THAT(Service<Diary>().Take(), ElementsAre("old disabled", "old destroyed", "new created"));
    EXPECT_TRUE(Object::FindActive("kept"));
}

TEST_F(Layouts, ASceneIsExpandedAfreshAtEachLoadWhileATemplateIsKept) {
    Write("scenes/Square.xml", R"(<Scene><Object name="first"/></Scene>)");
    Write("layouts/Cell.xml", R"(<Object><Object name="first"/></Object>)");
    Scenes& scenes = Service<Scenes>();
    scenes.Load("Square");
    Instantiate("Cell");

    // Same paths, new contents: the scene must now show the second object, while the layout's
    // template still yields the first.
    Write("scenes/Square.xml", R"(<Scene><Object name="second"/></Scene>)");
    Write("layouts/Cell.xml", R"(<Object><Object name="second"/></Object>)");
    scenes.Load("Square");
    EXPECT_TRUE(Object::FindActive("second"));
    Object* cell = Instantiate("Cell");
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->Find("first"));
    EXPECT_FALSE(cell->Find("second"));
}

}  // namespace
}  // namespace ff
