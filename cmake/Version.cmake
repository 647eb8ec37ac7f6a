# The one place the program's version is written. The top project and the fuzz project take it
# as their own version, and the code and the packaged files are generated from it.
set(TOLMERA_VERSION 1.4)

# shared/Version.h under dir, for the code that shows the version.
function(tolmera_version_header dir)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../tutor/shared/Version.h.in
    ${dir}/shared/Version.h @ONLY)
endfunction()
