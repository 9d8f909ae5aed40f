import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme
import "../navmenu" as NavMenu

// The samples hub: one card per kind of sample, and the demos.
GridView {
    id: root

    // A navigation menu entry.
    signal elementActivated(int type)

    objectName: "SampleView"
    Accessible.name: "SampleView"
    // The wide gap on the side of the navigation menu; Qt does not mirror the margins.
    leftMargin: Ui.Layout.isRightToLeft ? 32 : 64
    topMargin: 24
    rightMargin: Ui.Layout.isRightToLeft ? 64 : 32
    cellWidth: 208 + 32
    cellHeight: 336 + 32
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    LayoutMirroring.enabled: Ui.Layout.isRightToLeft
    LayoutMirroring.childrenInherit: true

    ScrollBar.vertical: ScrollBar {
        width: 8
        policy: root.contentHeight + root.topMargin > root.height ? ScrollBar.AlwaysOn
                                                                   : ScrollBar.AlwaysOff
    }

    model: [
        { key: "Demos", name: qsTr("DEMOS"),
          text: qsTr("See the power of CORVANE in various demos showcasing different technology features."),
          icon: "qrc:/icons/sample-demo-icon.png", entry: NavMenu.NavigationMenu.Demos },
        { key: "Script", name: qsTr("SCRIPT"),
          text: qsTr("500+ samples in CorvaneScript covering virtually every feature in the engine"),
          icon: "qrc:/icons/sample-cvscript-icon.png", entry: NavMenu.NavigationMenu.SamplesCvn },
        { key: "CppApi", name: qsTr("C++ API"), text: qsTr("C++ API usage examples."),
          icon: "qrc:/icons/sample-cpp-icon.png", entry: NavMenu.NavigationMenu.SamplesCpp },
        { key: "CsApi", name: qsTr("C# API"), text: qsTr("C# API usage examples."),
          icon: "qrc:/icons/sample-cs-icon.png", entry: NavMenu.NavigationMenu.SamplesCs },
        { key: "ThirdParty", name: qsTr("3RD PARTY"),
          text: qsTr("Integration samples illustrating how to get CORVANE to work with various third-party platforms and systems."),
          icon: "qrc:/icons/sample-party-icon.png", entry: NavMenu.NavigationMenu.SamplesThird }
    ]

    delegate: Ui.UGridCell {
        required property var modelData

        contentWidth: 208
        contentHeight: 336
        spacing: 32

        Ui.Card {
            id: card
            objectName: "SampleView." + modelData.key
            Accessible.name: "SampleView." + modelData.key
            Accessible.role: Accessible.Button
            width: 208
            height: 336
            // Reached by Tab; Enter, Return and Space open the card's page.
            activeFocusOnTab: true
            Keys.onReturnPressed: root.elementActivated(modelData.entry)
            Keys.onEnterPressed: root.elementActivated(modelData.entry)
            Keys.onSpacePressed: root.elementActivated(modelData.entry)

            Image {
                objectName: "SampleView.Icon"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 28
                width: 152
                height: 152
                sourceSize: Qt.size(152, 152)
                fillMode: Image.PreserveAspectFit
                source: modelData.icon
            }

            Text {
                id: nameText
                objectName: "SampleView.Name"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                y: 240 - nameText.baselineOffset
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                textFormat: Text.PlainText
                font.family: "Roboto"
                font.pixelSize: 16
                font.bold: true
                color: Theme.Palette.quillaneBlack
                text: modelData.name
            }

            Text {
                objectName: "SampleView.Caption"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: nameText.bottom
                anchors.bottom: parent.bottom
                anchors.topMargin: 8
                anchors.rightMargin: 8
                anchors.bottomMargin: 16
                anchors.leftMargin: 8
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                // Smaller letters rather than a cut: longer translations still show whole.
                fontSizeMode: Text.Fit
                minimumPixelSize: 9
                elide: Text.ElideRight
                clip: true
                textFormat: Text.PlainText
                font.family: "Roboto"
                font.pixelSize: 12
                color: Theme.Palette.cardinalGray
                text: modelData.text
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: root.elementActivated(modelData.entry)
            }

            Ui.FocusRing { inset: true }
        }
    }
}
