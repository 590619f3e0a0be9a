/*
 * Adds up a process's resident memory from /proc/PID/smaps, and separately the part in the
 * allocator's arena heaps. The file lists each mapping as a header line followed by detail lines,
 * so the header decides where the Rss line after it is counted.
 */
#include "process_memory.h"

#include <fstream>
#include <sstream>
#include <string>

namespace mh::bench {

namespace {

constexpr unsigned long long kHeapSize = 64ull << 20;

// "7f2c54000000-7f2c58000000 rw-p 00000000 00:00 0": the start, and whether it is an arena's
// heap (anonymous, writable, at a multiple of the heap size).
bool arenaHeapHeader(const std::string& line, bool& isHeader) {
    std::istringstream fields(line);
    std::string range, permissions, offset, device, inode, path;
    isHeader = false;
    // A detail line such as "Rss: 132 kB" has too few fields and stops here; a longer one such as
    // VmFlags is turned away by the missing dash below, before stoull could throw on it.
    if (!(fields >> range >> permissions >> offset >> device >> inode))
        return false;
    const auto dash = range.find('-');
    if (dash == std::string::npos || permissions.size() != 4)
        return false;
    isHeader = true;
    // Fails on an anonymous mapping and leaves path empty, which the test below relies on.
    fields >> path;
    const unsigned long long start = std::stoull(range.substr(0, dash), nullptr, 16);
    return path.empty() && inode == "0" && permissions == "rw-p" && start % kHeapSize == 0;
}

} // namespace

ProcessMemory processMemory(qint64 pid) {
    ProcessMemory memory;
    const std::string proc = "/proc/" + std::to_string(pid);
    // If the process is gone the loop reads nothing and memory is returned as constructed.
    std::ifstream smaps(proc + "/smaps");
    bool inArena = false;
    for (std::string line; std::getline(smaps, line);) {
        bool isHeader = false;
        const bool arena = arenaHeapHeader(line, isHeader);
        if (isHeader) {
            // Set anew at each header, so an arena's flag does not carry over to the next mapping.
            inArena = arena;
            memory.arenas += arena ? 1 : 0;
        } else if (line.rfind("Rss:", 0) == 0) {
            const qint64 kb = std::stoll(line.substr(4));
            memory.rssKb += kb;
            memory.arenaRssKb += inArena ? kb : 0;
        }
    }
    return memory;
}

} // namespace mh::bench
