import QtQuick

// A text the user reads, read out by screen readers too: Qt Quick leaves a plain Text off the
// accessibility tree. A title sets `heading`. Styled text is read without its markup.
Text {
    id: label

    property bool heading: false

    // An empty text is nothing to read.
    Accessible.ignored: label.text === ""
    Accessible.role: label.heading ? Accessible.Heading : Accessible.StaticText
    Accessible.name: label.textFormat === Text.PlainText ? label.text : label.text.replace(/<[^>]*>/g, "").replace(/&lt;/g, "<").replace(/&gt;/g, ">").replace(/&quot;/g, "\"").replace(/&amp;/g, "&").replace(/\s+/g, " ").trim()
}
