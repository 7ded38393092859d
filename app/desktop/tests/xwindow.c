/* Test helper for the end-to-end tests: acts on the X top-level window with a given title,
 * as a window manager would, on a display that has none.
 *   alv_xwindow wait TITLE [SECONDS]    waits until such a window is mapped; prints its id
 *   alv_xwindow close TITLE [SECONDS]   asks it to close (WM_DELETE_WINDOW), like the close button
 *   alv_xwindow gone TITLE [SECONDS]    waits until no such window is mapped any more
 * Exits 0 on success, 1 when the window does not appear (or does not go) in time.
 *
 * Other clients' windows come and go while the tree is walked (WebKit's helper processes make
 * short-lived ones), so a request about a window that no longer exists (BadWindow) only means
 * "not this one" and the walk goes on; any other X error still ends the helper. */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static unsigned long vanished;  /* BadWindow errors seen so far */

static int on_x_error(Display* d, XErrorEvent* e) {
  if (e->error_code == BadWindow) {
    ++vanished;
    return 0;
  }
  char text[256];
  XGetErrorText(d, e->error_code, text, sizeof text);
  fprintf(stderr, "alv_xwindow: erro do X: %s (pedido %d, recurso 0x%lx)\n", text, e->request_code,
          e->resourceid);
  exit(2);
}

static Window find(Display* d, Window w, const char* title) {
  char* name = NULL;
  XWindowAttributes at;
  if (XFetchName(d, w, &name) && name) {
    int same = strcmp(name, title) == 0;
    XFree(name);
    if (same && XGetWindowAttributes(d, w, &at) && at.map_state == IsViewable) return w;
  }
  Window root, parent, *kids = NULL;
  unsigned n = 0;
  Window hit = 0;
  if (XQueryTree(d, w, &root, &parent, &kids, &n)) {
    for (unsigned i = 0; i < n && !hit; ++i) hit = find(d, kids[i], title);
  }
  if (kids) XFree(kids);
  return hit;
}

/* Asks w to close; false when it vanished before the request reached the server. */
static int ask_to_close(Display* d, Window w) {
  XEvent ev;
  memset(&ev, 0, sizeof ev);
  ev.xclient.type = ClientMessage;
  ev.xclient.window = w;
  ev.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  ev.xclient.format = 32;
  ev.xclient.data.l[0] = (long)XInternAtom(d, "WM_DELETE_WINDOW", False);
  ev.xclient.data.l[1] = CurrentTime;
  unsigned long before = vanished;
  XSendEvent(d, w, False, NoEventMask, &ev);
  XSync(d, False);
  return vanished == before;
}

static double since(const struct timespec* start) {
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return (double)(now.tv_sec - start->tv_sec) + (now.tv_nsec - start->tv_nsec) / 1e9;
}

int main(int argc, char** argv) {
  if (argc < 3 || (strcmp(argv[1], "wait") && strcmp(argv[1], "close") && strcmp(argv[1], "gone"))) {
    fprintf(stderr, "uso: alv_xwindow wait|close|gone TITULO [SEGUNDOS]\n");
    return 2;
  }
  const char* action = argv[1];
  const char* title = argv[2];
  Display* d = XOpenDisplay(NULL);
  if (!d) {
    fprintf(stderr, "alv_xwindow: sem tela\n");
    return 2;
  }
  XSetErrorHandler(on_x_error);
  double seconds = argc > 3 ? atof(argv[3]) : 10;
  struct timespec start;
  clock_gettime(CLOCK_MONOTONIC, &start);
  int want_gone = strcmp(action, "gone") == 0;
  Window w = 0;
  int done = 0;
  for (;;) {
    w = find(d, DefaultRootWindow(d), title);
    if (want_gone) done = !w;
    else if (w) done = strcmp(action, "close") != 0 || ask_to_close(d, w);
    if (done || since(&start) > seconds) break;
    usleep(20000);
  }
  if (!done) {
    fprintf(stderr, want_gone ? "alv_xwindow: a janela \"%s\" continua aberta\n"
                              : "alv_xwindow: nenhuma janela \"%s\"\n",
            title);
    XCloseDisplay(d);
    return 1;
  }
  if (!want_gone) printf("0x%lx\n", (unsigned long)w);
  XCloseDisplay(d);
  return 0;
}
