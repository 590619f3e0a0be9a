#pragma once

#include <QFile>
#include <QtGlobal>

namespace mh::test {

// The process's peak resident memory, as the kernel counts it, since the last resetPeakMemory().
// Freed memory kept by the allocator counts too, as it does for a phone's memory killer.
inline qint64 peakMemoryBytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

// Starts a new peak at the memory in use now; false where the kernel cannot.
inline bool resetPeakMemory() {
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

// Whether memory figures mean anything here: the address sanitizer keeps freed memory in its
// quarantine and shadows every allocation.
constexpr bool memoryIsMeasurable() {
#if defined(__SANITIZE_ADDRESS__)
    return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return false;
#else
    return true;
#endif
#else
    return true;
#endif
}

} // namespace mh::test
