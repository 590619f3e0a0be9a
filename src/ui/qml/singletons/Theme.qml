pragma Singleton
import QtQuick
import MovementHealth

// The host's look as typed values: the palette, the text roles, the app configuration, the
// module's fixed colours, radii and shadows. Screens bind to these names.
QtObject {
    id: theme

    readonly property appConfiguration app: Module.app
    // Untyped views of the module's maps; typed properties below read from them.
    readonly property var colors: Module.colors
    readonly property var text: Module.text

    // Palette.
    readonly property color tavoBeige: colors.tavoBeige
    readonly property color tavoNavy: colors.tavoNavy
    readonly property color tavoBlack: colors.tavoBlack
    readonly property color prescriptions: colors.prescriptions
    readonly property color prescriptionsLight: colors.prescriptionsLight
    readonly property color assessments: colors.assessments
    readonly property color assessmentsLight: colors.assessmentsLight
    readonly property color session: colors.session
    readonly property color sessionLight: colors.sessionLight
    readonly property color iconsColor: colors.iconsColor
    readonly property bool hideDropShadow: colors.hideDropShadow
    readonly property bool showAssessmentPreviewCloseIcon: colors.showAssessmentPreviewCloseIcon
    readonly property color sliderInputColor: colors.sliderInputColor ?? assessments
    readonly property color sliderInputBackgroundColor: colors.sliderInputBackgroundColor ?? "#F6E0A6"
    readonly property color sliderInputIconColor: colors.sliderInputIconColor ?? assessments

    // App configuration.
    readonly property color primary: app.primary
    readonly property color textColor: app.textColor
    readonly property bool appBarTransparent: app.appBarTransparent
    readonly property color appBarBackground: app.appBarBackground
    readonly property color appBarForeground: app.appBarForeground
    readonly property font appBarTitleFont: app.appBarTitleFont
    readonly property int filledButtonElevation: app.filledButtonElevation
    readonly property font buttonFont: app.buttonFont

    // Text roles; body and display roles are painted in textColor.
    readonly property font displayLarge: text.displayLarge
    readonly property font displayMedium: text.displayMedium
    readonly property font displaySmall: text.displaySmall
    readonly property font headlineLarge: text.headlineLarge
    readonly property font headlineMedium: text.headlineMedium
    readonly property font headlineSmall: text.headlineSmall
    readonly property font titleLarge: text.titleLarge
    readonly property font titleMedium: text.titleMedium
    readonly property font titleSmall: text.titleSmall
    readonly property font bodyLarge: text.bodyLarge
    readonly property font bodyMedium: text.bodyMedium
    readonly property font bodySmall: text.bodySmall
    readonly property font labelLarge: text.labelLarge
    readonly property font labelMedium: text.labelMedium
    readonly property font labelSmall: text.labelSmall

    // Fixed colours of the module.
    readonly property color gold: "#DAAC57"
    readonly property color defaultIconColor: "#172957"
    readonly property color errorColor: "#B00020"
    readonly property color shimmerBase: "#E0E0E0"
    readonly property color shimmerHighlight: "#F5F5F5"
    readonly property color errorBackground: Qt.rgba(0xF0 / 255, 0x54 / 255, 0x49 / 255, 0.1)

    // Corner radii.
    readonly property int smallRadius: 10
    readonly property int mediumRadius: 20
    readonly property int bigRadius: 50

    // Shadows: colour, offset and blur in logical pixels.
    readonly property var lightShadow: ({
            "color": "#14000000",
            "x": 0,
            "y": 3,
            "blur": 6
        })
    readonly property var cardShadow: ({
            "color": "#29000000",
            "x": 2,
            "y": 3,
            "blur": 6
        })
    readonly property var raisedShadow: ({
            "color": "#29000000",
            "x": 0,
            "y": 3,
            "blur": 6
        })
    readonly property var dotShadow: ({
            "color": "#29000000",
            "x": 0,
            "y": 2,
            "blur": 4
        })
    readonly property var openTileShadow: ({
            "color": "#29000000",
            "x": 4,
            "y": 6,
            "blur": 12
        })

    // A colour at another opacity.
    function withAlpha(c: color, alpha: real): color {
        return Qt.rgba(c.r, c.g, c.b, alpha);
    }

    // A text role with another weight.
    function withWeight(role: font, weight: int): font {
        return Qt.font({
                "family": role.family,
                "pixelSize": role.pixelSize,
                "weight": weight
            });
    }
}
