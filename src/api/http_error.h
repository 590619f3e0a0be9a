#pragma once

#include <QString>

#include <exception>
#include <string>

namespace mh {

// The HTTP layer's own failure: a request that got no complete reply (no connection, no host in
// the URL, TLS, a reply cut off), or a general-client reply with a status outside 200-299.
class HttpError : public std::exception {
public:
    // status is 0 when no reply arrived.
    explicit HttpError(const QString& message, int status = 0);

    QString message() const { return QString::fromStdString(m_message); }
    int status() const { return m_status; }
    const char* what() const noexcept override { return m_message.c_str(); }

private:
    std::string m_message;
    int m_status;
};

} // namespace mh
