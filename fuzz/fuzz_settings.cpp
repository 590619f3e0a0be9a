// The host's side of the channel: the input is fed as one raw line, and again as the settings
// text of a "getResult" line. Whatever it holds, every line is answered with one JSON object
// and the keys that result carry no control characters where they reach a request.

#include "foundation/json_parse.h"
#include "foundation/string_extensions.h"
#include "host/json_lines_result_channel.h"
#include "host/method_channel_service.h"
#include "host/module_keys_manager.h"

#include <QBuffer>

#include <cstdlib>

using namespace mh;

namespace {

void require(bool condition) {
    if (!condition)
        std::abort();
}

void checkReplies(const QByteArray& output) {
    for (const QByteArray& line : output.split('\n')) {
        if (line.isEmpty())
            continue;
        const Json reply = parseJson(line.toStdString(), "reply");
        require(reply.is_object() && reply.contains("error"));
    }
}

void checkKeys(const ModuleKeys& keys) {
    require(!hasControlCharacters(keys.apiKey));
    require(!hasControlCharacters(keys.userId));
    require(!hasControlCharacters(keys.apiBaseUrl));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer output;
    output.open(QIODevice::WriteOnly);
    JsonLinesResultChannel channel(&output);
    Container container;
    container.provide(resultChannelProvider, &channel);
    container.read(invokeMethodChannelProvider);

    channel.feed(input + '\n');
    const Json call = {{"method", "getResult"}, {"argument", input.toStdString()}};
    channel.feed(
        QByteArray::fromStdString(call.dump(-1, ' ', false, Json::error_handler_t::replace)) +
        '\n');

    checkReplies(output.data());
    checkKeys(container.read(moduleKeysManagerProvider));
    return 0;
}
