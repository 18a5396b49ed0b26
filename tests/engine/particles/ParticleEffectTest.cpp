/*
 * Plays particle effects in a test scene and judges them by the particles alive at a given moment
 * and by how they end. Play starts an effect from settings kept in the fixture, the test moves
 * time on, and ParticlesOf then collects what VisitParticles reports.
 */
#include "engine/particles/ParticleEffect.h"

#include "engine/data/Resources.h"
#include "engine/time/FrameClock.h"
#include "support/Harness.h"

namespace ribbon {
namespace {

class ParticleEffectTest : public EngineTest {
protected:
    static std::vector<Particle> ParticlesOf(const ParticleEffect& effect) {
        std::vector<Particle> particles;
        effect.VisitParticles(effect.GetNode().WorldMatrix(), [&](auto&, const Particle& p) { particles.push_back(p); });
        return particles;
    }

    ParticleEffect& Play(const EffectSettings& given) {
        settings = given;
        auto& effect = TestScene().Add<ParticleEffect>("Effect", settings);
        effect.Play();
        return effect;
    }

    EffectSettings settings;
};

TEST_F(ParticleEffectTest, EveryEffectShowsSomethingEndsAndLeavesTheRulesRandomSourceAlone) {
    // A copy taken before anything plays: an effect that drew from Rng() would make the two next
    // values at the end differ.
    Random untouched = Rng();
    for (const std::string& path : Content().List("Effects")) {
        SCOPED_TRACE(path);
        const Ref<ParticleEffect> effect(PlayEffect(Split(path, '/').back(), TestScene().Root(), {1, 2, 3}));
        Step(3);
        EXPECT_FALSE(ParticlesOf(*effect).empty());
        if (effect->Settings().loops) effect->Stop();
        EXPECT_TRUE(RunUntil([&] { return !effect; }, 5));
    }
    EXPECT_EQ(Rng().Next(), untouched.Next());
}

TEST_F(ParticleEffectTest, AFastNodeLeavesAnEvenTrailButNoneAcrossAJump) {
    ParticleEffect& effect = Play({.loops = true, .emitters = {{.rate = 240}}});
    for (const float z : {0.f, 2.f, 4.f, 6.f, 500.f}) {
        effect.GetNode().SetPosition({0, 0, z});
        Step();
    }
    const std::vector<Particle> trail = ParticlesOf(effect);
    // The node moves 2 m a step, so a gap of 0.5 m means four particles a step: 0 to 3 lie at the
    // start, and 6 to 14 fall in the steady stretch before the jump.
    for (size_t i = 6; i < 15; ++i) EXPECT_NEAR(trail[i].position.z - trail[i - 1].position.z, 0.5f, 0.01f);
    for (const Particle& particle : trail) EXPECT_TRUE(particle.position.z < 7 || particle.position.z == 500);
}

TEST_F(ParticleEffectTest, StandsStillInAPauseAndTellsOnceWhenItHasEnded) {
    // The burst comes at 0.5 s and lives 1 s, so the pause at 1 s catches it with half its life
    // left.
    ParticleEffect& effect = Play({.emitters = {{.burst = 3, .delay = 0.5f, .life = {1, 1}}}});
    int ends = 0;
    effect.stopped.Connect(effect, [&] { ++ends; });
    RunFor(1);
    Clock().SetScale(0);
    RunFor(5);
    EXPECT_EQ(ParticlesOf(effect).size(), 3);
    EXPECT_TRUE(effect.IsPlaying());
    Clock().SetScale(1);
    RunFor(2);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_EQ(ends, 1);
}

} // namespace
} // namespace ribbon
