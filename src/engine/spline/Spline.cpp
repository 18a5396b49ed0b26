/*
 * Turns control points into a smooth sampled curve that can be read by share of its length or by
 * nearest position. SetPoints rebuilds all derived data: Resample lays down the samples, then
 * MeasureReaches encloses runs of steps in spheres, and runs of those in larger ones. Evaluate and
 * Project find a pair of neighbouring samples and let Between blend them. Project gets its
 * starting step from NearestStep, which uses the spheres to pass by distant stretches.
 */
#include "engine/spline/Spline.h"

#include "engine/math/Bounds.h"

namespace ribbon {
namespace {

// A step joins two neighbouring samples, so a group covers up to 24 * 16 = 384 steps. A line of
// 1000 steps makes 42 reaches in 3 groups.
constexpr size_t kStepsPerReach = 24;
constexpr size_t kReachesPerGroup = 16;
/// Metres by which a group must lie beyond what it is measured against to be passed by, far above any rounding.
constexpr float kGroupSlack = 0.01f;

/// The Catmull-Rom curve from point `index` to the next. Beyond its ends the line is taken to run straight on.
Vec3 CurveAt(const std::vector<SplinePoint>& points, size_t index, float t) {
    const Vec3 from = points[index].position;
    const Vec3 to = points[index + 1].position;
    const Vec3 chord = to - from;
    // The tangent at an inner point is half the way between its two neighbours: with points at x =
    // 0, 1 and 4 it is 2 at the middle one. Both curves that meet there use it, so they join
    // without a kink.
    const Vec3 leaving = index > 0 ? (to - points[index - 1].position) / 2.f : chord;
    const Vec3 arriving = index + 2 < points.size() ? (points[index + 2].position - from) / 2.f : chord;
    // At t = 1 the tangents cancel out and leave from + chord, which is the next point exactly but
    // for rounding.
    return from + t * (leaving + t * (3.f * chord - 2.f * leaving - arriving + t * (leaving + arriving - 2.f * chord)));
}

// Takes away the part of up that runs along forward, which must have unit length. If nothing is
// left, as when the two are parallel, an up is derived from forward alone.
Vec3 UpAcross(Vec3 up, Vec3 forward) {
    const Vec3 across = Normalized(up - forward * glm::dot(up, forward));
    return across != Vec3(0) ? across : LookRotation(forward) * kUp;
}

} // namespace

Spline::Spline(std::vector<SplinePoint> points, int subdivisions) : subdivisions(subdivisions) {
    SetPoints(std::move(points));
}

void Spline::SetPoints(std::vector<SplinePoint> value) {
    points = std::move(value);
    // MeasureReaches reads the samples, so they have to be rebuilt first.
    Resample();
    MeasureReaches();
}

void Spline::Resample() {
    samples.clear();
    length = 0;
    if (points.empty()) return;

    // Each span leaves out its end, which the next span begins with, and the last point is added
    // on its own. Three points with 4 subdivisions give 2 * 4 + 1 = 9 samples.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        for (int step = 0; step < subdivisions; ++step) {
            const float t = float(step) / float(subdivisions);
            samples.push_back({.position = CurveAt(points, i, t),
                               .up = Lerp(points[i].normal, points[i + 1].normal, t),
                               .size = Lerp(points[i].size, points[i + 1].size, t)});
        }
    }
    samples.push_back({.position = points.back().position, .up = points.back().normal, .size = points.back().size});

    double travelled = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        SplineSample& sample = samples[i];
        const Vec3 before = samples[i > 0 ? i - 1 : 0].position;
        // The direction runs from the sample before to the one after. At either end the sample
        // stands in for its missing neighbour.
        sample.forward = Normalized(samples[std::min(i + 1, samples.size() - 1)].position - before, kForward);
        sample.up = UpAcross(sample.up, sample.forward);
        // Holds the distance travelled until the total is known, and the last loop turns it into a
        // share: distances 0, 2 and 5 become 0, 0.4 and 1.
        sample.percent = travelled += glm::distance(before, sample.position);
    }
    length = float(travelled);
    for (SplineSample& sample : samples) sample.percent = travelled > 0 ? sample.percent / travelled : 0;
}

void Spline::MeasureReaches() {
    steps.clear();
    for (size_t i = 0; i + 1 < samples.size(); ++i) {
        const Vec3 along = samples[i + 1].position - samples[i].position;
        // The lower limit keeps NearestStep from dividing by zero where two samples coincide.
        steps.push_back({samples[i].position, along, std::max(glm::dot(along, along), 1e-12f)});
    }
    reaches.clear();
    extent = {};
    for (const SplineSample& sample : samples) extent.Include(sample.position);
    for (size_t first = 0; first + 1 < samples.size(); first += kStepsPerReach) {
        Bounds bounds;
        // The end is included because the last step of a reach ends on the first sample of the
        // next. Without it that step could stick out of the sphere.
        for (size_t i = first; i <= first + kStepsPerReach && i < samples.size(); ++i)
            bounds.Include(samples[i].position);
        reaches.push_back({bounds.Center(), glm::length(bounds.Size()) / 2});
    }
    reachGroups.clear();
    for (size_t first = 0; first < reaches.size(); first += kReachesPerGroup) {
        const size_t end = std::min(first + kReachesPerGroup, reaches.size());
        Bounds bounds;
        for (size_t i = first; i < end; ++i) bounds.Include(reaches[i].center);
        Reach group{bounds.Center(), 0};
        for (size_t i = first; i < end; ++i) {
            // Adding a reach's own radius makes the group enclose its whole sphere, not just its
            // middle.
            group.radius = std::max(group.radius, glm::distance(group.center, reaches[i].center) + reaches[i].radius);
        }
        reachGroups.push_back(group);
    }
}

double Spline::Travel(double from, float distance) const {
    return std::clamp(distance > 0 && length > 0 ? from + double(distance) / length : from, 0., 1.);
}

SplineSample Spline::Evaluate(double percent) const {
    if (samples.empty()) return {};
    // Written as a negation so that NaN also ends up at the start.
    if (!(percent > 0) || length == 0) return samples.front();
    if (percent >= 1) return samples.back();
    // Finds the first sample strictly beyond the share, so the division below has no zero divisor
    // even where samples coincide. With samples at 0, 0.4 and 1, a share of 0.7 lies halfway along
    // step 1.
    const auto next = std::ranges::upper_bound(samples, percent, {}, &SplineSample::percent);
    const auto from = next - 1;
    return Between(from - samples.begin(), float((percent - from->percent) / (next->percent - from->percent)));
}

SplineSample Spline::Project(Vec3 position) const {
    // Also covers a spline with no points or a single one, which has no step to search.
    if (length == 0) return Evaluate(0);

    // The steps are parted by the planes across the line at their ends. The nearest point of a straight step would
    // stall and leap at every corner.
    const auto ahead = [&](size_t i) { return glm::dot(position - samples[i].position, samples[i].forward); };
    size_t step = NearestStep(position);
    // The nearest step can differ from the one whose planes enclose the position, so it may shift
    // by one. The second test makes sure that a following step exists.
    if (step > 0 && ahead(step) < 0) {
        --step;
    } else if (step + 2 < samples.size() && ahead(step + 1) > 0) {
        ++step;
    }
    const float pastStart = ahead(step);
    const float pastEnd = ahead(step + 1);
    if (pastStart <= 0) return samples[step];
    if (pastEnd >= 0) return samples[step + 1];
    // Here the position is past the start plane and short of the end plane, so the divisor is
    // positive. Distances of 1 and -3 give 1 / 4 = 0.25.
    return Between(step, pastStart / (pastStart - pastEnd));
}

// Needs at least one step, which Project ensures by leaving early at zero length. The search
// narrows from groups to reaches to steps, and `best` shrinks as it goes.
size_t Spline::NearestStep(Vec3 position) const {
    size_t nearest = 0;
    float best = kInfinity;
    const auto search = [&](size_t reach) {
        const size_t end = std::min((reach + 1) * kStepsPerReach, samples.size() - 1);
        float bestSquared = best * best;
        for (size_t i = reach * kStepsPerReach; i < end; ++i) {
            const Step& step = steps[i];
            const Vec3 away = position - step.from;
            // Clamping keeps the nearest point within the step instead of on the endless line
            // through it.
            const Vec3 miss = away - step.along * Clamp01(glm::dot(away, step.along) / step.lengthSquared);
            if (const float squared = glm::dot(miss, miss); squared < bestSquared) {
                bestSquared = squared;
                nearest = i;
            }
        }
        best = std::sqrt(bestSquared);
    };

    const auto squaredDistance = [&](const Reach& reach) {
        return glm::dot(position - reach.center, position - reach.center);
    };
    // How much nearer than its middle any step or middle of a group's reaches can lie.
    const auto groupBeyond = [&](size_t group) {
        return glm::distance(position, reachGroups[group].center) - reachGroups[group].radius - kGroupSlack;
    };
    const auto groupEnd = [&](size_t group) { return std::min((group + 1) * kReachesPerGroup, reaches.size()); };

    // The first of the reaches whose middle is nearest; a group whose every middle lies further is passed by.
    size_t likeliest = 0;
    float likeliestSquared = kInfinity;
    for (size_t group = 0; group < reachGroups.size(); ++group) {
        const float beyond = groupBeyond(group);
        // The distance is negative when the position lies inside the group, and its square would
        // then wrongly look like a gap.
        if (beyond > 0 && beyond * beyond > likeliestSquared) continue;
        for (size_t i = group * kReachesPerGroup; i < groupEnd(group); ++i) {
            if (const float squared = squaredDistance(reaches[i]); squared < likeliestSquared) {
                likeliestSquared = squared;
                likeliest = i;
            }
        }
    }
    // Searching the likeliest reach first makes `best` small early, so that the tests below rule
    // out more.
    search(likeliest);
    // A group none of whose steps can be as near as the nearest so far holds no reach that would be searched.
    for (size_t group = 0; group < reachGroups.size(); ++group) {
        if (groupBeyond(group) >= best) continue;
        for (size_t i = group * kReachesPerGroup; i < groupEnd(group); ++i) {
            // With a best of 3 and a radius of 5, a reach whose middle is 9 away is skipped, since
            // nothing in it can be nearer than 4.
            const float limit = best + reaches[i].radius;
            if (i != likeliest && squaredDistance(reaches[i]) < limit * limit) search(i);
        }
    }
    return nearest;
}

SplineSample Spline::Between(size_t step, float t) const {
    const SplineSample& from = samples[step];
    const SplineSample& to = samples[step + 1];
    // Falls back to the first direction if the two cancel out. The blended up is squared against
    // this result, because blending alone does not keep it at a right angle.
    const Vec3 forward = Normalized(Lerp(from.forward, to.forward, t), from.forward);
    return {Lerp(from.position, to.position, t), UpAcross(Lerp(from.up, to.up, t), forward), forward,
            Lerp(from.size, to.size, t), from.percent + (to.percent - from.percent) * t};
}

} // namespace ribbon
