#pragma once

namespace engine {

// What the platform tells every node of the tree, outside the input stream.
enum class AppNotification {
    FocusIn,      // the window got the focus back
    FocusOut,     // the window lost the focus
    Paused,       // the app goes to the background (phones)
    Resumed,      // the app is back in the foreground
    BackRequest,  // the system back request (phone back key, Escape)
    QuitRequest,  // the window is being closed / the system asks to quit
};

}  // namespace engine
