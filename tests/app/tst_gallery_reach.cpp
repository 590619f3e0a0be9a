#include "gallery_walk.h"

#include <QAccessible>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>

using namespace mh;
using namespace mh::test;

namespace {

// A translation into brackets of every message of the committed source translation file: a text
// shown without brackets either skipped the translation functions or is missing from that file.
class BracketTranslator : public QTranslator {
public:
    bool read(const QString& tsFile) {
        QFile file(tsFile);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QXmlStreamReader xml(&file);
        QString context;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.name() == QLatin1String("source"))
                m_messages.insert(key(context, xml.readElementText()));
        }
        return !xml.hasError() && !m_messages.isEmpty();
    }

    QString translate(const char* context, const char* sourceText, const char*,
                      int) const override {
        const QString source = QString::fromUtf8(sourceText);
        if (!m_messages.contains(key(QString::fromUtf8(context), source)))
            return {};
        return QLatin1Char('[') + source + QLatin1Char(']');
    }
    bool isEmpty() const override { return false; }

private:
    static QString key(const QString& context, const QString& source) {
        return context + QChar(0x1f) + source;
    }
    QSet<QString> m_messages;
};

// Texts the module shows as they came: every string of the demo backend's content, of the
// gallery's own sample content and of the host's settings.
void collectStrings(const QJsonValue& value, QStringList& into) {
    // A question shows its parts around the body side it names.
    static const QRegularExpression placeholder(QStringLiteral("\\{\\w+\\}"));
    if (value.isString())
        into.append(value.toString().split(placeholder));
    else if (value.isArray())
        for (const auto& element : value.toArray())
            collectStrings(element, into);
    else if (value.isObject())
        for (const auto& element : value.toObject())
            collectStrings(element, into);
}

QStringList textsAsSent() {
    QStringList texts;
    QDirIterator files(QStringLiteral(MH_SOURCE_DIR "/demo/backend/seed"),
                       {QStringLiteral("*.json")}, QDir::Files);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly))
            collectStrings(QJsonDocument::fromJson(file.readAll()).object(), texts);
    }
    // The texts the demo backend and the features' demo endpoints make up, and the gallery's
    // sample content.
    static const QRegularExpression literal(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    QDirIterator sources(QStringLiteral(MH_SOURCE_DIR),
                         {QStringLiteral("*.qml"), QStringLiteral("*.cpp")}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (sources.hasNext()) {
        const QString path = sources.next();
        if (!path.contains(QLatin1String("/gallery/")) &&
            !path.contains(QLatin1String("/demo/")))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const auto& match : literal.globalMatch(QString::fromUtf8(file.readAll())))
            texts.append(match.captured(1));
    }
    return texts;
}

// Whether every letter of a shown text lies inside brackets or inside a text that came as sent
// (in any case: screens show some names in capitals). Styled text is judged by what it shows.
bool fullyTranslated(QString text, const QStringList& asSent) {
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    text.remove(tag);
    QList<bool> covered(text.size(), false);
    for (const QString& sent : asSent) {
        if (sent.size() < 2)
            continue;
        for (qsizetype at = text.indexOf(sent, 0, Qt::CaseInsensitive); at >= 0;
             at = text.indexOf(sent, at + 1, Qt::CaseInsensitive))
            std::fill(covered.begin() + at, covered.begin() + at + sent.size(), true);
    }
    int depth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('['))
            ++depth;
        else if (text[i] == QLatin1Char(']') && depth > 0)
            --depth;
        else if (text[i].isLetter() && depth == 0 && !covered[i])
            return false;
    }
    return true;
}

QString describe(const QObject* object) {
    static const QRegularExpression generated(QStringLiteral("_QML(TYPE)?_\\d+$"));
    const QString name = object->objectName();
    return QString::fromLatin1(object->metaObject()->className()).remove(generated) +
           (name.isEmpty() ? QString() : QLatin1Char('#') + name);
}

// Whether the item says it is no element for a screen reader (Accessible.ignored).
bool ignoredByReaders(const QQuickItem* item) {
    const auto children = item->children();
    return std::any_of(children.begin(), children.end(), [](const QObject* child) {
        return child->inherits("QQuickAccessibleAttached") && child->property("ignored").toBool();
    });
}

bool interactive(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::EditableText:
    case QAccessible::Link:
    case QAccessible::MenuItem:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
        return true;
    default:
        return false;
    }
}

// The interactive elements of the accessibility tree that have no name.
void unnamedElements(QAccessibleInterface* node, QStringList& into, int depth = 0) {
    if (!node || !node->isValid() || depth > 200)
        return;
    if (node->state().invisible)
        return;
    if (interactive(node->role()) && node->text(QAccessible::Name).trimmed().isEmpty())
        into.append(describe(node->object()));
    for (int i = 0; i < node->childCount(); ++i)
        unnamedElements(node->child(i), into, depth + 1);
}

// Whether a tap on this item reaches an element of the tree that says what it is: the item or
// one of its nearest ancestors has an interactive role.
bool representedInTree(QQuickItem* item) {
    for (int up = 0; item && up < 4; ++up, item = item->parentItem()) {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(item);
        if (node && interactive(node->role()))
            return true;
    }
    return false;
}

// Whether a screen reader reads this text: it is an element of the tree with a name of its own,
// or it lies in an interactive element, which names itself, or it is a drawn copy of the text it
// lies in (a shadow's), which is read.
bool readByReaders(QQuickItem* text) {
    const auto children = text->children();
    const bool element = std::any_of(children.begin(), children.end(), [](const QObject* child) {
        return child->inherits("QQuickAccessibleAttached") &&
               !child->property("ignored").toBool() &&
               !child->property("name").toString().trimmed().isEmpty();
    });
    QQuickItem* within = text->parentItem();
    const bool copy = within && within->inherits("QQuickText") &&
                      within->property("text") == text->property("text") && readByReaders(within);
    return element || copy || representedInTree(text);
}

bool takesTaps(const QQuickItem* item) {
    if (item->inherits("QQuickMouseArea"))
        return item->isEnabled();
    const auto children = item->children();
    return std::any_of(children.begin(), children.end(), [](const QObject* child) {
        return child->inherits("QQuickTapHandler") && child->property("enabled").toBool();
    });
}

struct Findings {
    QStringList unnamed;
    QStringList untranslated;
    QStringList unread;
    bool inspected = false;
};

void walkItems(QQuickItem* item, const QStringList& asSent, Findings& found) {
    if (!item->isVisible() || item->opacity() == 0)
        return;
    if (item->inherits("QQuickText") || item->inherits("QQuickTextEdit") ||
        item->inherits("QQuickTextInput")) {
        const QString text = item->property("text").toString();
        if (!fullyTranslated(text, asSent))
            found.untranslated.append(describe(item) + QStringLiteral(": ") + text);
        if (item->inherits("QQuickText") && !text.trimmed().isEmpty() && !readByReaders(item))
            found.unread.append(describe(item) + QStringLiteral(" is not read: ") + text);
    }
    if (ignoredByReaders(item))
        return;
    if (item->isEnabled() && takesTaps(item) && !representedInTree(item))
        found.unnamed.append(describe(item) + QStringLiteral(" takes taps but is no element"));
    const auto children = item->childItems();
    for (QQuickItem* child : children)
        walkItems(child, asSent, found);
}

} // namespace

class GalleryReachTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyInteractiveElementIsNamed_data() { galleryShotRows(); }
    void everyInteractiveElementIsNamed();
    void everyShownTextIsTranslated_data() { galleryShotRows(); }
    void everyShownTextIsTranslated();
    void everyShownTextIsRead_data() { galleryShotRows(); }
    void everyShownTextIsRead();

private:
    BracketTranslator m_brackets;
    QHash<QString, Findings> m_findings;
};

void GalleryReachTest::initTestCase() {
    QVERIFY(m_brackets.read(QStringLiteral(MH_SOURCE_DIR "/src/ui/i18n/movement_health.ts")));
    QCoreApplication::installTranslator(&m_brackets);
    const QStringList seed = textsAsSent();
    QVERIFY(!seed.isEmpty());

    // One walk over the gallery serves both checks: it is the slowest part of the test.
    Gallery gallery(galleryShots(), [&](const GalleryShot& shot, QQuickWindow& window) {
        static const QRegularExpression backendKeys(QStringLiteral("\\{[a-z-]+\\},?"));
        QStringList asSent = seed;
        collectStrings(
            QJsonDocument::fromJson(QString(shot.settings).remove(backendKeys).toUtf8()).object(),
            asSent);
        // Controls take their roles and names when readers become active; tell the new ones.
        QAccessible::setActive(true);
        Findings& found = m_findings[shot.file];
        found.inspected = true;
        unnamedElements(QAccessible::queryAccessibleInterface(&window), found.unnamed);
        walkItems(window.contentItem(), asSent, found);
    });
    QVERIFY2(walkGallery(gallery), "a screen of the gallery did not load");
}

void GalleryReachTest::everyInteractiveElementIsNamed() {
    verifyNothingFound(m_findings, &Findings::unnamed);
}

void GalleryReachTest::everyShownTextIsTranslated() {
    verifyNothingFound(m_findings, &Findings::untranslated);
}

void GalleryReachTest::everyShownTextIsRead() {
    verifyNothingFound(m_findings, &Findings::unread);
}

QTEST_MAIN(GalleryReachTest)
#include "tst_gallery_reach.moc"
