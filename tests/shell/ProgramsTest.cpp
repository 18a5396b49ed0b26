// The game and the playtest tool as programs, started the way a player or a script would start them.

#include <gmock/gmock.h>

#include <QProcess>
#include <QQmlComponent>
#include <QQuickItem>
#include <filesystem>

#include "engine/data/Resources.h"
#include "playtest/Headless.h"
#include "shell/items/Picture.h"
#include "shell/views/ViewEngine.h"
#include "support/Harness.h"

namespace ribbon {
namespace {

using testing::HasSubstr;

// What a finished program leaves behind. The two streams stay apart, because playtest answers on
// its output while the game tells on its log why it cannot start.
struct Outcome {
    int status; ///< -1 after a crash
    std::string output, log;
};

// Runs a program that lies beside the test's own executable, whatever the working folder is. All
// input is handed over at the start and the call waits without limit, so a program that never ends
// hangs the test.
Outcome Start(const char* program, const QStringList& arguments, const std::string& input = "") {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without these the child finds no screen even when the tests run on a desktop; the "needs a
    // display" case depends on it.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    process.setProcessEnvironment(environment);
    process.start((std::filesystem::read_symlink("/proc/self/exe").parent_path() / program).c_str(), arguments);
    process.write(input.c_str());
    // Gives the program its end of input. One that reads to the end would otherwise wait for more,
    // and the wait below with it.
    process.closeWriteChannel();
    process.waitForFinished(-1);
    // An exit code means something only after a normal exit, so a crash becomes -1 and fails the
    // checks for a status above 0 as well as those for an exact one.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

TEST(Programs, TheGameExplainsWhyItCannotStart) {
    const TemporaryFolder folder;
    const QString path = folder.Path().c_str();
    // An ordinary file, standing where a case below asks for a data folder.
    folder.Write("file", "");
    // Has to stay open until the loop is done: it is what makes the game find the folder "taken"
    // in use.
    const PreferenceStore otherGame(folder.Path() + "/taken");
    // Each case has one obstacle of its own. The folder "free" has nothing against it, so only the
    // lack of a display is left to stop the game.
    const std::pair<QStringList, const char*> cases[] = {
        {{"--turbo"}, "--turbo"},
        {{"--data", path + "/file"}, "cannot be used"},
        {{"--data", path + "/taken"}, "already running"},
        {{"--data", path + "/free"}, "needs a display"},
    };
    for (const auto& [arguments, message] : cases) {
        const Outcome outcome = Start("nitro-ribbon", arguments);
        EXPECT_GT(outcome.status, 0) << message;
        EXPECT_THAT(outcome.log, HasSubstr(message));
    }
    EXPECT_THAT(Start("nitro-ribbon", {"--help"}).output, HasSubstr("--data"));
}

// Runs one script in two ways. Piped in, a failed line is answered and the next one still runs;
// named as a script file, it ends at the first failure.
TEST(Programs, PlaytestAnswersEveryLineAndOnlyAScriptEndsAtAFailure) {
    // The order counts, as later lines read what earlier ones stored: level 2 passes ">= 2" and
    // fails "> 2". Even a command's place matters, since "set Number 5" is taken and "set Number
    // 6" further down is refused.
    const std::pair<const char*, bool> lines[] = {
        {R"(merge Record {"cars":[{"level":2}]})", true},
        {"set Number 5", true},
        {"expect member Record cars/0/level >= 2", true},
        {"expect member Record cars/0/level > 2", false},
        {"expect stored Number != 5", false},
        {"expect stored Number < 6", true},
        {"expect stored Missing null", true},
        {"expect event Nothing", false},
        {"fly", false},
        {"wait", false},
        {"wait -1", false},
        {"wait 0.1 2", false},
        {"set Number 6", false},
        {"tap Nowhere/btnNone", false},
        {"expect hidden LogoLoading/imgTypo", false},
        {"until Nowhere 0.1", false},
    };
    std::string script;
    // The comment line after each command must get no answer of its own, or the answers below
    // would no longer pair up with the lines.
    for (const auto& [line, succeeds] : lines) script += line + std::string("\n# a comment\n");

    const Outcome piped = Start("playtest", {}, script);
    EXPECT_EQ(piped.status, 0);
    std::istringstream answers(piped.output);
    for (std::string answer; const auto& [line, succeeds] : lines) {
        std::getline(answers, answer);
        EXPECT_TRUE(answer.starts_with(succeeds ? R"({"ok":true)" : R"({"ok":false,"error":)")) << line << answer;
    }

    // The same text, but read as a script file through its path. Three lines succeed and "level >
    // 2" fails, which makes four answers and a status of 1.
    const Outcome scripted = Start("playtest", {"/dev/stdin"}, script);
    EXPECT_EQ(scripted.status, 1);
    EXPECT_EQ(std::ranges::count(scripted.output, '\n'), 4);
}

TEST(Programs, PlaytestTellsHowTheStoreChangedSinceTheMark) {
    // Changes are measured from the mark, where Number is 5: setting 7 makes "+2", and a failed
    // expectation does not move the mark. A change left out of the list fails it, as Clutch does
    // when only Wallet/Cash is named, while "*" accepts whatever change there was. Naming Wallet
    // itself with part of its value also covers the rest of it, and null stands for a record that
    // is gone.
    const std::pair<const char*, bool> lines[] = {
        {"expect changes", false},
        {R"(set Wallet {"Cash": 10, "Cards": {"Piston": 1}})", true},
        {"set Number 5", true},
        {"mark", true},
        {"expect changes", true},
        {R"(expect changes {"Number": "+1"})", false},
        {"set Number 7", true},
        {"expect changes", false},
        {R"(expect changes {"Number": "+2"})", true},
        {R"(expect changes {"Number": "-2"})", false},
        {R"(merge Wallet {"Cash": 15, "Cards": {"Clutch": 2}})", true},
        {R"(expect changes {"Number": "+2"})", false},
        {R"(expect changes {"Number": "+2", "Wallet/Cash": "+5"})", false},
        {R"(expect changes {"Number": "*", "Wallet/Cash": "+5", "Wallet/Cards/Clutch": 2})", true},
        {R"(expect changes {"Number": 7, "Wallet": {"Cash": 15}})", true},
        {"set Number null", true},
        {R"(expect changes {"Wallet": {"Cash": 15}})", false},
        {R"(expect changes {"Number": null, "Wallet": {"Cash": 15}})", true},
        {"expect events-since-mark 0 ad_status", true},
        {"expect events-since-mark 1 ad_status", false},
    };
    std::string script;
    for (const auto& [line, succeeds] : lines) script += line + std::string("\n");
    // Piped, because lines in the middle of the table are meant to fail and those after them must
    // still run.
    const Outcome piped = Start("playtest", {}, script);
    std::istringstream answers(piped.output);
    for (std::string answer; const auto& [line, succeeds] : lines) {
        std::getline(answers, answer);
        EXPECT_TRUE(answer.starts_with(succeeds ? R"({"ok":true)" : R"({"ok":false,"error":)")) << line << answer;
    }
}

TEST(Programs, PlaytestRefusesARowThatTheTableLacksOrLeavesHalfWritten) {
    const TemporaryFolder folder;
    // The row "half" gives something without an offer, and "odd" has an offer but an unknown
    // field. Both are in the table on every run, yet the message looked for concerns the row that
    // was asked for.
    folder.Write("offers.table",
                 "row whole\n    offer Shop/btnBuy\n    free Shop/btnBack Home\n"
                 "row half\n    gives Cash +5\n    free Shop/btnBack Home\n"
                 "row odd\n    offer Shop/btnBuy\n    pays Cash +5\n");
    const QString table = (folder.Path() + "/offers.table").c_str();
    const std::pair<const char*, const char*> cases[] = {
        {"missing", "has no row missing"},
        {"half", "names no offer and no ad"},
        {"odd", "there is no field pays"},
    };
    for (const auto& [row, message] : cases) {
        const Outcome outcome = Start("playtest", {"--row", row, table});
        EXPECT_EQ(outcome.status, 1) << row;
        EXPECT_THAT(outcome.output, HasSubstr(message));
    }
}

TEST(Programs, OneSeedAndClockGiveTheSameAnswersStoreAndPictures) {
    const auto play = [](const char* seed) {
        const TemporaryFolder folder;
        const std::string shot = "shot " + folder.Path();
        const std::string script =
            "wait 2.5\nui\n" + shot + "/a.png\nwait 4\nmonkey 0\nui\nstate\n" + shot + "/b.png\n";
        const Outcome outcome = Start("playtest", {"--data", folder.Path().c_str(), "--seed", seed}, script);
        // Two runs that fail in the same way would compare as equal, so each must first succeed on
        // every line.
        EXPECT_THAT(outcome.output, testing::Not(HasSubstr(R"("ok":false)")));
        const std::hash<std::string> hash;
        // The store can be opened here because Start returns only once the program has ended and
        // let go of the folder. Pictures are compared by hash, so a mismatch prints numbers and
        // not the files' bytes.
        return std::tuple(outcome.output, PreferenceStore(folder.Path()).All(), folder.Read("analytics.jsonl"),
                          hash(folder.Read("a.png")), hash(folder.Read("b.png")));
    };
    EXPECT_EQ(play("7"), play("7"));
}

TEST(Programs, OneSeedGivesOneRace) {
    const auto race = [] {
        const TemporaryFolder folder;
        // The state is taken twice, after 20 and again after 5 more, so runs that drift apart late
        // are told apart too.
        const std::string script =
            "set FirstOpen 1\ntap-when-ready HomeUI/btnPlay\n"
            "until UIMainGameplay/btnStart\ntap UIMainGameplay/btnStart\ndrive-for 20\nstate\n"
            "drive-for 5\nstate\n";
        const Outcome outcome = Start("playtest", {"--data", folder.Path().c_str(), "--seed", "11"}, script);
        EXPECT_THAT(outcome.output, testing::Not(HasSubstr(R"("ok":false)")));
        // Shows that the race was under way; two runs stuck before the start would also be equal.
        EXPECT_THAT(outcome.output, HasSubstr(R"("gameState":"gameplay")"));
        return std::pair(outcome.output, folder.Read("analytics.jsonl"));
    };
    EXPECT_EQ(race(), race());
}

TEST(Views, EveryFileCompiles) {
    playtest::StartHeadless();
    shell::ViewEngine engine(Resources::DefaultFolder().c_str());
    std::set<QString> names;
    for (const QString& file : engine.Files()) {
        // A singleton can only be compiled for the files that use it.
        if (file.endsWith("/Theme.qml")) continue;
        EXPECT_NO_THROW(engine.LoadFile(file));
        // Only the last part of the path counts, so files of one name in two folders clash: the
        // second insert finds the name taken.
        const QString name = file.section('/', -1);
        EXPECT_TRUE(names.insert(name).second) << "two views are called " << name.toStdString();
    }
    // A file can load and still warn, which fails here as well.
    EXPECT_THAT(playtest::TakeWarnings(), testing::IsEmpty());
}

/// Every picture in an item's tree, shown or not, whose source the view itself gives.
void CollectPictures(const QQuickItem& item, std::vector<QString>& sources) {
    if (const auto* picture = qobject_cast<const shell::Picture*>(&item)) {
        // An empty source is left for the game to fill in, so there is nothing to look up yet.
        if (const QString source = picture->property("source").toString(); !source.isEmpty()) sources.push_back(source);
    }
    // Goes on below pictures too, as they can hold further items.
    for (const QQuickItem* child : item.childItems()) CollectPictures(*child, sources);
}

TEST(Views, NameOnlyPicturesThatExist) {
    playtest::StartHeadless();
    shell::ViewEngine engine(Resources::DefaultFolder().c_str());
    // Kit pieces are made with their defaults, so a piece such as Chip is checked for the picture it shows unless told
    // otherwise; a picture that only the game names is checked where the game's content names it.
    for (const QString& file : engine.Files()) {
        if (file.endsWith("/Theme.qml")) continue;
        // The caller owns what create() returns, and each view is gone before the next is made. A
        // view that cannot be made is null, which the cast below passes on as null.
        const std::unique_ptr<QObject> view(engine.LoadFile(file).create());
        // What is not an item, or cannot be made without its user's values, such as a transform, shows no picture.
        const auto* root = qobject_cast<const QQuickItem*>(view.get());
        if (!root) continue;
        std::vector<QString> sources;
        CollectPictures(*root, sources);
        for (const QString& source : sources) {
            EXPECT_TRUE(engine.Images().Has(source))
                << file.section("/content/", -1).toStdString() << ": there is no picture " << source.toStdString();
        }
    }
    // Made outside their screens, views miss their widgets; that is not what this looks at.
    playtest::TakeWarnings();
}

} // namespace
} // namespace ribbon
