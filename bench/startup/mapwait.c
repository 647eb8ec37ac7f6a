/* mapwait: starts a program and prints the milliseconds from its start until a top-level
 * window whose name holds a given text is mapped, then (after an optional settle time and
 * an optional command run against the window) its resident memory in KB, and ends it.
 *
 *   mapwait NAME SETTLE_MS PREP_CMD -- PROGRAM ARGS...
 *
 * PREP_CMD ("-" for none) runs through sh after the window is mapped, with WINDOW set to
 * the window id, before the settle time; it drives the program into the state to measure. */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

/* The window's name, from _NET_WM_NAME (UTF-8) or WM_NAME, holds want. */
static int name_matches(Display *d, Window w, const char *want) {
    Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    Atom netName = XInternAtom(d, "_NET_WM_NAME", False);
    Atom type;
    int format, found = 0;
    unsigned long count, after;
    unsigned char *data = NULL;
    if (XGetWindowProperty(d, w, netName, 0, 1024, False, utf8, &type, &format, &count, &after,
                           &data) == Success && data) {
        found = strstr((char *)data, want) != NULL;
        XFree(data);
    }
    char *name = NULL;
    if (!found && XFetchName(d, w, &name) && name) {
        found = strstr(name, want) != NULL;
        XFree(name);
    }
    return found;
}

static long rss_kb(pid_t pid) {
    char path[64], line[256];
    long kb = -1;
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE *f = fopen(path, "r");
    if (!f)
        return -1;
    while (fgets(line, sizeof line, f))
        if (sscanf(line, "VmRSS: %ld", &kb) == 1)
            break;
    fclose(f);
    return kb;
}

int main(int argc, char **argv) {
    if (argc < 6 || strcmp(argv[4], "--") != 0) {
        fprintf(stderr, "usage: mapwait NAME SETTLE_MS PREP_CMD -- PROGRAM ARGS...\n");
        return 2;
    }
    const char *want = argv[1];
    int settle = atoi(argv[2]);
    const char *prep = argv[3];
    Display *d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "mapwait: no display\n");
        return 2;
    }
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, False);
    double start = now_ms();
    pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[5], argv + 5);
        _exit(127);
    }
    /* A window may be named after it is mapped: remember every mapped window and its time. */
    Window windows[256];
    double times[256];
    int seen = 0;
    Window found = 0;
    double mapped = 0;
    while (!found) {
        if (now_ms() - start > 30000) {
            fprintf(stderr, "mapwait: no window named %s\n", want);
            kill(pid, SIGKILL);
            return 1;
        }
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == MapNotify && seen < 256) {
                windows[seen] = e.xmap.window;
                times[seen++] = now_ms();
                XSelectInput(d, e.xmap.window, PropertyChangeMask);
            }
        }
        for (int i = 0; i < seen && !found; ++i)
            if (name_matches(d, windows[i], want)) {
                found = windows[i];
                mapped = times[i];
            }
        if (!found)
            usleep(500);
    }
    if (strcmp(prep, "-") != 0) {
        char cmd[4096];
        snprintf(cmd, sizeof cmd, "WINDOW=%lu; export WINDOW; %s", (unsigned long)found, prep);
        if (system(cmd) != 0)
            fprintf(stderr, "mapwait: the prepare command failed\n");
    }
    usleep((useconds_t)settle * 1000);
    printf("%.1f %ld\n", mapped - start, rss_kb(pid));
    kill(pid, SIGTERM);
    usleep(200000);
    kill(pid, SIGKILL);
    waitpid(pid, NULL, 0);
    XCloseDisplay(d);
    return 0;
}
