#pragma once

#include <QObject>

#include <functional>

namespace mh {

// Runs a call once on the next turn of the event loop, however often it is asked for before
// then: several property changes in one turn lead to one rebuild. Nothing runs once context is
// gone.
class NextTurnCall {
public:
    NextTurnCall(QObject* context, std::function<void()> call)
        : m_context(context)
        , m_call(std::move(call)) {}

    void schedule() {
        if (m_scheduled)
            return;
        m_scheduled = true;
        QMetaObject::invokeMethod(
            m_context,
            [this] {
                m_scheduled = false;
                m_call();
            },
            Qt::QueuedConnection);
    }

private:
    QObject* m_context;
    std::function<void()> m_call;
    bool m_scheduled = false;
};

} // namespace mh
