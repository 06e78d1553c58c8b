# The install root laid out in the build tree: programs find it from their own path
# (the root is the parent of bin).
set(ONDRAKITE_ROOT "${CMAKE_BINARY_DIR}/root")
foreach(folder bin bin/components config project data sound video help)
  file(MAKE_DIRECTORY "${ONDRAKITE_ROOT}/${folder}")
endforeach()

# A program of the install root: built into root/bin and installed to bin.
function(ondrakite_program target)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${ONDRAKITE_ROOT}/bin")
  install(TARGETS ${target} RUNTIME DESTINATION bin)
endfunction()

# A run-time loaded component: built into root/bin/components.
function(ondrakite_component target)
  set_target_properties(${target} PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY "${ONDRAKITE_ROOT}/bin/components"
    PREFIX "")
  install(TARGETS ${target} LIBRARY DESTINATION bin/components)
endfunction()

# A data file copied into the install root (folder relative to the root).
function(ondrakite_root_file source folder)
  get_filename_component(name "${source}" NAME)
  configure_file("${source}" "${ONDRAKITE_ROOT}/${folder}/${name}" COPYONLY)
  install(FILES "${source}" DESTINATION "${folder}")
endfunction()
