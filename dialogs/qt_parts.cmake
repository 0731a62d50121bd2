# The Qt side of the design dialogs: the progress window and the runner that
# computes a request on a worker thread while the window animates. Included by
# the top level once Qt is set up; paths are relative to this folder.
set(_dir ${CMAKE_CURRENT_LIST_DIR})
add_library(tapforge_dialogs STATIC
  ${_dir}/calc_progress_dlg.cpp
  ${_dir}/design_request.cpp
  ${_dir}/design_request_runner.cpp
  ${_dir}/remez_dlg.cpp
  ${_dir}/slider_labels.cpp
  ${_dir}/spec_file_commands.cpp
  ${_dir}/window_dlg.cpp
  ${PROJECT_SOURCE_DIR}/res/calc_progress_dialog_template.cpp
  ${PROJECT_SOURCE_DIR}/res/remez_dialog_template.cpp
  ${PROJECT_SOURCE_DIR}/res/window_dialog_template.cpp
)
target_link_libraries(tapforge_dialogs PUBLIC tapforge_ui)

foreach(test calc_progress_dlg_test design_request_runner_test)
  tapforge_add_qttest(${test} ${_dir}/tests/${test}.cpp)
  target_link_libraries(${test} PRIVATE tapforge_dialogs)
endforeach()

# The design dialogs, driven by id; their logs are compared with tapforge-cli's.
foreach(test remez_dlg_test window_dlg_test)
  tapforge_add_qttest(${test} ${_dir}/tests/${test}.cpp ${_dir}/tests/recording_host.h)
  target_link_libraries(${test} PRIVATE tapforge_dialogs tapforge_test_support)
  target_compile_definitions(${test} PRIVATE TAPFORGE_CLI_PATH="$<TARGET_FILE:tapforge-cli>")
  add_dependencies(${test} tapforge-cli)
endforeach()
