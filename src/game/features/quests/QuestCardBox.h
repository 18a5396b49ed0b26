#pragma once

#include <span>
#include <vector>

#include "engine/data/Json.h"
#include "game/data/Goods.h"

namespace ribbon {

/// The face that a card of the quest card box shows when it is turned: one of the three part cards, one to three of
/// them.
struct QuestCardFace {
    Goods card = Goods::leaf_spring;
    int amount = 1;
};

/// The box of face-down cards that the day's last chest of quest points opens. Three cards are turned, and one watched
/// ad turns three more; what they show is paid when the box is closed.
///
/// It is kept with the day's quests from the chest's claim to the box's close, faces and turns included, so that a box
/// left open when the game stopped comes back as it was and still pays, once, what it showed.
struct QuestCardBox {
    static constexpr int kCards = 6;         ///< face down on the table
    static constexpr int kTurns = 3;         ///< before the ad, and again after it
    static constexpr int kFaces = 9;         ///< to draw from
    static constexpr int kWeightTotal = 100; ///< of the faces' weights

    std::vector<int> rewards; ///< the faces drawn, in the order in which turned cards show them
    std::vector<int> opened;  ///< the positions of the cards turned, in order
    int countOpenMore = 0;    ///< 1 once the ad has added three turns

    /// Whether the box is open and owes what it shows.
    bool IsOwed() const { return !rewards.empty(); }
    /// Turns left before the ad, or after it.
    bool CanTurn() const { return static_cast<int>(opened.size()) < static_cast<int>(rewards.size()); }
    bool IsTurned(int position) const;
    /// The face that the card at that position shows, or -1 while it lies face down.
    int FaceAt(int position) const;
    /// Three turned and no ad yet.
    bool CanOpenMore() const { return countOpenMore == 0 && static_cast<int>(opened.size()) == kTurns; }
    /// Every drawn face has been turned.
    bool CanClose() const { return IsOwed() && !CanTurn(); }

    /// Draws faces by weight until `count` different ones are drawn.
    void DrawUntil(int count);
    /// What the turned cards pay, in the order they were turned.
    std::vector<QuestCardFace> Winnings() const;

    /// Empties the box: nothing is drawn or owed.
    void Clear() { *this = {}; }
    /// Makes a stored box one that the rules could have left: known faces, each once, three or six of them, and no
    /// more turns than faces.
    void Repair();

    static QuestCardFace Face(int index);
    static std::span<const int> Weights();

    void Describe(Fields& fields);
};

} // namespace ribbon
