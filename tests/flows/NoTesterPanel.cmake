# Fails when the program holds the tester panel's code (its start-up line).
file(STRINGS "${PROGRAM}" found REGEX "tester panel: ready")
if(found)
  message(FATAL_ERROR "${PROGRAM} holds the tester panel")
endif()
