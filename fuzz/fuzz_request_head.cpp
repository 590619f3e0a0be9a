// The demo backend's reading of a request head. Besides not crashing, a head that the guard lets
// through must have given it a length it can count a body by.

#include "request_head.h"

#include <cstdlib>

using namespace mh;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const RequestHead head =
        readRequestHead(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!head.ambiguous && head.contentLength < 0)
        std::abort();
    return 0;
}
