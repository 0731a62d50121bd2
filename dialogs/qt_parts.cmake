# The Qt side of the design dialogs: the progress window and the runner that
# computes a request on a worker thread while the window animates. Included by
# the top level once Qt is set up; paths are relative to this folder.
set(_dir ${CMAKE_CURRENT_LIST_DIR})
add_library(tapforge_dialogs STATIC
  ${_dir}/calc_progress_dlg.cpp
  ${_dir}/design_request_runner.cpp
  ${PROJECT_SOURCE_DIR}/res/calc_progress_dialog_template.cpp
)
target_link_libraries(tapforge_dialogs PUBLIC tapforge_ui)

foreach(test calc_progress_dlg_test design_request_runner_test)
  tapforge_add_qttest(${test} ${_dir}/tests/${test}.cpp)
  target_link_libraries(${test} PRIVATE tapforge_dialogs)
endforeach()
