#pragma once

#include <QObject>

namespace mh {

// Base of every controller: a QObject so that pages can call its invokable methods.
//
// A controller is deleted when its holder is disposed. An asynchronous method must therefore
// check a QPointer to itself after each co_await before it touches its members.
class NotifierBase : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
};

} // namespace mh
