#pragma once

#include <stdexcept>

namespace mh {

// Thrown by a handler when the request cannot be served as sent; the router answers 400 with
// the message.
class BadRequest : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace mh
