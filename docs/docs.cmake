# samplebrews writes the brews that the README's screenshots show
# (docs/screenshot.sh); a build tool, beside kbpack.
add_executable(samplebrews ${CMAKE_SOURCE_DIR}/docs/samplebrews.cpp)
target_link_libraries(samplebrews PRIVATE malvora_core)
set_target_properties(samplebrews PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
