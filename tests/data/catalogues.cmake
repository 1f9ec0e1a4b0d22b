# The catalogue and table files of the calculation sheets: regenerated from
# tools/ and compared byte for byte, read as the loaders read them, and
# checked against published values.
add_test(NAME data_catalogues
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/check_catalogues.py ${CMAKE_SOURCE_DIR})
