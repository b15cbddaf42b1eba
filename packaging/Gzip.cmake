# Compresses one file as Debian wants it: gzip -9n, the best compression,
# without the file's name and time stamp.
#   cmake -DGZIP=gzip -DINPUT=FILE -DOUTPUT=FILE.gz -P Gzip.cmake
execute_process(COMMAND ${GZIP} -9nc ${INPUT} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(REMOVE ${OUTPUT})
  message(FATAL_ERROR "gzip could not compress ${INPUT}")
endif()
