import QtQuick

// The session builder with every question answered and its last one open.
SessionBuilderGalleryPage {
    mode: "answered"
}
