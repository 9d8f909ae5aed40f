pragma Singleton
import QtQuick 2.15

// The program's colours; shade numbers of the scale in the comments.
QtObject {
    readonly property color quillaneBlack: "#10151C"   // 900
    readonly property color anthracite: "#28292E"      // 800
    readonly property color charcoal: "#41434B"        // 700
    readonly property color cardinalGray: "#6A6D78"    // 600
    readonly property color romanSilver: "#9497A2"     // 500
    readonly property color silverMetallic: "#B3B5BD"  // 400
    readonly property color silverSand: "#C8CAD0"      // 300
    readonly property color gainsboro: "#D7D9DD"       // 200
    readonly property color platinum: "#E9EAEC"        // 100
    readonly property color silkWhite: "#F4F4F6"       // 50

    readonly property color verdunGreen: "#275200"     // 900
    readonly property color forestGreen: "#497921"     // 800
    readonly property color japaneseGreen: "#629438"   // 700
    readonly property color quillaneGreen: "#7CAD53"   // 600
    readonly property color asparagusGreen: "#8FB96D"  // 500
    readonly property color olivine: "#A0C383"         // 400
    readonly property color sageGreen: "#B5D49C"       // 300
    readonly property color greenTea: "#CADEBA"        // 200
    readonly property color lightGreen: "#DFEDD4"      // 100
    readonly property color chineseWhite: "#F0F7EA"    // 50

    readonly property color redDanger: "#D43E00"       // 700
    readonly property color yellowDanger: "#FFBC6B"    // 400
    readonly property color blueInfo: "#00A8EC"        // 400

    // The accent that marks the control with keyboard focus.
    readonly property color focusAccent: japaneseGreen
}
