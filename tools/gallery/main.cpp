/*
 * Makes a gallery of pictures and sounds from named parts: all of them, or those named on the
 * command line. Fixed parts are joined by one for each script and subject sheet found in the
 * project's folders. Each part runs under its own guard, so one failure is printed, the rest still
 * run, and the exit code tells of it. The garage and the screens share one contact sheet, which is
 * saved last.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "gallery/Gallery.h"
#include "playtest/Headless.h"
#include "playtest/Project.h"

namespace {

using namespace ribbon;
using namespace ribbon::gallery;

using Parts = std::multimap<std::string, std::function<void()>>;

// Listing runs nothing, so it can serve for the names alone. As a multimap it keeps a script and a
// sheet of the same stem, and that name then makes both. The parts hold a reference to the
// overview, which must outlive them.
Parts ListParts(const QString& out, ContactSheet& overview) {
    Parts parts{{"kit", [=] { PhotographKit(out); }}, {"icons", [=] { PhotographIcons(out); }}, {"sounds", [=] {
                                                                                                     WriteSounds(out);
                                                                                                 }}};
    parts.emplace("garage", [=, &overview] { PhotographGarage(out, overview); });
    for (const auto& script : playtest::ProjectFiles("tools/gallery/screens", ".play")) {
        parts.emplace(script.stem(), [=, &overview] { PhotographScreens(script, out, overview); });
    }
    for (const auto& sheet : playtest::ProjectFiles("tools/gallery/sheets", ".json")) {
        parts.emplace(sheet.stem(), [=] { PhotographSubjects(sheet, out); });
    }
    return parts;
}

bool Attempt(const std::string& name, const std::function<void()>& make) {
    try {
        make();
        return true;
    } catch (const std::exception& error) {
        fmt::print(stderr, "make-gallery: {}: {}\n", name, error.what());
        return false;
    }
}

} // namespace

int main(int argc, char** argv) {
    std::string folder = "gallery";
    std::vector<std::string> wanted;
    ContactSheet overview(10);

    CLI::App options("Writes pictures of the game's screens, cars and tracks.", "make-gallery");
    options.add_option("--out", folder, "The folder to write to")->capture_default_str();
    // This first listing supplies only the names to check against, so its empty path is never
    // written to.
    options.add_option("NAME", wanted, "The parts to make; all unless given")
        ->check(CLI::IsMember(ListParts({}, overview)));
    CLI11_PARSE(options, argc, argv);

    playtest::StartHeadless();
    const QString out = std::filesystem::absolute(folder).c_str();
    bool whole = true;
    for (const auto& [name, make] : ListParts(out, overview)) {
        // Attempt stands left of && so that an earlier failure cannot skip it.
        if (wanted.empty() || std::ranges::count(wanted, name) > 0) whole = Attempt(name, make) && whole;
    }
    // Skipped when parts were named, as the sheet would then lack the others.
    if (wanted.empty()) whole = Attempt("overview", [&] { overview.Save(out + "/all-screens.png"); }) && whole;
    return whole ? EXIT_SUCCESS : EXIT_FAILURE;
}
