/*
 * Exchanges JSON lines with the host: bytes are gathered up to a line break, parsed and handed to
 * the module's handler, and the outcome goes back as a line of its own. feed and append share
 * m_pending and m_tooLong, which carry an unfinished line, or the fact that it is being skipped,
 * from one call to the next. The handler runs inside feed, so calls it makes to the host before
 * returning are written ahead of the reply.
 */
#include "host/json_lines_result_channel.h"

#include "foundation/json_parse.h"

#include <QFileDevice>
#include <QVariantList>
#include <QVariantMap>

namespace mh {

namespace {

QVariant toVariant(const Json& value) {
    switch (value.type()) {
    case Json::value_t::string:
        return QString::fromStdString(value.get<std::string>());
    case Json::value_t::boolean:
        return value.get<bool>();
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return QVariant::fromValue(value.get<qint64>());
    case Json::value_t::number_float:
        return value.get<double>();
    case Json::value_t::array: {
        QVariantList list;
        for (const auto& element : value)
            list << toVariant(element);
        return list;
    }
    case Json::value_t::object: {
        QVariantMap map;
        for (const auto& [key, element] : value.items())
            map.insert(QString::fromStdString(key), toVariant(element));
        return map;
    }
    // Null becomes an invalid QVariant, just like a missing argument.
    default:
        return {};
    }
}

} // namespace

void JsonLinesResultChannel::feed(const QByteArray& bytes) {
    const QByteArrayView input(bytes);
    qsizetype start = 0;
    qsizetype end;
    while ((end = input.indexOf('\n', start)) >= 0) {
        const bool complete = append(input.sliced(start, end - start));
        start = end + 1;
        // The line break ends any skipping, so the next line starts afresh.
        m_tooLong = false;
        // The buffer is emptied before the handler runs, so the next line cannot start with the
        // remains of this one. Trimming also drops the carriage return of a CRLF ending, and blank
        // lines get no reply.
        const QByteArray line = std::exchange(m_pending, {}).trimmed();
        if (complete && !line.isEmpty())
            handleLine(line);
    }
    // The tail waits for its line break in a later call; it counts against the limit already, so a
    // line that never ends cannot grow the buffer without bound.
    append(input.sliced(start));
}

bool JsonLinesResultChannel::append(QByteArrayView part) {
    // The error went out when the limit was first passed, so the rest of the line is dropped
    // silently and one long line gets one reply.
    if (m_tooLong)
        return false;
    if (m_pending.size() + part.size() <= maxLineBytes) {
        m_pending += part;
        return true;
    }
    m_tooLong = true;
    m_pending.clear();
    reply(nullptr, QStringLiteral("a line may hold at most %1 bytes").arg(maxLineBytes));
    return false;
}

void JsonLinesResultChannel::handleLine(const QByteArray& line) {
    Json message;
    try {
        message = parseJson(std::string_view(line.constData(), size_t(line.size())), "line");
    } catch (const DecodeError& error) {
        reply(nullptr, QString::fromUtf8(error.what()));
        return;
    }
    if (!message.is_object()) {
        reply(nullptr, QStringLiteral("each line must be one JSON object"));
        return;
    }
    // This test comes before the one for "method": an answer carries no method, and replying to it
    // with an error would answer an answer.
    if (message.contains("reply"))
        return; // the host's answer to one of our calls
    const auto method = message.find("method");
    if (method == message.end() || !method->is_string()) {
        reply(nullptr, QStringLiteral("the line has no \"method\" text"));
        return;
    }
    if (!m_handler) {
        reply(*method, QStringLiteral("the module is not listening"));
        return;
    }
    const auto argument = message.find("argument");
    try {
        m_handler({QString::fromStdString(method->get<std::string>()),
                   argument == message.end() ? QVariant() : toVariant(*argument)});
    } catch (const std::exception& error) {
        reply(*method, QString::fromUtf8(error.what()));
        return;
    } catch (...) {
        reply(*method, QStringLiteral("unknown error"));
        return;
    }
    reply(*method, std::nullopt);
}

// A null error marks success; a null method means that the line failed before its method was
// known.
void JsonLinesResultChannel::reply(const Json& method, const std::optional<QString>& error) {
    write({{"reply", method}, {"error", error ? Json(error->toStdString()) : Json(nullptr)}});
}

void JsonLinesResultChannel::invokeMethod(const QString& method, const QString& argument) {
    write({{"method", method.toStdString()}, {"argument", argument.toStdString()}});
}

void JsonLinesResultChannel::popModule() {
    if (onPop)
        onPop();
}

void JsonLinesResultChannel::write(const Json& message) {
    // The compact form escapes line breaks inside strings, so the one added here is the only one
    // and ends the message. Invalid UTF-8 is replaced, where the default setting would throw.
    m_output->write(
        QByteArray::fromStdString(message.dump(-1, ' ', false, Json::error_handler_t::replace)) +
        '\n');
    // File devices buffer their output, and without the flush the host might wait for a line that
    // is still held here; other devices skip this step.
    if (auto* file = qobject_cast<QFileDevice*>(m_output))
        file->flush();
}

} // namespace mh
