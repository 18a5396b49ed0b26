#include "art/sound/Score.h"

#include <fmt/format.h>
#include <functional>

#include "art/sound/Notation.h"
#include "art/sound/Voice.h"

namespace ribbon::art {
namespace {

struct Instrument {
    std::vector<Voice> voices;
    bool drums = false;
    int low = 48; ///< note number from which its chords and degrees are placed
    float gain = 1;
    float pan = 0;
    std::optional<EchoSettings> echo;
};

/// One thing an instrument plays: a drum hit, a note or a chord.
struct Event {
    size_t instrument;
    int step;     ///< from the start of the piece
    int hold = 1; ///< steps
    float velocity = 1;
    std::vector<int> notes; ///< none for a drum
};

/// Reads the score into instruments and events, and checks it as it goes.
class ScoreReader {
public:
    explicit ScoreReader(const Json& score) : score(score) {
        score.AllowOnly({"tempo", "beats", "steps", "swing", "gain", "drive", "loop", "drums", "instruments",
                         "patterns", "sections", "form"});
        if (!score.Get("loop", true)) score["loop"].Fail("must be true: music always loops");
        if (score.Has("drums")) ReadInstruments(score["drums"], true);
        if (score.Has("instruments")) ReadInstruments(score["instruments"], false);
        if (score.Has("patterns")) {
            for (const auto& [name, lane] : score["patterns"].Members()) patterns.emplace(name, lane);
        }
        stepsABar = score.Get("beats", 4) * score.Get("steps", 4);
        if (stepsABar < 1 || stepsABar > 64) score["beats"].Fail("and steps make bars of 1 to 64 steps");
        for (const Json& name : score["form"].Items()) ReadSection(name);
        if (totalSteps == 0) score["form"].Fail("needs a section");
    }

    std::vector<Instrument> instruments;
    std::vector<Event> events;
    int totalSteps = 0;

private:
    void ReadInstruments(const Json& list, bool drums) {
        for (const auto& [name, json] : list.Members()) {
            json.AllowOnly(drums ? std::vector<std::string_view>{"voice", "gain", "pan", "echo"}
                                 : std::vector<std::string_view>{"voice", "gain", "pan", "echo", "low"});
            Instrument instrument;
            const Json voice = json["voice"];
            instrument.voices = voice.IsArray() ? voice.As<std::vector<Voice>>() : std::vector{voice.As<Voice>()};
            instrument.drums = drums;
            if (json.Has("low")) {
                const std::optional<int> low = ParseNote(json["low"].As<std::string>());
                if (!low) json["low"].Fail("must be a note such as C3");
                instrument.low = *low;
            }
            // The echo of an instrument is passed over all it plays together, which costs far less than one each.
            if (json.Has("echo")) instrument.echo = ReadEcho(json["echo"]);
            instrument.gain = DecibelsToGain(Ranged(json, "gain", 0, -80, 24));
            instrument.pan = Ranged(json, "pan", 0, -1, 1);
            if (!names.emplace(name, instruments.size()).second) json.Fail("has the name of another instrument");
            instruments.push_back(std::move(instrument));
        }
    }

    void ReadSection(const Json& name) {
        const Json section = score["sections"][name.As<std::string>()];
        if (!section.Exists()) name.Fail("is no section");
        section.AllowOnly({"bars", "chords", "parts"});
        const int steps = int(section["bars"].ReadInteger(1, 256)) * stepsABar;

        std::vector<Chord> chords;
        if (section.Has("chords")) {
            const auto symbols = section["chords"].As<std::string>();
            for (const std::string_view word : SplitSteps(symbols, false)) {
                const std::optional<Chord> chord = Chord::Parse(word);
                if (!chord) section["chords"].Fail(fmt::format("has \"{}\", which is no chord", word));
                chords.push_back(*chord);
            }
            if (chords.empty() || steps % int(chords.size()) != 0) {
                section["chords"].Fail("must share the section's steps evenly");
            }
        }
        for (const auto& [part, lanes] : section["parts"].Members()) {
            const auto found = names.find(part);
            if (found == names.end()) lanes.Fail("is no drum or instrument");
            ReadPart(found->second, lanes, steps, chords);
        }
        totalSteps += steps;
    }

    /// A part is a lane, or a list of lanes played one after another, each written out or named from the patterns.
    /// It repeats to fill its section, which its steps must share evenly.
    void ReadPart(size_t which, const Json& lanes, int sectionSteps, const std::vector<Chord>& chords) {
        const Instrument& instrument = instruments[which];
        struct Step {
            std::string text;
            Json place; ///< the lane it was written in
            int index;  ///< in that lane, from 1
        };
        std::vector<Step> steps;
        for (const Json& lane : lanes.IsArray() ? lanes.Items() : std::vector{lanes}) {
            const auto pattern = patterns.find(lane.As<std::string>());
            const Json place = pattern == patterns.end() ? lane : pattern->second;
            int index = 0;
            const auto text = place.As<std::string>();
            for (const std::string_view word : SplitSteps(text, instrument.drums)) {
                steps.push_back({std::string(word), place, ++index});
            }
        }
        if (steps.empty()) lanes.Fail("has no steps");
        if (sectionSteps % int(steps.size()) != 0) {
            lanes.Fail(
                fmt::format("has {} steps, which do not fill its section's {} evenly", steps.size(), sectionSteps));
        }

        ptrdiff_t sounding = -1; // the event that a hold lengthens, if any
        for (int i = 0; i < sectionSteps; ++i) {
            const Step& step = steps[size_t(i) % steps.size()];
            const auto fail = [&](std::string_view problem) {
                step.place.Fail(fmt::format("step {}: \"{}\" {}", step.index, step.text, problem));
            };
            if (step.text == ".") {
                sounding = -1;
            } else if (step.text == "-" && !instrument.drums) {
                if (sounding < 0) fail("holds no note");
                ++events[size_t(sounding)].hold;
            } else if (instrument.drums) {
                static constexpr std::pair<char, float> kHits[] = {{'X', 1}, {'x', 0.7f}, {'o', 0.45f}};
                const auto hit = std::ranges::find(kHits, step.text[0], &std::pair<char, float>::first);
                if (hit == std::end(kHits)) fail("is none of X, x, o and .");
                events.push_back({which, totalSteps + i, 1, hit->second, {}});
            } else {
                const Chord* chord =
                    chords.empty() ? nullptr : &chords[size_t(i) * chords.size() / size_t(sectionSteps)];
                std::vector<int> notes = ReadNotes(step.text, instrument, chord);
                if (notes.empty()) fail("is no note, degree of the chord, x for the chord, - or .");
                sounding = std::ssize(events);
                events.push_back({which, totalSteps + i, 1, 1, std::move(notes)});
            }
        }
    }

    /// "C4", a degree of the chord ("1", "5", "8", "_5" an octave down, "^3" an octave up) or "x" for the whole chord.
    static std::vector<int> ReadNotes(std::string_view word, const Instrument& instrument, const Chord* chord) {
        if (const std::optional<int> note = ParseNote(word)) return {*note};
        if (!chord) return {};
        if (word == "x") return chord->Voiced(instrument.low);
        int octave = 0;
        for (; !word.empty() && (word[0] == '_' || word[0] == '^'); word.remove_prefix(1))
            octave += word[0] == '^' ? 12 : -12;
        const std::optional<int> degree = ParseNumber<int>(word);
        if (!degree || *degree < 1 || *degree > 14) return {};
        return {chord->RootFrom(instrument.low) + chord->Degree(*degree) + octave};
    }

    const Json& score;
    std::map<std::string, size_t> names;
    std::map<std::string, Json> patterns;
    int stepsABar = 16;
};

/// Adds all that one instrument plays to a bus.
void PlayInstrument(const ScoreReader& reader, size_t which, float stepSeconds, float swing, Mixdown& bus) {
    const Instrument& instrument = reader.instruments[which];
    const std::vector<Voice>& voices = instrument.voices;
    // One voice played as it is can go to the bus as it renders, its level set as it is added.
    const bool alone = voices.size() == 1 && voices[0].repeat.count == 1 && voices[0].at == 0 && voices[0].pan == 0;
    const bool stereo = std::ranges::any_of(
        voices, [](const Voice& voice) { return voice.pan != 0 || (voice.unison > 1 && voice.spread > 0); });
    // A piece plays the same hit or note many times, and each sounds alike: it is made once.
    std::map<std::tuple<std::vector<int>, int, float>, Mixdown> made;
    for (const Event& event : reader.events) {
        if (event.instrument != which) continue;
        const float velocity = alone ? 1 : event.velocity;
        auto [sound, isNew] = made.try_emplace({event.notes, event.hold, velocity}, stereo ? 2 : 1, 0);
        if (isNew) {
            Note note{.hold = instrument.drums ? -1 : float(event.hold) * stepSeconds, .gain = velocity};
            for (const int pitch : event.notes) note.frequencies.push_back(NoteFrequency(float(pitch)));
            if (alone) {
                sound->second = RenderVoice(voices[0], note);
            } else {
                sound->second.Resize(int64_t(std::ceil(VoicesLength(voices, note) * kSampleRate)) + 1);
                PlayVoices(voices, note, sound->second, 0);
            }
        }
        const float late = event.step % 2 == 1 ? swing * stepSeconds : 0;
        const auto at = std::lround((float(event.step) * stepSeconds + late) * kSampleRate);
        const float gain = instrument.gain * (alone ? voices[0].gain * event.velocity : 1);
        bus.Mix(sound->second, at, gain, instrument.pan, true);
    }
}

} // namespace

struct MusicBuild::State {
    State(Json score, std::string name) : score(std::move(score)), name(std::move(name)), reader(this->score) {}

    Json score;
    std::string name;
    ScoreReader reader;
    Mixdown piece{2, 0};
    Mixdown shared{2, 0}; ///< where the instruments that share an echo are played before it is passed over them
    std::vector<std::function<void()>> shares;
    size_t done = 0;
    AudioClip clip;
};

MusicBuild::MusicBuild(Json description, std::string name)
    : state(std::make_unique<State>(std::move(description), std::move(name))) {
    State& s = *state;
    const Json& score = s.score;
    const float tempo = score["tempo"].As<float>(); // beats a minute
    if (tempo < 30 || tempo > 300) score["tempo"].Fail("must be from 30 to 300");
    const float stepSeconds = 60 / tempo / float(score.Get("steps", 4));
    const float swing = std::clamp(score.Get("swing", 0.f), 0.f, 0.5f); // share of a step that every other is late
    const auto frames = int64_t(std::lround(float(s.reader.totalSteps) * stepSeconds * kSampleRate));
    const float gain = DecibelsToGain(Ranged(score, "gain", 0, -60, 24));
    const float drive = score.Has("drive") ? Ranged(score, "drive", 1, 1, 10) : 0;
    s.piece.Resize(frames);

    // Instruments that share an echo pass through it together: one pass over the piece serves them all.
    std::vector<std::optional<EchoSettings>> echoes{std::nullopt};
    for (const Instrument& instrument : s.reader.instruments) {
        if (std::ranges::find(echoes, instrument.echo) == echoes.end()) echoes.push_back(instrument.echo);
    }
    for (const std::optional<EchoSettings>& echo : echoes) {
        if (echo) s.shares.emplace_back([&s, frames] { s.shared.Resize(frames); });
        for (size_t which = 0; which < s.reader.instruments.size(); ++which) {
            if (s.reader.instruments[which].echo != echo) continue;
            const bool echoed = echo.has_value();
            s.shares.emplace_back([&s, which, stepSeconds, swing, echoed] {
                PlayInstrument(s.reader, which, stepSeconds, swing, echoed ? s.shared : s.piece);
            });
        }
        if (!echo) continue;
        s.shares.emplace_back([&s, echo = *echo] {
            s.shared.AddEcho(echo, true);
            s.piece.Mix(s.shared, 0, 1, 0);
            s.shared.Resize(0);
        });
    }
    s.shares.emplace_back(
        [&s, gain, drive] { s.clip = s.piece.ToClip(std::move(s.name), {.gain = gain, .drive = drive}); });
}

MusicBuild::~MusicBuild() = default;

bool MusicBuild::Step() {
    State& s = *state;
    if (s.done < s.shares.size()) s.shares[s.done++]();
    return s.done == s.shares.size();
}

AudioClip MusicBuild::TakeClip() {
    return std::move(state->clip);
}

AudioClip BuildMusic(const Json& score, std::string name) {
    MusicBuild build(score, std::move(name));
    while (!build.Step()) {
    }
    return build.TakeClip();
}

} // namespace ribbon::art
