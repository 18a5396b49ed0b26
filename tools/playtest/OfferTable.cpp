#include "playtest/OfferTable.h"

#include <fstream>

#include "engine/core/Strings.h"
#include "playtest/Command.h"

namespace ribbon::playtest {
namespace {

constexpr const char* kAdReport = "ad_status"; ///< the event of a rewarded ad watched or an interstitial asked for

struct Row {
    std::vector<ScriptLine> reach, shows, asks, taken, logs;
    ScriptLine button;
    bool ad = false;
    Answer gives = Answer::object();
    int givesAt = 0;
    ScriptLine free, lands;
};

/// A change as a row writes it: "+N" and "-N" stay texts, which add to a number; anything else is a value.
Answer ReadChange(const std::string& written) {
    const bool signedNumber = written.size() > 1 && (written[0] == '+' || written[0] == '-') &&
                              ParseNumber<double>(std::string_view(written).substr(1));
    return signedNumber ? Answer(written) : ReadValue(written);
}

void Read(Row& row, const std::string& field, Arguments arguments, int number) {
    const auto line = [number](std::string text) { return ScriptLine{std::move(text), number}; };
    if (field == "from") {
        row.reach.push_back(line("include " + arguments.Rest()));
    } else if (field == "step") {
        row.reach.push_back(line(arguments.Rest()));
    } else if (field == "shows") {
        row.shows.push_back(line("expect contains " + arguments.Rest()));
    } else if (field == "offer" || field == "ad") {
        row.button = line(arguments.Word());
        row.ad = field == "ad";
    } else if (field == "asks") {
        row.asks.push_back(line("expect contains LocalOffer/txtDescription " + arguments.Rest()));
    } else if (field == "taken") {
        row.taken.push_back(line(arguments.Rest()));
    } else if (field == "gives" || field == "counts") {
        const std::string path = arguments.Word();
        row.gives[path] = ReadChange(arguments.Rest());
        row.givesAt = number;
    } else if (field == "logs") {
        row.logs.push_back(line(arguments.Rest()));
    } else if (field == "free") {
        row.free = line(arguments.Word());
        row.lands = line(arguments.Rest());
    } else {
        throw Failure("line {}: there is no field {}", number, field);
    }
}

/// The row's lines as they stand in the table.
Row Find(const std::filesystem::path& table, const std::string& name) {
    std::ifstream file(table);
    if (!file) throw Failure("{} cannot be read", table.string());
    std::optional<Row> row;
    int number = 0;
    for (std::string text; std::getline(file, text);) {
        ++number;
        Arguments arguments(text);
        if (arguments.IsEmpty() || Trim(text).starts_with('#')) continue;
        const std::string field = arguments.Word();
        if (field == "row") {
            if (row) break;
            if (arguments.Word() == name) row.emplace();
        } else if (row) {
            Read(*row, field, arguments, number);
        }
    }
    if (!row) throw Failure("{} has no row {}", table.filename().string(), name);
    if (row->button.text.empty()) throw Failure("the row {} names no offer and no ad", name);
    if (row->free.text.empty() || row->lands.text.empty()) throw Failure("the row {} names no tap to end on", name);
    return *row;
}

void Append(std::vector<ScriptLine>& script, const std::vector<ScriptLine>& lines) {
    script.insert(script.end(), lines.begin(), lines.end());
}

/// Asks for the item, and declines or takes what comes.
void AskAndAnswer(std::vector<ScriptLine>& script, const Row& row, bool take) {
    const auto line = [&](std::string text) { script.push_back({std::move(text), row.button.number}); };
    line("until " + row.button.text + " 5");
    line("double-tap " + row.button.text);
    if (row.ad) {
        line(take ? "include watch-ad" : "until LocalAd/btnClose");
        if (!take) line("tap LocalAd/btnClose");
        line("until hidden LocalAd 5");
        return;
    }
    line("until LocalOffer/btnTake");
    Append(script, row.asks);
    line(take ? "double-tap LocalOffer/btnTake" : "double-tap LocalOffer/btnDecline");
    line("until hidden LocalOffer 5");
}

void ExpectLogged(std::vector<ScriptLine>& script, const Row& row, int times) {
    for (const ScriptLine& event : row.logs) {
        script.push_back({fmt::format("expect events-since-mark {} {}", times, event.text), event.number});
    }
    // A rewarded ad is reported only where the row says so, and then once, by the row's own placement.
    const bool reportsAd = std::ranges::any_of(
        row.logs, [](const ScriptLine& event) { return event.text.starts_with(kAdReport + std::string(" ")); });
    script.push_back(
        {fmt::format(R"(expect events-since-mark {} {} {{"ad_type": 1}})", reportsAd ? times : 0, kAdReport),
         row.button.number});
}

} // namespace

std::vector<ScriptLine> OfferRowScript(const std::filesystem::path& table, const std::string& name) {
    const Row row = Find(table, name);
    std::vector<ScriptLine> script;
    Append(script, row.reach);
    Append(script, row.shows);
    script.push_back({"mark", row.button.number});

    AskAndAnswer(script, row, false);
    script.push_back({"expect changes", row.button.number});
    ExpectLogged(script, row, 0);

    // The item's own button, tapped again, is the next tap after the decline; it lands if the offer comes once more.
    AskAndAnswer(script, row, true);
    Append(script, row.taken);
    // Goods that fly to the bar may be paid as they land: a second payment would come by then.
    script.push_back({"wait 1", row.button.number});
    script.push_back({"expect changes " + row.gives.dump(), row.givesAt ? row.givesAt : row.button.number});
    // Whatever removes the ads takes the banner away with them at once.
    if (row.gives.value("no_ads", Answer()) == 1) script.push_back({"expect hidden LocalBanner", row.givesAt});
    ExpectLogged(script, row, 1);

    script.push_back({"until " + row.free.text + " 5", row.free.number});
    script.push_back({"tap " + row.free.text, row.free.number});
    script.push_back({"until " + row.lands.text + " 5", row.lands.number});
    return script;
}

} // namespace ribbon::playtest
