#pragma once

#include <QString>
#include <filesystem>

#include "gallery/ContactSheet.h"

/// The parts of the gallery. Each writes its pictures to `out`/NAME/ and their contact sheet to `out`/NAME.png, and
/// throws when it cannot.
namespace ribbon::gallery {

/// Plays a script on a squat, a common and a tall screen, and adds the shots of the common one to `overview`.
void PhotographScreens(const std::filesystem::path& script, const QString& out, ContactSheet& overview);

/// Lays out the picture studio's subjects that a file lists:
///
///     {"size": [360, 240], "columns": 6, "subjects": ["car/{0..23}/0", "preview/Tracks/{City,Green}/1"]}
void PhotographSubjects(const std::filesystem::path& sheet, const QString& out);

/// The pieces that views are made of.
void PhotographKit(const QString& out);
void PhotographIcons(const QString& out);

/// Every sound, as a WAV file at `out`/sounds/PATH.wav, to be heard and measured outside the game.
void WriteSounds(const QString& out);

} // namespace ribbon::gallery
