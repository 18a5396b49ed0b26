/*
 * Pictures are drawn by a running game session and laid out on contact sheets, from three sources:
 * a list of subjects in a file, a screen that shows the kit, and the folder of icons. Subjects and
 * icons share the same drawing step, which stops the run at the first name without a picture. Only
 * the subjects are also saved one by one.
 */
#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>

#include "engine/data/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Screen.h"
#include "gallery/Gallery.h"
#include "playtest/Interpreter.h"
#include "playtest/Session.h"

namespace ribbon::gallery {
namespace {

struct SheetLayout {
    std::array<int, 2> size{360, 240}; ///< of one picture, pixels
    int columns = 6;
    std::vector<std::string> subjects;

    void Describe(Fields& fields) {
        fields("size", size)("columns", columns).Required("subjects", subjects);
        // The columns divide the number of entries when the sheet is laid out, so zero must be
        // refused here.
        fields.Check(columns > 0 && !subjects.empty(), "needs a column and a subject");
    }
};

/// Spells out every {a,b} and {1..6} in a name.
QStringList Expand(const QString& pattern) {
    // Groups 1 and 2 hold the ends of a range, group 3 a list. Only one of the two forms is
    // captured at a time.
    static const QRegularExpression kBraces(R"(\{(?:(\d+)\.\.(\d+)|([^}]*))\})");
    const QRegularExpressionMatch braces = kBraces.match(pattern);
    if (!braces.hasMatch()) return {pattern};

    QStringList choices = braces.captured(3).split(',', Qt::SkipEmptyParts);
    if (braces.hasCaptured(1)) {
        // Both ends are included, and a range that runs backwards, such as {6..1}, gives no names.
        for (int n = braces.captured(1).toInt(); n <= braces.captured(2).toInt(); ++n) choices << QString::number(n);
    }
    QStringList names;
    for (const QString& choice : choices) {
        // Only the first braces are replaced here, and the call to itself handles the rest:
        // "{a,b}/{1..2}" becomes a/1, a/2, b/1, b/2.
        names << Expand(QString(pattern).replace(braces.capturedStart(), braces.capturedLength(), choice));
    }
    return names;
}

// An unknown name throws instead of leaving an empty cell that could be overlooked.
QImage Draw(playtest::Session& session, const QString& source, QSize pixels) {
    QImage picture = session.Window().GetPresenter().Views().Images().Get(source, pixels);
    if (picture.isNull()) throw std::runtime_error("there is no picture " + source.toStdString());
    return picture;
}

/// The name with each number in it widened to six digits, so that names sort as people count.
QString PaddedNumbers(const QString& name) {
    static const QRegularExpression kNumber(R"(\d+)");
    QString padded = name;
    for (qsizetype at = 0; (at = padded.indexOf(kNumber, at)) >= 0;) {
        const QRegularExpressionMatch number = kNumber.match(padded, at);
        const QString wide = number.captured().rightJustified(6, '0');
        padded.replace(at, number.capturedLength(), wide);
        // Searching goes on behind the widened number, or the same digits would be found forever.
        // "avatar_2" becomes "avatar_000002", and numbers of more than six digits stay as they
        // are.
        at += wide.size();
    }
    return padded;
}

} // namespace

void PhotographSubjects(const std::filesystem::path& file, const QString& out) {
    // The file is read by its name without the extension, from a resource folder set to its own
    // parent.
    const auto layout = Resources(file.parent_path()).Read(file.stem().string()).As<SheetLayout>();
    const QString base = out + "/" + file.stem().c_str();
    playtest::Session session;
    // Subjects may need the catalogues, which the loading screen fills.
    playtest::Interpreter(session, false).Require("include launch");
    session.Window().StartGraphics();

    ContactSheet sheet(layout.columns);
    for (const std::string& pattern : layout.subjects) {
        for (const QString& subject : Expand(QString::fromStdString(pattern))) {
            const QImage picture = Draw(session, "picture:" + subject, {layout.size[0], layout.size[1]});
            // Slashes turn into dashes, so all pictures lie in one folder: "car/3/0" is saved as
            // car-3-0.png.
            SavePicture(picture, base + "/" + QString(subject).replace('/', '-') + ".png");
            sheet.Add(subject, picture);
        }
    }
    sheet.Save(base + ".png");
}

void PhotographKit(const QString& out) {
    playtest::Session session({.size = {1080, 1920}});
    session.Launch();
    Scenes().Kept().AddScreen<Screen>("KitSheet", Screen::kSystemLayer, Cover::Opaque).SetActive(true);
    // The screen gets half a second to appear before it is photographed.
    session.Wait(0.5);
    ContactSheet sheet(1);
    sheet.Add("kit", session.Window().Grab());
    sheet.Save(out + "/kit.png");
}

void PhotographIcons(const QString& out) {
    playtest::Session session;
    ContactSheet sheet(12);
    const QDir icons((Resources::DefaultFolder() + "/icons").c_str());
    QStringList names;
    for (QDirIterator file(icons.path(), {"*.svg"}, QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
        // The path within the folder, less the four characters of ".svg", is the name by which the
        // icon is drawn and labelled.
        names.append(icons.relativeFilePath(file.next()).chopped(4));
    }
    // The icons that views name alone first, then those in folders, with avatar_2 before avatar_10.
    std::ranges::sort(names, {},
                      [](const QString& name) { return std::pair(name.contains('/'), PaddedNumbers(name)); });
    for (const QString& name : names) sheet.Add(name, Draw(session, name, {128, 128}));
    sheet.Save(out + "/icons.png");
}

} // namespace ribbon::gallery
