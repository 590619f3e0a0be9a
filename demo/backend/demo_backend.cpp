/*
 * Assembles the demo server: it opens the guarded port, loads the seeds, and attaches the endpoint
 * groups to one router. The members are initialised in the order the class declares them, and that
 * order carries the dependencies. The port comes first because the base URL passed to every seed
 * load contains it, and the catalogues precede the endpoints that refer to them. The single answer
 * store is shared by the assessment, health score and prescription endpoints, so a posted answer
 * shows in all of them.
 */
#include "demo_backend.h"

#include "seed.h"

#include <stdexcept>

namespace mh {

namespace {

quint16 listenOnLoopback(QHttpServer& server, const DemoBackendOptions& options) {
    // The HTTP server is the parent and so frees this object, also when listening fails and the
    // function throws.
    auto* guarded = new GuardedTcpServer(options.apiKey.toUtf8(), options.limits, &server);
    if (!guarded->listen(QHostAddress::LocalHost, options.port))
        throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(options.port));
    server.bind(guarded);
    // With a requested port of 0 the system picks one, so the real number has to be read back
    // after listening.
    return guarded->serverPort();
}

} // namespace

DemoBackend::DemoBackend(const DemoBackendOptions& options)
    : m_port(listenOnLoopback(m_server, options))
    , m_router(m_server, options.apiKey)
    , m_media(options.mediaFolder)
    , m_assessmentCatalogue(loadSeed(QStringLiteral("assessments"), baseUrl()))
    , m_assessments(m_assessmentCatalogue, m_assessmentValues)
    , m_healthScore(BodySegmentScoring(loadSeed(QStringLiteral("health_score"), baseUrl()),
                                       m_assessmentCatalogue),
                    m_assessmentValues)
    , m_workoutCatalogue(loadSeed(QStringLiteral("workouts"), baseUrl()))
    , m_workouts(m_workoutCatalogue)
    , m_prescriptions(PrescriptionCatalogue(loadSeed(QStringLiteral("prescriptions"), baseUrl())),
                      BodySegmentScoring(loadSeed(QStringLiteral("health_score"), baseUrl()),
                                         m_assessmentCatalogue),
                      m_assessmentValues)
    , m_relief(ReliefProgrammes(
          loadSeed(QStringLiteral("relief"), baseUrl()), m_assessmentCatalogue,
          PrescriptionCatalogue(loadSeed(QStringLiteral("prescriptions"), baseUrl())))) {
    // Media carry no key: the client fetches them like any public file.
    m_server.route(QStringLiteral("/media/<arg>"), QHttpServerRequest::Method::Get,
                   [this](const QUrl&, const QHttpServerRequest& request) {
                       static const qsizetype prefix = QStringLiteral("/media/").size();
                       // The file name is cut from the request's own path: "/media/a/b.mp4" loses
                       // its first 7 characters and leaves "a/b.mp4". The matched route ensures
                       // that the prefix is there.
                       return m_media.reply(request.url().path().sliced(prefix));
                   });
    m_assessments.addTo(m_router);
    m_healthScore.addTo(m_router);
    m_workouts.addTo(m_router);
    m_prescriptions.addTo(m_router);
    m_relief.addTo(m_router);
}

QString DemoBackend::baseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

} // namespace mh
