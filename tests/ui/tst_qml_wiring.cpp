#include "module_fixture.h"

#include "api/page.h"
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
        QVERIFY(!names.routes.isEmpty());
        for (const QString& route : names.routes) {
            const QString file = routePageFile(route);
            QVERIFY2(file != QLatin1String("app/PlaceholderPage.qml"), qPrintable(route));
        }
    }

    // Every route a feature registers is served: its page is in the module's resources.
    void everyRegisteredRouteHasItsPage() {
        const QStringList routes = FeatureRegistry::instance().routeNames();
        QVERIFY(!routes.isEmpty());
        for (const QString& route : routes) {
            const QString file = routePageFile(route);
            QVERIFY2(QFile::exists(QStringLiteral(":/MovementHealth/qml/") + file),
                     qPrintable(file));
        }
    }

    // A feature's pages are its folder's: the registry puts the feature's name before the file.
    void aFeatureRegistersItsRoutesAndPlaybacks() {
        FeatureRegistry registry;
        int made = 0;
        {
            FeatureRegistration sample = registry.feature(QStringLiteral("sample"));
            sample.addRoute(QStringLiteral("sample-route"), QStringLiteral("SamplePage.qml"));
            sample.addPlayback<Page>(
                [&made](Container&, const Page& page, std::shared_ptr<VideoPlayer>) {
                    made += int(page.id);
                    return std::unique_ptr<ExercisePlayback>();
                });
        }
        QCOMPARE(registry.pageFile(QStringLiteral("sample-route")),
                 QStringLiteral("sample/SamplePage.qml"));
        QCOMPARE(registry.pageFile(QStringLiteral("other-route")), QString());
        Container container;
        QVERIFY(!registry.playback(container, QVariant::fromValue(Page{.id = 7}), nullptr));
        QCOMPARE(made, 7);
        QVERIFY(!registry.playback(container, QVariant::fromValue(7), nullptr));
        QCOMPARE(made, 7);
    }

    void routePagesAndProperties_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("file");
        const QString featureRoute = FeatureRegistry::instance().routeNames().value(0);
        QTest::newRow("a feature's")
            << featureRoute << FeatureRegistry::instance().pageFile(featureRoute);
        QTest::newRow("no keys") << "empty-keys"
                                 << "app/ErrorEmptyKeysPage.qml";
        QTest::newRow("unknown") << "nowhere"
                                 << "app/PlaceholderPage.qml";
    }
    void routePagesAndProperties() {
        QFETCH(QString, route);
        QFETCH(QString, file);
        QVERIFY(!file.isEmpty());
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
