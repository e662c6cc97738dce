#include "platform/paths.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <mutex>
#include <unordered_map>

#include <boost/filesystem/operations.hpp>

namespace fs = boost::filesystem;

namespace {

std::string foldCase(const std::string& s)
{
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

struct Stamp {
    int64_t mtimeNs = -1;
    int64_t ctimeNs = -1;
    ino_t inode = 0;
    bool operator==(const Stamp& o) const
    {
        return mtimeNs == o.mtimeNs && ctimeNs == o.ctimeNs && inode == o.inode;
    }
};

bool folderStamp(const std::string& folder, Stamp& stamp)
{
    struct stat st;
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    stamp.mtimeNs = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp.ctimeNs = int64_t(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    stamp.inode = st.st_ino;
    return true;
}

int64_t wallNowNs()
{
    using namespace std::chrono;
    return duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
}

struct Listing {
    Stamp stamp;
    int64_t readAtNs = 0;
    // folded name -> the name on disk (the byte-wise smallest when several
    // names differ only in case)
    std::map<std::string, std::string> byFolded;
};

std::mutex g_cacheMutex;
std::unordered_map<std::string, Listing> g_cache;

bool readListing(const std::string& folder, const Stamp& stamp, Listing& out)
{
    out = Listing();
    out.stamp = stamp;
    out.readAtNs = wallNowNs();
    boost::system::error_code ec;
    fs::directory_iterator it(folder, ec), end;
    if (ec)
        return false;
    for (; it != end; it.increment(ec)) {
        if (ec)
            break;
        const std::string name = it->path().filename().string();
        const std::string key = foldCase(name);
        auto found = out.byFolded.find(key);
        if (found == out.byFolded.end() || name < found->second)
            out.byFolded[key] = name;
    }
    return true;
}

// The name on disk in `folder` that equals `name` without regard to ASCII
// case; empty when there is none.
std::string matchInFolder(const std::string& folder, const std::string& name)
{
    Stamp stamp;
    if (!folderStamp(folder, stamp))
        return std::string();
    const std::string key = foldCase(name);
    std::lock_guard<std::mutex> lock(g_cacheMutex);
    Listing& listing = g_cache[folder];
    bool fresh = false;
    if (!(listing.stamp == stamp)) {
        if (!readListing(folder, stamp, listing))
            return std::string();
        fresh = true;
    }
    auto found = listing.byFolded.find(key);
    if (found != listing.byFolded.end())
        return found->second;
    // The folder's time stamp may not tick between two changes that come in
    // quick succession: a listing read close to the last change is re-read
    // on a miss.
    const int64_t changedNs = std::max(stamp.mtimeNs, stamp.ctimeNs);
    if (!fresh && listing.readAtNs - changedNs < 2000000000LL) {
        if (!readListing(folder, stamp, listing))
            return std::string();
        found = listing.byFolded.find(key);
        if (found != listing.byFolded.end())
            return found->second;
    }
    return std::string();
}

bool existsExact(const std::string& p)
{
    struct stat st;
    return ::stat(p.c_str(), &st) == 0;
}

}  // namespace

fs::path resolvePathNoCase(const std::string& path)
{
    if (path.empty() || existsExact(path))
        return fs::path(path);

    // Walk the components; keep what resolves, take the rest as given.
    std::string resolved;
    std::size_t pos = 0;
    if (path[0] == '/') {
        resolved = "/";
        pos = 1;
    }
    bool matching = true;
    while (pos <= path.size()) {
        std::size_t slash = path.find('/', pos);
        if (slash == std::string::npos)
            slash = path.size();
        const std::string part = path.substr(pos, slash - pos);
        pos = slash + 1;
        if (part.empty())
            continue;
        const std::string folder = resolved.empty() ? std::string(".") : resolved;
        std::string next = part;
        if (matching && part != "." && part != "..") {
            const std::string candidate =
                resolved.empty() ? part : (resolved.back() == '/' ? resolved + part : resolved + "/" + part);
            if (!existsExact(candidate)) {
                const std::string onDisk = matchInFolder(folder, part);
                if (onDisk.empty())
                    matching = false;
                else
                    next = onDisk;
            }
        }
        if (resolved.empty())
            resolved = next;
        else if (resolved.back() == '/')
            resolved += next;
        else
            resolved += "/" + next;
    }
    if (!path.empty() && path.back() == '/' && !resolved.empty() && resolved.back() != '/')
        resolved += '/';
    return fs::path(resolved);
}

fs::path resolvePathNoCase(const fs::path& path)
{
    return resolvePathNoCase(path.string());
}

fs::path resolvePathNoCase(const char* path)
{
    return resolvePathNoCase(std::string(path ? path : ""));
}

bool fileExistsNoCase(const std::string& path)
{
    struct stat st;
    const std::string p = resolvePathNoCase(path).string();
    return ::stat(p.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool directoryExistsNoCase(const std::string& path)
{
    struct stat st;
    const std::string p = resolvePathNoCase(path).string();
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool pathExistsNoCase(const std::string& path)
{
    return existsExact(resolvePathNoCase(path).string());
}

std::FILE* openForReadNoCase(const std::string& path, const char* mode)
{
    if (path.empty())
        return nullptr;
    return std::fopen(resolvePathNoCase(path).string().c_str(), mode ? mode : "rb");
}

std::vector<std::string> listDirectory(const fs::path& folder)
{
    std::vector<std::string> names;
    const fs::path resolved = resolvePathNoCase(folder);
    boost::system::error_code ec;
    fs::directory_iterator it(resolved, ec), end;
    if (ec)
        return names;
    for (; it != end; it.increment(ec)) {
        if (ec)
            break;
        names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());   // std::string compares as unsigned bytes
    return names;
}

void clearPathCache()
{
    std::lock_guard<std::mutex> lock(g_cacheMutex);
    g_cache.clear();
}

fs::path executablePath()
{
    boost::system::error_code ec;
    fs::path p = fs::read_symlink("/proc/self/exe", ec);
    if (ec)
        return fs::path();
    return p;
}

fs::path userSupportFolder()
{
    fs::path base;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (home && *home) {
            base = home;
        } else {
            const passwd* pw = ::getpwuid(::getuid());
            base = (pw && pw->pw_dir) ? pw->pw_dir : "/tmp";
        }
        base /= ".local/share";
    }
    const fs::path folder = base / "Qirth 2";
    boost::system::error_code ec;
    fs::create_directories(folder, ec);
    return folder;
}
