import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.quillane 1.0 as Quil

// A catalogue page under which the detail page of one package is pushed, with the way back.
Item {
    id: root

    // Names the back button: "<viewName>.BackButton".
    property string viewName
    // Makes the detail page; the object gets the record in its `record` property.
    property Component detailComponent
    // Room the detail page leaves beside itself within the stack's width.
    property int detailWidthAllowance: 158
    // The stack's object and accessible names.
    property string stackName: root.viewName + ".Stack"
    property string stackAccessibleName: root.stackName
    property alias initialItem: stack.initialItem
    readonly property bool detailShown: stack.depth > 1
    // The default SDK's version as text; empty without one. The record's version is a byte
    // string, whose text is what counts.
    readonly property var sdkPresenter: typeof Quil.Sdk !== "undefined" ? Quil.Sdk : null
    readonly property string sdkVersion: root.sdkPresenter && root.sdkPresenter.defaultSdk
                                         ? String(root.sdkPresenter.defaultSdk.version || "") : ""
    readonly property alias stackView: stack

    function popStackView() {
        if (stack.depth > 1)
            stack.pop(null, StackView.Immediate)
    }

    function showDetail(record) {
        if (!record)
            return
        root.popStackView()
        stack.push(detailPage, { "record": record }, StackView.Immediate)
    }

    LayoutMirroring.enabled: Ui.Layout.isRightToLeft
    LayoutMirroring.childrenInherit: true

    // Before the page in the Tab order, as it stands before it on the page; drawn over it.
    Ui.BackButton {
        objectName: root.viewName + ".BackButton"
        Accessible.name: root.viewName + ".BackButton"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.leftMargin: 64
        anchors.topMargin: 16
        z: 1
        visible: stack.depth > 1
        onClicked: root.popStackView()
    }

    StackView {
        id: stack
        objectName: root.stackName
        Accessible.name: root.stackAccessibleName
        anchors.fill: parent
    }

    Component {
        id: detailPage

        Item {
            id: page

            property var record

            Loader {
                id: detail
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.leftMargin: 64
                anchors.topMargin: 48
                width: detail.item ? Math.min(detail.item.implicitWidth,
                                              Math.max(stack.width - root.detailWidthAllowance, 480)) : 0
                height: detail.item ? Math.min(detail.item.implicitHeight, stack.height - 64) : 0
                sourceComponent: root.detailComponent
                onLoaded: detail.item.record = Qt.binding(function() { return page.record })
            }
        }
    }
}
