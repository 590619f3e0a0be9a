import MovementHealth

// The session builder with four answers picked and its last question open.
SessionBuilderGalleryPage {
    mode: "answered"
}
