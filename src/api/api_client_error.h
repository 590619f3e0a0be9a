#pragma once

#include <QString>

#include <exception>
#include <string>

namespace mh {

// A reply of the module's own API that was not a success or could not be read. The message names
// the method, a path and the status or the body.
class ApiClientError : public std::exception {
public:
    explicit ApiClientError(const QString& message)
        : m_message(message.toStdString()) {}

    QString message() const { return QString::fromStdString(m_message); }
    const char* what() const noexcept override { return m_message.c_str(); }

private:
    std::string m_message;
};

} // namespace mh
