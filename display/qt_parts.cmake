# The Qt side of the response display, included by the top level once Qt is set
# up; paths are relative to this folder (set(_dir ${CMAKE_CURRENT_LIST_DIR})).
#
# Qt targets of the display (the plot window with its QPainter canvas, the
# display settings dialog, the log viewer, their tests) go here.
