pragma Singleton
import QtQuick

// The page file of each route name, for the first page of the module (singletons live in a
// folder of their own so that no page folder sees them as a plain type). Pages push each other
// directly; this table only serves the start. It needs nothing of the module, and a singleton
// that imports its own module makes a load cycle with the other singletons.
QtObject {
    readonly property var files: ({
            "directory": "../directory/DirectoryPage.qml",
            "movement-health-dashboard": "../dashboard/HealthDashboardPage.qml",
            "empty-keys": "../app/ErrorEmptyKeysPage.qml",
            "assessments": "../assessments/AssessmentsPage.qml",
            "assessment": "../assessment/AssessmentPage.qml"
        })

    function page(name) {
        return Qt.resolvedUrl(files[name] ?? "../app/PlaceholderPage.qml");
    }

    function arguments(name, id) {
        const args = {
            "routeName": name
        };
        if (id !== undefined && id !== null)
            args.pageId = id;
        return args;
    }
}
