// Built navigation meshes kept on disk under the data folder, keyed by the hash of the
// geometry and settings they were built from: a cached mesh loads in a fraction of a build.
#pragma once

#include "engine/nav/nav_mesh.h"

#include <memory>
#include <string>

namespace eng {

class NavMeshCache {
public:
    enum class source { cache, built, failed };

    struct Result {
        std::unique_ptr<NavMesh> mesh; // none when the geometry builds nothing
        source from = source::failed;
    };

    // The mesh for `geometry` named `name` ("Island_01"): read from DIR/nav/NAME.nav when
    // that file carries the geometry's hash and whole, intact bytes; otherwise built, and
    // written there (atomically, through a temporary file) for the next time. A damaged
    // or stale file is logged and replaced, never trusted. An empty `dir` builds without
    // caching; a folder that cannot be written only loses the cache (logged).
    static Result LoadOrBuild(const std::string& dir, const std::string& name, const NavGeometry& geometry,
                              const NavSettings& settings);

    static std::string PathFor(const std::string& dir, const std::string& name);

    // The file's format: magic, format version, geometry hash, byte count, checksum, bytes.
    static constexpr char kMagic[8] = {'S', 'W', 'N', 'A', 'V', 'M', 'S', 'H'};
    static constexpr unsigned kVersion = 1;
};

} // namespace eng
