#include "platform/render/models.h"

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace rim {

namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kGlass{0.12f, 0.16f, 0.24f, 1};
constexpr Color kTrim{0.16f, 0.17f, 0.2f, 1};
constexpr Color kHeadlight{1.0f, 0.96f, 0.78f, 1};
constexpr Color kTaillight{0.85f, 0.08f, 0.06f, 1};
constexpr Color kTread{0.09f, 0.09f, 0.1f, 1};
constexpr Color kWall{0.17f, 0.17f, 0.19f, 1};

// Flat-shaded triangles, each face with its own vertices so edges stay crisp.
struct Flat {
    std::vector<Vec3> v, n;
    std::vector<Color> c;
    std::vector<int> t;

    // A triangle turned to face away from `inside`.
    void tri(Vec3 a, Vec3 b, Vec3 cc, Color col, Vec3 inside) {
        Vec3 nrm = Vec3::cross(b - a, cc - a);
        if (nrm.sqrLength() < 1e-12f) return;
        if (Vec3::dot(nrm, (a + b + cc) * (1.0f / 3.0f) - inside) < 0) {
            std::swap(b, cc);
            nrm = nrm * -1.0f;
        }
        nrm = nrm.normalized();
        int i = static_cast<int>(v.size());
        for (Vec3 p : {a, b, cc}) {
            v.push_back(p);
            n.push_back(nrm);
            c.push_back(col);
        }
        t.insert(t.end(), {i, i + 1, i + 2});
    }
    void quad(Vec3 a, Vec3 b, Vec3 cc, Vec3 d, Color col, Vec3 inside) {
        tri(a, b, cc, col, inside);
        tri(a, cc, d, col, inside);
    }
    // A hexahedron from its corners, indexed by bits: x (1), y (2), z (4).
    void hull(const std::array<Vec3, 8>& k, Color col) {
        Vec3 mid{};
        for (const Vec3& p : k) mid = mid + p * 0.125f;
        static constexpr int faces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                            {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
        for (const auto& f : faces) quad(k[f[0]], k[f[1]], k[f[2]], k[f[3]], col, mid);
    }
    void box(Vec3 lo, Vec3 hi, Color col) {
        std::array<Vec3, 8> k;
        for (int i = 0; i < 8; ++i)
            k[i] = {i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
        hull(k, col);
    }
    // A box whose top is narrower (in x by `inX`, in z by `front`/`back`) than its bottom.
    void tapered(Vec3 lo, Vec3 hi, float inX, float back, float front, Color col) {
        std::array<Vec3, 8> k;
        for (int i = 0; i < 8; ++i) {
            bool top = i & 2;
            float x = i & 1 ? hi.x - (top ? inX : 0) : lo.x + (top ? inX : 0);
            float z = i & 4 ? hi.z - (top ? front : 0) : lo.z + (top ? back : 0);
            k[i] = {x, top ? hi.y : lo.y, z};
        }
        hull(k, col);
    }
    // A prism round the y axis from y0 to y1: `sides` flat sides, radius r, capped.
    void prism(float r, float y0, float y1, int sides, Color side, Color cap, float turn = 0) {
        Vec3 mid{0, (y0 + y1) * 0.5f, 0};
        for (int s = 0; s < sides; ++s) {
            float a0 = turn + 2 * mathf::kPi * static_cast<float>(s) / static_cast<float>(sides);
            float a1 =
                turn + 2 * mathf::kPi * static_cast<float>(s + 1) / static_cast<float>(sides);
            Vec3 p0{std::cos(a0) * r, 0, std::sin(a0) * r},
                p1{std::cos(a1) * r, 0, std::sin(a1) * r};
            quad(p0 + Vec3{0, y0, 0}, p1 + Vec3{0, y0, 0}, p1 + Vec3{0, y1, 0}, p0 + Vec3{0, y1, 0},
                 side, mid);
            tri({0, y1, 0}, p0 + Vec3{0, y1, 0}, p1 + Vec3{0, y1, 0}, cap, mid);
            tri({0, y0, 0}, p0 + Vec3{0, y0, 0}, p1 + Vec3{0, y0, 0}, cap, mid);
        }
    }
    std::shared_ptr<const Mesh> finish(const char* name) {
        auto m = std::make_shared<Mesh>(name);
        m->setVertices(v);
        m->setNormals(n);
        m->setColors(c);
        m->setTriangles(t);
        return m;
    }
};

// The saloon: body from y 0.45 to 1.05, cabin above, 2 wide and 4 long, nose at +z.
void saloonBody(Flat& f) {
    f.tapered({-1, 0.45f, -2}, {1, 1.05f, 2}, 0.06f, 0.12f, 0.25f, kWhite);
    f.tapered({-0.86f, 1.05f, -1.35f}, {0.86f, 1.62f, 0.65f}, 0.12f, 0.3f, 0.45f, kWhite);
}
// The windows: a dark band round the cabin, standing a hair proud of it.
void saloonGlass(Flat& f) {
    f.tapered({-0.84f, 1.12f, -1.32f}, {0.84f, 1.55f, 0.62f}, 0.1f, 0.26f, 0.38f, kGlass);
    f.box({-0.72f, 1.56f, -0.95f}, {0.72f, 1.63f, 0.14f}, kWhite);  // the roof over the band
}
void carTrim(Flat& f) {
    f.box({-1.04f, 0.42f, 1.92f}, {1.04f, 0.68f, 2.14f}, kTrim);    // front bumper
    f.box({-1.04f, 0.42f, -2.14f}, {1.04f, 0.68f, -1.92f}, kTrim);  // rear bumper
    f.box({-1.03f, 0.42f, -1.5f}, {-0.98f, 0.56f, 1.5f}, kTrim);    // sills
    f.box({0.98f, 0.42f, -1.5f}, {1.03f, 0.56f, 1.5f}, kTrim);
    f.box({-0.45f, 0.74f, 1.97f}, {0.45f, 0.92f, 2.02f}, kTrim);  // grille
}
void carLights(Flat& f) {
    for (float s : {-1.0f, 1.0f}) {
        f.box({s * 0.58f - 0.2f, 0.78f, 1.93f}, {s * 0.58f + 0.2f, 0.94f, 2.03f}, kHeadlight);
        f.box({s * 0.62f - 0.2f, 0.8f, -2.03f}, {s * 0.62f + 0.2f, 0.94f, -1.92f}, kTaillight);
    }
}
// The van: a tall box cabin over most of the length, a short sloped nose.
void vanBody(Flat& f) {
    f.tapered({-1, 0.45f, -2}, {1, 1.05f, 2}, 0.04f, 0.05f, 0.2f, kWhite);
    f.tapered({-0.98f, 1.05f, -1.95f}, {0.98f, 2.0f, 1.1f}, 0.06f, 0.02f, 0.55f, kWhite);
}
void vanGlass(Flat& f) {
    f.tapered({-0.96f, 1.3f, 0.2f}, {0.96f, 1.85f, 1.08f}, 0.06f, 0.0f, 0.5f, kGlass);
    f.box({-1.0f, 1.35f, -1.6f}, {1.0f, 1.75f, -0.1f}, kGlass);
}
// A car after a smash: the body dented and skewed, the cabin pressed flat.
void wreck(Flat& f) {
    std::array<Vec3, 8> body = {Vec3{-1.05f, 0.2f, -1.9f}, Vec3{0.95f, 0.25f, -2.0f},
                                Vec3{-0.9f, 0.78f, -1.7f}, Vec3{0.85f, 0.62f, -1.85f},
                                Vec3{-1.0f, 0.22f, 1.7f},  Vec3{1.05f, 0.2f, 1.85f},
                                Vec3{-0.8f, 0.55f, 1.4f},  Vec3{0.9f, 0.74f, 1.6f}};
    f.hull(body, kWhite);
    std::array<Vec3, 8> cabin = {Vec3{-0.8f, 0.7f, -1.2f},   Vec3{0.75f, 0.62f, -1.25f},
                                 Vec3{-0.55f, 0.95f, -0.9f}, Vec3{0.6f, 0.86f, -1.0f},
                                 Vec3{-0.78f, 0.66f, 0.5f},  Vec3{0.8f, 0.7f, 0.45f},
                                 Vec3{-0.5f, 0.8f, 0.1f},    Vec3{0.55f, 0.92f, 0.2f}};
    f.hull(cabin, Color{0.8f, 0.8f, 0.8f, 1});
    f.box({-0.7f, 0.9f, -0.75f}, {0.5f, 0.96f, -0.05f}, kGlass);  // broken glass on the roof
    f.box({-1.1f, 0.18f, 1.7f}, {0.9f, 0.42f, 2.0f}, kTrim);      // a bumper hanging on
}
// A tyre: a dark prism with tread blocks round its face, round the y axis.
void tyre(Flat& f) {
    f.prism(0.46f, -0.95f, 0.95f, 18, kWall, kWall);
    constexpr int kBlocks = 18;
    for (int b = 0; b < kBlocks; ++b) {
        float a = 2 * mathf::kPi * (static_cast<float>(b) + 0.5f) / kBlocks;
        float w = 0.075f;
        Vec3 dir{std::cos(a), 0, std::sin(a)}, side{-std::sin(a), 0, std::cos(a)};
        for (float half : {-1.0f, 1.0f}) {
            // Staggered blocks, as a chunky off-road tread.
            float y0 = half < 0 ? -0.95f : 0.05f, y1 = half < 0 ? -0.05f : 0.95f;
            float shift = (b % 2 == 0) == (half < 0) ? 0.25f : -0.25f;
            Vec3 in = dir * 0.44f, out = dir * 0.5f;
            Vec3 s0 = side * (w * (1 + shift)), s1 = side * (w * (1 - shift));
            std::array<Vec3, 8> k;
            for (int i = 0; i < 8; ++i) {
                Vec3 r = i & 2 ? out : in;
                Vec3 s = i & 1 ? s0 : s1 * -1.0f;
                k[i] = r + s + Vec3{0, i & 4 ? y1 : y0, 0};
            }
            f.hull(k, kTread);
        }
    }
}
// A rim: a disc with five raised spokes and a hub on both faces.
void rim(Flat& f) {
    f.prism(0.5f, -1.0f, 1.0f, 14, kWhite, kWhite);
    const Color spoke{0.72f, 0.74f, 0.78f, 1}, hub{0.45f, 0.47f, 0.52f, 1};
    for (float face : {-1.0f, 1.0f}) {
        for (int s = 0; s < 5; ++s) {
            float a = 2 * mathf::kPi * static_cast<float>(s) / 5.0f;
            Vec3 dir{std::cos(a), 0, std::sin(a)}, side{-std::sin(a), 0, std::cos(a)};
            std::array<Vec3, 8> k;
            for (int i = 0; i < 8; ++i) {
                Vec3 r = i & 2 ? dir * 0.45f : dir * 0.08f;
                Vec3 s2 = side * (i & 1 ? 0.07f : -0.07f);
                float y = face * (i & 4 ? 1.18f : 0.98f);
                k[i] = r + s2 + Vec3{0, y, 0};
            }
            f.hull(k, spoke);
        }
        f.prism(0.14f, face < 0 ? -1.3f : 0.98f, face < 0 ? -0.98f : 1.3f, 8, hub, hub);
    }
}
// Banknotes: four notes stacked a little askew, with a paper band round the middle.
void cash(Flat& f) {
    for (int i = 0; i < 4; ++i) {
        float y = 0.11f * static_cast<float>(i);
        float a = (i % 2 == 0 ? 0.06f : -0.05f) * static_cast<float>(i);
        float cs = std::cos(a), sn = std::sin(a);
        auto at = [&](float x, float yy, float z) {
            return Vec3{x * cs - z * sn, yy, x * sn + z * cs};
        };
        std::array<Vec3, 8> k;
        for (int j = 0; j < 8; ++j)
            k[j] = at(j & 1 ? 0.5f : -0.5f, y + (j & 2 ? 0.1f : 0.0f), j & 4 ? 0.25f : -0.25f);
        f.hull(k, i % 2 == 0 ? kWhite : Color{0.86f, 0.92f, 0.86f, 1});
    }
    f.box({-0.1f, -0.01f, -0.26f}, {0.1f, 0.45f, 0.26f}, Color{0.95f, 0.92f, 0.75f, 1});
}
// A ramp: the slab with yellow and dark chevrons along its top, rails at its sides.
void ramp(Flat& f) {
    f.box({-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, kWhite);
    const Color yellow{1.0f, 0.8f, 0.1f, 1}, dark{0.15f, 0.15f, 0.17f, 1};
    constexpr int kStripes = 6;
    for (int s = 0; s < kStripes; ++s) {
        float z0 = -0.45f + 0.9f * static_cast<float>(s) / kStripes;
        float z1 = z0 + 0.9f / kStripes * 0.55f;
        // A chevron: two slanted bars meeting on the centre line, pointing forward.
        for (float side : {-1.0f, 1.0f}) {
            std::array<Vec3, 8> k;
            for (int i = 0; i < 8; ++i) {
                float x = i & 1 ? side * 0.4f : 0.0f;
                float z = (i & 4 ? z1 : z0) - (i & 1 ? 0.1f : 0.0f);
                k[i] = {x, i & 2 ? 0.52f : 0.5f, z};
            }
            f.hull(k, s % 2 == 0 ? yellow : dark);
        }
    }
    for (float side : {-1.0f, 1.0f})
        f.box({side * 0.5f - 0.03f, 0.5f, -0.5f}, {side * 0.5f + 0.03f, 0.62f, 0.5f}, yellow);
}

void disc(Flat& f) {
    f.prism(0.5f, 0.0f, 0.005f, 20, kWhite, kWhite);
}

using Build = void (*)(Flat&);

Build builderFor(std::string_view name) {
    static const std::map<std::string, Build, std::less<>> table = {
        {"Model/CarBody", saloonBody},
        {"Model/CarGlass", saloonGlass},
        {"Model/CarTrim", carTrim},
        {"Model/CarLights", carLights},
        {"Model/VanBody", vanBody},
        {"Model/VanGlass", vanGlass},
        {"Model/Wreck", wreck},
        {"Model/Tyre", tyre},
        {"Model/Rim", rim},
        {"Model/Cash", cash},
        {"Model/Ramp", ramp},
        {"Model/Disc", disc},
    };
    auto it = table.find(name);
    return it == table.end() ? nullptr : it->second;
}

}  // namespace

std::shared_ptr<const Mesh> modelMesh(std::string_view name) {
    static std::map<std::string, std::shared_ptr<const Mesh>, std::less<>> made;
    if (auto it = made.find(name); it != made.end()) return it->second;
    Build build = builderFor(name);
    if (!build) return nullptr;
    Flat f;
    build(f);
    std::string key(name);
    auto mesh = f.finish(key.c_str());
    made.emplace(key, mesh);
    return mesh;
}

}  // namespace rim
