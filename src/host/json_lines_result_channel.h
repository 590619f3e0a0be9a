#pragma once

#include "foundation/record.h"
#include "host/result_channel.h"

#include <QByteArray>
#include <QIODevice>

namespace mh {

// The channel of the desktop shell: one JSON object per line. The host sends
// {"method": NAME, "argument": TEXT} and gets {"reply": NAME, "error": null or TEXT}; the module
// sends {"method": NAME, "argument": TEXT}. A line that is no such object gets an error reply.
class JsonLinesResultChannel final : public ResultChannel {
public:
    explicit JsonLinesResultChannel(QIODevice* output)
        : m_output(output) {}

    std::function<void()> onPop;

    // Takes bytes read from the host; each complete line is handled in order.
    void feed(const QByteArray& bytes);

    void setMethodCallHandler(Handler handler) override { m_handler = std::move(handler); }
    void invokeMethod(const QString& method, const QString& argument) override;
    void popModule() override;

private:
    void handleLine(const QByteArray& line);
    void reply(const Json& method, const std::optional<QString>& error);
    void write(const Json& message);

    QIODevice* m_output;
    QByteArray m_pending;
    Handler m_handler;
};

} // namespace mh
