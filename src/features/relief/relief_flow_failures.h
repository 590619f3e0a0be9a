#pragma once

#include <exception>

namespace mh {

// The backend named a node to go on from but no page to show there: the flow cannot go on.
struct ReliefPageMissing : std::exception {
    const char* what() const noexcept override { return "ReliefPageMissing"; }
};

} // namespace mh
