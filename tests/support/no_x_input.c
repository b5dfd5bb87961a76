// Preloaded into Wine for the tests, and so built for the host: makes X a screen and nothing more.
//
// The tests put their input into Wine's queue, where X does not see it. Yet whenever a window
// appears, moves or gets the focus, X reports its own idea of the input, and Wine adopts that
// whenever it gets round to reading it, which may be in the middle of a chord or a click:
//
//   KeymapNotify               releases the keys that a test holds down;
//   EnterNotify, MotionNotify  put the pointer back where it was, so that a click lands there;
//   FocusOut                   cancels the menu or the mouse capture.

#include <X11/Xlib.h>

// Xlib's hook for input methods. Wine offers it every event, and drops those that it claims.
Bool XFilterEvent(XEvent* event, Window window) {
  (void)window;
  // The protocol numbers the key, button, pointer and focus events in one run.
  return event->type >= KeyPress && event->type <= KeymapNotify;
}
