# The Qt side of the response display, included by the top level once Qt is set
# up; paths are relative to this folder.
#
# tapforge_display: the plot window with its QPainter canvas and picture files,
# the display settings dialog and the log viewer, with their templates.
set(_dir ${CMAKE_CURRENT_LIST_DIR})
add_library(tapforge_display STATIC
  ${_dir}/log_view_dlg.cpp
  ${_dir}/lumen_data_window.cpp
  ${_dir}/lumen_dlg.cpp
  ${_dir}/painter_canvas.cpp
  ${_dir}/plot_picture_file.cpp
  ${PROJECT_SOURCE_DIR}/res/log_view_dialog_template.cpp
  ${PROJECT_SOURCE_DIR}/res/lumen_dialog_template.cpp
)
target_link_libraries(tapforge_display PUBLIC tapforge_ui)

foreach(test lumen_dlg_test lumen_data_window_test log_view_dlg_test)
  tapforge_add_qttest(${test} ${_dir}/tests/${test}.cpp)
  target_link_libraries(${test} PRIVATE tapforge_display)
endforeach()

# The known lowpass design's response, for the screenshots and the benchmarks.
add_library(tapforge_display_sample STATIC ${_dir}/tools/lowpass_response.cpp)
target_link_libraries(tapforge_display_sample PUBLIC tapforge_engine)

# The display, its plot window and log viewer in the real program under Xvfb.
tapforge_add_xvfb_test(display_windows_xvfb_test ${_dir}/tests/xvfb/display_windows.sh)
