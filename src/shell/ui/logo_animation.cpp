#include "shell/ui/logo_animation.h"

#include <QRandomGenerator>

#include <cmath>

LogoAnimation::LogoAnimation()
    : LogoAnimation([] { return QRandomGenerator::global()->generateDouble(); })
{
}

LogoAnimation::LogoAnimation(RandomSource random)
    : m_random(std::move(random))
{
}

int LogoAnimation::tick()
{
    const int shown = m_step;
    // Only the branching frames draw a random number.
    const bool branches = m_step == 2 || m_step == 5;
    m_step = nextStep(m_step, branches ? m_random() : 0.0);
    return shown;
}

int LogoAnimation::nextStep(int step, double random)
{
    switch (step) {
    case 0: return 1;
    case 1: return 2;
    case 2: return std::floor(5.0 * random) == 0.0 ? 0 : 3;
    case 3: return 4;
    case 4: return 5;
    case 5: return std::floor(2.0 * random) == 0.0 ? 3 : 0;
    default: return 0;
    }
}
