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

# Opens the display dialog on the response of a known lowpass design, for the
# test that drives the real windows under Xvfb and for the screenshots.
add_library(tapforge_display_sample STATIC ${_dir}/tools/lowpass_response.cpp)
target_link_libraries(tapforge_display_sample PUBLIC tapforge_engine)
add_executable(lumen_probe ${_dir}/tools/lumen_probe.cpp)
target_link_libraries(lumen_probe PRIVATE tapforge_display tapforge_display_sample)
add_test(NAME lumen_xvfb_test
         COMMAND xvfb-run -a -s "-screen 0 1280x1024x24" ${_dir}/tests/lumen_xvfb_test.sh
                 $<TARGET_FILE:lumen_probe>)
set_tests_properties(lumen_xvfb_test PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0" TIMEOUT 120)
