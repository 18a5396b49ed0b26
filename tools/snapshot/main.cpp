// Writes subjects of the picture studio to PNG files, with no display and no Qt: the quick way to look at a model.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "game/core/App.h"
#include "render/HeadlessContext.h"
#include "render/Renderer.h"
#include "render/Stills.h"

namespace ribbon {
namespace {

// `size` holds width, then height. With `sheetColumns` at 0 each picture gets a file of its own,
// and with `seconds` at 0 no frame is run before the pictures are taken.
struct Options {
    std::vector<std::string> names;
    std::vector<int> size{540, 960};
    std::string folder = ".";
    int sheetColumns = 0;
    double seconds = 0;
};

/// The pictures side by side, over the navy of the game's panels.
Texture ContactSheet(const std::vector<Texture>& pictures, int columns) {
    constexpr std::array kBackground{0x23, 0x2e, 0x63};
    const int count = static_cast<int>(pictures.size());
    const int width = pictures.front().width;
    const int height = pictures.front().height;
    // The rows are rounded up: 5 pictures in 2 columns need 3. All cells take the size of the
    // first picture, which fits because `Run` takes every picture at one size.
    Texture sheet{width * columns, height * ((count + columns - 1) / columns)};
    for (int y = 0; y < sheet.height; ++y) {
        for (int x = 0; x < sheet.width; ++x) {
            // The cell, then the pixel within it, at four bytes each. With pictures of 100x50 in 2
            // columns, x 130 and y 60 fall in cell 3, at its pixel 30, 10, so `at` is (10 * 100 +
            // 30) * 4 = 4120.
            const int index = y / height * columns + x / width;
            const size_t at = static_cast<size_t>(y % height * width + x % width) * 4;
            // Cells left over in the last row count as transparent. They show the background, and
            // no picture is read past the end of the list.
            const int alpha = index < count ? pictures[index].pixels[at + 3] : 0;
            for (size_t i = 0; i < kBackground.size(); ++i) {
                const int value = alpha > 0 ? pictures[index].pixels[at + i] : 0;
                sheet.pixels.push_back((value * alpha + kBackground[i] * (255 - alpha)) / 255);
            }
            sheet.pixels.push_back(255);
        }
    }
    return sheet;
}

void Run(const Options& options) {
    // Declared first and so destroyed last: the app and the renderer both live within it.
    const render::HeadlessContext context;
    App app({});
    // A part of a frame counts as a whole one: 0.5 s runs 30 frames, 0.51 s runs 31.
    for (int frame = 0; frame < options.seconds * 60; ++frame) app.GetEngine().Tick(1.0 / 60);

    render::Renderer renderer;
    std::filesystem::create_directories(options.folder);
    const auto write = [&](const Texture& picture, std::string name) {
        // A slash would name a subfolder that nobody has made; car/3/0 becomes car-3-0.png.
        std::ranges::replace(name, '/', '-');
        const std::string file = fmt::format("{}/{}.png", options.folder, name);
        render::WritePng(picture, file);
        fmt::print("{}\n", file);
    };

    std::vector<Texture> pictures;
    for (const std::string& name : options.names) {
        const std::optional<Texture> picture = renderer.TakePicture(name, options.size[0], options.size[1]);
        // Ends the run at the first unknown name. Single pictures written before it stay, but a
        // sheet is not written at all, since it waits for the last picture.
        if (!picture) throw std::runtime_error(fmt::format("there is no picture named \"{}\"", name));
        const render::Renderer::Statistics& drawn = renderer.LastStatistics();
        fmt::print("{}: {} surfaces, {} triangles\n", name, drawn.surfaces, drawn.triangles);
        options.sheetColumns > 0 ? pictures.push_back(*picture) : write(*picture, name);
    }
    if (!pictures.empty()) write(ContactSheet(pictures, options.sheetColumns), "sheet");
}

} // namespace
} // namespace ribbon

int main(int argc, char** argv) try {
    ribbon::Options options;
    CLI::App cli("Writes subjects of the picture studio to PNG files.");
    cli.add_option("names", options.names, "Such as car/3/0")->required();
    // The delimiter splits 540x960 into the two values, and the range is checked for each. Without
    // extra arguments the option cannot take a name that follows it for another size.
    cli.add_option("--size", options.size, "WIDTHxHEIGHT of each picture")
        ->delimiter('x')
        ->expected(2)
        ->allow_extra_args(false)
        ->check(CLI::Range(1, 4096));
    cli.add_option("--out", options.folder, "The folder to write to");
    cli.add_option("--sheet", options.sheetColumns, "Joins the pictures into sheet.png, in so many columns");
    cli.add_option("--run", options.seconds, "Seconds to run the game first, for subjects that need it loaded");
    CLI11_PARSE(cli, argc, argv);
    ribbon::Run(options);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "snapshot: {}\n", error.what());
    return 1;
}
