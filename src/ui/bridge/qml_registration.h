#pragma once

// How the C++ types that QML reads are registered, so that the layers below know nothing of QML:
// records as value types with their lists as sequences, enumerations compared by name, and the
// controllers that pages call, which only holders make. The shared types are registered in
// qml_types.h, each feature's in its own qml/ folder.

#include <QtQml/qqml.h>

#include <vector>

// A record as a value type and its list as a sequence.
#define MH_QML_RECORD(Type, name)                                                                  \
    struct Type##Value {                                                                           \
        Q_GADGET                                                                                   \
        QML_FOREIGN(mh::Type)                                                                      \
        QML_VALUE_TYPE(name)                                                                       \
    };                                                                                             \
    struct Type##List {                                                                            \
        Q_GADGET                                                                                   \
        QML_FOREIGN(std::vector<mh::Type>)                                                         \
        QML_ANONYMOUS                                                                              \
        QML_SEQUENTIAL_CONTAINER(mh::Type)                                                         \
    };

// A controller that pages call, made only by its holder.
#define MH_QML_CONTROLLER(Type)                                                                    \
    struct Type##Controller {                                                                      \
        Q_GADGET                                                                                   \
        QML_FOREIGN(mh::Type)                                                                      \
        QML_NAMED_ELEMENT(Type)                                                                    \
        QML_UNCREATABLE("made by its holder")                                                      \
    };
