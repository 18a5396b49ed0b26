#pragma once

// Every offer of the game and every item priced at a rewarded ad is one row of a table, and each row is played twice by
// touch in one run: first declined (the store's sheet declined, the ad closed before its reward), then taken. Declined,
// the store changes in nothing and nothing is logged; taken, it changes by exactly what the row gives, once, although
// both the item's button and the answer are double-tapped; either way the next tap lands.
//
// A row is a block of lines, each a word and its arguments:
//
//     row NAME             begins the row, whose name is the test's
//     from SCRIPT          an include that seeds the store and taps the way to the item; `step COMMAND` adds any other
//     shows PATH TEXT      what the item shows of its goods, before it is tapped
//     offer PATH           the button that asks the store; `ad PATH` the one that asks for a rewarded ad
//     asks TEXT            what the store's sheet describes
//     taken COMMAND        what the player does after taking, before the store is looked at
//     gives PATH CHANGE    a change of the store when taken: KEY or KEY/MEMBER/..., "+N" and "-N" adding to a number;
//                          or "*" for any value; `counts PATH CHANGE` the same for a tally or a time, which are no
//                          goods
//     logs NAME {PARAMS}   an event logged once when taken, never when declined; a row that logs no "ad_status" must
//                          report no rewarded ad at all
//     free PATH SHOWN      the tap that must land at the end, and what it shows when it does

#include <filesystem>
#include <string>
#include <vector>

namespace ribbon::playtest {

/// A line of a script and where it was written, for the message of a failure.
struct ScriptLine {
    std::string text;
    int number = 0; ///< in the table, from 1
};

/// The script that plays one row, declined and then taken. Throws a Failure when the row is missing or malformed.
std::vector<ScriptLine> OfferRowScript(const std::filesystem::path& table, const std::string& row);

} // namespace ribbon::playtest
