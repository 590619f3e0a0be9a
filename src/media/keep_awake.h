#pragma once

#include <QObject>

namespace mh {

// Keeps the screen from sleeping while someone holds it: the first acquire() asks the platform,
// the last release() lets go. Each holder pairs its calls.
class KeepAwake : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void acquire();
    void release();
    bool held() const { return m_holders > 0; }

protected:
    virtual void inhibit() = 0;
    virtual void uninhibit() = 0;

private:
    int m_holders = 0;
};

// For platforms without a way to keep the screen on.
class NoKeepAwake final : public KeepAwake {
    Q_OBJECT
public:
    using KeepAwake::KeepAwake;

protected:
    void inhibit() override {}
    void uninhibit() override {}
};

} // namespace mh
