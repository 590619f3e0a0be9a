/*
 * Plays the host for the module and lets a test look at and touch what the module draws. Calls
 * leaving over the channel are recorded in sent and pops, and settings enter through getResult().
 * Either openApp() or show() puts the window in m_window, which the lookups and taps all use, so
 * one of them has to come first. Lookups by name and by text share collect(), which walks the
 * visual tree.
 */
#include "module_fixture.h"

#include "host/method_channel_service.h"
#include "ui/bridge/shell_window.h"

#include <QQmlComponent>
#include <QRegularExpression>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Keeps the statically linked QML plugin in the executable; without it "import MovementHealth"
// finds no module.
Q_IMPORT_QML_PLUGIN(MovementHealthPlugin)

namespace {

// Depth first, a parent before its children. An invisible item ends the walk for its whole
// subtree, but an item merely scrolled out of the window is still visited.
void collect(QQuickItem* item, const std::function<void(QQuickItem*)>& visit) {
    if (!item->isVisible())
        return;
    visit(item);
    for (auto* child : item->childItems())
        collect(child, visit);
}

} // namespace

ModuleFixture::ModuleFixture() {
    // A script error in a screen only warns, and the screen goes on half drawn: fail on it.
    QTest::failOnWarning(QRegularExpression(
        QStringLiteral("TypeError|ReferenceError|Could not convert argument|Unable to assign")));
    channel.onInvoke = [this](const QString& method, const QString& argument) {
        sent << method + QLatin1Char(' ') + argument;
    };
    channel.onPop = [this] { ++pops; };
    // Provided before the read below, so that what is built from this provider talks to the
    // recording channel.
    container.provide(mh::resultChannelProvider, &channel);
    container.read(mh::invokeMethodChannelProvider);
    m_runtime.install(m_engine);
}

// The item goes before the window it sits in, and both while the engine and the runtime still
// live.
ModuleFixture::~ModuleFixture() {
    m_shown.reset();
    m_ownWindow.reset();
}

// Runs the events already queued before it returns, so that a test can check the pages right
// after.
QString ModuleFixture::getResult(const QString& settings) {
    const QString error = channel.callFromHost(QStringLiteral("getResult"), settings);
    QCoreApplication::processEvents();
    return error;
}

QQuickWindow* ModuleFixture::openApp() {
    QString errors;
    m_ownWindow = mh::openShellWindow(m_engine, {}, &errors);
    if (!m_ownWindow) {
        qWarning().noquote() << errors;
        return nullptr;
    }
    m_window = m_ownWindow.get();
    if (!QTest::qWaitForWindowExposed(m_window))
        return nullptr;
    return m_window;
}

QObject* ModuleFixture::app() const {
    return m_window ? m_window->findChild<QObject*>(QStringLiteral("moduleApp")) : nullptr;
}

QObject* ModuleFixture::stack() const {
    QObject* root = app();
    return root ? root->property("stack").value<QObject*>() : nullptr;
}

QQuickItem* ModuleFixture::show(const QByteArray& qml) {
    QQmlComponent component(&m_engine);
    component.setData("import QtQuick\nimport QtQuick.Controls\nimport MovementHealth\n" + qml,
                      QUrl(QStringLiteral("qrc:/MovementHealth/qml/test/Shown.qml")));
    auto* item = qobject_cast<QQuickItem*>(component.create());
    if (!item) {
        qWarning().noquote() << component.errorString();
        return nullptr;
    }
    m_ownWindow = std::make_unique<QQuickWindow>();
    m_ownWindow->resize(375, 812);
    m_shown.reset(item);
    // Sets the visual parent only; m_shown stays the owner.
    item->setParentItem(m_ownWindow->contentItem());
    // Only an item without any size gets the window's; one with just a width keeps it.
    if (item->width() == 0 && item->height() == 0) {
        item->setWidth(375);
        item->setHeight(812);
    }
    m_ownWindow->show();
    m_window = m_ownWindow.get();
    if (!QTest::qWaitForWindowExposed(m_window))
        return nullptr;
    return item;
}

QList<QQuickItem*> ModuleFixture::findAll(const QString& objectName) const {
    QList<QQuickItem*> found;
    if (m_window)
        collect(m_window->contentItem(), [&](QQuickItem* item) {
            if (item->objectName() == objectName)
                found << item;
        });
    return found;
}

QQuickItem* ModuleFixture::find(const QString& objectName) const {
    const auto all = findAll(objectName);
    return all.isEmpty() ? nullptr : all.constFirst();
}

bool ModuleFixture::tap(const QString& objectName) {
    auto* item = find(objectName);
    if (!item) {
        qWarning().noquote() << "nothing visible is named" << objectName;
        return false;
    }
    tap(item);
    return true;
}

void ModuleFixture::tap(QQuickItem* item) {
    const QPoint centre =
        item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    tapAt(m_window, centre, pointer);
    QCoreApplication::processEvents();
}

void ModuleFixture::doubleTap(QQuickItem* item) {
    const QPoint centre =
        item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    if (pointer == Pointer::Mouse) {
        QTest::mouseDClick(m_window, Qt::LeftButton, Qt::NoModifier, centre);
    } else {
        tapAt(m_window, centre, pointer);
        QTest::qWait(50); // well within the platform's double-tap interval
        tapAt(m_window, centre, pointer);
    }
    QCoreApplication::processEvents();
}

QStringList ModuleFixture::texts() const {
    QStringList all;
    if (m_window)
        collect(m_window->contentItem(), [&](QQuickItem* item) {
            // Text and Label pass the type check. A button also has a text property, but counting
            // it would list its caption twice.
            const QVariant text = item->property("text");
            if (text.isValid() && !text.toString().isEmpty() && item->inherits("QQuickText"))
                all << text.toString();
        });
    return all;
}

// Matches one whole text exactly; a part of a longer text does not count.
bool ModuleFixture::showsText(const QString& text) const {
    return texts().contains(text);
}
