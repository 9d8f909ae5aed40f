import QtQuick 2.15
import com.corvane.quillane 1.0 as Quil

// A path field with a browse button that opens the file dialog.
UTextField {
    id: root

    required property string fileDialogTitle
    required property bool selectDirectory
    property string directory
    property var nameFilters: []
    property bool highlightAsError: false

    signal fileSelected(string filepath)

    // The browse button at the trailing edge, the warning icon before it when shown.
    _trailingInset: 32
    readonly property real _browsePadding: root.warningShown ? 72 : 40
    rightPadding: root._mirrored ? 16 : root._browsePadding
    leftPadding: root._mirrored ? root._browsePadding : 16

    onHighlightAsErrorChanged: if (highlightAsError) root.type = UTextField.Warning
    onTextChanged: root.type = UTextField.Normal

    MeatballButton {
        objectName: "BrowseButton"
        Accessible.name: "BrowseButton"
        x: root._mirrored ? 8 : root.width - width - 8
        anchors.verticalCenter: parent.verticalCenter
        onClicked: dialog.openFileDialog()
    }

    Quil.FileDialogWrapper {
        id: dialog
        title: root.fileDialogTitle
        selectDirectory: root.selectDirectory
        directory: root.directory.length > 0 ? root.directory : root.text
        nameFilters: root.nameFilters
        onFileSelected: {
            root.text = filepath
            root.fileSelected(filepath)
        }
    }
}
