#pragma once

// The backend contract's checking tools as a child process on a loopback port: a validating
// proxy in front of a backend, or a mock that makes its replies up from the contract's schemas.

#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

namespace mh::test {

// One endpoint of the contract, as its method and path template.
struct ContractEndpoint {
    QString method; // "GET" or "POST"
    QString path;   // "/api/v1/assessments/{id}"
};

// The fifteen endpoints, in the contract's order.
const QList<ContractEndpoint>& contractEndpoints();

class PrismServer {
public:
    // Validates every request and reply between the module and the backend at upstream; a
    // violation in either direction ends that request with an error status.
    static std::unique_ptr<PrismServer> proxy(const QString& upstream);
    // Answers every request with a reply generated from the schemas, the same for a seed.
    static std::unique_ptr<PrismServer> mock(const QString& seed);
    ~PrismServer();

    // Empty until the server listens; then "http://127.0.0.1:PORT".
    QString baseUrl() const { return m_baseUrl; }
    // What the server has printed so far.
    QString log();
    // The endpoint of each request received, in order; a request of no endpoint as its
    // "METHOD /path".
    QStringList requests();
    // The requests that failed validation, as "METHOD /path".
    QStringList violations();

private:
    explicit PrismServer(const QStringList& arguments);

    QProcess m_process;
    QString m_log;
    QString m_baseUrl;
};

// A table of the endpoints with how often each was requested, for a test's output.
QString endpointTable(const QStringList& requests);

} // namespace mh::test
