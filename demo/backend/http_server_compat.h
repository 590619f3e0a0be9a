#pragma once

// The few calls of Qt HTTP Server whose form changed between the Qt releases the backend builds
// with; the version checks live in the .cpp beside this file, one per difference.

#include <QByteArray>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QList>

#include <functional>

namespace mh::http {

// The first value of the request's header of that name, in any letter case; empty when absent.
QByteArray requestHeader(const QHttpServerRequest& request, const QByteArray& name);

void addResponseHeader(QHttpServerResponse& reply, const QByteArray& name, const QByteArray& value);
// Every value of the reply's header of that name.
QList<QByteArray> responseHeaders(const QHttpServerResponse& reply, const QByteArray& name);

// Answers every request that no route takes.
using MissingHandler = std::function<QHttpServerResponse(const QHttpServerRequest&)>;
void setMissingHandler(QHttpServer& server, MissingHandler handler);

} // namespace mh::http
