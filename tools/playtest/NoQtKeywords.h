#pragma once

// Qt's keyword macros (`slots`, `signals`, `emit`) clash with names in the game's headers. Files of the tool that look
// into the race, and use no Qt keywords themselves, include this before the game's headers.
#undef slots
#undef signals
#undef emit
