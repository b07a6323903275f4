# Fails when the committed icon differs from what make_icon.py draws now
# (run: cmake -DPYTHON=<python3> -DSCRIPT=<make_icon.py> -DOUT=<scratch png> -DICON=<committed png> -P this file).
execute_process(COMMAND ${PYTHON} ${SCRIPT} ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "make_icon.py failed (${rc})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${ICON} RESULT_VARIABLE diff)
file(REMOVE ${OUT})
if(NOT diff EQUAL 0)
  message(FATAL_ERROR "the icon is stale, run the regenerate-icon target")
endif()
