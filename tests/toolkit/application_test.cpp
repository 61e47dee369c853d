/*
 * Tests how App and Window handle activation, modal windows, unloading and the end of the program.
 * The fixture gives the fixture window "Test", props and prefs each an onActivate handler that
 * records the window's name, so tests compare the order in which activations happen. app, host,
 * dialogs and window come from ToolkitTest, and host's modal loop and quit request let a test
 * stand in for the user.
 */
#include "toolkit_fixture.h"

namespace ziru {
namespace {

class Windows : public ToolkitTest {
protected:
    Windows() {
        for (Window* w : {&window, &props, &prefs}) {
            // w is captured by value, so each handler records its own window's name.
            w->onActivate = [this, w] { activations.push_back(w->name()); };
        }
    }

    Window props{app, "Props"};
    Window prefs{app, "Prefs"};
    std::vector<std::string> activations;
};

TEST_F(Windows, ActivationOnFirstShowAndOnReturnFromAnotherWindow) {
    window.show();
    props.show();
    EXPECT_EQ(activations, (std::vector<std::string>{"Test", "Props"}));

    activations.clear();
    // Activating the window already in front succeeds but fires no second activation.
    EXPECT_TRUE(app.activate(window)); // the user clicks into the main window
    EXPECT_TRUE(app.activate(window));
    EXPECT_EQ(activations, std::vector<std::string>{"Test"}) << "only when it changes";

    activations.clear();
    app.activate(props);
    // Unloading the front window brings the main window back, which fires its activation.
    props.unload(); // the main window comes back
    EXPECT_EQ(activations, (std::vector<std::string>{"Props", "Test"}));
}

TEST_F(Windows, NoActivationAfterAMessageBox) {
    window.show();
    Button& button = window.add<Button>("PropSpeedCmd");
    // A message box shown from a click must not count as leaving and returning to the window.
    button.onClick = [&] { app.dialogs().message("Blade tip speed"); };
    activations.clear();
    button.userClick();
    EXPECT_TRUE(activations.empty());
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"Blade tip speed"});
}

// The activation caused by an unload inside a click is delivered only after the click handler
// returns.
TEST_F(Windows, ActivationIsDeliveredAfterTheEventThatCausedIt) {
    window.show();
    Menu& close = props.addMenu("CloseMnu", "Close");
    std::vector<std::string> trace;
    close.onClick = [&] {
        props.unload();
        trace.push_back("after unload");
    };
    window.onActivate = [&] { trace.push_back("activated"); };
    props.show();
    close.userClick();
    EXPECT_EQ(trace, (std::vector<std::string>{"after unload", "activated"}));
}

TEST_F(Windows, ActivationHandlerIsNeverReentered) {
    // A handler that opens a modal window and gets the focus back when it
    // closes would otherwise call itself without end.
    window.show();
    int depth = 0, maxDepth = 0, runs = 0;
    window.onActivate = [&] {
        ++runs;
        maxDepth = std::max(maxDepth, ++depth);
        // runs < 5 bounds the modal reopening, so the handler cannot call itself forever if
        // reentry happens.
        if (runs < 5) {
            prefs.showModal();
        }
        --depth;
    };
    props.show();
    app.activate(window);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(maxDepth, 1);
    // After the modal window closes, the main window is back in front.
    EXPECT_EQ(app.topmost(), &window);
}

TEST_F(Windows, ModalShowBlocksTheCallerUntilTheWindowCloses) {
    window.show();
    Button& open = window.add<Button>("PrefsCmd");
    Button& other = window.add<Button>("OtherCmd");
    Menu& close = prefs.addMenu("CloseMenu", "Close to accept-return");
    close.onClick = [&] { prefs.unload(); };
    std::vector<std::string> trace;
    open.onClick = [&] {
        trace.push_back("open");
        prefs.showModal();
        trace.push_back(prefs.visible() ? "returned while open" : "returned after close");
    };
    // While Prefs is modal, clicks on the window under it give Unavailable and activating that
    // window fails; the close menu ends the loop.
    host.setModalLoop([&](Window& modal) {
        trace.push_back("loop " + modal.name());
        EXPECT_TRUE(modal.modal());
        EXPECT_EQ(other.userClick(), UserResult::Unavailable) << "the window under it is blocked";
        EXPECT_FALSE(app.activate(window));
        EXPECT_EQ(close.userClick(), UserResult::Done);
    });
    open.userClick();
    EXPECT_EQ(trace, (std::vector<std::string>{"open", "loop Prefs", "returned after close"}));
    EXPECT_EQ(activations, (std::vector<std::string>{"Test", "Prefs", "Test"}))
        << "the modal window on showing, the caller when it is back in front";
    EXPECT_EQ(other.userClick(), UserResult::Done);
}

TEST_F(Windows, ModalLoopEndingWithTheWindowOpenClosesIt) {
    window.show();
    int unloads = 0;
    prefs.onUnload = [&] { ++unloads; };
    prefs.showModal(); // no loop: the window closes at once
    EXPECT_FALSE(prefs.loaded());
    EXPECT_EQ(unloads, 1);
    EXPECT_EQ(app.topmost(), &window);
}

// onLoad runs on the first show only. unload restores the design-time captions and empties the
// list, so the next show loads again and fills the list once.
TEST_F(Windows, UnloadReturnsToTheDesignStateAndTheNextLoadStartsAfresh) {
    ComboBox& list = props.add<ComboBox>("PropsCombo");
    Label& nbref = props.add<Label>("PropNbref");
    nbref.setCaption("# 0");
    props.setCaption("Propeller calculator");
    int loads = 0;
    props.onLoad = [&] {
        ++loads;
        list.addItem("Custom");
        list.addItem("APC  10x4");
        list.setIndex(1);
        nbref.setCaption("# 1");
        props.setCaption("Propeller calculator ( 296 props)");
    };
    props.show();
    props.show();
    EXPECT_EQ(loads, 1);
    props.unload();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.index(), -1);
    EXPECT_EQ(nbref.caption(), "# 0");
    EXPECT_EQ(props.caption(), "Propeller calculator");
    props.show();
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(list.items(), (std::vector<std::string>{"Custom", "APC  10x4"}))
        << "a reload fills the list once, not twice";
}

TEST_F(Windows, ReloadingTheActiveWindowActivatesItAgain) {
    // A project being opened unloads the main window and shows it again.
    window.show();
    activations.clear();
    Menu& open = window.addMenu("OpenMnu", "&Open");
    open.onClick = [&] {
        window.unload();
        window.show();
    };
    open.userClick();
    // Although the window is unloaded and shown again inside one click, a single activation is
    // delivered.
    EXPECT_EQ(activations, std::vector<std::string>{"Test"});
}

// Quit is requested only when the last shown window closes; closed windows can still be found by
// name.
TEST_F(Windows, ClosingTheLastWindowEndsTheProgram) {
    window.show();
    props.show();
    app.userClose(props);
    EXPECT_FALSE(host.quitRequested());
    app.userClose(window);
    EXPECT_TRUE(host.quitRequested());
    EXPECT_EQ(app.find("Props"), &props);
    EXPECT_EQ(app.find("Nothing"), nullptr);
}

} // namespace
} // namespace ziru
