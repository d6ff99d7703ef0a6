#!/usr/bin/python3
# Asks a window to close as a window manager's close button does: a WM_DELETE_WINDOW
# client message (xdotool windowclose destroys the window instead). It waits for the
# server to have taken the message in: a message only flushed can be lost when this
# ends at once on a loaded machine.
#   wm_close.py WINDOW_ID
import sys

from Xlib import X, display, protocol

d = display.Display()
window = d.create_resource_object("window", int(sys.argv[1], 0))
protocols = d.intern_atom("WM_PROTOCOLS")
delete = d.intern_atom("WM_DELETE_WINDOW")
message = protocol.event.ClientMessage(window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
window.send_event(message, event_mask=X.NoEventMask)
d.sync()
