import QtQuick
import MovementHealth

// Pictures in their three states, the missing and loading video, and the loading skeletons.
Rectangle {
    color: "white"

    Column {
        x: 24
        y: 24
        width: parent.width - 48
        spacing: 10

        GallerySection {
            text: "PICTURES: NO ADDRESS, LOADED, FAILED"
        }

        Row {
            spacing: 12

            CachedImage {
                width: 100
                height: 100
                url: ""
            }

            CachedImage {
                width: 100
                height: 100
                url: "qrc:/assets/assessments_thumbnail.png"
                fit: Image.PreserveAspectCrop
            }

            CachedImage {
                width: 100
                height: 100
                url: "qrc:/assets/no_such_picture.png"
            }
        }

        GallerySection {
            text: "VIDEO: MISSING, LOADING"
        }

        Row {
            spacing: 12

            EmptyVideo {
                width: 170
                height: 170
            }

            VideoLoading {
                y: 16
                width: 145
                height: 138
            }
        }

        GallerySection {
            text: "SKELETONS"
        }

        TitlePlaceholder {
        }

        ListTileContentPlaceholder {
        }

        GridContentPlaceholder {
            width: parent.width
        }
    }
}
