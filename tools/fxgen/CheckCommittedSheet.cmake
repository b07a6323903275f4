# Fails when the committed particle sprite sheet differs from what make_fx_sheet.py draws now
# (run: cmake -DPYTHON=<python3> -DSCRIPT=<make_fx_sheet.py> -DOUT=<scratch png> -DSHEET=<committed png> -P this file).
execute_process(COMMAND ${PYTHON} ${SCRIPT} ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "make_fx_sheet.py failed (${rc})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${SHEET} RESULT_VARIABLE diff)
file(REMOVE ${OUT})
if(NOT diff EQUAL 0)
  message(FATAL_ERROR "the particle sprite sheet is stale, run the regenerate-fx-sheet target")
endif()
