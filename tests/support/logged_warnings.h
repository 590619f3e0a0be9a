/*
 * Collects the warnings of one category by swapping in its own Qt message handler for the object's
 * lifetime and putting the previous one back at the end. While it is installed, other messages are
 * dropped, not passed on.
 */
#pragma once

#include <QByteArray>
#include <QStringList>
#include <QtGlobal>

namespace mh::test {

// The warnings of one logging category while it lives, as they would reach the log.
class LoggedWarnings {
public:
    explicit LoggedWarnings(const char* category)
        : m_category(category) {
        // Set before the handler is installed, so that keep() has an object to write to.
        s_current = this;
        m_previous = qInstallMessageHandler(&LoggedWarnings::keep);
    }
    ~LoggedWarnings() {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    LoggedWarnings(const LoggedWarnings&) = delete;
    LoggedWarnings& operator=(const LoggedWarnings&) = delete;

    const QStringList& texts() const { return m_texts; }

private:
    static void keep(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (s_current && type == QtWarningMsg && context.category &&
            s_current->m_category == context.category)
            s_current->m_texts << text;
    }

    // Qt takes a plain function as handler, so keep() finds its object through this pointer.
    static inline LoggedWarnings* s_current = nullptr;
    QByteArray m_category;
    QStringList m_texts;
    QtMessageHandler m_previous = nullptr;
};

} // namespace mh::test
