#pragma once

// The module in a real window over a loopback backend that serves the workout endpoints, with
// virtual time; helpers that answer the builder's questions as a finger would.

#include "screens_fixture.h"
#include "../workout_fixture.h"

#include <algorithm>

namespace mh::test {

inline Json equipmentListJson() {
    return Json::array(
        {equipmentJson(1, "Band"), equipmentJson(2, "Dumbbell"), equipmentJson(5, "Kettlebell")});
}

inline Json workoutWithBlocks(std::initializer_list<std::pair<int, int>> blocks,
                              const Json& bodyChanges = Json::object()) {
    Json list = Json::array();
    int n = 0;
    for (const auto& [exercises, repetitions] : blocks)
        list.push_back(blockJson("Block " + std::to_string(++n), exercises, repetitions));
    return workoutJson(41, list, {{"workout_template_body", templateBodyJson(list, bodyChanges)}});
}

inline QString categoriesSetting(const Json& categories) {
    return QStringLiteral(R"("workout_categories":%1)")
        .arg(QString::fromStdString(categories.dump()));
}

// Over a backend of canned replies: three pieces of equipment, the test attributes.
class WorkoutScreens : public ScreensFixture {
public:
    WorkoutScreens() {
        backend.setReplySequence("GET", attributesPath, {envelope(attributesJson())});
        backend.setReplySequence("GET", equipmentPath, {envelope(equipmentListJson())});
    }

    QQuickItem* tile(int questionId) {
        return module.find(QStringLiteral("question-%1").arg(questionId));
    }
    bool isOpen(int questionId) {
        QQuickItem* t = tile(questionId);
        return t && t->property("isExpanded").toBool();
    }
    // Taps the header of a question's tile.
    bool tapTile(int questionId) {
        QQuickItem* t = tile(questionId);
        return t && tapWhenStill(*this, t->findChild<QQuickItem*>("expandedTileHeader"));
    }
    // Opens the question's tile when it is closed and taps the answer.
    bool answer(int questionId, int answerId) {
        if (!isOpen(questionId) && !tapTile(questionId))
            return false;
        if (!QTest::qWaitFor([&] { return isOpen(questionId); }))
            return false;
        QTest::qWait(300); // the tile opens in 200 ms
        QQuickItem* button =
            module.find(QStringLiteral("answer-%1-%2").arg(questionId).arg(answerId));
        if (!button)
            return false;
        scrollTo(button);
        return tapWhenStill(*this, button);
    }
    // Scrolls the question list as a user would, until item is in sight.
    void scrollTo(QQuickItem* item) {
        QQuickItem* list = item->parentItem();
        while (list && !list->objectName().startsWith(QLatin1String("list-questions-")))
            list = list->parentItem();
        if (!list)
            return;
        auto* content = list->property("contentItem").value<QQuickItem*>();
        const qreal top = item->mapToItem(content, QPointF(0, 0)).y();
        const qreal bottom = list->property("contentHeight").toReal() - list->height();
        list->setProperty("contentY", std::clamp(top - 16, 0.0, std::max(0.0, bottom)));
    }
    QString selectedText(int questionId) {
        QQuickItem* t = tile(questionId);
        QQuickItem* text = t ? t->findChild<QQuickItem*>("questionAnswersSelected") : nullptr;
        return text ? text->property("text").toString() : QString();
    }
    bool buildEnabled() {
        QQuickItem* button = module.find(QStringLiteral("buildSessionButton"));
        return button && button->isEnabled();
    }
    // Lets the loading page's wait pass.
    void passTheWait() {
        QVERIFY(QTest::qWaitFor([&] { return clock->pendingCount() > 0; }));
        clock->advance(2000);
    }
    QString iconLabel(const QString& name) {
        QQuickItem* label = module.find(name);
        QQuickItem* text = label ? label->findChild<QQuickItem*>("iconLabelText") : nullptr;
        return text ? text->property("text").toString() : QString();
    }
};

// The visible items of that name under item, in scene order.
inline QList<QQuickItem*> itemsUnder(QQuickItem* item, const QString& objectName) {
    QList<QQuickItem*> found;
    for (QQuickItem* child : item->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->objectName() == objectName)
            found << child;
        found << itemsUnder(child, objectName);
    }
    return found;
}

inline QList<std::pair<QString, QString>> queryOf(const ReceivedRequest& request) {
    return request.query.queryItems(QUrl::FullyDecoded);
}

} // namespace mh::test
