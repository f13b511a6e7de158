// Navigation mesh: Recast's single-tile build and Detour's queries.
#include "engine/nav/nav_mesh.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <cmath>
#include <cstring>

namespace eng {

namespace {

// Builds a walkable surface from triangles with Recast, packs it into a single Detour tile and
// answers nearest-point, path and height queries on it. Build and FromData both put the tile's
// bytes in mData and finish in Init, which creates the mesh and the query object, so a NavMesh
// they return is ready for queries. Build's stages depend on their order, each working on what the
// one before produced. A failure gives null, with the reason in error if the caller passed one.
constexpr unsigned short kWalkFlag = 1;
// Size of the query's search node pool. When a search uses it up, Detour returns the best way
// found so far, which FindPath treats as partial.
constexpr int kMaxNodes = 2048;

void SetError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

// Recast's owned intermediates, freed on every way out.
struct RecastParts {
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* chf = nullptr;
    rcContourSet* cset = nullptr;
    rcPolyMesh* pmesh = nullptr;
    rcPolyMeshDetail* dmesh = nullptr;
    // Recast's free functions accept null, so leaving Build early is fine with only some of these
    // allocated.
    ~RecastParts() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(chf);
        rcFreeContourSet(cset);
        rcFreePolyMesh(pmesh);
        rcFreePolyMeshDetail(dmesh);
    }
};

bool Finite(const std::vector<float>& v) {
    for (float f : v)
        if (!std::isfinite(f)) return false;
    return true;
}

} // namespace

NavMesh::~NavMesh() {
    // The query refers to the mesh, so it goes first. Either may still be null when Init failed
    // partway.
    dtFreeNavMeshQuery(mQuery);
    dtFreeNavMesh(mMesh);
}

std::unique_ptr<NavMesh> NavMesh::Build(const NavGeometry& geo, const NavSettings& s, std::string* error) {
    if (geo.empty()) {
        SetError(error, "no triangles");
        return nullptr;
    }
    const std::vector<float>& verts = geo.vertices();
    const std::vector<int>& tris = geo.triangles();
    // A single NaN or infinity would spoil the bounds and the grid size computed from them.
    if (!Finite(verts)) {
        SetError(error, "a vertex is not a finite number");
        return nullptr;
    }
    const int nv = geo.vertexCount();
    const int nt = geo.triangleCount();

    rcConfig cfg;
    std::memset(&cfg, 0, sizeof cfg);
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Recast counts in whole voxels. Height and radius round up and climb rounds down, so rounding
    // never credits the agent with more than it can do: a radius of 0.4 with 0.3 cells becomes 2
    // cells, and a climb of 0.5 with 0.2 cells becomes 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(s.edgeMaxLen / cfg.cs);
    cfg.maxSimplificationError = s.edgeMaxError;
    // The setting is the side of a square, while Recast wants an area: 8 becomes 64 cells.
    cfg.minRegionArea = static_cast<int>(s.regionMinSize * s.regionMinSize);
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    // The setting counts cells, so 6 at a cell size of 0.3 samples every 1.8 units. Below 0.9 it
    // becomes 0, which switches the extra height samples off.
    cfg.detailSampleDist = s.detailSampleDist < 0.9f ? 0.0f : cfg.cs * s.detailSampleDist;
    cfg.detailSampleMaxError = cfg.ch * s.detailSampleMaxError;
    rcCalcBounds(verts.data(), nv, cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // Ground narrower than half a cell rounds to zero cells, and the upper limit bounds the memory
    // the height field takes.
    if (cfg.width <= 0 || cfg.height <= 0 || cfg.width > 4096 || cfg.height > 4096) {
        SetError(error, "the ground's bounds give a grid of " + std::to_string(cfg.width) + " x " +
                            std::to_string(cfg.height) + " cells (at most 4096 a side)");
        return nullptr;
    }

    rcContext ctx(false);
    RecastParts rc;
    rc.solid = rcAllocHeightfield();
    if (!rc.solid || !rcCreateHeightfield(&ctx, *rc.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        SetError(error, "the height field could not be made");
        return nullptr;
    }
    // Walkable ground by slope, whichever way a triangle is wound; obstacles never.
    const float walkCos = std::cos(s.agentMaxSlope / 180.0f * 3.14159265f);
    // Everything starts as not walkable. Obstacle triangles keep that value but are still
    // rasterised below, which is how they take up space.
    std::vector<unsigned char> areas(static_cast<std::size_t>(nt), RC_NULL_AREA);
    for (int t = 0; t < nt; ++t) {
        if (!geo.walkable()[t]) continue;
        const float* a = &verts[tris[3 * t] * 3];
        const float* b = &verts[tris[3 * t + 1] * 3];
        const float* c = &verts[tris[3 * t + 2] * 3];
        const glm::vec3 n = glm::cross(glm::vec3(b[0] - a[0], b[1] - a[1], b[2] - a[2]),
                                       glm::vec3(c[0] - a[0], c[1] - a[1], c[2] - a[2]));
        const float len = glm::length(n);
        // The normal's vertical share is 1 on flat ground and 0 on a wall; at a limit of 45
        // degrees it must exceed about 0.707. A triangle without area has no normal and stays
        // unwalkable.
        if (len > 0.0f && std::fabs(n.y) / len > walkCos) areas[t] = RC_WALKABLE_AREA;
    }
    if (!rcRasterizeTriangles(&ctx, verts.data(), nv, tris.data(), areas.data(), nt, *rc.solid, cfg.walkableClimb)) {
        SetError(error, "the triangles could not be rasterised");
        return nullptr;
    }
    // These filters edit the walkable marks on the spans: low steps become passable, then ledges
    // and places without headroom are closed. They must run before the compact field, which takes
    // over only walkable spans.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *rc.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *rc.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *rc.solid);

    rc.chf = rcAllocCompactHeightfield();
    if (!rc.chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *rc.solid, *rc.chf)) {
        SetError(error, "the compact height field could not be made");
        return nullptr;
    }
    // Eroding by the agent's radius first lets later queries treat the agent as a point. The
    // regions are grown from the distance field, so that has to exist before them.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *rc.chf) || !rcBuildDistanceField(&ctx, *rc.chf) ||
        !rcBuildRegions(&ctx, *rc.chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        SetError(error, "the walkable regions could not be found");
        return nullptr;
    }
    rc.cset = rcAllocContourSet();
    if (!rc.cset || !rcBuildContours(&ctx, *rc.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *rc.cset)) {
        SetError(error, "the contours could not be traced");
        return nullptr;
    }
    rc.pmesh = rcAllocPolyMesh();
    if (!rc.pmesh || !rcBuildPolyMesh(&ctx, *rc.cset, cfg.maxVertsPerPoly, *rc.pmesh)) {
        SetError(error, "the polygons could not be made");
        return nullptr;
    }
    // Recast counts an empty result as success, so ground that is too steep or too narrow is
    // caught here.
    if (rc.pmesh->npolys == 0) {
        SetError(error, "nothing is walkable");
        return nullptr;
    }
    rc.dmesh = rcAllocPolyMeshDetail();
    if (!rc.dmesh || !rcBuildPolyMeshDetail(&ctx, *rc.pmesh, *rc.chf, cfg.detailSampleDist,
                                            cfg.detailSampleMaxError, *rc.dmesh)) {
        SetError(error, "the detail mesh could not be made");
        return nullptr;
    }
    // Detour's default filter passes only polygons with a flag set; without this step the queries
    // would find nothing.
    for (int i = 0; i < rc.pmesh->npolys; ++i)
        if (rc.pmesh->areas[i] == RC_WALKABLE_AREA) rc.pmesh->flags[i] = kWalkFlag;

    dtNavMeshCreateParams params;
    std::memset(&params, 0, sizeof params);
    params.verts = rc.pmesh->verts;
    params.vertCount = rc.pmesh->nverts;
    params.polys = rc.pmesh->polys;
    params.polyAreas = rc.pmesh->areas;
    params.polyFlags = rc.pmesh->flags;
    params.polyCount = rc.pmesh->npolys;
    params.nvp = rc.pmesh->nvp;
    params.detailMeshes = rc.dmesh->meshes;
    params.detailVerts = rc.dmesh->verts;
    params.detailVertsCount = rc.dmesh->nverts;
    params.detailTris = rc.dmesh->tris;
    params.detailTriCount = rc.dmesh->ntris;
    // These three are in world units, unlike the voxel counts in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, rc.pmesh->bmin);
    rcVcopy(params.bmax, rc.pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* navData = nullptr;
    int navSize = 0;
    if (!dtCreateNavMeshData(&params, &navData, &navSize)) {
        SetError(error, "Detour could not pack the polygons");
        return nullptr;
    }
    std::unique_ptr<NavMesh> mesh(new NavMesh());
    // Detour allocated navData, so it is copied and then released with dtFree. Keeping the bytes
    // in mData lets a fresh build and a loaded one share Init.
    mesh->mData.assign(navData, navData + navSize);
    dtFree(navData);
    if (!mesh->Init(error)) return nullptr;
    return mesh;
}

std::unique_ptr<NavMesh> NavMesh::FromData(const std::vector<unsigned char>& data, std::string* error) {
    // Init copies a whole header out of the data before looking at it, so at least that much must
    // be there.
    if (data.size() < sizeof(dtMeshHeader)) {
        SetError(error, "too short for a mesh tile");
        return nullptr;
    }
    std::unique_ptr<NavMesh> mesh(new NavMesh());
    mesh->mData = data;
    if (!mesh->Init(error)) return nullptr;
    return mesh;
}

bool NavMesh::Init(std::string* error) {
    dtMeshHeader header;
    // Copied into a local because a byte buffer promises no alignment for the struct.
    std::memcpy(&header, mData.data(), sizeof header);
    // Turns away data written by a Detour with another tile format, such as an outdated cache
    // entry.
    if (header.magic != DT_NAVMESH_MAGIC || header.version != DT_NAVMESH_VERSION) {
        SetError(error, "not a mesh tile of this Detour version");
        return false;
    }
    // Detour keeps its own copy, freed with the mesh; ours stays for the cache.
    auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<int>(mData.size()), DT_ALLOC_PERM));
    if (!copy) {
        SetError(error, "out of memory");
        return false;
    }
    std::memcpy(copy, mData.data(), mData.size());
    mMesh = dtAllocNavMesh();
    if (!mMesh || dtStatusFailed(mMesh->init(copy, static_cast<int>(mData.size()), DT_TILE_FREE_DATA))) {
        if (mMesh) dtFreeNavMesh(mMesh);
        else dtFree(copy);
        mMesh = nullptr;
        SetError(error, "Detour refused the tile");
        return false;
    }
    mQuery = dtAllocNavMeshQuery();
    if (!mQuery || dtStatusFailed(mQuery->init(mMesh, kMaxNodes))) {
        // Nothing is freed here: both callers drop the object, and its destructor releases the
        // mesh and the query.
        SetError(error, "the query could not be made");
        return false;
    }
    mMin = {header.bmin[0], header.bmin[1], header.bmin[2]};
    mMax = {header.bmax[0], header.bmax[1], header.bmax[2]};
    return true;
}

int NavMesh::polygonCount() const {
    // The pointer to const selects Detour's public getTile; the non-const overload is private.
    // Tile 0 is the only one, as Init sets up a single-tile mesh.
    const dtNavMesh* m = mMesh;
    const dtMeshTile* tile = m->getTile(0);
    return tile && tile->header ? tile->header->polyCount : 0;
}

std::optional<glm::vec3> NavMesh::NearestPoint(const glm::vec3& pos, const glm::vec3& extents) const {
    dtQueryFilter filter;
    dtPolyRef ref = 0;
    float nearest[3];
    const float p[3] = {pos.x, pos.y, pos.z};
    const float e[3] = {extents.x, extents.y, extents.z};
    // Detour reports success even when the box holds no polygon, so the reference has to be
    // checked as well. The extents are half sizes, measured each way from pos.
    if (dtStatusFailed(mQuery->findNearestPoly(p, e, &filter, &ref, nearest)) || ref == 0) return std::nullopt;
    return glm::vec3(nearest[0], nearest[1], nearest[2]);
}

bool NavMesh::FindPath(const glm::vec3& start, const glm::vec3& end, std::vector<glm::vec3>& corners,
                       bool* reached) const {
    // Both outputs are reset before the first return, so no caller sees results from an earlier
    // path.
    corners.clear();
    if (reached) *reached = false;
    dtQueryFilter filter;
    const float ext[3] = {2.0f, 4.0f, 2.0f};
    const float s[3] = {start.x, start.y, start.z};
    const float e[3] = {end.x, end.y, end.z};
    dtPolyRef startRef = 0, endRef = 0;
    float sp[3], ep[3];
    // Only a start off the mesh makes the call fail. Past this point it returns true with at least
    // one corner.
    if (dtStatusFailed(mQuery->findNearestPoly(s, ext, &filter, &startRef, sp)) || startRef == 0) return false;
    // An end far off the mesh: look wider for the nearest point of the ground.
    const float wide[3] = {50.0f, 50.0f, 50.0f};
    // An end 10 units beside the mesh misses the 2-unit box and is found by the wide one;
    // endOnMesh stays false, so reached will too.
    const bool endOnMesh = dtStatusSucceed(mQuery->findNearestPoly(e, ext, &filter, &endRef, ep)) && endRef != 0;
    if (!endOnMesh &&
        (dtStatusFailed(mQuery->findNearestPoly(e, wide, &filter, &endRef, ep)) || endRef == 0)) {
        // With no ground near the end, the way is just the start. NavAgent::SetDestination drops
        // that corner and stays stopped.
        corners.emplace_back(sp[0], sp[1], sp[2]);
        return true;
    }
    dtPolyRef polys[kMaxPathPolys];
    int npolys = 0;
    const dtStatus st = mQuery->findPath(startRef, endRef, sp, ep, &filter, polys, &npolys, kMaxPathPolys);
    if (dtStatusFailed(st) || npolys == 0) {
        corners.emplace_back(sp[0], sp[1], sp[2]);
        return true;
    }
    // A partial way ends on the last polygon it reached, at its point closest to the end.
    float target[3] = {ep[0], ep[1], ep[2]};
    // A polygon list cut off at kMaxPathPolys does not end on endRef, so it counts as partial like
    // a blocked way.
    const bool whole = polys[npolys - 1] == endRef && !dtStatusDetail(st, DT_PARTIAL_RESULT);
    if (!whole) mQuery->closestPointOnPoly(polys[npolys - 1], ep, target, nullptr);
    float straight[kMaxCorners * 3];
    int ncorners = 0;
    // Pulls the way tight through the polygons, leaving the start, the turning points and the
    // target, three floats each.
    mQuery->findStraightPath(sp, target, polys, npolys, straight, nullptr, nullptr, &ncorners, kMaxCorners);
    for (int i = 0; i < ncorners; ++i) corners.emplace_back(straight[3 * i], straight[3 * i + 1], straight[3 * i + 2]);
    if (corners.empty()) corners.emplace_back(sp[0], sp[1], sp[2]);
    if (reached) *reached = whole && endOnMesh;
    return true;
}

std::optional<float> NavMesh::HeightAt(float x, float z, float fromY, float maxDrop) const {
    dtQueryFilter filter;
    const float p[3] = {x, fromY, z};
    // A thin column reaching maxDrop both up and down: fromY 10 with maxDrop 3 searches heights 7
    // to 13.
    const float ext[3] = {0.1f, maxDrop, 0.1f};
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(mQuery->findNearestPoly(p, ext, &filter, &ref, nearest)) || ref == 0) return std::nullopt;
    float h = 0.0f;
    // The polygon found may only come near the column. This call fails when x, z lies outside it,
    // so no height is made up beyond the edge; otherwise the height comes from the detail mesh.
    if (dtStatusFailed(mQuery->getPolyHeight(ref, p, &h))) return std::nullopt;
    return h;
}

} // namespace eng
