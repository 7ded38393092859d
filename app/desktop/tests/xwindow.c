/* Test helper for the end-to-end tests: acts on the X top-level window with a given title,
 * as a window manager would, on a display that has none.
 *   alv_xwindow wait TITLE [SECONDS]   waits until such a window is mapped; prints its id
 *   alv_xwindow close TITLE            asks it to close (WM_DELETE_WINDOW), like the close button
 * Exits 0 on success, 1 when no such window appears in time. */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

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
    if (kids) XFree(kids);
  }
  return hit;
}

int main(int argc, char** argv) {
  if (argc < 3) {
    fprintf(stderr, "uso: alv_xwindow wait|close TITULO [SEGUNDOS]\n");
    return 2;
  }
  Display* d = XOpenDisplay(NULL);
  if (!d) {
    fprintf(stderr, "alv_xwindow: sem tela\n");
    return 2;
  }
  double seconds = argc > 3 ? atof(argv[3]) : 10;
  struct timespec start, now;
  clock_gettime(CLOCK_MONOTONIC, &start);
  Window w = 0;
  for (;;) {
    w = find(d, DefaultRootWindow(d), argv[2]);
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (w || (now.tv_sec - start.tv_sec) + (now.tv_nsec - start.tv_nsec) / 1e9 > seconds) break;
    usleep(20000);
  }
  if (!w) {
    fprintf(stderr, "alv_xwindow: nenhuma janela \"%s\"\n", argv[2]);
    return 1;
  }
  if (strcmp(argv[1], "close") == 0) {
    XEvent ev;
    memset(&ev, 0, sizeof ev);
    ev.xclient.type = ClientMessage;
    ev.xclient.window = w;
    ev.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = (long)XInternAtom(d, "WM_DELETE_WINDOW", False);
    ev.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &ev);
    XSync(d, False);
  }
  printf("0x%lx\n", (unsigned long)w);
  XCloseDisplay(d);
  return 0;
}
