import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Shapes 1.15
import com.corvane.quillane 1.0 as Quil
import com.corvane.controls 1.0 as Ui
import com.corvane.theme 1.0 as Theme

// Shown once per new SDK version: the version, a way to install it and a way to read what is new.
Ui.Popup {
    id: root

    readonly property var sdkPresenter: typeof Quil.Sdk !== "undefined" ? Quil.Sdk : null
    // Empty while there is nothing to announce.
    readonly property string version: root.sdkPresenter
                                      ? String(root.sdkPresenter.newSdkVersion || "") : ""
    readonly property bool hotfix: root.sdkPresenter ? root.sdkPresenter.newSdkHotfix === true
                                                     : false

    function installNewVersion() {
        // Taken first: closing may destroy the popup.
        const presenter = root.sdkPresenter
        root.close()
        if (presenter)
            presenter.installLatestSdk()
    }

    objectName: "NewSdkPopup"
    width: 520
    height: 480
    anchors.centerIn: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    // Its own close button, light on the dark background.
    closeButton.visible: false

    background: Rectangle {
        objectName: "Background"
        color: Theme.Palette.quillaneBlack
        clip: true

        // A blue glow behind the version.
        Shape {
            anchors.fill: parent
            ShapePath {
                strokeWidth: -1
                fillGradient: RadialGradient {
                    centerX: root.width / 2
                    centerY: root.height * 0.42
                    centerRadius: root.width * 0.6
                    focalX: centerX
                    focalY: centerY
                    GradientStop { position: 0; color: "#B01E6FB8" }
                    GradientStop { position: 0.55; color: "#301E6FB8" }
                    GradientStop { position: 1; color: "#001E6FB8" }
                }
                startX: 0
                startY: 0
                PathLine { x: root.width; y: 0 }
                PathLine { x: root.width; y: root.height }
                PathLine { x: 0; y: root.height }
                PathLine { x: 0; y: 0 }
            }
        }
    }

    contentItem: Item {
        Accessible.name: "NewSdkPopup"

        Ui.RoundIconButton {
            objectName: "NewSdkPopup.CloseButton"
            Accessible.name: "NewSdkPopup.CloseButton"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.topMargin: 16
            anchors.rightMargin: 16
            width: 24
            height: 24
            source: "qrc:/icons/close-icon.svg"
            color: "white"
            onClicked: root.close()
        }

        Image {
            id: logo
            objectName: "NewSdkPopup.Logo"
            anchors.top: parent.top
            anchors.topMargin: 48
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:/icons/corvane-logo-icon.svg"
            sourceSize: Qt.size(152, 17)
        }

        Column {
            anchors.top: logo.bottom
            anchors.bottom: buttons.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 32
            anchors.rightMargin: 32

            Item {
                width: 1
                height: Math.max(0, (parent.height - versionText.height - hotfixText.height
                                     - availableText.height) / 2)
            }

            Text {
                id: versionText
                objectName: "NewSdkPopup.Version"
                Accessible.name: "NewSdkPopup.Version"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                textFormat: Text.PlainText
                // A long version text shrinks to the popup's width rather than being cut.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 36
                font.family: "Roboto"
                font.pixelSize: root.hotfix ? 84 : 144
                font.bold: true
                color: "#A2DD40"
                text: root.version
            }

            Text {
                id: hotfixText
                objectName: "NewSdkPopup.Hotfix"
                width: parent.width
                height: root.hotfix ? implicitHeight : 0
                visible: root.hotfix
                horizontalAlignment: Text.AlignHCenter
                font.family: "Roboto"
                font.pixelSize: 40
                font.bold: true
                color: "#A2DD40"
                text: qsTr("hotfix")
            }

            Text {
                id: availableText
                objectName: "NewSdkPopup.Available"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.family: "Roboto"
                font.pixelSize: 24
                color: "white"
                text: qsTr("is now available")
            }
        }

        Column {
            id: buttons
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 40
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16

            Ui.UHButton {
                objectName: "NewSdkPopup.InstallButton"
                Accessible.name: "NewSdkPopup.InstallButton"
                width: 260
                height: 48
                text: qsTr("INSTALL NEW VERSION")
                onClicked: root.installNewVersion()
            }

            Ui.UHButton {
                objectName: "NewSdkPopup.WhatsNewButton"
                Accessible.name: "NewSdkPopup.WhatsNewButton"
                type: Ui.UHButton.Grey
                width: 260
                height: 48
                text: qsTr("WHAT'S NEW")
                onClicked: {
                    if (root.sdkPresenter)
                        root.sdkPresenter.openNewSdkWhatsNew()
                }
            }
        }
    }
}
