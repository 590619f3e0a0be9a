#pragma once

#include "foundation/record.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace mh {

// The host's settings. Until the host sends any, the defaults apply.
struct ModuleKeys {
    QString apiKey;
    QString userId;
    std::optional<qint64> assessmentId;
    bool isAppBarTransparent = false;
    QString fontFamily = QStringLiteral("Volte");
    QString primaryColor = QStringLiteral("#3E66B9");
    QString startingPage = QStringLiteral("directory");
    QString apiBaseUrl;
    std::optional<Json> textStyles;        // object
    std::optional<Json> colors;            // object
    std::optional<Json> workoutCategories; // array
    std::optional<qint64> reliefId;
    std::optional<QStringList> dashboardItems = defaultDashboardItems();

    static QStringList defaultDashboardItems();

    // Every field that is given replaces the current one; none keeps it.
    struct Changes {
        std::optional<QString> apiKey;
        std::optional<QString> userId;
        std::optional<qint64> assessmentId;
        std::optional<bool> isAppBarTransparent;
        std::optional<QString> fontFamily;
        std::optional<QString> primaryColor;
        std::optional<QString> startingPage;
        std::optional<QString> apiBaseUrl;
        std::optional<Json> textStyles;
        std::optional<Json> colors;
        std::optional<Json> workoutCategories;
        std::optional<qint64> reliefId;
        std::optional<QStringList> dashboardItems;
    };
    ModuleKeys copyWith(const Changes& changes) const;

    bool operator==(const ModuleKeys&) const = default;
    // The API key and the user id are left out: the text form may end up in a log.
    QString toString() const;
};

size_t qHash(const ModuleKeys& keys, size_t seed = 0) noexcept;

} // namespace mh
