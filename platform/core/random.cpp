/*
 * Produces repeatable pseudo-random numbers: seeding spreads one 32-bit value over four state
 * words, and each raw draw advances them. The other draws are built on the raw one, and some use a
 * varying number of them, so adding or reordering calls changes what later callers get from the
 * same seed.
 */
#include "platform/core/random.h"

#include <cmath>

namespace rim {
namespace {
uint32_t rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}
uint32_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 16);
}
}  // namespace

Random::Random(uint32_t s) {
    seed(s);
}

void Random::seed(uint32_t s) {
    uint64_t x = s;
    for (uint32_t& v : s_) v = splitmix(x);
    // A state of four zeros would stay zero and give 0 forever.
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

uint32_t Random::next() {
    uint32_t result = rotl(s_[1] * 5, 7) * 9;
    uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 11);
    return result;
}

float Random::value() {
    // Takes the top 24 bits, which a float holds exactly: 0 gives 0 and 16777215 gives exactly 1,
    // so both ends can occur.
    return static_cast<float>(next() >> 8) / 16777215.0f;
}

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps the distribution even.
    uint64_t limit = (0x100000000ull / span) * span;
    // For a span of 10 the limit is 4294967290, so the six draws from there up are thrown away;
    // keeping them would favour the results 0 to 5.
    uint64_t r;
    do r = next();
    while (r >= limit);
    return static_cast<int>(minInclusive + static_cast<int64_t>(r % span));
}

float Random::range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

Vec2 Random::insideUnitCircle() {
    for (;;) {
        Vec2 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (p.sqrLength() <= 1.0f) return p;
    }
}

Vec3 Random::insideUnitSphere() {
    for (;;) {
        Vec3 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (p.sqrLength() <= 1.0f) return p;
    }
}

Vec3 Random::onUnitSphere() {
    for (;;) {
        Vec3 p = insideUnitSphere();
        if (p.sqrLength() > 1e-6f) return p.normalized();
    }
}

Quat Random::rotation() {
    return Quat::euler(range(0.0f, 360.0f), range(0.0f, 360.0f), range(0.0f, 360.0f));
}

}  // namespace rim
