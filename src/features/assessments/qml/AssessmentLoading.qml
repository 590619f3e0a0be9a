import MovementHealth

// The assessment page while its assessment loads.
TavoScaffold {
    objectName: "assessmentLoading"
    backgroundColor: Theme.assessmentsLight
    panelTop: 72
    contentTop: 80

    CircularProgress {
        anchors.centerIn: parent
        width: 100
        height: 100
        strokeWidth: 20
        color: Theme.tavoNavy
    }
}
