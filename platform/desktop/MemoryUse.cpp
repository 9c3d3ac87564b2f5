#include "MemoryUse.h"

#include "DefinitionSource.h"

#include <QDirIterator>
#include <QResource>
#include <algorithm>
#include <cstdlib> // defines __GLIBC__ where the C library is glibc
#include <vector>

#ifdef Q_OS_LINUX
#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

#ifdef __GLIBC__
#include <malloc.h>
#endif

void useOneAllocatorArena()
{
#ifdef __GLIBC__
    // Each thread that decodes pictures would otherwise keep an arena of its own, tens of
    // megabytes that are never given back.
    mallopt(M_ARENA_MAX, 1);
#endif
}

#ifdef Q_OS_LINUX
namespace {

using Stretch = std::pair<quintptr, quintptr>; // [from, to) in the program's memory

// Where the embedded pictures and compiled screens lie, less the copies made at their boxes'
// size, which are read in place for as long as they are shown: runs of resources that follow
// each other in the program, whole pages only, since bytes beside a run may be read in place.
std::vector<Stretch> readOnceStretches()
{
    const QString readInPlace = boxCopyResourcePath(QStringLiteral(".")); // the ending of every box copy
    std::vector<Stretch> pieces;
    for (const char *folder : {":/art", ":/model"}) {
        QDirIterator entries(QString::fromLatin1(folder), QDir::Files, QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            const QString path = entries.next();
            const QResource resource(path);
            Dl_info object;
            if (path.endsWith(readInPlace) || !resource.data() || !dladdr(resource.data(), &object))
                continue; // not mapped from the program file, or still read: left alone
            pieces.push_back({quintptr(resource.data()), quintptr(resource.data()) + quintptr(resource.size())});
        }
    }
    std::sort(pieces.begin(), pieces.end());
    constexpr quintptr header = 16; // the length fields between two resources' bytes
    std::vector<Stretch> runs;
    for (const Stretch &piece : pieces) {
        if (!runs.empty() && piece.first <= runs.back().second + header)
            runs.back().second = std::max(runs.back().second, piece.second);
        else
            runs.push_back(piece);
    }
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    for (Stretch &run : runs)
        run = {(run.first + page - 1) & ~(page - 1), run.second & ~(page - 1)};
    return runs;
}

} // namespace
#endif

void giveBackMemory()
{
#ifdef Q_OS_LINUX
    static const std::vector<Stretch> stretches = readOnceStretches();
    for (const auto &[from, to] : stretches)
        if (to > from)
            madvise(reinterpret_cast<void *>(from), to - from, MADV_DONTNEED);
#endif
#ifdef __GLIBC__
    // The heap's free pages between blocks still in use, not only its free top: a screen's
    // pictures and buffers leave such gaps when the screen goes.
    malloc_trim(0);
#endif
}
