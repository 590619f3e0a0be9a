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
    // A longer line is answered with an error and dropped unread; settings need a few kilobytes.
    static constexpr qsizetype maxLineBytes = 16 * 1024 * 1024;

    explicit JsonLinesResultChannel(QIODevice* output)
        : m_output(output) {}

    std::function<void()> onPop;

    // Takes bytes read from the host; each complete line is handled in order. Each byte is looked
    // at once, however the host splits its lines.
    void feed(const QByteArray& bytes);

    void setMethodCallHandler(Handler handler) override { m_handler = std::move(handler); }
    void invokeMethod(const QString& method, const QString& argument) override;
    void popModule() override;

private:
    // Adds part of the current line; false once the line has grown past the cap.
    bool append(QByteArrayView part);
    void handleLine(const QByteArray& line);
    void reply(const Json& method, const std::optional<QString>& error);
    void write(const Json& message);

    QIODevice* m_output;
    QByteArray m_pending;   // the line so far
    bool m_tooLong = false; // the current line passed the cap: skipped up to its end
    Handler m_handler;
};

} // namespace mh
