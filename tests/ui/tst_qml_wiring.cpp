/*
 * Checks the links between QML and C++ that are made by name and so fail only at run time: watch
 * elements, route names, page files and the arguments of pages. Two of the tests get their cases
 * by reading text, the QML sources and the module's type description, so new elements and routes
 * are covered without a change here. The others load small scenes or ask the feature registry and
 * Routes directly. The build has to define MH_SOURCE_DIR and MH_QMLTYPES, the paths of the source
 * tree and of the type description.
 */
#include "module_fixture.h"

#include "api/page.h"
#include "ui/bridge/feature_registry.h"
#include "ui/bridge/routes.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

using namespace mh;

namespace {

// Every route name that the module's QML (and the gallery's) names, read from the source files.
QSet<QString> routesInQml() {
    // navigator.push(x, "route", ...), replace, replaceAll, popTo, popPast, and
    // Routes.page("route").
    static const QRegularExpression route(QStringLiteral(
        "(?:push|replace|replaceAll|popTo|popPast)\\(\\s*[\\w.]+\\s*,\\s*\"([^\"]+)\"|"
        "Routes\\.page\\(\"([^\"]+)\"\\)"));
    // Only names written out in quotes are found. A route passed as a variable does not match,
    // since the pattern wants a quote right after the comma.
    QSet<QString> names;
    for (const char* folder : {"/src/ui/qml", "/src/features", "/tools/gallery/pages"}) {
        QDirIterator files(QStringLiteral(MH_SOURCE_DIR) + QLatin1String(folder),
                           {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            // A file that can't be opened adds no names. The caller checks that the whole set is
            // not empty, which catches a wrong source path.
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            // The pattern has two alternatives with a group each, and just one of them is filled.
            // A push with "workout" fills the first group, and Routes.page("workout") the second.
            for (const auto& m : route.globalMatch(text))
                names.insert(m.captured(1).isEmpty() ? m.captured(2) : m.captured(1));
        }
    }
    return names;
}

} // namespace

class TestQmlWiring : public QObject {
    Q_OBJECT
private slots:
    // Every holder's element reaches its holder: the value comes over as the element's declared
    // type (a default one while there is none), the controller as its own class, and a family's
    // element follows a numeric argument to another member. The elements are read from the
    // module's type description, so that a new one is checked without a line here.
    void typedWatchesReachTheirHolders_data() {
        QTest::addColumn<QByteArray>("element");
        // A numeric one, set to 1, then 2; 64-bit ones, which QML sets from records only, are left.
        QTest::addColumn<QByteArray>("argument");
        QFile types(QStringLiteral(MH_QMLTYPES));
        QVERIFY(types.open(QIODevice::ReadOnly));
        // Each component's C++ name, base, QML name and numeric family arguments.
        struct Type {
            // The C++ name of the base, which is also its key in byName.
            QString prototype;
            // Stays empty for a type that QML can't name.
            QString element;
            QStringList arguments;
        };
        // Keyed by C++ name, so that a type's prototype leads straight to the entry of its base.
        QHash<QString, Type> byName;
        // The optional quotes and bracket let one pattern read both a plain string and the first
        // entry of a list. An export such as "Module/Name 1.0" is captured as "Module/Name",
        // because the capture stops at the space.
        static const QRegularExpression field(
            QStringLiteral("(name|prototype|exports): \"?\\[?\"?([\\w:/]+)"));
        // The notify signal is what marks a property as a family argument. Name, type and notify
        // have to stand next to each other in this order, parted by a semicolon, a space or both.
        static const QRegularExpression argument(QStringLiteral(
            "name: \"(\\w+)\";? type: \"(?:double|int)\";? notify: \"argumentChanged\""));
        const QString text = QString::fromUtf8(types.readAll());
        // The text before the first component makes a piece as well. It has no base, so the loop
        // over the types passes it by.
        for (const QString& block : text.split(QStringLiteral("\n    Component {"))) {
            Type type;
            QString name;
            // Cut before the first property, so that a property's name is not taken for the
            // component's.
            const QString head = block.section(QStringLiteral("Property {"), 0, 0);
            for (const auto& m : field.globalMatch(head)) {
                // Only the first name counts. In a component without properties, the head still
                // holds the names of its signals and methods.
                if (m.captured(1) == QLatin1String("name") && name.isEmpty())
                    name = m.captured(2);
                else if (m.captured(1) == QLatin1String("prototype"))
                    type.prototype = m.captured(2);
                else if (m.captured(1) == QLatin1String("exports"))
                    type.element = m.captured(2).section(QLatin1Char('/'), 1);
            }
            // Line breaks become single spaces, so a property written over several lines matches
            // the same pattern as one on a single line.
            QString flat = block;
            flat.replace(QRegularExpression(QStringLiteral("\\s*\n\\s*")), QStringLiteral(" "));
            for (const auto& m : argument.globalMatch(flat))
                type.arguments << m.captured(1);
            byName.insert(name, type);
        }
        int elements = 0;
        for (const Type& type : std::as_const(byName)) {
            // Own arguments come first, then those of each base on the way up, so the first in the
            // list is the one declared nearest to the element.
            QStringList arguments = type.arguments;
            bool isWatch = false;
            // Climbs from base to base until it meets mh::Watch. A base that the description does
            // not list gives an empty entry, whose empty prototype ends the climb, so a type that
            // is no watch ends it too.
            for (QString base = type.prototype; !base.isEmpty() && !isWatch;
                 base = byName.value(base).prototype) {
                isWatch = base == QLatin1String("mh::Watch");
                arguments << byName.value(base).arguments;
            }
            // Watch classes without a QML name serve only as bases and can't be created in a
            // scene.
            if (!isWatch || type.element.isEmpty())
                continue;
            // Without a numeric argument the second column is empty, and the test then skips the
            // step to another member.
            QTest::newRow(qPrintable(type.element))
                << type.element.toLatin1() << arguments.value(0).toLatin1();
            ++elements;
        }
        // Guards against a description whose layout no longer fits the patterns, which would
        // otherwise leave the test with nothing to check.
        QVERIFY(elements > 0);
    }
    void typedWatchesReachTheirHolders() {
        QFETCH(QByteArray, element);
        QFETCH(QByteArray, argument);
        ModuleFixture module;
        // The pattern matches any warning that has text, so an error in a binding or a failed
        // conversion fails the test even when all the values look right.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        // Becomes a line of QML inside the element's braces, such as "pageId: 1" for an argument
        // named pageId.
        const QByteArray initial = argument.isEmpty() ? QByteArray() : argument + ": 1";
        QQuickItem* root =
            module.show("Item { property QtObject watch: " + element + " { " + initial + " } }");
        QVERIFY(root);
        auto* watch = root->property("watch").value<QObject*>();
        // The class is checked by name through the meta-object, because the element is known here
        // only as a QObject.
        QVERIFY(watch && watch->inherits("mh::Watch"));
        const QMetaObject* meta = watch->metaObject();
        // A property that is absent has the index -1, which gives an invalid QMetaProperty. An
        // element may have a value, a controller or both, but not neither.
        const QMetaProperty value = meta->property(meta->indexOfProperty("value"));
        const int controllerIndex = meta->indexOfProperty("controller");
        QVERIFY(value.isValid() || controllerIndex >= 0);
        if (value.isValid())
            QCOMPARE(value.read(watch).metaType(), value.metaType());
        QObject* first =
            controllerIndex >= 0 ? watch->property("controller").value<QObject*>() : nullptr;
        if (controllerIndex >= 0) {
            QVERIFY(first);
            // The declared class must be exactly the object's own. A controller that is declared
            // as a mere base class fails here, since QML would then know it by the wrong type.
            QCOMPARE(QMetaType(meta->property(controllerIndex).metaType()).metaObject(),
                     first->metaObject());
        } else {
            // An element without a controller has to be in one of these three states. One that
            // never reached its holder would show none of them.
            QVERIFY(watch->property("hasValue").toBool() || watch->property("hasError").toBool() ||
                    watch->property("loading").toBool());
        }
        if (argument.isEmpty())
            return;
        // Named as a string because the signal is looked up on whatever class the element has.
        QSignalSpy changed(watch, SIGNAL(changed()));
        // setProperty returns true only for a declared property. For an unknown name it would add
        // a dynamic one and return false, so a misread argument is caught here.
        QVERIFY(watch->setProperty(argument, 2));
        QVERIFY(!changed.isEmpty());
        if (value.isValid())
            QCOMPARE(value.read(watch).metaType(), value.metaType());
        // Another member of the family has a controller of its own, so the pointer has to change
        // with the argument.
        if (first)
            QVERIFY(watch->property("controller").value<QObject*>() != first);
    }

    // Back to the page under the nearest page of a route, whatever lies above it; one page back
    // when the route is not on the stack or nothing lies under it.
    void popPastGoesBelowTheNearestPageOfTheRoute_data() {
        // Both lists run from the bottom of the stack to the top.
        QTest::addColumn<QStringList>("routes");
        QTest::addColumn<QString>("past");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("guided session") << QStringList{"workout", "overview", "session"}
                                        << "overview" << QStringList{"workout"};
        // "overview" is at positions 1 and 3, counted from 0. The search goes down from the top
        // and meets 3 first, so the pages at 3 and 4 go and the first three stay.
        QTest::newRow("nearest") << QStringList{"minis", "overview", "workout", "overview",
                                                "session"}
                                 << "overview" << QStringList{"minis", "overview", "workout"};
        QTest::newRow("not on the stack")
            << QStringList{"workout", "session"} << "overview" << QStringList{"workout"};
        // The route is found at the very bottom. Going below it would leave no page, so just the
        // top page goes and "overview" itself stays.
        QTest::newRow("nothing under it")
            << QStringList{"overview", "session"} << "overview" << QStringList{"overview"};
    }
    void popPastGoesBelowTheNearestPageOfTheRoute() {
        QFETCH(QStringList, routes);
        QFETCH(QString, past);
        QFETCH(QStringList, left);
        ModuleFixture module;
        // The pages are plain items that carry only a route name, so the Navigator is tested
        // without any real page. They are pushed without a transition, so the stack is settled
        // after each call.
        QQuickItem* root = module.show(R"(
Item {
    function open(route: string) {
        stack.push(page, { "routeName": route }, StackView.Immediate);
    }
    function popPast(route: string) {
        navigator.popPast(stack.currentItem, route);
    }
    function routes(): var {
        const names = [];
        for (let i = 0; i < stack.depth; ++i)
            names.push(stack.get(i).routeName);
        return names;
    }
    Navigator { id: navigator }
    Component { id: page; Item { property string routeName } }
    StackView { id: stack; anchors.fill: parent }
}
)");
        QVERIFY(root);
        for (const QString& route : routes)
            QVERIFY(QMetaObject::invokeMethod(root, "open", Q_ARG(QString, route)));
        QVERIFY(QMetaObject::invokeMethod(root, "popPast", Q_ARG(QString, past)));
        // The QML functions declare their types, and invokeMethod has to match them: a QString for
        // a string and a QVariant for a var.
        QVariant shown;
        QVERIFY(QMetaObject::invokeMethod(root, "routes", Q_RETURN_ARG(QVariant, shown)));
        QCOMPARE(shown.toStringList(), left);
    }

    // A route's page takes its arguments as required properties: opened with them, it has them;
    // opened without one, it is not made at all and the warning names the property.
    void routeArgumentsAreRequired_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QVariantMap>("arguments");
        QTest::addColumn<QString>("missing"); // the property the warning names, if any
        QTest::newRow("assessment")
            << "assessment" << QVariantMap{{"assessmentId", 3}} << QString();
        QTest::newRow("prescription")
            << "prescription" << QVariantMap{{"exerciseId", 3}, {"index", 2}} << QString();
        QTest::newRow("relief flow") << "relief-flow" << QVariantMap{{"reliefId", 3}} << QString();
        QTest::newRow("assessment without its id")
            << "assessment" << QVariantMap() << "assessmentId";
        // One of two required properties is given, so the warning has to name the one left out.
        QTest::newRow("prescription without its place")
            << "prescription" << QVariantMap{{"exerciseId", 3}} << "index";
    }
    void routeArgumentsAreRequired() {
        QFETCH(QString, route);
        QFETCH(QVariantMap, arguments);
        QFETCH(QString, missing);
        ModuleFixture module;
        QQuickItem* root = module.show(R"(
Item {
    function open(route: string, properties: var) {
        navigator.push(origin, route, properties);
    }
    property alias stack: stack
    Navigator { id: navigator }
    StackView {
        id: stack
        anchors.fill: parent
        initialItem: Item { id: origin; property string routeName: "origin" }
    }
}
)");
        QVERIFY(root);
        // Has to be set up before the page is opened. It is a check as well as a filter: Qt Test
        // fails the test if the expected message never comes.
        if (!missing.isEmpty())
            // Worded so by Qt 6.4's StackView, and so by the QML engine where it reports it.
            QTest::ignoreMessage(
                QtWarningMsg,
                QRegularExpression(QStringLiteral("Property %1 was marked as required but not "
                                                  "set|Required property %1 was not initialized")
                                       .arg(missing)));
        QVERIFY(QMetaObject::invokeMethod(root, "open", Q_ARG(QString, route),
                                          Q_ARG(QVariant, arguments)));
        auto* stack = root->property("stack").value<QObject*>();
        QVERIFY(stack);
        auto* page = stack->property("currentItem").value<QObject*>();
        QVERIFY(page);
        if (!missing.isEmpty()) {
            // The failed page leaves the stack as it was, with the first page still current.
            QCOMPARE(page->property("routeName").toString(), QStringLiteral("origin"));
            return;
        }
        QCOMPARE(page->property("routeName").toString(), route);
        // Compared as numbers, because a page may declare the property with another numeric type
        // than the int given here.
        for (auto it = arguments.cbegin(); it != arguments.cend(); ++it)
            QCOMPARE(page->property(qPrintable(it.key())).toDouble(), it.value().toDouble());
    }

    // Every route a page opens has a page of its own.
    void everyRouteThePagesOpenIsInTheTable() {
        const QSet<QString> routes = routesInQml();
        // An empty set would let the loop pass without checking a single route.
        QVERIFY(!routes.isEmpty());
        for (const QString& route : routes) {
            const QString file = routePageFile(route);
            // The placeholder page is what routePageFile gives for a name it does not know, so
            // getting it here means that a page opens a route nobody serves. The message names the
            // route.
            QVERIFY2(file != QLatin1String("app/PlaceholderPage.qml"), qPrintable(route));
        }
    }

    // Every route a feature registers is served: its page is in the module's resources.
    void everyRegisteredRouteHasItsPage() {
        const QStringList routes = FeatureRegistry::instance().routeNames();
        QVERIFY(!routes.isEmpty());
        for (const QString& route : routes) {
            const QString file = routePageFile(route);
            // The path points into the resources built into the program, not into the source
            // folder, so a page that was never added to the module is found out even though its
            // file exists.
            QVERIFY2(QFile::exists(QStringLiteral(":/MovementHealth/qml/") + file),
                     qPrintable(file));
        }
    }

    // A feature's pages are its folder's: the registry puts the feature's name before the file.
    void aFeatureRegistersItsRoutesAndPlaybacks() {
        // A registry of its own, so that the sample route does not get into the shared instance
        // that other tests read.
        FeatureRegistry registry;
        int made = 0;
        {
            // The registration object ends with this block, before the registry is asked, so what
            // it added has to last in the registry itself.
            FeatureRegistration sample = registry.feature(QStringLiteral("sample"));
            sample.addRoute(QStringLiteral("sample-route"), QStringLiteral("SamplePage.qml"));
            // The factory is registered for the type Page. It returns null on purpose, so the
            // count in made is the only sign that it ran; made is declared outside the block
            // because the factory keeps a reference to it.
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
        // The QVariant holds a Page, so the factory runs and adds its id: 0 + 7 = 7. The result is
        // null because the factory returns null.
        QVERIFY(!registry.playback(container, QVariant::fromValue(Page{.id = 7}), nullptr));
        QCOMPARE(made, 7);
        // A bare int has no factory, so this null comes without a call and the count stays at 7.
        QVERIFY(!registry.playback(container, QVariant::fromValue(7), nullptr));
        QCOMPARE(made, 7);
    }

    void routePagesAndProperties_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("file");
        // Takes the first registered route, whichever it is, so that the row does not depend on a
        // certain feature being built in.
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
        // The first row gets its file from the registry, so an empty one has to be ruled out
        // before it is used as the expected result.
        QVERIFY(!file.isEmpty());
        QCOMPARE(routePageFile(route), file);
        const Routes routes;
        QCOMPARE(routes.page(route), QUrl(QStringLiteral("qrc:/MovementHealth/qml/") + file));
        // The arguments are passed on unchanged and the route's name is added to them, which is
        // how a page comes to know its routeName.
        QCOMPARE(
            routes.properties(route, {{QStringLiteral("pageId"), 4}}),
            (QVariantMap{{QStringLiteral("pageId"), 4}, {QStringLiteral("routeName"), route}}));
    }
};

QTEST_MAIN(TestQmlWiring)
#include "tst_qml_wiring.moc"
