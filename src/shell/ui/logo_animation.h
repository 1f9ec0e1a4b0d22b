#pragma once

#include <functional>

// The animated window icon: six frames shown one per tick. After frame 2 the
// animation goes back to frame 0 one time in five, after frame 5 it repeats
// frames 3 to 5 one time in two; otherwise it moves to the next frame
// (5 goes back to 0). The random source is injectable so tests can drive
// every transition.
class LogoAnimation
{
public:
    static constexpr int kFrameCount = 6;

    // A uniform pseudo-random number in [0, 1).
    using RandomSource = std::function<double()>;

    LogoAnimation(); // uses the global random generator
    explicit LogoAnimation(RandomSource random);

    // The frame the next tick shows.
    int step() const { return m_step; }

    // One tick: returns the frame to show now and moves on to the next one.
    int tick();

    // The step after `step`, given a random number in [0, 1).
    static int nextStep(int step, double random);

private:
    RandomSource m_random;
    int m_step = 0;
};
