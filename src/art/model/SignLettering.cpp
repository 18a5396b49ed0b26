/*
 * Draws text as flat bands, using a table that holds the strokes of each character as grid points.
 * The whole text is checked first, then measured to find where the line starts, and only then
 * drawn letter by letter. Each stroke is widened into pairs of edge points and lofted, with the
 * grid scaled to the height asked for.
 */
#include "art/model/SignLettering.h"

#include "engine/core/Strings.h"

namespace ribbon::art {
namespace {

// Letters are drawn on a grid 4 wide and 6 high.
constexpr float kHalfStroke = 0.68f;
// The strokes' middles span 6 units and half a stroke sticks out at either end, which makes 7.36.
constexpr float kHeight = 6 + 2 * kHalfStroke;
constexpr float kSpacing = 2.3f;
// Sideways shift for each unit above mid-height: the top at 6 moves by 0.54 and the bottom by
// -0.54, so leaning keeps a letter centred.
constexpr float kLean = 0.18f;

/// Strokes parted by spaces, each a run of points written as two digits.
const std::map<char, std::string_view> kStrokes{
    {'A', "000516364540 0242"}, {'B', "00063645443303 3342413000"}, {'C', "461605011040"}, {'D', "00063645413000"},
    {'E', "46060040 0333"}, {'F', "460600 0333"}, {'G', "4616050110404333"}, {'H', "0006 4046 0343"},
    {'I', "0006"}, {'J', "464130100102"}, {'K', "0006 462303 2340"}, {'L', "060040"},
    {'M', "000616334656 5650"}, {'N', "0006 4046 0541"}, {'O', "20100105163645413020"}, {'P', "00063645433202"},
    {'Q', "20100105163645413020 2240"}, {'R', "00063645443303 334240"}, {'S', "46160504133342413000"}, {'T', "0646 2620"},
    {'U', "060110304146"}, {'V', "060320 204346"}, {'W', "060010334050 5056"}, {'X', "0046 0640"},
    {'Y', "06041333 334446 2320"}, {'Z', "064645010040"}, {'0', "20100105163645413020"}, {'1', "061610"},
    {'2', "063645443313020040"}, {'3', "063645443313 3342413000"}, {'4', "060242 4640"}, {'5', "460604344341 413000"},
    {'6', "4616050110304142 423303"}, {'7', "06464510"}, {'8', "1304051636454433 13020110304142331323"},
    {'9', "0030414536160504 041343"}, {'-', "0333"}, {'+', "0343 2125"}, {'!', "0602 0000"}, {'.', "0000"},
    {'<', "360330"}, {'>', "063300"}, {'$', "45150413334231 3101 2620"}, {'/', "0036"}, {' ', ""},
};

// The largest x among the points, without the stroke's thickness: 'I' is 0 wide and 'H' is 4. A
// space has no points and gets a width of its own.
float WidthOf(std::string_view strokes) {
    int width = 0;
    for (const std::string_view stroke : Split(strokes, ' ')) {
        for (size_t i = 0; i + 1 < stroke.size(); i += 2) width = std::max(width, stroke[i] - '0');
    }
    return strokes.empty() ? 1.5f : float(width);
}

/// A band along the points, with mitred corners and square ends.
template <class Place>
void AddStroke(MeshBuilder& builder, std::string_view stroke, const Place& place) {
    std::vector<Vec2> points;
    for (size_t i = 0; i + 1 < stroke.size(); i += 2) points.emplace_back(stroke[i] - '0', stroke[i + 1] - '0');
    if (points.empty()) return;

    const auto along = [&](size_t i) {
        // Past the last segment its direction is used again. The subtraction is unsigned, so a
        // stroke needs at least two points; a dot therefore repeats its point, and the fallback
        // direction, up, turns it into a square 1.36 wide.
        const size_t from = std::min(i, points.size() - 2);
        return Vec2(Normalized({points[from + 1] - points[from], 0}, kUp));
    };
    std::vector<MeshBuilder::Ring> rings;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 arriving = along(i > 0 ? i - 1 : 0);
        // Keeps the band's width through a bend: at a right angle the offset is 0.68 along both
        // axes. The floor of 0.6 stops the corner of a sharp turn from shooting far out.
        const Vec2 mitre = (arriving + along(i)) * kHalfStroke / std::max(1 + glm::dot(arriving, along(i)), 0.6f);
        const Vec2 middle = points[i] + arriving * kHalfStroke * float((i + 1 == points.size()) - (i == 0));
        rings.push_back({place(middle + Vec2(mitre.y, -mitre.x)), place(middle - Vec2(mitre.y, -mitre.x))});
    }
    builder.Loft(rings, {.closed = false});
}

} // namespace

bool AddLettering(MeshBuilder& builder, std::string_view text, float height) {
    // Checked before anything is drawn, so a failure leaves the builder untouched and `at` below
    // finds every letter.
    if (!std::ranges::all_of(text, [](char letter) { return kStrokes.contains(letter); })) return false;

    // Half a gap is added back because the last letter needs none after it: a lone 'H' starts at
    // 1.15 - 3.15 = -2 and ends at 2.
    float x = kSpacing / 2;
    for (const char letter : text) x -= (WidthOf(kStrokes.at(letter)) + kSpacing) / 2;
    // Holds x by reference, so each advance below also moves where the next letter lands.
    const auto place = [&](Vec2 point) {
        return Vec3(x + point.x + (point.y - 3) * kLean, point.y - 3, 0) * (height / kHeight);
    };
    for (const char letter : text) {
        for (const std::string_view stroke : Split(kStrokes.at(letter), ' ')) AddStroke(builder, stroke, place);
        x += WidthOf(kStrokes.at(letter)) + kSpacing;
    }
    return true;
}

} // namespace ribbon::art
