#include "module_fixture.h"

#include "ui/bridge/feature_registry.h"
#include "ui/bridge/routes.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace mh;

namespace {

// Every `provider: "name"` and every route name that the module's QML (and the gallery's)
// names, read from the source files.
struct QmlNames {
    QSet<QString> providers;
    QSet<QString> routes;
};

QmlNames namesInQml() {
    static const QRegularExpression provider(QStringLiteral("provider:\\s*\"([^\"]+)\""));
    // navigator.push(x, "route", ...), replace, replaceAll, popTo, and Routes.page("route").
    static const QRegularExpression route(
        QStringLiteral("(?:push|replace|replaceAll|popTo)\\(\\s*[\\w.]+\\s*,\\s*\"([^\"]+)\"|"
                       "Routes\\.page\\(\"([^\"]+)\"\\)"));
    QmlNames names;
    for (const char* folder : {"/src/ui/qml", "/src/features", "/tools/gallery/pages"}) {
        QDirIterator files(QStringLiteral(MH_SOURCE_DIR) + QLatin1String(folder),
                           {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            for (const auto& m : provider.globalMatch(text))
                names.providers.insert(m.captured(1));
            for (const auto& m : route.globalMatch(text))
                names.routes.insert(m.captured(1).isEmpty() ? m.captured(2) : m.captured(1));
        }
    }
    return names;
}

} // namespace

class TestQmlWiring : public QObject {
    Q_OBJECT
private slots:
    // A misspelt holder name only shows at run time, as a warning and an empty page.
    void everyWatchedHolderIsRegisteredAndEveryRegisteredOneIsWatched() {
        const QmlNames names = namesInQml();
        QVERIFY(!names.providers.isEmpty());
        ModuleFixture module;
        const QStringList registeredList = module.runtime().registry().names();
        const QSet<QString> registered(registeredList.begin(), registeredList.end());
        QCOMPARE(names.providers - registered, QSet<QString>());
        QCOMPARE(registered - names.providers, QSet<QString>());
    }

    // Every route a page opens has a page of its own.
    void everyRouteThePagesOpenIsInTheTable() {
        const QmlNames names = namesInQml();
        QVERIFY(names.routes.contains(QStringLiteral("assessment")));
        for (const QString& route : names.routes) {
            const QString file = routePageFile(route);
            QVERIFY2(file != QLatin1String("app/PlaceholderPage.qml"), qPrintable(route));
        }
    }

    // Every route a feature registers is served: its page is in the module's resources.
    void everyRegisteredRouteHasItsPage() {
        const QStringList routes = FeatureRegistry::instance().routeNames();
        QVERIFY(routes.contains(QStringLiteral("relief-flow")));
        for (const QString& route : routes) {
            const QString file = routePageFile(route);
            QVERIFY2(QFile::exists(QStringLiteral(":/MovementHealth/qml/") + file),
                     qPrintable(file));
        }
    }

    void routePagesAndProperties_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("file");
        QTest::newRow("directory") << "directory"
                                   << "directory/DirectoryPage.qml";
        QTest::newRow("series") << "assessment-series"
                                << "assessments/AssessmentSeriesPage.qml";
        QTest::newRow("guided session") << "workout-session-screen"
                                        << "workout_session/SessionExercisesPage.qml";
        QTest::newRow("unknown") << "nowhere"
                                 << "app/PlaceholderPage.qml";
    }
    void routePagesAndProperties() {
        QFETCH(QString, route);
        QFETCH(QString, file);
        QCOMPARE(routePageFile(route), file);
        const Routes routes;
        QCOMPARE(routes.page(route), QUrl(QStringLiteral("qrc:/MovementHealth/qml/") + file));
        QCOMPARE(
            routes.properties(route, {{QStringLiteral("pageId"), 4}}),
            (QVariantMap{{QStringLiteral("pageId"), 4}, {QStringLiteral("routeName"), route}}));
    }
};

QTEST_MAIN(TestQmlWiring)
#include "tst_qml_wiring.moc"
