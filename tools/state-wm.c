/* The least window manager that Wine needs under a private Xvfb (tools/wine-env.sh starts it).
 * Wine hides a managed window only after a window manager has confirmed that it was shown
 * (WM_STATE Normal), and waits 2 s for that when none runs. This one maps and configures every
 * window exactly as the client asks and sets WM_STATE, Normal on a map and Withdrawn on an
 * unmap. It draws no frame, moves nothing and never sets the focus, so X shows the same window
 * names, places, pixels and focus as with no window manager at all.
 * Prints "ready" on its standard output once it holds the root window. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>

static int redirect_refused;

/* Windows may go at any moment: a request about one that has gone is no error here. */
static int ignore_error(Display *display, XErrorEvent *error) {
  (void)display;
  (void)error;
  return 0;
}

static int note_refusal(Display *display, XErrorEvent *error) {
  (void)display;
  if (error->error_code == BadAccess) redirect_refused = 1;
  return 0;
}

static void set_state(Display *display, Atom wm_state, Window window, long state) {
  long value[2] = {state, None};
  XChangeProperty(display, window, wm_state, wm_state, 32, PropModeReplace, (unsigned char *)value, 2);
}

/* Only windows that this window manager mapped carry a WM_STATE to withdraw. */
static int has_state(Display *display, Atom wm_state, Window window) {
  Atom type = None;
  int format;
  unsigned long count, after;
  unsigned char *data = NULL;
  if (XGetWindowProperty(display, window, wm_state, 0, 2, False, wm_state, &type, &format, &count, &after,
                         &data) != Success)
    return 0;
  if (data) XFree(data);
  return type == wm_state;
}

int main(void) {
  Display *display = XOpenDisplay(NULL);
  if (!display) {
    fprintf(stderr, "state-wm: cannot open the display\n");
    return 1;
  }
  Window root = DefaultRootWindow(display);
  Atom wm_state = XInternAtom(display, "WM_STATE", False);

  XSetErrorHandler(note_refusal);
  XSelectInput(display, root, SubstructureRedirectMask | SubstructureNotifyMask);
  XSync(display, False);
  if (redirect_refused) {
    fprintf(stderr, "state-wm: another window manager runs on this display\n");
    return 1;
  }
  XSetErrorHandler(ignore_error);
  printf("ready\n");
  fflush(stdout);

  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    switch (event.type) {
      case MapRequest:
        set_state(display, wm_state, event.xmaprequest.window, NormalState);
        XMapWindow(display, event.xmaprequest.window);
        break;
      case ConfigureRequest: {
        const XConfigureRequestEvent *request = &event.xconfigurerequest;
        XWindowChanges changes;
        changes.x = request->x;
        changes.y = request->y;
        changes.width = request->width;
        changes.height = request->height;
        changes.border_width = request->border_width;
        changes.sibling = request->above;
        changes.stack_mode = request->detail;
        XConfigureWindow(display, request->window, (unsigned int)request->value_mask, &changes);
        break;
      }
      case CirculateRequest:
        if (event.xcirculaterequest.place == PlaceOnTop) XRaiseWindow(display, event.xcirculaterequest.window);
        else XLowerWindow(display, event.xcirculaterequest.window);
        break;
      case UnmapNotify:
        if (has_state(display, wm_state, event.xunmap.window))
          set_state(display, wm_state, event.xunmap.window, WithdrawnState);
        break;
      default:
        break;
    }
    XFlush(display);
  }
}
