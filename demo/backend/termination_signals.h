#pragma once

namespace mh {

// Makes SIGINT and SIGTERM quit the application's event loop, so that it ends normally and
// closes its sockets. Call once, after the application object exists.
void quitOnTerminationSignals();

} // namespace mh
