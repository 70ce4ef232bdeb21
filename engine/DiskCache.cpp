/*
 * Keeps data that can be made again as named entries on disk, in one folder per build of the
 * program. Store puts a header with the caller's version, the length and a hash before the
 * payload; Load checks them in turn and returns nothing when one does not fit. Both mark the
 * build's folder as used, and Store then removes folders of other builds, oldest first, while the
 * total is over the limit. An empty cache folder turns the cache off.
 */
#include "engine/DiskCache.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/Files.h"
#include "engine/Log.h"

#include <sys/stat.h>
#include <unistd.h>

namespace eng::DiskCache {
namespace {

// Begins each entry; changing it makes Load drop those already stored.
constexpr std::string_view kMagic = "zellora cache 1\n";

struct CacheState {
    // Tells a folder not yet chosen from one set to empty, which must not fall back to the
    // default.
    bool chosen = false;
    std::string folder;
    uint64_t sizeLimit = kDefaultSizeLimit;
};

CacheState& S() {
    static CacheState s;
    return s;
}

std::string DefaultFolder() {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    // A relative XDG_CACHE_HOME is passed over, since it would move with the working directory.
    if (xdg && *xdg == '/') return std::string(xdg) + "/zellora";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.cache/zellora";
    return {};
}

// Names are our own fixed words; anything else would leave the folder.
bool PlainName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name) {
        // Without "." and "/" a name can reach neither a parent nor a subfolder. Capital letters
        // are refused too.
        bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!ok) return false;
    }
    return true;
}

// Lowest byte first on any machine: 258 is written as 2, 1 and six zero bytes. GetU64 reads the
// same order.
void PutU64(std::string& out, uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
}

uint64_t GetU64(const uint8_t* p) {
    uint64_t v = 0;
    // The cast has to come before the shift: a byte would be promoted to int, too narrow for
    // shifts up to 56.
    for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(p[i]) << (8 * i);
    return v;
}

constexpr std::string_view kBuildPrefix = "build-";

// Every file under `folder`, in bytes; what cannot be read counts nothing.
uint64_t FolderBytes(const std::filesystem::path& folder) {
    uint64_t total = 0;
    std::error_code ec;
    // With ec an error ends the walk and keeps the sum so far, where a plain ++ could throw.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code sizeError;
        if (it->is_regular_file(sizeError)) {
            const uintmax_t size = it->file_size(sizeError);
            if (!sizeError) total += size;
        }
    }
    return total;
}

// Marks the running build's folder as used now, so it is the last to go.
void Touch(const std::string& folder) {
    std::error_code ec;
    // Loading writes nothing into the folder, so without this a build that only reads would look
    // unused to Prune. A failure only leaves the older time.
    std::filesystem::last_write_time(folder, std::filesystem::file_time_type::clock::now(), ec);
}

// While the cache folder holds more than the limit, the folders of the other builds go, the one
// used longest ago first; so do entries of the layout before builds had folders (files straight in
// the cache folder).
void Prune() {
    namespace fs = std::filesystem;
    const std::string own = BuildFolder();
    struct Other {
        fs::path path;
        fs::file_time_type used;
        uint64_t bytes = 0;
    };
    std::vector<Other> others;
    uint64_t total = 0;
    std::error_code ec;
    for (auto it = fs::directory_iterator(Folder(), ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::path path = it->path();
        const std::string name = path.filename().string();
        std::error_code entryError;
        // These files go whatever the limit; the entries of builds lie one level deeper and are
        // not met here.
        if (it->is_regular_file(entryError) && path.extension() == ".cache") {
            fs::remove(path, entryError);
            continue;
        }
        // Anything without the build prefix is neither counted nor removed.
        if (!it->is_directory(entryError) || !name.starts_with(kBuildPrefix)) continue;
        const uint64_t bytes = FolderBytes(path);
        // The running build counts towards the total but is not a candidate, so the total can stay
        // over the limit after all the others are gone.
        total += bytes;
        if (path.string() == own) continue;
        // If the time cannot be read, the call returns the earliest possible one, which puts that
        // folder first in line.
        others.push_back({path, it->last_write_time(entryError), bytes});
    }
    std::sort(others.begin(), others.end(), [](const Other& a, const Other& b) { return a.used < b.used; });
    for (const Other& o : others) {
        // With a limit of 100, an own folder of 40 and others of 50 and 30, the total is 120; if
        // the 50 is the older it goes, 70 remain and the 30 stays.
        if (total <= S().sizeLimit) break;
        std::error_code removeError;
        fs::remove_all(o.path, removeError);
        // A folder that could not be removed stays in the total, and the next oldest is tried.
        if (removeError) continue;
        total -= o.bytes;
        Log::Verbose("Cache: " + o.path.string() + " of another build removed: the cache folder was past its limit");
    }
}

}  // namespace

const std::string& Folder() {
    CacheState& s = S();
    if (!s.chosen) {
        s.folder = DefaultFolder();
        s.chosen = true;
    }
    return s.folder;
}

void SetFolder(std::string folder) {
    S().folder = std::move(folder);
    S().chosen = true;
}

const std::string& ProgramVersion() {
    // The size and modification time of the running binary stand for its version, so a rebuild
    // normally changes it with no number to keep by hand. Read once and kept for the whole run.
    static const std::string version = [] {
        struct stat st {};
        if (::stat("/proc/self/exe", &st) != 0) return std::string("unknown");
        return std::to_string(st.st_size) + "-" + std::to_string(st.st_mtim.tv_sec) + "." +
               std::to_string(st.st_mtim.tv_nsec);
    }();
    return version;
}

std::string BuildFolder() {
    if (Folder().empty()) return {};
    // Sixteen hexadecimal digits and the closing zero.
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(Hash(ProgramVersion())));
    return Folder() + "/" + std::string(kBuildPrefix) + digits;
}

std::string EntryPath(std::string_view name) {
    // Checks neither part: Load and Store first make sure that the folder is not empty and the
    // name is plain.
    return BuildFolder() + "/" + std::string(name) + ".cache";
}

void SetSizeLimit(uint64_t bytes) {
    S().sizeLimit = bytes;
}

// Names the build folder and checks the payload, so a change to the mixing leaves earlier entries
// unfound.
uint64_t Hash(std::string_view bytes) {
    // Eight bytes a step, mixed by multiplication: fast enough for megabytes at start-up.
    uint64_t h = 0x9E3779B97F4A7C15ull ^ bytes.size();
    size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        uint64_t w;
        // memcpy because the data may not be aligned for a uint64_t. The word is in the machine's
        // byte order, so the hash differs between byte orders.
        std::memcpy(&w, bytes.data() + i, 8);
        h = (h ^ (w * 0xBF58476D1CE4E5B9ull)) * 0x94D049BB133111EBull;
        h ^= h >> 29;
    }
    // Takes the last 0 to 7 bytes: of 19, the loop above reads two words and this one three bytes.
    // The cast gives the same value where char is signed.
    for (; i < bytes.size(); ++i) h = (h ^ static_cast<uint8_t>(bytes[i])) * 0x100000001B3ull;
    h ^= h >> 32;
    return h;
}

std::optional<std::vector<uint8_t>> Load(std::string_view name, std::string_view version) {
    if (Folder().empty() || !PlainName(name)) return std::nullopt;
    const std::string path = EntryPath(name);
    auto bytes = Files::ReadAll(path);
    if (!bytes) return std::nullopt;
    // magic, version length, version, payload length, payload hash, payload
    size_t head = kMagic.size() + 8;
    const uint8_t* p = bytes->data();
    auto stale = [&](const char* why) -> std::optional<std::vector<uint8_t>> {
        Log::Verbose("Cache: " + path + " " + why + "; it is made anew");
        return std::nullopt;
    };
    // The size is tested first, so the comparison and the length read next stay inside the file's
    // bytes.
    if (bytes->size() < head || std::memcmp(p, kMagic.data(), kMagic.size()) != 0)
        return stale("is not ours");
    uint64_t versionLength = GetU64(p + kMagic.size());
    // Testing equality first ties versionLength to the caller's own size, so a damaged number
    // cannot make the sum wrap. The 16 bytes are the payload's length and hash.
    if (versionLength != version.size() || bytes->size() - head < versionLength + 16)
        return stale("was made by another build");
    if (std::memcmp(p + head, version.data(), version.size()) != 0) return stale("was made by another build");
    size_t at = head + version.size();
    uint64_t length = GetU64(p + at);
    uint64_t hash = GetU64(p + at + 8);
    at += 16;
    // The length must match exactly, so extra bytes at the end are refused as well.
    if (length != bytes->size() - at) return stale("is cut short");
    std::string_view payload(reinterpret_cast<const char*>(p + at), length);
    if (Hash(payload) != hash) return stale("is damaged");
    // Moves the payload to the front of the same buffer; p and payload no longer match it after
    // this.
    bytes->erase(bytes->begin(), bytes->begin() + static_cast<std::ptrdiff_t>(at));
    Touch(BuildFolder());
    return std::move(bytes).Value();
}

bool Store(std::string_view name, std::string_view version, std::string_view bytes) {
    if (Folder().empty() || !PlainName(name)) return false;
    std::string out;
    // 24 is three numbers of 8 bytes: the version's length, the payload's length and its hash.
    out.reserve(kMagic.size() + 24 + version.size() + bytes.size());
    out.append(kMagic);
    PutU64(out, version.size());
    out.append(version);
    PutU64(out, bytes.size());
    PutU64(out, Hash(bytes));
    out.append(bytes);
    // Not waited for on the disk: an entry a power loss cuts short fails its hash when read, and is
    // made anew; the first start does not wait for the atlas to reach the disk.
    if (Status written = Files::WriteAtomic(EntryPath(name), out, Files::Folder::Create, Files::Flush::ToSystem);
        !written) {
        Log::Verbose("Cache: " + written.Error());
        return false;
    }
    Touch(BuildFolder());
    // Runs after the write so that the new entry is counted; a failed write returns earlier and
    // removes nothing.
    Prune();
    return true;
}

}  // namespace eng::DiskCache
