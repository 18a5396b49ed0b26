/*
 * Checks the frame rate text, the renaming of child nodes and the tuning controls. The counter is
 * fed frame lengths by hand, so its results rest on no real clock. The controls draw into a
 * scripted GUI that records each rectangle and text and reports a press where the text matches, so
 * layout and response are checked in one call.
 */
#include <gmock/gmock.h>

#include "devaids/ConfigParams.h"
#include "devaids/FpsDisplay.h"
#include "devaids/RenameObject.h"
#include "support/Harness.h"

namespace ribbon {
namespace {

using testing::ElementsAre;

TEST(FpsCounterTest, ShowsTheNearestWholeRateOnceHalfASecondHasPassed) {
    struct Case {
        int frames;
        float frameSeconds;
        const char* text;
    };
    // The span ends with the frame that brings it to 0.5 s, however far past it goes.
    const Case cases[] = {{4, 0.125f, "FPS: 8"}, {2, 0.25f, "FPS: 4"}, {1, 0.75f, "FPS: 1"}, {3, 0.2f, "FPS: 5"}};
    for (const Case& c : cases) {
        FpsCounter counter;
        std::optional<std::string> shown;
        // The cap of 100 frames ends the loop even if the counter never gives a text.
        int frame = 0;
        while (!shown && frame < 100) shown = counter.Tick(c.frameSeconds), ++frame;
        EXPECT_EQ(frame, c.frames) << c.text;
        EXPECT_EQ(shown, c.text);
    }
}

TEST(FpsCounterTest, HalvesGoToTheEvenNeighbourAndEachSpanStartsAfresh) {
    // The frame lengths are sums of powers of two, so each span adds up to exactly 2 s and the
    // rate is an exact half: 4 * 0.0625 + 1.75 = 2, and 5 / 2 = 2.5.
    FpsCounter counter;
    // 5 frames over 2 s show 2, not 3.
    for (int frame = 0; frame < 4; ++frame) EXPECT_EQ(counter.Tick(0.0625f), std::nullopt);
    EXPECT_EQ(counter.Tick(1.75f), "FPS: 2");
    // 7 frames over 2 s show 4, with nothing of the last span carried over.
    for (int frame = 0; frame < 6; ++frame) EXPECT_EQ(counter.Tick(0.0625f), std::nullopt);
    EXPECT_EQ(counter.Tick(1.625f), "FPS: 4");
}

class RenameObjectTest : public EngineTest {};

TEST_F(RenameObjectTest, NamesTheDirectChildrenInOrderAfterTheStem) {
    Node& parent = TestScene().Root().AddChild("Track");
    for (const char* name : {"b", "a", "c"}) parent.AddChild(name);
    // A node one level further down shows that the renaming does not descend.
    parent.Children()[0]->AddChild("grandchild");

    RenameObject& renamer = parent.Add<RenameObject>("Piece");
    renamer.RenameAllChildren();
    std::vector<std::string> names;
    for (const auto& child : parent.Children()) names.push_back(child->name);
    EXPECT_THAT(names, ElementsAre("Piece1", "Piece2", "Piece3"));
    EXPECT_EQ(parent.Children()[0]->Children()[0]->name, "grandchild");
    EXPECT_EQ(parent.name, "Track");

    // With an empty stem the name is the number alone, still counted from 1.
    renamer.nameDefault.clear();
    renamer.RenameAllChildren();
    EXPECT_EQ(parent.Children()[2]->name, "3");
}

/// Presses the buttons whose text it is given, and writes down every control it was asked to draw.
class ScriptedGui : public ImmediateGui {
public:
    // The default empty text matches no button that has a caption, so such a GUI presses nothing.
    explicit ScriptedGui(std::string pressed = "") : pressed(std::move(pressed)) {}

    void Label(Rect rect, std::string_view text, Align /*align*/) override {
        drawn.push_back({rect, std::string(text)});
    }
    bool Button(Rect rect, std::string_view text) override {
        drawn.push_back({rect, std::string(text)});
        return text == pressed;
    }

    struct Control {
        Rect rect;
        std::string text;
        bool operator==(const Control&) const = default;
    };
    std::vector<Control> drawn;

private:
    std::string pressed;
};

TEST(ConfigParamsTest, PushesScaleWithTheTouchSensitivity) {
    // The sensitivity is static and outlives this test, so it is put back at the end.
    const float kept = ConfigParams::touchSensitivity;
    EXPECT_FLOAT_EQ(ConfigParams::ForcePower(), 7);
    EXPECT_FLOAT_EQ(ConfigParams::TorquePower(), 2);
    EXPECT_FLOAT_EQ(ConfigParams::ForcePowerAir(), 0.8f);
    EXPECT_FLOAT_EQ(ConfigParams::TorquePowerAir(), 0.6f);
    EXPECT_FLOAT_EQ(ConfigParams::ForcePowerSlippery(), 0.5f);
    EXPECT_FLOAT_EQ(ConfigParams::TorquePowerSlippery(), 3);
    ConfigParams::touchSensitivity = 0.5f;
    // Half the sensitivity leaves a quarter of the push: 7 * 0.5 * 0.5 = 1.75.
    EXPECT_FLOAT_EQ(ConfigParams::ForcePower(), 1.75f);
    ConfigParams::touchSensitivity = kept;
}

TEST(ConfigParamsTest, ControlsWriteTheNudgedValueOnlyWhenPressed) {
    struct Case {
        const char* pressed;
        float written;
    };
    for (const Case& c : {Case{"", 9}, Case{"-", 3.25f}, Case{"+", 3.75f}}) {
        ScriptedGui gui(c.pressed);
        // 9 is neither nudged result, so finding it afterwards proves nothing was written. A press
        // writes 3.5 - 0.25 or 3.5 + 0.25, worked out from the value passed in and not from the
        // target.
        float target = 9;
        ConfigParams::FloatControls(gui, 10, 20, "Force", 3.5f, 0.25f, target);
        EXPECT_FLOAT_EQ(target, c.written) << c.pressed;
        using Control = ScriptedGui::Control;
        EXPECT_THAT(gui.drawn, ElementsAre(Control{{10, 20, 100, 40}, "Force"}, Control{{110, 20, 40, 40}, "-"},
                                           Control{{150, 20, 60, 40}, "3.50"}, Control{{210, 20, 40, 40}, "+"}));
    }

    bool target = false;
    ScriptedGui idle;
    ConfigParams::BoolControls(idle, 5, 6, "Torque: ", false, target);
    EXPECT_FALSE(target);
    EXPECT_THAT(idle.drawn, ElementsAre(ScriptedGui::Control{{5, 6, 180, 20}, "Torque: False"}));
    ScriptedGui pressed("Torque: True");
    // The argument sets the target to true before the call, so the false found afterwards must
    // have been written by the press.
    ConfigParams::BoolControls(pressed, 5, 6, "Torque: ", true, target = true);
    EXPECT_FALSE(target);
}

} // namespace
} // namespace ribbon
