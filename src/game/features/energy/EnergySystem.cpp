/*
 * Counts energy in two pots, a capped one that refills with time and an overflow, and stores both
 * in the preferences. Due times are held as UTC seconds, so LateAwake can work out from the clock
 * what came in while the game was closed. Update then runs a tick that regenerates, checks whether
 * the pass began or ended, and saves. Spending and granting change the pots and settle the next
 * due time before they save.
 */
#include "game/features/energy/EnergySystem.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Strings.h"
#include "engine/data/PreferenceStore.h"
#include "game/core/Countdown.h"
#include "game/data/Counting.h"

namespace ribbon {
namespace {

constexpr const char* kCurrentKey = "energy.current";
constexpr const char* kOverflowKey = "energy.overflow";
constexpr const char* kNextRegenKey = "energy.next_regen";
constexpr const char* kUnlimitedUntilKey = "energy.unlimited_until";

constexpr double kLatestTime = 253'402'300'799; // the end of the year 9999
constexpr double kLateBySecond = 0.999;         // seconds

double Now() {
    return std::floor(UtcSeconds());
}

// Text that is no number, and times that are negative or past the limit, become 0, which stands
// for no unit on its way or no pass.
double LoadTime(std::string_view key) {
    const double time = ParseNumber<double>(Prefs().GetString(key)).value_or(0);
    return time > 0 && time <= kLatestTime ? time : 0;
}

int RoundUp(double value) {
    return static_cast<int>(std::min<double>(std::ceil(value), std::numeric_limits<int>::max()));
}

} // namespace

EnergySystem::EnergySystem(Node& node, EnergySettings wanted) : SingletonAbstract(node), settings(wanted) {
    KeepAtLeast(settings.maxEnergy, 0);
    KeepAtLeast(settings.regenPerMinute, 0.f);
    if (settings.tickSeconds <= 0) settings.tickSeconds = 1;
}

void EnergySystem::LateAwake() {
    currentEnergy = std::clamp(Prefs().GetInt(kCurrentKey, currentEnergy), 0, settings.maxEnergy);
    overflowEnergy = std::max(0, Prefs().GetInt(kOverflowKey));
    nextRegenUnixTime = LoadTime(kNextRegenKey);
    unlimitedPassUntilUnixTime = LoadTime(kUnlimitedUntilKey);
    // Has to come before Regenerate: below the cap with no due time stored, the 0 would count as
    // overdue since 1970 and fill the energy at once.
    KeepRegenerating();
    Regenerate();
}

void EnergySystem::Update() {
    tickAccum += Clock().Delta(TimeBase::Unscaled);
    if (tickAccum < settings.tickSeconds) return;
    tickAccum = 0;
    Regenerate();
    CheckPassBoundary();
    Save();
}

void EnergySystem::OnApplicationPause(bool paused) {
    if (paused) Save();
}

bool EnergySystem::IsUnlimitedPassActive() const {
    return Now() < unlimitedPassUntilUnixTime;
}

bool EnergySystem::HasEnoughEnergy(int requiredAmount) const {
    return IsUnlimitedPassActive() || int64_t{currentEnergy} + overflowEnergy >= requiredAmount;
}

int EnergySystem::GetSecondsUntilFull() const {
    if (IsUnlimitedPassActive() || IsAtOrAboveCap()) return 0;
    if (settings.regenPerMinute <= 0) return std::numeric_limits<int>::max();
    // The unit on its way has its own remaining time, and the others take a whole interval each.
    // At 7 of 10, with 600 s a unit and 200 s to go, that is 2 * 600 + 200 = 1400 s.
    return RoundUp(Interval() * (settings.maxEnergy - currentEnergy - 1) + std::max(0.0, nextRegenUnixTime - Now()));
}

std::string EnergySystem::GetUnlimitedPassTimeRemaining() const {
    return MinutesText(RoundUp(std::max(0.0, unlimitedPassUntilUnixTime - Now()) / 60));
}

bool EnergySystem::TrySpendEnergy(int amount) {
    if (amount <= 0 || IsUnlimitedPassActive()) return true;
    if (!HasEnoughEnergy(amount)) return false;

    // Spending 5 with an overflow of 3 takes those 3 and then 2 from currentEnergy, which can't
    // fall below zero because the check above covered the sum.
    const int fromOverflow = std::min(overflowEnergy, amount);
    overflowEnergy -= fromOverflow;
    currentEnergy -= amount - fromOverflow;
    KeepRegenerating();
    RaiseChanged();
    Save();
    return true;
}

void EnergySystem::GrantEnergy(int amount, bool isUpdateUI) {
    if (amount <= 0 || IsUnlimitedPassActive()) return;

    // At 8 of 10, a grant of 5 fills 2 and puts 3 in the overflow.
    const int toFill = std::min(amount, settings.maxEnergy - currentEnergy);
    currentEnergy += toFill;
    AddSaturating(overflowEnergy, amount - toFill);
    KeepRegenerating();
    if (isUpdateUI) RaiseChanged();
    Save();
}

void EnergySystem::ActivateUnlimitedPassMinutes(int minutes) {
    if (minutes <= 0) return;
    KeepAtLeast(unlimitedPassUntilUnixTime, Now() + 60.0 * minutes);
    // Keeps CheckPassBoundary from announcing the same start again at the next tick.
    lastUnlimitedState = true;
    onUnlimitedPassStarted();
    RaiseChanged();
    Save();
}

void EnergySystem::ClearOverflow() {
    overflowEnergy = 0;
    RaiseChanged();
}

double EnergySystem::Interval() const {
    return settings.regenPerMinute > 0 ? 60.0 / settings.regenPerMinute : std::numeric_limits<double>::infinity();
}

// Adds the units that fell due, up to the cap. With 600 s a unit and 1250 s overdue, that is
// floor(2.08) + 1 = 3 units, and the next wait is counted from now.
void EnergySystem::Regenerate() {
    const double overdue = Now() - nextRegenUnixTime;
    if (settings.regenPerMinute <= 0 || IsUnlimitedPassActive() || IsAtOrAboveCap() || overdue < 0) return;

    // The unit that fell due, and one for each whole interval since. A step that comes late by a fraction of a second
    // brings one unit however short the interval.
    const double units = overdue < kLateBySecond ? 1 : std::floor(overdue / Interval()) + 1;
    currentEnergy = static_cast<int>(std::min<double>(settings.maxEnergy, currentEnergy + units));
    RaiseChanged();
    ScheduleNextRegenIfNeeded();
}

void EnergySystem::ScheduleNextRegenIfNeeded() {
    nextRegenUnixTime = IsAtOrAboveCap() ? 0 : Now() + Interval();
}

// A unit already on its way is left alone, so spending doesn't push it back; at the cap the due
// time is cleared.
void EnergySystem::KeepRegenerating() {
    if (IsAtOrAboveCap() || nextRegenUnixTime <= 0) ScheduleNextRegenIfNeeded();
}

void EnergySystem::CheckPassBoundary() {
    // The remembered state starts false, so a pass that was loaded and still runs is announced at
    // the first tick.
    if (IsUnlimitedPassActive() == lastUnlimitedState) return;
    lastUnlimitedState = !lastUnlimitedState;
    (lastUnlimitedState ? onUnlimitedPassStarted : onUnlimitedPassEnded)();
    RaiseChanged();
}

void EnergySystem::Save() const {
    Prefs().SetInt(kCurrentKey, currentEnergy);
    Prefs().SetInt(kOverflowKey, overflowEnergy);
    Prefs().SetString(kNextRegenKey, fmt::format("{}", nextRegenUnixTime));
    Prefs().SetString(kUnlimitedUntilKey, fmt::format("{}", unlimitedPassUntilUnixTime));
    Prefs().Flush();
}

} // namespace ribbon
