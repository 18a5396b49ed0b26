/*
 * Draws the faces of a card box by weight and ties them to cards in the order of turning. The
 * first card turned shows the first face drawn, wherever it lies, so the draw settles what the
 * player gets and the position picked does not.
 */
#include "game/features/quests/QuestCardBox.h"

#include <algorithm>
#include <array>

#include "engine/math/Random.h"

namespace ribbon {
namespace {

/// Each card kind comes once, twice or three times, and the more the rarer.
constexpr std::array<int, QuestCardBox::kFaces> kWeights = {20, 9, 5, 20, 8, 5, 20, 8, 5};

constexpr int Total() {
    int total = 0;
    for (const int weight : kWeights) total += weight;
    return total;
}
static_assert(Total() == QuestCardBox::kWeightTotal);

/// Keeps the first of each value that `keep` accepts.
void KeepFirstOfEach(std::vector<int>& values, auto keep) {
    std::vector<int> kept;
    for (const int value : values) {
        if (keep(value) && std::ranges::find(kept, value) == kept.end()) kept.push_back(value);
    }
    values = std::move(kept);
}

} // namespace

bool QuestCardBox::IsTurned(int position) const {
    return std::ranges::find(opened, position) != opened.end();
}

int QuestCardBox::FaceAt(int position) const {
    const auto turn = std::ranges::find(opened, position);
    const auto order = turn - opened.begin();
    return turn == opened.end() || order >= std::ssize(rewards) ? -1 : rewards[order];
}

void QuestCardBox::DrawUntil(int count) {
    // Faces are drawn without repeats, so a count above the nine that exist could never be reached
    // and the loop would not end.
    count = std::min(count, kFaces);
    while (std::ssize(rewards) < count) {
        const int roll = Rng().Range(0, kWeightTotal);
        int face = 0;
        // Moves on until the running sum passes the roll: rolls 0 to 19 give face 0, and 20 to 28
        // give face 1.
        for (int sum = kWeights[0]; sum <= roll; sum += kWeights[face]) ++face;
        if (std::ranges::find(rewards, face) == rewards.end()) rewards.push_back(face);
    }
}

std::vector<QuestCardFace> QuestCardBox::Winnings() const {
    std::vector<QuestCardFace> faces;
    for (int turn = 0; turn < std::ssize(opened) && turn < std::ssize(rewards); ++turn) {
        faces.push_back(Face(rewards[turn]));
    }
    return faces;
}

QuestCardFace QuestCardBox::Face(int index) {
    index = std::clamp(index, 0, kFaces - 1);
    // Face 7 is of kind 7 / 3 = 2, the third, and shows 7 % 3 + 1 = 2 cards.
    return {kCardKinds[index / 3], index % 3 + 1};
}

std::span<const int> QuestCardBox::Weights() {
    return kWeights;
}

void QuestCardBox::Repair() {
    KeepFirstOfEach(rewards, [](int face) { return face >= 0 && face < kFaces; });
    if (rewards.empty()) return Clear();
    countOpenMore = std::ssize(rewards) > kTurns ? 1 : 0;
    // Four stored faces count as a box whose ad was used, so they are filled up to six; the resize
    // below cuts a longer list.
    DrawUntil(kTurns * (countOpenMore + 1));
    rewards.resize(kTurns * (countOpenMore + 1));
    KeepFirstOfEach(opened, [](int position) { return position >= 0 && position < kCards; });
    if (opened.size() > rewards.size()) opened.resize(rewards.size());
}

void QuestCardBox::Describe(Fields& fields) {
    fields("Rewards", rewards)("Opened", opened)("CountOpenMore", countOpenMore);
}

} // namespace ribbon
