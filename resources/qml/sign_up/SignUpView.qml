import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.quillane 1.0 as Quil
import com.corvane.theme 1.0 as Theme

Rectangle {
    id: root

    required property url backgroundImage
    property bool isActive: false

    objectName: "SignUpView"
    color: Theme.Palette.platinum

    function reset() {
        pages.sourceComponent = null
        pages.sourceComponent = stepsComponent
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: content.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#DFEDD4" }
            GradientStop { position: 1.0; color: "#A0C383" }
        }

        Image {
            anchors.fill: parent
            source: root.backgroundImage
            fillMode: Image.PreserveAspectCrop
            clip: true
        }
    }

    Item {
        id: content
        objectName: "Content"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 616

        Loader {
            id: pages
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: 58
            anchors.bottom: parent.bottom
            width: 386
            sourceComponent: stepsComponent
        }
    }

    Component {
        id: stepsComponent

        Item {
            StackView {
                id: steps
                objectName: "Steps"
                anchors.fill: parent
                initialItem: step1
            }

            SignUpStep1 {
                id: step1
                visible: false
                isActive: root.isActive && steps.currentItem === step1
                onBackClicked: Quil.App.state = Quil.Application.AuthRequiredState
                onFirstStepFinished: function(email, verificationCodeId) {
                    step2.email = email
                    step2.verificationCodeId = verificationCodeId
                    steps.push(step2)
                }
            }

            SignUpStep2 {
                id: step2
                visible: false
                isActive: root.isActive && steps.currentItem === step2
                onBackClicked: steps.pop()
                onSecondStepFinished: steps.push(success)
            }

            SignUpSuccess {
                id: success
                visible: false
                onGettingStarted: {
                    Quil.Session.state = Quil.SessionPresenter.AuthorizedOnline
                    root.reset()
                }
                onGoOfflineClicked: {
                    Quil.Session.goOffline()
                    root.reset()
                }
                onOptionsOpened: {
                    const component = Qt.createComponent("../options/Options.qml")
                    const popup = component.createObject(Overlay.overlay, {})
                    if (!popup) {
                        console.warn(component.errorString())
                        return
                    }
                    popup.closed.connect(function() { popup.destroy() })
                    popup.open()
                }
            }
        }
    }
}
