#include "WriteTarget.h"

#include "SystemFileName.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

QString Text(const std::error_code& Error)
{
    return QString::fromLocal8Bit(Error.message());
}

#ifdef Q_OS_UNIX
bool MayFollow(const fs::path& Link, const fs::path& Folder)
{
    struct stat folder {
    };
    struct stat link {
    };
    if (::stat(Folder.c_str(), &folder) != 0 || ::lstat(Link.c_str(), &link) != 0)
        return false;
    const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    return !shared || link.st_uid == ::geteuid() || link.st_uid == folder.st_uid;
}
#else
// Windows folders have no sticky bit, so none is shared that way.
bool MayFollow(const fs::path&, const fs::path&)
{
    return true;
}
#endif

// A path walked part by part, with each link's target put ahead of the rest.
class PathWalk
{
public:
    explicit PathWalk(const fs::path& Absolute) : Walked(Absolute.root_path()) { PushParts(Absolute); }

    // Walks the whole path; an error says why it stopped.
    std::optional<QString> Run()
    {
        while (!Ahead.empty()) {
            const fs::path part = Ahead.back();
            Ahead.pop_back();
            if (part.empty() || part == ".")
                continue;
            if (part == "..") {
                Walked = Walked.parent_path();
                continue;
            }
            const fs::path next = Walked / part;
            std::error_code error;
            const fs::file_status status = fs::symlink_status(next, error);
            if (fs::is_symlink(status)) {
                if (std::optional<QString> refused = Follow(next))
                    return refused;
                continue;
            }
            Walked = next;
            if (!Ahead.empty() && !fs::is_directory(status)) {
                // No folder to go on in: the write fails there with the system's reason.
                std::for_each(Ahead.rbegin(), Ahead.rend(), [this](const fs::path& rest) { Walked /= rest; });
                break;
            }
        }
        return std::nullopt;
    }

    const fs::path& Path() const { return Walked; }

private:
    static constexpr int MaxLinks = 40; // as Linux, before it says ELOOP

    void PushParts(const fs::path& Path)
    {
        const fs::path relative = Path.relative_path();
        Ahead.insert(Ahead.end(), std::make_reverse_iterator(relative.end()),
                     std::make_reverse_iterator(relative.begin()));
    }

    // Goes on at the target of Link, which lies in the folder walked so far.
    std::optional<QString> Follow(const fs::path& Link)
    {
        if (!MayFollow(Link, Walked))
            return QStringLiteral(
                       "Not following the symbolic link %1: it belongs to another user in a sticky world-writable folder")
                .arg(SystemFileName::FromPath(Link));
        if (++Links > MaxLinks)
            return Text(std::make_error_code(std::errc::too_many_symbolic_link_levels));
        std::error_code error;
        const fs::path target = fs::read_symlink(Link, error);
        if (error)
            return Text(error);
        if (target.is_absolute())
            Walked = target.root_path();
        PushParts(target);
        return std::nullopt;
    }

    fs::path Walked;
    std::vector<fs::path> Ahead; // the parts still to walk, the next one last
    int Links = 0;
};

} // namespace

WriteTarget WriteTarget::Of(const QString& FileName)
{
    std::error_code error;
    const fs::path absolute = fs::absolute(SystemFileName::ToPath(FileName), error);
    if (error)
        return {{}, Text(error)};
    PathWalk walk(absolute);
    if (std::optional<QString> refused = walk.Run())
        return {{}, *refused};
    return {SystemFileName::FromPath(walk.Path()), {}};
}
