#pragma once

#include <QString>

#include <exception>
#include <string>

namespace mh {

// A failure that carries only a message; its text form is "Exception: " followed by it.
class GeneralException : public std::exception {
public:
    explicit GeneralException(const QString& message);

    QString message() const { return QString::fromStdString(m_message); }
    QString toString() const { return QString::fromStdString(m_text); }
    const char* what() const noexcept override { return m_text.c_str(); }

private:
    std::string m_message;
    std::string m_text;
};

} // namespace mh
