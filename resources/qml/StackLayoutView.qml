import QtQuick 2.15
import QtQuick.Layouts 1.15
import com.corvane.quillane 1.0 as Quil
import "login" as Login
import "sign_up" as SignUp

// The sign-in page and the sign-up page in one stack, so the sign-up page keeps its step and
// fields while the user looks at the sign-in page.
StackLayout {
    id: root

    required property url backgroundImage

    objectName: "SignInStack"
    currentIndex: Quil.App.state === Quil.Application.SignUpState ? 1 : 0

    // Most starts never show the sign-up page: it is made the first time it is asked for and
    // kept from then on.
    onCurrentIndexChanged: if (root.currentIndex === 1) signUp.active = true
    Component.onCompleted: if (root.currentIndex === 1) signUp.active = true

    Login.LoginView {
        backgroundImage: root.backgroundImage
    }

    Loader {
        id: signUp
        active: false
        sourceComponent: Component {
            SignUp.SignUpView {
                backgroundImage: root.backgroundImage
                isActive: root.currentIndex === 1
            }
        }
    }
}
