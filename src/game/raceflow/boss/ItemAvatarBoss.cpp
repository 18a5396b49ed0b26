/*
 * Moves one tile of the roulette as a chain of single steps: StartMove makes the first, and each
 * finished step starts the next until the shared total is reached. Tiles share the Spin, which
 * must outlive the movement, and its listIndex, through which each sees its neighbours' faces.
 */
#include "game/raceflow/boss/ItemAvatarBoss.h"

namespace ribbon {
namespace {

constexpr int kDraws = 101;

} // namespace

float RouletteSeconds(int steps, float first, float delay) {
    return static_cast<float>(steps) * first + delay * static_cast<float>(steps) * static_cast<float>(steps - 1) / 2;
}

void ItemAvatarBoss::Init(int index, int tileCount, const Spin& spinOfAll, Action onMoveDone) {
    StopTasks();
    spin = &spinOfAll;
    _index = index;
    tiles = tileCount;
    stepsMade = 0;
    _onMoveDone = std::move(onMoveDone);
    x = (index - kCentreTile) * kStep;
    SetOffset({static_cast<float>(x), 0});
    const std::vector<int>& shown = *spin->listIndex;
    if (!spin->fakes.empty()) img.SetSource(spin->fakes.at(shown.at(index) % std::ssize(spin->fakes)));
}

void ItemAvatarBoss::StartMove() {
    if (spin && stepsMade < spin->totalCountMove) Step();
}

void ItemAvatarBoss::Step() {
    const float seconds = spin->timeMoveDefault + spin->timeMoveDelay * static_cast<float>(stepsMade);
    x -= kStep;
    Animate(MoveTo(*this, {static_cast<float>(x), 0}, seconds, Ease::Linear)).Unscaled().OnComplete([this] {
        OnStepDone();
    });
}

void ItemAvatarBoss::OnStepDone() {
    ++stepsMade;
    if (x == kLeave) {
        x = kReturn;
        SetOffset({static_cast<float>(x), 0});
        if (!spin->fakes.empty()) {
            const int fake = DrawFake();
            spin->listIndex->at(_index) = fake;
            img.SetSource(spin->fakes[fake]);
        }
        // Comes after the fake so that it wins. The centre tile returns at steps 3, 8, 13 and so
        // on, so with five tiles the total must be a multiple of five to hit this.
        if (_index == kCentreTile && spin->totalCountMove - stepsMade == 2) img.SetSource(spin->spriteAvt);
    }
    if (stepsMade < spin->totalCountMove) return Step();
    if (_onMoveDone) _onMoveDone();
}

int ItemAvatarBoss::DrawFake() const {
    const std::vector<int>& shown = *spin->listIndex;
    const int count = static_cast<int>(spin->fakes.size());
    int fake = 0;
    // The cap ends the search when too few fakes exist to avoid a repeat, as with a single one.
    for (int draw = 0; draw < kDraws; ++draw) {
        fake = spin->random->Range(0, count);
        const bool repeats = fake == shown[_index] || (_index > 0 && fake == shown[_index - 1]) ||
                             (_index + 1 < tiles && fake == shown[_index + 1]);
        if (!repeats) break;
    }
    return fake;
}

} // namespace ribbon
