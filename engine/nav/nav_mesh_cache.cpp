// Navigation mesh cache: one file per named mesh, checked before it is believed.
#include "engine/nav/nav_mesh_cache.h"

#include "engine/core/log.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace eng {

namespace {

// LoadOrBuild hashes the geometry together with the settings, tries the file kept under that name,
// and on a refusal builds the mesh and writes its bytes back. ReadCached tests the header before
// the payload, so NavMesh::FromData sees the bytes only once their length and checksum agree. The
// `why` text also steers control: LoadOrBuild compares it with "none" and "stale" to pick the log
// line, so those two words must match in both places. A failed write costs only the file, since
// the built mesh is already in the result.
constexpr std::size_t kMaxBytes = 64u * 1024u * 1024u;

// Each byte is xored in before the multiply, so the order of bytes matters and the product wraps
// modulo 2^64. No bytes give the starting value. Changing either constant makes existing files
// fail their checksum.
std::uint64_t Checksum(const unsigned char* p, std::size_t n) {
    std::uint64_t h = 1469598103934665603ull;
    for (std::size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}

// Copied to and from disk as raw memory, in the machine's byte order. The fields take 8 + 4 + 4 +
// 8 + 8 + 8 = 40 bytes, with `reserved` keeping `hash` on an 8-byte boundary. A change of layout
// needs a new kVersion.
struct Header {
    char magic[8];
    std::uint32_t version;
    std::uint32_t reserved;
    std::uint64_t hash;
    std::uint64_t size;
    std::uint64_t checksum;
};

// The mesh stored at `path` for `hash`; none with the reason when it cannot be used.
std::unique_ptr<NavMesh> ReadCached(const std::string& path, std::uint64_t hash, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "none";
        return nullptr;
    }
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Header h;
    // Must come before the memcpy, and it also keeps the size subtraction further down from
    // wrapping below zero.
    if (bytes.size() < sizeof h) {
        why = "shorter than its header";
        return nullptr;
    }
    std::memcpy(&h, bytes.data(), sizeof h);
    if (std::memcmp(h.magic, NavMeshCache::kMagic, sizeof h.magic) != 0) {
        why = "not a navigation mesh file";
        return nullptr;
    }
    if (h.version != NavMeshCache::kVersion) {
        why = "format version " + std::to_string(h.version);
        return nullptr;
    }
    if (h.hash != hash) {
        why = "stale";
        return nullptr;
    }
    // The payload must fill the rest of the file exactly: a 140-byte file has to declare 100.
    if (h.size > kMaxBytes || h.size != bytes.size() - sizeof h) {
        why = "cut short or padded";
        return nullptr;
    }
    if (Checksum(bytes.data() + sizeof h, h.size) != h.checksum) {
        why = "checksum mismatch";
        return nullptr;
    }
    std::vector<unsigned char> data(bytes.begin() + sizeof h, bytes.end());
    std::string error;
    std::unique_ptr<NavMesh> mesh = NavMesh::FromData(data, &error);
    if (!mesh) why = error;
    return mesh;
}

bool WriteCached(const std::string& path, std::uint64_t hash, const std::vector<unsigned char>& data,
                 std::string& why) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (ec) {
        why = ec.message();
        return false;
    }
    Header h;
    std::memcpy(h.magic, NavMeshCache::kMagic, sizeof h.magic);
    h.version = NavMeshCache::kVersion;
    h.reserved = 0;
    h.hash = hash;
    h.size = data.size();
    h.checksum = Checksum(data.data(), data.size());
    // The temporary file sits beside the target, so the rename stays within one folder and readers
    // never find a half-written file under the final name.
    const std::string tmp = path + ".tmp";
    {
        // The inner scope closes the stream before the rename.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        // Flushing first makes errors from buffered bytes show in the stream state tested next.
        out.flush();
        if (!out) {
            why = "cannot write " + tmp;
            std::filesystem::remove(tmp, ec);
            return false;
        }
    }
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        // The message is taken before the clean-up, because remove() overwrites `ec`.
        why = ec.message();
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

} // namespace

std::string NavMeshCache::PathFor(const std::string& dir, const std::string& name) {
    return (std::filesystem::path(dir) / "nav" / (name + ".nav")).string();
}

NavMeshCache::Result NavMeshCache::LoadOrBuild(const std::string& dir, const std::string& name,
                                               const NavGeometry& geometry, const NavSettings& settings) {
    Result r;
    const std::uint64_t hash = geometry.Hash(settings);
    // An empty path stands for "no caching" and skips both the read and the write.
    const std::string path = dir.empty() ? std::string() : PathFor(dir, name);
    if (!path.empty()) {
        std::string why;
        r.mesh = ReadCached(path, hash, why);
        if (r.mesh) {
            r.from = source::cache;
            return r;
        }
        if (why == "stale") Log::Info("NavMeshCache : " + name + " changed, rebuilding its mesh");
        else if (why != "none") Log::Warning("NavMeshCache : " + path + " is damaged (" + why + "), rebuilding it");
    }
    std::string error;
    r.mesh = NavMesh::Build(geometry, settings, &error);
    if (!r.mesh) {
        Log::Warning("NavMesh : " + name + " builds no mesh (" + error + ")");
        r.from = source::failed;
        return r;
    }
    r.from = source::built;
    if (!path.empty()) {
        std::string why;
        if (!WriteCached(path, hash, r.mesh->data(), why))
            Log::Warning("NavMeshCache : cannot keep " + path + " (" + why + ")");
    }
    return r;
}

} // namespace eng
