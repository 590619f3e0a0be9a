/*
 * Runs the contract's command line tool as a child process and learns everything about it from its
 * printed output. The constructor picks a port, starts the tool and blocks until the listening
 * message appears or the wait ends. From then on the output gathers in one log, and requests and
 * violations are read out of it by pattern each time they are asked for. Received requests are
 * mapped back to their path templates, so that they can be counted against the endpoint list.
 */
#include "prism_server.h"

#include <QDeadlineTimer>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTcpServer>

namespace mh::test {

namespace {

// Binding to port 0 makes the system choose an unused port. The probe closes on return, which
// leaves the port free for the child process to bind.
quint16 freeLoopbackPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// The path is escaped first, so the placeholder is searched for with its braces already escaped.
// "/api/v1/assessments/{id}" comes to match "/api/v1/assessments/2" and "/api/v1/assessments/-7",
// but not "/api/v1/assessments/list".
QRegularExpression templateToPattern(const QString& path) {
    QString pattern = QRegularExpression::escape(path);
    pattern.replace(QRegularExpression(QStringLiteral(R"(\\\{[A-Za-z]+\\\})")),
                    QStringLiteral("-?[0-9]+"));
    // Without the anchors, "/api/v1/assessments" would also match the longer
    // "/api/v1/assessments/2".
    return QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$'));
}

// "get /api/v1/assessments/2" of one log line that names the request with that outcome.
QStringList requestsLogged(const QString& log, const QString& outcome) {
    // The dot does not match a line break, so method, path and outcome come from the same log
    // line.
    static const QRegularExpression line(
        QStringLiteral(R"(\[HTTP SERVER\] (\w+) (\S+) .*?(Request received|Request terminated))"));
    QStringList found;
    for (const auto& match : line.globalMatch(log)) {
        if (match.captured(3) == outcome)
            found << match.captured(1).toUpper() + QLatin1Char(' ') + match.captured(2);
    }
    return found;
}

// "GET /api/v1/assessments/2" becomes "GET /api/v1/assessments/{id}". Placeholders take digits
// only, so "/workout_templates/list" cannot be mistaken for a template with an id.
QString endpointOf(const QString& request) {
    const QString method = request.section(QLatin1Char(' '), 0, 0);
    const QString path = request.section(QLatin1Char(' '), 1);
    for (const ContractEndpoint& endpoint : contractEndpoints()) {
        if (endpoint.method == method && templateToPattern(endpoint.path).match(path).hasMatch())
            return endpoint.method + QLatin1Char(' ') + endpoint.path;
    }
    // A request that fits no template keeps its own path, which is how endpointTable can tell it
    // apart.
    return request;
}

} // namespace

// Methods must be in upper case here, because endpointOf compares them with the upper-cased method
// from the log. The list is static, so the returned reference stays valid.
const QList<ContractEndpoint>& contractEndpoints() {
    static const QList<ContractEndpoint> endpoints = {
        {"GET", "/api/v1/assessments"},
        {"GET", "/api/v1/assessments/{id}"},
        {"GET", "/api/v1/assessment_values"},
        {"POST", "/api/v1/assessment_values"},
        {"GET", "/api/v1/assessments_dimensions"},
        {"GET", "/api/v1/body_segments/body_segment_exercises"},
        {"GET", "/api/v1/partner_exercises/{id}"},
        {"POST", "/api/v1/relief/{reliefId}/next_page"},
        {"GET", "/api/v1/movement_health/score"},
        {"GET", "/api/v1/body_segments/user_body_flags"},
        {"GET", "/api/v1/exercises/equipment"},
        {"GET", "/api/v1/workout_templates/attributes"},
        {"GET", "/api/v1/workout_templates/generate_workout_from_attributes"},
        {"GET", "/api/v1/workout_templates/{id}/generate_workout"},
        {"GET", "/api/v1/workout_templates/list"},
    };
    return endpoints;
}

// The constructor is private, so std::make_unique could not call it.
std::unique_ptr<PrismServer> PrismServer::proxy(const QString& upstream) {
    return std::unique_ptr<PrismServer>(
        new PrismServer({QStringLiteral("proxy"), QStringLiteral("--errors"),
                         QStringLiteral(MH_OPENAPI), upstream}));
}

std::unique_ptr<PrismServer> PrismServer::mock(const QString& seed) {
    return std::unique_ptr<PrismServer>(new PrismServer(
        {QStringLiteral("mock"), QStringLiteral("--errors"), QStringLiteral("--dynamic"),
         QStringLiteral("--seed"), seed, QStringLiteral(MH_OPENAPI)}));
}

// Returns with an empty base URL when the tool exits early or is not listening within 60 seconds,
// so callers check baseUrl() before use.
PrismServer::PrismServer(const QStringList& arguments) {
    const quint16 port = freeLoopbackPort();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Colour codes inside a log line would keep the patterns above from matching.
    environment.insert(QStringLiteral("NO_COLOR"), QStringLiteral("1"));
    environment.insert(QStringLiteral("FORCE_COLOR"), QStringLiteral("0"));
    m_process.setProcessEnvironment(environment);
    // Standard error joins standard output, so the one readAll() in log() gets both.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(QStringLiteral(MH_PRISM), QStringList(arguments) << QStringLiteral("--host")
                                                                     << QStringLiteral("127.0.0.1")
                                                                     << QStringLiteral("--port")
                                                                     << QString::number(port));
    // Node takes a few seconds to load the tools on a small machine.
    const QDeadlineTimer deadline(60000);
    // Each wait lasts at most 200 ms, so an early exit or the deadline is noticed even when
    // nothing is printed.
    while (m_process.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        m_process.waitForReadyRead(200);
        // The whole log is searched, not just the latest read, since the message may arrive in two
        // pieces.
        if (log().contains(QStringLiteral("Prism is listening on"))) {
            m_baseUrl = QStringLiteral("http://127.0.0.1:%1").arg(port);
            return;
        }
    }
    qWarning().noquote() << "the contract's tool did not start:" << log();
}

// Asks the process to end, kills it after five seconds if it has not, then waits again so that it
// is gone before the QProcess member is destroyed.
PrismServer::~PrismServer() {
    m_process.terminate();
    if (!m_process.waitForFinished(5000))
        m_process.kill();
    m_process.waitForFinished(5000);
}

// readAll() hands out each byte once, so the text is kept in m_log for later calls to search from
// the start.
QString PrismServer::log() {
    m_log += QString::fromUtf8(m_process.readAll());
    return m_log;
}

QStringList PrismServer::requests() {
    QStringList endpoints;
    for (const QString& request : requestsLogged(log(), QStringLiteral("Request received")))
        endpoints << endpointOf(request);
    return endpoints;
}

// Paths stay as they were requested, with their ids, to show which call broke the contract.
QStringList PrismServer::violations() {
    return requestsLogged(log(), QStringLiteral("Request terminated"));
}

// Contract endpoints come first, also those with a count of 0. Other requests follow, one row
// each: adding a name to known stops its repeats from making a second row.
QString endpointTable(const QStringList& requests) {
    QString table = QStringLiteral("| endpoint | requests |\n| --- | ---: |\n");
    QStringList known;
    for (const ContractEndpoint& endpoint : contractEndpoints()) {
        const QString name = endpoint.method + QLatin1Char(' ') + endpoint.path;
        known << name;
        table += QStringLiteral("| %1 | %2 |\n").arg(name).arg(requests.count(name));
    }
    for (const QString& request : requests) {
        if (!known.contains(request)) {
            known << request;
            table += QStringLiteral("| %1 (not in the contract) | %2 |\n")
                         .arg(request)
                         .arg(requests.count(request));
        }
    }
    return table;
}

} // namespace mh::test
