import QtQuick

// The loading page when the backend has no workout for the picked template.
SessionLoadingGalleryPage {
    workoutTemplateId: 999
}
