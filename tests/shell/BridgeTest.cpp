/*
 * Runs a whole game session on a temporary copy of its content and checks that widgets in C++ and
 * items in QML views stay in step, for state, touches, typing, warnings and drawing. Open fills
 * the folder, launches the session and shows the page; the tests then change widgets or send
 * script lines through Do, and mostly let a frame pass before they look at items or grabbed
 * pixels. Widgets and items are matched by name, so the names in Page and in kPageView have to
 * agree. Views are laid out in 1080 x 1920 units but drawn at half size, so expected pixels are
 * half the numbers in the view text.
 */
#include <gmock/gmock.h>

#include <QQmlComponent>
#include <filesystem>

#include "engine/data/Resources.h"
#include "engine/graphics/Stage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Viewport.h"
#include "engine/ui/Widgets.h"
#include "playtest/Headless.h"
#include "playtest/Inspection.h"
#include "playtest/Interpreter.h"
#include "playtest/Session.h"
#include "shell/items/OutlinedText.h"
#include "shell/items/WidgetItem.h"
#include "shell/items/WorldCover.h"
#include "shell/views/WorldPainter.h"
#include "support/Harness.h"

namespace ribbon {
namespace {

using playtest::Failure;
using testing::Contains;
using testing::HasSubstr;

// One cell of the page's list, matched by the names in the view's delegate. The button's callback
// captures this, so a row has to stay where it was built.
struct Row : Widget {
    using Widget::Widget;

    int taps = 0;
    Text txtName{*this, "txtName"};
    Button btnPick{*this, "btnPick", [this] { ++taps; }};
};

// The group is declared before btnGo because the button takes it as its parent. The page's tap
// count is apart from those of its rows, so a test can tell which button was clicked.
struct Page : Screen {
    Page() : Screen("Page", kSystemLayer) {}

    int taps = 0;
    Group group{*this, "group"};
    Button btnGo{group, "btnGo", [this] { ++taps; }};
    Text txtTitle{*this, "txtTitle"};
    List<Row> rows{*this, "rows", 30};
    TextField field{*this, "field", 12};
    Viewport viewport{*this, "viewport"};
};

// The group has no item of its own; its button is named by its path. Because btnGo steers, a press
// on it reaches the game as well as clicking, while btnPick keeps its presses to itself. Several
// tests sample fixed pixels, so moving an item here can break them.
constexpr std::string_view kPageView = R"(
    Button { name: "group/btnGo"; x: 100; y: 100; steers: true }
    Label { name: "txtTitle"; y: 300; width: 400; text: "Untitled"; property Item target: props.target ?? null }
    ScrollList {
        name: "rows"; y: 400; width: 1080; height: 800
        delegate: Widget {
            required property int index
            cell: index; width: 900; height: 150
            Label { name: "txtName" }
            Button { name: "btnPick"; x: 400 }
        }
    }
    Widget {
        id: field; name: "field"; y: 1300; width: 600; height: 120
        TextInput { anchors.fill: parent; onTextEdited: field.edit(text) }
    }
    WorldView { name: "viewport"; y: 1500; width: 400; height: 400 })";

/// The real game's content with a few views of the test's own, shown over the game's first screen.
class BridgeTest : public testing::Test {
protected:
    // The views must be written before the session launches on the folder. The game's own screens
    // are switched off so that they neither cover the page nor take its presses, and the step
    // gives the new page its first frame. The scenes own the page; the reference is good only
    // while they keep it.
    Page& Open(std::string_view view = kPageView) {
        std::filesystem::copy(Resources::DefaultFolder(), content.Path(), std::filesystem::copy_options::recursive);
        WriteView("Page", view);
        WriteView("Cover", "");
        session.emplace(playtest::SessionSettings{.contentFolder = content.Path()});
        session->Launch();
        for (Screen* screen : Ui().Screens()) screen->SetActive(false);
        Page& page = Scenes().Kept().AddScreen<Page>();
        page.SetActive(true);
        session->Step();
        return page;
    }

    // Doubled braces are literal ones, so items "X" give "View {X" on the fourth line, after three
    // imports, and the closing brace on a line of its own.
    void WriteView(const std::string& name, std::string_view items) {
        content.Write("views/" + name + ".qml",
                      fmt::format("import QtQuick\nimport Ribbon\nimport Kit\nView {{{}\n}}", items));
    }

    // Each line gets a new interpreter, so whatever has to last from one line to the next, such as
    // a held press, lives in the session. A line that cannot be carried out throws Failure.
    void Do(std::string_view line) { playtest::Interpreter(*session, true).Require(line); }
    // Takes the first item that shows the widget, so the widget must already have one.
    static QQuickItem& ItemOf(const Widget& widget) { return *shell::WidgetItem::Showing(widget).at(0); }

    // Declared before the session so that the folder outlives it. The session is optional because
    // it can start only once Open has filled the folder.
    TemporaryFolder content;
    std::optional<playtest::Session> session;
};

TEST_F(BridgeTest, ItemsFollowTheirWidgets) {
    Page& page = Open();
    // The view's own text stands until the widget sets one.
    EXPECT_EQ(ItemOf(page.txtTitle).property("text"), "Untitled");

    page.txtTitle.SetText("Hello");
    page.txtTitle.SetAlpha(0.5f);
    page.txtTitle.SetOffset({100, 0});
    // A reference to a widget reaches the view as the item that shows that widget, here one inside
    // a list cell.
    page.txtTitle.Set("target", Ref<Widget>(page.rows[3].btnPick));
    page.group.SetActive(false);
    // The items take up the changes when a frame runs, so all five are checked after one wait. The
    // offset of 100 units then shows as 50 pixels.
    Do("wait 0.02");
    EXPECT_EQ(ItemOf(page.txtTitle).property("text"), "Hello");
    EXPECT_EQ(ItemOf(page.txtTitle).opacity(), 0.5);
    EXPECT_EQ(playtest::RectOf(page.txtTitle).x(), 50);
    EXPECT_EQ(ItemOf(page.txtTitle).property("target").value<QQuickItem*>(), &ItemOf(page.rows[3].btnPick));
    EXPECT_FALSE(ItemOf(page.btnGo).isVisible());
}

TEST_F(BridgeTest, CellsThatWereReplacedWithinAFrameAreBoundAgain) {
    Page& page = Open();
    for (const int count : {30, 4, 0, 7}) {
        // Clearing and resizing with no frame between gives the views new rows under old indices.
        // Adding the count to the text exposes a cell still bound to an old row: row 2 reads 32 in
        // the first round and 6 in the second. The round with no rows checks that the list
        // recovers from being empty.
        page.rows.Clear();
        page.rows.Resize(count);
        for (Row& row : page.rows) row.txtName.SetNumber(count + row.Index());
        Do("wait 0.02");
        for (Row& row : page.rows) EXPECT_EQ(ItemOf(row.txtName).property("text").toInt(), count + row.Index());
    }
}

TEST_F(BridgeTest, ATapScrollsToItsCellAndADragScrollsWithoutClicking) {
    Page& page = Open();
    // Cells are 150 high in a list of 800, so row 25 is far out of sight and the tap has to scroll
    // to it first.
    Do("tap Page/rows[25]/btnPick");
    EXPECT_EQ(page.rows[25].taps, 1);

    const QPointF from = playtest::RectOf(page.rows[25].btnPick).center();
    session->Press(from);
    // Ten moves of 12 pixels drag the list down by 120 in all. The row need follow by only 50,
    // which leaves room for the part of the drag that passes before scrolling starts.
    for (int i = 1; i <= 10; ++i) Do(fmt::format("move {} {}", from.x(), from.y() + 12 * i));
    Do("release");
    EXPECT_GT(playtest::RectOf(page.rows[25].btnPick).center().y(), from.y() + 50);
    EXPECT_EQ(page.rows[25].taps, 1);

    page.rows.Reveal(0);
    Do("wait 0.1");
    // The list starts at 400 units, or 200 pixels, and its first cell sits 10 pixels below that.
    EXPECT_NEAR(playtest::RectOf(page.rows[0]).y(), 210, 1);
}

TEST_F(BridgeTest, AScriptIsIncludedOnlyWhenItsWidgetCanBeTapped) {
    Page& page = Open();
    content.Write("pick.play", "tap Page/rows[2]/btnPick\n");
    const std::string script = content.Path() + "/pick.play";
    page.group.SetActive(false);
    // With the group off, the button does not show within half a second, so the script is skipped
    // without a failure.
    Do("include-if-shown Page/group/btnGo " + script + " 0.5");
    EXPECT_EQ(page.rows[2].taps, 0);

    // Its view shows it a frame later, which is within the time.
    page.group.SetActive(true);
    Do("include-if-shown Page/group/btnGo " + script + " 0.5");
    EXPECT_EQ(page.rows[2].taps, 1);
    // The button is only looked for, not tapped. Leaving out the script's name, as below, is a
    // failure and not a skip.
    EXPECT_EQ(page.taps, 0);
    EXPECT_THROW(Do("include-if-shown Page/group/btnGo"), Failure);
}

TEST_F(BridgeTest, OnlyTouchesThatTheViewsLeaveOrShareReachTheGame) {
    Page& page = Open();
    // Asks the game's input while the press is still down, then releases, so a press on a button
    // also completes a click.
    const auto reachesGame = [&](QPointF at) {
        session->Press(at);
        const bool held = Input().IsHeld();
        Do("release");
        return held;
    };
    // In units this is (1000, 40), right of and above everything on the page.
    const QPointF nothing(500, 20);
    EXPECT_TRUE(reachesGame(nothing));
    EXPECT_TRUE(reachesGame(playtest::RectOf(page.btnGo).center()));
    EXPECT_FALSE(reachesGame(playtest::RectOf(page.rows[0].btnPick).center()));
    // The one click comes from the press on btnGo above, which the button shared with the game.
    EXPECT_EQ(page.taps, 1);

    // A press that began before a modal screen came up does not click either.
    session->Press(playtest::RectOf(page.btnGo).center());
    // The cover's view is empty, yet being modal it keeps touches from the game and from the page
    // beneath it.
    Scenes().Kept().AddScreen<Screen>("Cover", Screen::kSystemLayer, Cover::Modal).SetActive(true);
    Do("wait 0.02");
    Do("release");
    EXPECT_FALSE(reachesGame(nothing));
    EXPECT_THROW(Do("tap Page/group/btnGo"), Failure);
    EXPECT_EQ(page.taps, 1);
}

TEST_F(BridgeTest, TypingGoesToTheFocusedField) {
    Page& page = Open();
    // With no field in focus there is nowhere to type, which is a failure. The tap in the next
    // line gives the focus, so it has to come first.
    EXPECT_THROW(Do("type nobody"), Failure);
    for (const char* line : {"tap Page/field", "type Zoë 車x", "erase 1"}) Do(line);
    EXPECT_EQ(page.field.GetText(), "Zoë 車");
}

TEST_F(BridgeTest, AViewportShowsItsCamera) {
    Page& page = Open();
    auto& camera =
        Scenes().Kept().Add<Stage>("Stage").GetNode().AddChild("Camera").Add<Camera>(Camera::Target::Viewport);
    camera.background = Camera::Background::Solid;
    page.viewport.SetCamera(&camera);
    // A second colour shows that the viewport follows its camera and does not keep its first
    // picture.
    for (const uint32_t rgb : {0xFF0000, 0x00FF00}) {
        camera.backgroundColor = Color::Hex(rgb);
        Do("wait 0.02");
        const QImage frame = session->Window().Grab();
        // The viewport covers pixels 0 to 200 across and 750 to 950 down. The first point is its
        // middle; the second lies to its right, where the camera's colour must not appear. The
        // mask drops the alpha.
        EXPECT_EQ(frame.pixel(100, 850) & 0xFFFFFF, rgb);
        EXPECT_EQ(frame.pixel(300, 850) & 0xFFFFFF, 0);
    }
}

TEST_F(BridgeTest, TextShrinksToFitAndTakesTagsUnlessItIsPlain) {
    Page& page = Open();
    auto& glyphs = *ItemOf(page.txtTitle).findChild<shell::OutlinedText*>();
    // Gives the width before shrinking; the shrinking itself is the factor from Fit.
    const auto widthOf = [&](const std::string& text, bool plain = false) {
        plain ? page.txtTitle.SetPlainText(text) : page.txtTitle.SetText(text);
        Do("wait 0.02");
        return glyphs.implicitWidth();
    };
    const qreal bare = widthOf("Go");
    EXPECT_EQ(glyphs.Fit(), 1);
    // Tags take up no width, not even a closing one that was never opened.
    EXPECT_EQ(widthOf("<color=#FF0000>Go</color></size>"), bare);
    EXPECT_GT(widthOf("<size=200%>Go</size>"), 1.7 * bare);
    const qreal tagged = widthOf("<color=#FF0000>Go</color>", true);
    // As plain text the tags are drawn letter by letter and overrun the label's 400 units. Width
    // times factor must then land between 379 and 401: text 780 wide would need a factor of about
    // 0.5.
    EXPECT_GT(tagged, 400);
    EXPECT_NEAR(tagged * glyphs.Fit(), 390, 11);
}

TEST_F(BridgeTest, NamesAreDrawnAsTypedAndWhatTheTypefaceLacksAsItsReplacement) {
    Page& page = Open();
    auto& glyphs = *ItemOf(page.txtTitle).findChild<shell::OutlinedText*>();
    // Cuts out the same label each time, so two of these pictures can be compared whole.
    const auto draw = [&](const std::string& text) {
        page.txtTitle.SetPlainText(text);
        Do("wait 0.02");
        return session->Window().Grab().copy(playtest::RectOf(page.txtTitle).toAlignedRect());
    };
    struct Case {
        std::string typed, drawn;
    };
    // Accents stay as typed, joined or separate. A character that the typeface lacks becomes one
    // mark per code point: the emoji gives one, the last word, a letter and a vowel sign, gives
    // two. The invisible joiner and variation selector are kept, not marked.
    for (const Case& c : {Case{"Zoë Жёлудь Ελένη", "Zoë Жёлудь Ελένη"}, Case{"Łódź Ñandú ǅ", "Łódź Ñandú ǅ"},
                          Case{"Zoe\u0308", "Zoe\u0308"}, Case{"漢 😀 हि", "\uFFFD \uFFFD \uFFFD\uFFFD"},
                          Case{"a\u200Db\uFE0F", "a\u200Db\uFE0F"}}) {
        draw(c.typed);
        EXPECT_EQ(glyphs.Drawn().toStdString(), c.drawn) << c.typed;
    }
    // The accent is drawn, whether typed as one letter or after its letter, and a letter that no typeface has still
    // leaves a mark.
    const QImage bare = draw("Zoe");
    EXPECT_NE(draw("Zoë"), bare);
    EXPECT_EQ(draw("Zoe\u0308"), draw("Zoë"));
    EXPECT_NE(draw("Zoe漢"), bare);
}

TEST_F(BridgeTest, WhatDoesNotMatchIsWarnedOf) {
    // Three mismatches at once: an item without a widget, an icon without a picture, and widgets
    // such as btnGo without an item.
    Open(R"(Label { name: "txtTypo" } Icon { source: "no_such_icon" })");
    session->Wait(0.25);
    const std::vector<std::string> warnings = playtest::TakeWarnings();
    EXPECT_THAT(warnings, Contains(HasSubstr("no widget txtTypo")));
    EXPECT_THAT(warnings, Contains(HasSubstr("no picture no_such_icon")));
    EXPECT_THAT(warnings, Contains(HasSubstr("Page/group/btnGo has no item")));
}

TEST_F(BridgeTest, TheWorldIsDrawnOnlyWhereNoSolidBandCoversItWhole) {
    // Bands of the page, in units of a 1080 x 1920 layout drawn at half size; what is left of the world, in pixels.
    struct Case {
        const char* covers;
        int top, bottom;
    };
    // Halved, a band from 1400 to 1920 leaves rows 0 to 699. One 301 high ends at 150.5, so row
    // 150 is only half covered and the world must still be drawn there. The last band ends at
    // 1900, 10 pixels short of the bottom, and so saves nothing.
    const Case cases[] = {
        {"", 0, 960},
        {"WorldCover { y: 1400; width: 1080; height: 520; color: 'navy' }", 0, 700},
        {"WorldCover { width: 1080; height: 301; color: 'navy' }", 150, 960},
        {"WorldCover { width: 1080; height: 300; color: 'navy' } "
         "WorldCover { y: 1000; width: 1080; height: 920; color: 'navy' }",
         150, 500},
        // Not whole: narrower, beneath a fade, see-through, hidden, or short of the edge.
        {"WorldCover { x: 20; y: 1400; width: 1060; height: 520; color: 'navy' }", 0, 960},
        {"Item { opacity: 0.5; WorldCover { y: 1400; width: 1080; height: 520; color: 'navy' } }", 0, 960},
        {"WorldCover { y: 1400; width: 1080; height: 520; color: '#80000080' }", 0, 960},
        {"WorldCover { y: 1400; width: 1080; height: 520; color: 'navy'; visible: false }", 0, 960},
        {"WorldCover { y: 1400; width: 1080; height: 500; color: 'navy' }", 0, 960},
    };
    Page& page = Open();
    QQuickItem& view = *ItemOf(page.txtTitle).parentItem();
    const QRect area(QPoint(0, 0), session->Window().Size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.covers);
        QQmlComponent component(&session->Window().GetPresenter().Views());
        component.setData(fmt::format("import QtQuick\nimport Ribbon\nItem {{ {} }}", c.covers).c_str(), {});
        // Destroyed at the end of each round, which takes the band out of the page before the next
        // case.
        const std::unique_ptr<QObject> made(component.create());
        ASSERT_TRUE(made) << component.errorString().toStdString();
        static_cast<QQuickItem*>(made.get())->setParentItem(&view);
        EXPECT_EQ(shell::WorldCover::SeenPart(*view.window(), area), QRect(0, c.top, 540, c.bottom - c.top));
    }
}

// A band of the colour that the world clears to is left to that clear where the world is not drawn; one of another
// colour, or over a world smoothed elsewhere and copied in, paints itself. Either way the band shows its colour.
TEST_F(BridgeTest, ABandShowsItsColourWhetherItOrTheWorldPaintsIt) {
    struct Case {
        uint32_t rgb;
        bool smoothed;
    };
    constexpr uint32_t kClear = 0x1B2250;
    Page& page = Open();
    QQuickItem& view = *ItemOf(page.txtTitle).parentItem();
    auto& camera = Scenes().Kept().Add<Stage>("Stage").GetNode().AddChild("Camera").Add<Camera>();
    ASSERT_EQ(Camera::Main(), &camera);
    camera.background = Camera::Background::Solid;
    camera.backgroundColor = Color::Hex(kClear);
    shell::WorldPainter& world = session->Window().GetPresenter().Views().World();
    // In turn: a band that can be left to the clear, one of another colour, and one of the clear
    // colour over a smoothed world.
    for (const Case c : {Case{kClear, false}, Case{0x304860, false}, Case{kClear, true}}) {
        SCOPED_TRACE(fmt::format("{:06X}{}", c.rgb, c.smoothed ? ", smoothed" : ""));
        world.alwaysAntialias = c.smoothed;
        QQmlComponent component(&session->Window().GetPresenter().Views());
        // Lies beneath the page's other items through its z. The colour is padded to six digits so
        // that a leading zero is not lost.
        component.setData(fmt::format("import QtQuick\nimport Ribbon\nWorldCover {{ y: 1400; z: -1; width: 1080; "
                                      "height: 520; color: '#{:06X}' }}",
                                      c.rgb)
                              .c_str(),
                          {});
        const std::unique_ptr<QObject> made(component.create());
        ASSERT_TRUE(made) << component.errorString().toStdString();
        static_cast<QQuickItem*>(made.get())->setParentItem(&view);
        Do("wait 0.05");
        const QImage frame = session->Window().Grab();
        // The band covers rows 700 to 959, so these are near its top, in its middle and at its
        // last row. Column 400 is 800 units across, clear of the viewport and the field.
        for (const int y : {701, 830, 959}) EXPECT_EQ(frame.pixel(400, y) & 0xFFFFFF, c.rgb) << "row " << y;
    }
}

TEST_F(BridgeTest, AMalformedViewNamesItsFileAndLine) {
    EXPECT_THAT([&] { Open("\nLabel { colour: 1 }"); }, testing::ThrowsMessage<ContentError>(HasSubstr("Page.qml:5")));
}

} // namespace
} // namespace ribbon
