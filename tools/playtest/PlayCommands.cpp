// What a player does: wait, touch, type, leave and come back.

#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "playtest/Command.h"
#include "playtest/Inspection.h"
#include "playtest/Session.h"

namespace ribbon::playtest {
namespace {

// Shown is enough here: a widget that is covered or disabled still counts as there, while IsReady
// decides whether a command may go on to touch it.
bool IsThere(const std::string& path) {
    const Widget* widget = Ui().Find(path);
    return widget && IsShown(*widget);
}

// Goes from the plainest trouble to the subtlest. "Covered or disabled" is not tested but left
// over, once the widget is known to exist and to be shown, so call this only after reaching the
// widget has failed.
[[noreturn]] void FailToReach(const std::string& path) {
    std::vector<std::string> screens;
    for (const Screen* screen : Ui().Screens()) {
        if (screen->IsActive()) screens.push_back(screen->Name());
    }
    const char* trouble = !Ui().Find(path) ? "does not exist" : !IsThere(path) ? "is hidden" : "is covered or disabled";
    throw Failure("{} {}; shown are {}", path, trouble, fmt::join(screens, ", "));
}

void RequireScreen() {
    if (Engine::Current().IsSuspended()) throw Failure("the game is suspended");
}

// The suspended game is reported first, since otherwise the message would blame the widget. A
// missing widget and one that Reach finds no point on both end in FailToReach, so a caller always
// gets a point it can touch.
QPointF PointOf(const std::string& path) {
    RequireScreen();
    Widget* widget = Ui().Find(path);
    const std::optional<QPointF> point = widget ? Reach(*widget) : std::nullopt;
    if (!point) FailToReach(path);
    return *point;
}

QPointF ReadPoint(Arguments& arguments) {
    const double x = arguments.Number();
    return {x, arguments.Number()};
}

Answer Wait(Session& session, Arguments& arguments) {
    session.Wait(arguments.Amount());
    return {};
}

Answer Until(Session& session, Arguments& arguments) {
    const std::string path = arguments.Word();
    if (!session.RunUntil([&] { return IsReady(path); }, arguments.Amount(kPatience))) FailToReach(path);
    return {};
}

// A widget that does not exist counts as hidden, so this also succeeds when the whole screen is
// gone. One that is merely covered by another does not, and fails as staying once the time is up.
Answer UntilHidden(Session& session, Arguments& arguments) {
    const std::string path = arguments.Word();
    if (!session.RunUntil([&] { return !IsThere(path); }, arguments.Amount(kPatience))) throw Failure("{} stays", path);
    return {};
}

Answer Tap(Session& session, Arguments& arguments) {
    session.Tap(PointOf(arguments.Word()));
    return {};
}

/// Brings it into view, as a tap would, and leaves it there untouched: for pictures of a long list.
Answer ScrollTo(Session& /*session*/, Arguments& arguments) {
    PointOf(arguments.Word());
    return {};
}

Answer TapWhenReady(Session& session, Arguments& arguments) {
    // Until reads the path and the seconds out of the arguments, so the tap needs a copy taken
    // beforehand to read the same path again.
    Arguments path = arguments;
    Until(session, arguments);
    return Tap(session, path);
}

// A widget that never gets ready is an answer here, not a failure: `tapped` is false. Without a
// number the time allowed is 0.
Answer TapIfShown(Session& session, Arguments& arguments) {
    const std::string path = arguments.Word();
    const bool appeared = session.RunUntil([&] { return IsReady(path); }, arguments.Amount(0));
    if (appeared) session.Tap(PointOf(path));
    return {{"tapped", appeared}};
}

// The point is found once, before the first touch. The second tap goes to the same spot even if
// the widget has since moved, closed or been covered, as a player's finger would. With "double-tap
// PATH 0.5" half a second passes between the two.
Answer DoubleTap(Session& session, Arguments& arguments) {
    const QPointF point = PointOf(arguments.Word());
    session.Press(point);
    session.Release();
    session.Wait(arguments.Amount(0));
    session.Tap(point);
    return {};
}

// Leaves the finger down, for `move` and `release` to go on from.
Answer Press(Session& session, Arguments& arguments) {
    RequireScreen();
    session.Press(ReadPoint(arguments));
    session.Step();
    return {};
}

Answer Move(Session& session, Arguments& arguments) {
    if (!session.IsPressed()) throw Failure("the finger is not down");
    session.Move(ReadPoint(arguments));
    session.Step();
    return {};
}

Answer Release(Session& session, Arguments& /*arguments*/) {
    session.Release();
    session.Step();
    return {};
}

Answer SendKeys(Session& session, const QString& keys) {
    RequireScreen();
    if (!session.Window().Type(keys)) throw Failure("no field has the focus");
    session.Step();
    return {};
}

// Takes the rest of the line rather than a word, so the text may hold spaces.
Answer Type(Session& session, Arguments& arguments) {
    return SendKeys(session, QString::fromStdString(arguments.Rest()));
}

// Each '\b' becomes a Backspace key in the window's Type, so "erase 3" presses it three times. A
// fraction is cut off: 2.9 erases two letters.
Answer Erase(Session& session, Arguments& arguments) {
    return SendKeys(session, QString(static_cast<int>(arguments.Amount()), '\b'));
}

Answer MoveClock(Session& session, Arguments& arguments) {
    session.MoveWallClock(arguments.Number());
    return {};
}

// The finger is lifted first, so that no touch stays held while the game is suspended. Until
// `resume`, commands that go through RequireScreen fail.
Answer Suspend(Session& session, Arguments& /*arguments*/) {
    session.Release();
    Engine::Current().SetSuspended(true);
    return {};
}

Answer Resume(Session& session, Arguments& /*arguments*/) {
    Engine::Current().SetSuspended(false);
    session.Step();
    return {};
}

Answer Restart(Session& session, Arguments& /*arguments*/) {
    session.Quit();
    return {};
}

} // namespace

// Each entry is a command's name, its arguments as the usage shows them, and its function. "until
// hidden" is one name of two words: read as `until`, it would take "hidden" for the path.
std::vector<Command> PlayCommands() {
    return {
        {"wait", "SECONDS", Wait},
        {"until", "PATH [SECONDS]", Until},
        {"until hidden", "PATH [SECONDS]", UntilHidden},
        {"tap", "PATH", Tap},
        {"scroll-to", "PATH", ScrollTo},
        {"tap-when-ready", "PATH [SECONDS]", TapWhenReady},
        {"tap-if-shown", "PATH [SECONDS]", TapIfShown},
        {"double-tap", "PATH [SECONDS]", DoubleTap},
        {"press", "X Y", Press},
        {"move", "X Y", Move},
        {"release", "", Release},
        {"type", "TEXT", Type},
        {"erase", "LETTERS", Erase},
        {"clock", "SECONDS", MoveClock, Command::Needs::Nothing},
        {"suspend", "", Suspend},
        {"resume", "", Resume},
        {"restart", "", Restart, Command::Needs::Nothing},
    };
}

} // namespace ribbon::playtest
