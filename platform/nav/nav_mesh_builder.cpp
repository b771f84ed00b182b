/*
 * Bakes scene boxes into a single-tile Detour mesh. Solid boxes become one list of triangles,
 * which Recast turns into a heightfield, then a compact field that obstacles carve and the agent's
 * radius shrinks, then regions, contours and polygons. Areas are stored one higher during the
 * bake, because Recast reserves 0 for unwalkable, and are shifted back before Detour packs the
 * data. The steps depend on their order, and the result receives a mesh only once the last of them
 * has succeeded.
 */
#include "platform/nav/nav_mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include "platform/core/log.h"

namespace rim {

// Detour allocates these objects with its own allocator, so they must go back through its free
// functions rather than delete.
void NavMeshDeleter::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}
void NavMeshDeleter::operator()(dtNavMeshQuery* query) const {
    dtFreeNavMeshQuery(query);
}

namespace {

// Recast's complaints go to our log.
class BuildContext final : public rcContext {
public:
    BuildContext() : rcContext(true) { enableTimer(false); }

protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        // Progress messages are dropped; warnings and errors pass.
        if (category == RC_LOG_PROGRESS) return;
        std::string text = "Navigation mesh: " + std::string(msg, static_cast<size_t>(len));
        if (category == RC_LOG_ERROR)
            Log::error(text);
        else
            Log::warning(text);
    }
};

// Owns one Recast object, so that each early return in buildNavMesh() frees what was allocated so
// far. Copying is disabled because two owners would free it twice. A failed allocation leaves p
// null, which the bool test reports and Recast's free functions accept.
template <class T, void (*Free)(T*)>
struct RcPtr {
    T* p;
    explicit RcPtr(T* q) : p(q) {}
    ~RcPtr() { Free(p); }
    RcPtr(const RcPtr&) = delete;
    RcPtr& operator=(const RcPtr&) = delete;
    T* operator->() const { return p; }
    T& operator*() const { return *p; }
    explicit operator bool() const { return p != nullptr; }
};

// A bake's heightfield holds a column per cell; beyond this it would not fit in memory.
constexpr double kMaxCells = 32.0 * 1024 * 1024;

// Box faces as corner indices (bits x, y, z), each split into two triangles.
constexpr int kFaces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                              {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};

// Vertices are x, y, z triples, triangles are index triples, and areas holds one entry per
// triangle. The three must grow together, as Recast reads them side by side.
struct Soup {
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> areas;
};

// Adds a box's twelve triangles, wound so that each faces out of the box (Recast takes
// a triangle's normal from its winding when it judges the slope).
void addBox(const NavSource& s, unsigned char area, const NavMeshBuildSettings& settings,
            BuildContext& ctx, Soup& soup) {
    // Boxes do not share vertices: the second box has base 8, so its corner 3 is vertex 11.
    int base = static_cast<int>(soup.verts.size() / 3);
    Vec3 centre;
    for (const Vec3& c : s.corners) {
        soup.verts.insert(soup.verts.end(), {c.x, c.y, c.z});
        centre += c * 0.125f;
    }
    size_t firstTri = soup.tris.size() / 3;
    for (const auto& f : kFaces) {
        const int quad[2][3] = {{f[0], f[1], f[2]}, {f[0], f[2], f[3]}};
        for (const auto& t : quad) {
            Vec3 a = s.corners[t[0]], b = s.corners[t[1]], c = s.corners[t[2]];
            Vec3 n = Vec3::cross(b - a, c - a);
            // The vector from the box's centre to the triangle's centre points outwards. If the
            // normal disagrees, swapping two corners reverses it. The order in kFaces alone is not
            // enough, since a mirroring transform turns the box inside out.
            Vec3 out = (a + b + c) / 3.0f - centre;
            bool flip = Vec3::dot(n, out) < 0.0f;
            soup.tris.insert(soup.tris.end(), {base + t[0], base + (flip ? t[2] : t[1]),
                                               base + (flip ? t[1] : t[2])});
        }
    }
    size_t count = soup.tris.size() / 3 - firstTri;
    // New triangles start as unwalkable, and the marking below changes only those within maxSlope.
    // A NotWalkable box returns before it, so its triangles are rasterized as solid without a
    // walkable area.
    soup.areas.resize(soup.areas.size() + count, RC_NULL_AREA);
    if (area == RC_NULL_AREA) return;
    rcMarkWalkableTriangles(
        &ctx, settings.maxSlope, soup.verts.data(), static_cast<int>(soup.verts.size() / 3),
        soup.tris.data() + firstTri * 3, static_cast<int>(count), soup.areas.data() + firstTri);
    // Replaces Recast's general walkable mark with the box's own area; steep faces keep
    // RC_NULL_AREA.
    for (size_t i = firstTri; i < firstTri + count; ++i)
        if (soup.areas[i] == RC_WALKABLE_AREA) soup.areas[i] = area;
}

// The convex outline of a box seen from above, for carving.
int footprint(const NavSource& s, float (&out)[8 * 3]) {
    // Vec2's y holds the world z here.
    Vec2 pts[8];
    for (int i = 0; i < 8; ++i) pts[i] = {s.corners[i].x, s.corners[i].z};
    // Sorted by x, then z, the points can be walked once each way to build the two halves of the
    // outline.
    std::sort(pts, pts + 8, [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    auto cross = [](Vec2 o, Vec2 a, Vec2 b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    Vec2 hull[16];
    int k = 0;
    // A point that does not make a left turn is removed. Using <= also drops duplicates and points
    // on a straight edge; an upright box gives each ground corner twice.
    for (int i = 0; i < 8; ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0.0f) --k;
        hull[k++] = pts[i];
    }
    // Walks back for the other half; lower protects the points of the first half from removal.
    for (int i = 6, lower = k + 1; i >= 0; --i) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0.0f) --k;
        hull[k++] = pts[i];
    }
    // The last point repeats the first and is left out: an upright box ends with k = 5 and yields
    // 4 points.
    int n = std::min(k - 1, 8);
    for (int i = 0; i < n; ++i) {
        out[i * 3] = hull[i].x;
        out[i * 3 + 1] = 0;
        out[i * 3 + 2] = hull[i].y;
    }
    return n;
}

}  // namespace

bool buildNavMesh(const std::vector<NavSource>& sources, const NavMeshBuildSettings& settings,
                  BuiltNavMesh& out) {
    // A failed bake must not leave the previous mesh in the result.
    out = BuiltNavMesh{};
    BuildContext ctx;

    // Detour filters by 16 flag bits: the areas in use share them out.
    bool used[32] = {};
    for (const NavSource& s : sources)
        if (s.mode == NavGeometryMode::Walkable) used[std::clamp(s.area, 0, 31)] = true;
    // Bits are handed out in ascending order of area: if areas 0 and 3 are in use, they get flags
    // 1 and 2. Only walkable boxes count, as other boxes add no area.
    int bit = 0;
    for (int a = 0; a < 32; ++a) {
        if (!used[a]) continue;
        if (bit == 16)
            Log::warning("Navigation mesh: more than 16 areas in use; area " + std::to_string(a) +
                         " and above share one filter bit");
        out.areaFlags[a] = static_cast<uint16_t>(1u << std::min(bit, 15));
        ++bit;
    }
    // Without a walkable box there is nothing to bake, which is not logged as an error.
    if (bit == 0) return false;

    Soup soup;
    for (const NavSource& s : sources) {
        if (s.mode == NavGeometryMode::Obstacle) continue;
        // Area 0 is stored as 1 and area 3 as 4; unshifted, area 0 would equal RC_NULL_AREA.
        unsigned char area = s.mode == NavGeometryMode::Walkable
                                 ? static_cast<unsigned char>(std::clamp(s.area, 0, 31) + 1)
                                 : RC_NULL_AREA;
        addBox(s, area, settings, ctx, soup);
    }
    const int nverts = static_cast<int>(soup.verts.size() / 3);
    const int ntris = static_cast<int>(soup.tris.size() / 3);

    const float cs = std::max(settings.cellSize, 0.01f);
    const float ch = std::max(settings.cellHeight, 0.01f);
    // Height and radius round up and climb rounds down, so rounding never favours the agent. With
    // cells of 0.2 by 0.3 high, height 2 becomes 7, a step of 0.4 becomes 1 and radius 0.5 becomes
    // 3. Recast requires a height of at least 3.
    const int walkableHeight = std::max(3, static_cast<int>(std::ceil(settings.agentHeight / ch)));
    const int walkableClimb = static_cast<int>(std::floor(settings.stepHeight / ch));
    const int walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cs));

    float bmin[3], bmax[3];
    rcCalcBounds(soup.verts.data(), nverts, bmin, bmax);
    // Leaves headroom over the highest surface. The grid counts cells in x and z only, so this
    // padding does not enlarge it.
    bmin[1] -= 1.0f;
    bmax[1] += settings.agentHeight + 1.0f;
    int width = 0, height = 0;
    rcCalcGridSize(bmin, bmax, cs, &width, &height);
    // Multiplied as double, because the product could overflow an int. 6000 x 6000 is 36 million
    // cells, over the limit of about 33.5 million.
    if (static_cast<double>(width) * height > kMaxCells) {
        Log::error("Navigation mesh: the walkable geometry spans " + std::to_string(width) + " x " +
                   std::to_string(height) + " cells of " + std::to_string(cs) +
                   ", more than can be baked; use a larger cellSize");
        return false;
    }

    RcPtr<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, width, height, bmin, bmax, cs, ch)) {
        Log::error("Navigation mesh: the scene's geometry is too large to bake (" +
                   std::to_string(width) + " x " + std::to_string(height) + " cells)");
        return false;
    }
    if (!rcRasterizeTriangles(&ctx, soup.verts.data(), nverts, soup.tris.data(), soup.areas.data(),
                              ntris, *solid, walkableClimb))
        return false;
    // This filter can make low steps walkable again, while the next two only take walkability
    // away, so it has to run first.
    rcFilterLowHangingWalkableObstacles(&ctx, walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, walkableHeight, walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, walkableHeight, *solid);

    RcPtr<rcCompactHeightfield, rcFreeCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, walkableHeight, walkableClimb, *solid, *chf))
        return false;
    // Obstacles carve before erosion, so that the agent's radius keeps it clear of them too.
    for (const NavSource& s : sources) {
        if (s.mode != NavGeometryMode::Obstacle) continue;
        float poly[8 * 3];
        int n = footprint(s, poly);
        // A box that is flat when seen from above has no area to carve.
        if (n < 3) continue;
        float lo = s.corners[0].y, hi = s.corners[0].y;
        for (const Vec3& c : s.corners) lo = std::min(lo, c.y), hi = std::max(hi, c.y);
        // Starting a step below the box also catches a floor slightly under it: a box from y = 0
        // to 2 with a step of 0.4 carves from -0.4 to 2.
        rcMarkConvexPolyArea(&ctx, poly, n, lo - settings.stepHeight, hi, RC_NULL_AREA, *chf);
    }
    // Pulls the borders in by the agent's radius, so that its centre can follow an edge without
    // its body crossing it.
    if (walkableRadius > 0 && !rcErodeWalkableArea(&ctx, walkableRadius, *chf)) return false;
    // The regions grow from these distances, so the field must come before them and after carving
    // and erosion have settled the borders.
    if (!rcBuildDistanceField(&ctx, *chf)) return false;
    // Converts an area in world units to cells: 2 square units at a cell size of 0.25 are 32
    // cells.
    const int minRegion = static_cast<int>(settings.minRegionArea / (cs * cs));
    if (!rcBuildRegions(&ctx, *chf, 0, minRegion, 400)) return false;

    RcPtr<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, *chf, 1.3f, static_cast<int>(12.0f / cs), *contours))
        return false;
    RcPtr<rcPolyMesh, rcFreePolyMesh> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *contours, DT_VERTS_PER_POLYGON, *pmesh)) return false;
    RcPtr<rcPolyMeshDetail, rcFreePolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
    if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cs * 6.0f, ch, *dmesh)) return false;
    // Slope, carving or erosion may have left no walkable surface, even though walkable boxes
    // exist.
    if (pmesh->npolys == 0) return false;

    // Undoes the shift, so a stored 4 becomes area 3 again. A query filter matches flags, so a
    // polygon left with flags 0 could not be found.
    for (int i = 0; i < pmesh->npolys; ++i) {
        int area = pmesh->areas[i] == RC_NULL_AREA ? 0 : pmesh->areas[i] - 1;
        area = std::clamp(area, 0, 31);
        pmesh->areas[i] = static_cast<unsigned char>(area);
        pmesh->flags[i] = out.areaFlags[area];
    }

    dtNavMeshCreateParams params = {};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // Detour takes the agent's size in world units, unlike the cell counts given to Recast above.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.stepHeight;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cs;
    params.ch = ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        Log::error("Navigation mesh: Detour refused the baked polygons (" +
                   std::to_string(pmesh->npolys) + " polygons, " + std::to_string(pmesh->nverts) +
                   " vertices)");
        return false;
    }
    std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh(dtAllocNavMesh());
    // With DT_TILE_FREE_DATA the mesh owns the data once init succeeds. After a failure it still
    // belongs to this function and has to be freed here.
    if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        Log::error("Navigation mesh: the baked mesh could not be loaded");
        return false;
    }
    out.mesh = std::move(mesh);
    out.polygons = pmesh->npolys;
    return true;
}

}  // namespace rim
