// What there is to see, and expectations about it.

#include <malloc.h>

#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <fstream>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/data/DataModeGameController.h"
#include "game/raceflow/GameManager.h"
#include "playtest/Command.h"
#include "playtest/Inspection.h"
#include "playtest/Session.h"

namespace ribbon::playtest {
namespace {

// Gives the checks below a widget that is sure to be shown, and tells a hidden one from a path
// that leads nowhere.
Widget& ShownWidget(const std::string& path) {
    Widget* widget = Ui().Find(path);
    if (!widget || !IsShown(*widget)) throw Failure("{} {}", path, widget ? "is hidden" : "does not exist");
    return *widget;
}

Answer ListWidgets(Session& /*session*/, Arguments& arguments) {
    const std::string prefix = arguments.Rest();
    Answer widgets = Answer::array();
    for (Widget* widget : ShownWidgets()) {
        // Compared as plain text: "Home" also lets "HomeBar" through, and an empty prefix lists
        // everything shown.
        if (!widget->Path().starts_with(prefix)) continue;
        // The place at the present scroll position, which can be outside the window. IsTappable
        // below scrolls only for its test and puts the lists back.
        const QRect rect = RectOf(*widget).toRect();
        widgets.push_back({{"path", widget->Path()},
                           {"text", widget->Get<std::string>("text")},
                           {"rect", {rect.x(), rect.y(), rect.width(), rect.height()}},
                           {"tappable", IsTappable(*widget)}});
    }
    return {{"widgets", widgets}};
}

Answer Shot(Session& session, Arguments& arguments) {
    // Takes the rest of the line, so the name may contain spaces.
    const QString file = QString::fromStdString(arguments.Rest());
    if (file.isEmpty()) throw UsageError("the file is missing");
    // Creates the missing folders on the way to the file.
    QFileInfo(file).dir().mkpath(".");
    // PNG loses nothing; for this format the 80 sets how hard to compress, not how good the
    // picture is.
    if (!session.Window().Grab().save(file, "PNG", 80)) throw Failure("{} cannot be written", file.toStdString());
    return {};
}

/// What the process holds: its resident pages, and what the allocator has handed out, which the allocator's own
/// caching does not blur. In mebibytes.
Answer Memory(Session& /*session*/, Arguments& /*arguments*/) {
    constexpr double kMebibyte = 1024 * 1024;
    double resident = 0;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel gives this in kB, and stod stops at the unit: "VmRSS: 204800 kB" becomes
        // 204800 * 1024 / 1048576 = 200. Without such a line the figure stays 0.
        if (line.starts_with("VmRSS:")) resident = std::stod(line.substr(6)) * 1024 / kMebibyte;
    }
    const struct mallinfo2 heap = mallinfo2();
    // To one decimal: 12.34 becomes 123.4, then 123, then 12.3.
    const auto round = [](double mebibytes) { return std::round(mebibytes * 10) / 10; };
    return {{"resident", round(resident)},
            {"allocated", round(static_cast<double>(heap.uordblks + heap.hblkhd) / kMebibyte)}};
}

Answer ExpectShown(Session& /*session*/, Arguments& arguments) {
    ShownWidget(arguments.Word());
    return {};
}

Answer ExpectHidden(Session& /*session*/, Arguments& arguments) {
    const std::string path = arguments.Word();
    const Widget* widget = Ui().Find(path);
    if (widget && IsShown(*widget)) throw Failure("{} is shown", path);
    // A screen that was never made and a cell that is gone are hidden; a member that a screen lacks is a slip.
    const size_t slash = path.rfind('/');
    // With the screen "Home" up, "Home/Missing" fails because its parent is found. "Shop/Buy"
    // passes while there is no "Shop", and so does "Home/List[7]", as a cell may be gone. A path
    // without a slash passes too.
    if (!widget && slash != std::string::npos && !path.ends_with(']') && Ui().Find(path.substr(0, slash))) {
        throw Failure("{} does not exist", path);
    }
    return {};
}

template <bool kWanted>
Answer ExpectTappable(Session& /*session*/, Arguments& arguments) {
    const std::string path = arguments.Word();
    // The widget must be shown for either form, so a hidden one also fails "expect blocked". That
    // form passes for whatever does not take the touch itself, even if a touch could reach it.
    if (IsTappable(ShownWidget(path)) != kWanted) throw Failure("{} {} be tapped", path, kWanted ? "cannot" : "can");
    return {};
}

template <bool kWhole>
Answer ExpectText(Session& /*session*/, Arguments& arguments) {
    const std::string path = arguments.Word();
    const std::string text = ShownWidget(path).Get<std::string>("text");
    const std::string written = arguments.Rest();
    // A value that reads as a string is compared by its contents, so quotes can be used around it.
    // Anything else, such as 12, is compared as it was written.
    const std::string wanted = ReadValue(written).is_string() ? ReadValue(written).get<std::string>() : written;
    // The whole text must be equal, or the wanted part must occur somewhere in it, depending on
    // the template argument.
    if (kWhole ? text != wanted : text.find(wanted) == std::string::npos) {
        throw Failure("{} reads '{}', expected '{}'", path, text, wanted);
    }
    return {};
}

// How far above the window's lower edge a widget ends, in pixels: what a banner's gap leaves under a layout.
Answer ExpectGapBelow(Session& session, Arguments& arguments) {
    const std::string path = arguments.Word();
    // In a window 800 high, a widget that ends at 750 has a gap of 50. One that runs past the
    // lower edge gives a negative gap.
    const double gap = session.Window().Size().height() - RectOf(ShownWidget(path)).bottom();
    // Scaled layouts can end between pixels; rounding lets a script name whole ones.
    ExpectValue(path, std::round(gap), arguments);
    return {};
}

Answer ExpectState(Session& session, Arguments& arguments) {
    const std::string field = arguments.Word();
    // The field is a JSON pointer without its first slash, so "cars/0" reaches into the list of
    // cars. A field that is not there reads as null instead of throwing.
    ExpectValue(field, DescribeState(session).value(Answer::json_pointer("/" + field), Answer()), arguments);
    return {};
}

} // namespace

// Outside a race, or before the mode controller exists, the matching fields are null rather than
// left out, so a script can expect null.
Answer DescribeState(Session& session) {
    const GameManager* race = GameManager::Find();
    const DataModeGameController* modes = DataModeGameController::Find();
    return {{"scene", Scenes().ActiveName()},
            {"gameState", race ? Answer(NameOf(race->GetGameState())) : Answer()},
            {"mode", modes ? Answer(NameOf(modes->modeGame)) : Answer()},
            {"timeScale", Clock().Scale()},
            {"time", session.Time()},
            {"cars", session.Race().Cars()}};
}

// The texts beside the names appear in Usage and in the message for wrong arguments, so they must
// match what each function reads. "memory" needs nothing, so Dispatch runs it without launching
// the game, which would change the figures.
std::vector<Command> LookCommands() {
    return {
        {"ui", "[PATH]", ListWidgets},
        {"state", "", [](Session& session, Arguments&) { return DescribeState(session); }},
        {"shot", "FILE.png", Shot},
        {"memory", "", Memory, Command::Needs::Nothing},
        {"expect shown", "PATH", ExpectShown},
        {"expect hidden", "PATH", ExpectHidden},
        {"expect tappable", "PATH", ExpectTappable<true>},
        {"expect blocked", "PATH", ExpectTappable<false>},
        {"expect text", "PATH TEXT", ExpectText<true>},
        {"expect contains", "PATH TEXT", ExpectText<false>},
        {"expect gap-below", "PATH [RELATION] PIXELS", ExpectGapBelow},
        {"expect state", "FIELD [RELATION] VALUE", ExpectState},
    };
}

} // namespace ribbon::playtest
