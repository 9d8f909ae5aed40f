import QtQuick 2.15
import QtQuick.Controls 2.15
import com.corvane.controls 1.0 as Ui
import com.corvane.quillane 1.0 as Quil

// The categories of one kind of sample; an open category lists its samples.
ListView {
    id: root

    objectName: "SampleCategoryView"
    Accessible.name: "SampleCategoryView"
    spacing: 16
    // The wide gap on the side of the navigation menu; Qt does not mirror the margins.
    leftMargin: Ui.Layout.isRightToLeft ? 32 : 64
    topMargin: 24
    rightMargin: Ui.Layout.isRightToLeft ? 64 : 32
    bottomMargin: 16
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    LayoutMirroring.enabled: Ui.Layout.isRightToLeft
    LayoutMirroring.childrenInherit: true

    ScrollBar.vertical: ScrollBar {
        width: 8
        policy: root.contentHeight + root.topMargin + root.bottomMargin > root.height
                ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
    }

    // Moves the keyboard focus from the category at `index` to the one `step` away, shown whole.
    function stepFocus(index, step) {
        const next = index + step
        if (next < 0 || next >= root.count)
            return
        root.positionViewAtIndex(next, ListView.Contain)
        const item = root.itemAtIndex(next)
        if (item)
            item.takeFocus(step > 0 ? Qt.TabFocusReason : Qt.BacktabFocusReason)
    }

    delegate: CategoryListElement {
        id: category
        width: root.width - root.leftMargin - root.rightMargin

        Quil.DelegateOrder {
            delegate: category
            row: category.index
        }
    }
}
