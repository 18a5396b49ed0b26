#pragma once

#include <QString>
#include <filesystem>

#include "gallery/ContactSheet.h"

/// The parts of the gallery. Each writes its pictures to `out`/NAME/ and their contact sheet to `out`/NAME.png, and
/// throws when it cannot.
namespace ribbon::gallery {

/// The three shapes of screen that every screen is photographed on: squat, common and tall.
struct Device {
    const char* folder;
    const char* size;
    const char* notch; ///< units
};
inline constexpr std::array kDevices{Device{"3x4", "720x960", "0"}, Device{"9x16", "540x960", "0"},
                                     Device{"9x21", "540x1260", "90"}};
inline constexpr size_t kCommonDevice = 1;

/// Plays a script on a squat, a common and a tall screen, and adds the shots of the common one to `overview`.
void PhotographScreens(const std::filesystem::path& script, const QString& out, ContactSheet& overview);

/// Lays out the picture studio's subjects that a file lists:
///
///     {"size": [360, 240], "columns": 6, "subjects": ["car/{0..23}/0", "preview/Tracks/{City,Green}/1"]}
void PhotographSubjects(const std::filesystem::path& sheet, const QString& out);

/// The garage's tabs, panels, show and popups, reached from the game's hub, since no screen leads there by taps yet.
void PhotographGarage(const QString& out, ContactSheet& overview);

/// Lays out the shots of one folder each device, as the screens' scripts do.
void SheetOfShots(const QString& base, ContactSheet& overview);

/// The pieces that views are made of.
void PhotographKit(const QString& out);
void PhotographIcons(const QString& out);

/// Every sound, as a WAV file at `out`/sounds/PATH.wav, to be heard and measured outside the game.
void WriteSounds(const QString& out);

} // namespace ribbon::gallery
