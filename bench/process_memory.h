#pragma once

// The resident memory of another process, read from /proc, with the part that lies in the C
// library allocator's per-thread arenas: anonymous heaps of 64 MiB, each aligned to its size.

#include <QtGlobal>

namespace mh::bench {

struct ProcessMemory {
    qint64 rssKb = 0;
    qint64 arenaRssKb = 0;
    int arenas = 0; // their heaps, nearly always one each
};

// Zeros when the process is gone.
ProcessMemory processMemory(qint64 pid);

} // namespace mh::bench
