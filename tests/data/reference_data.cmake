# The shipped reference data: rebuilt from the generator scripts and compared
# byte for byte, read with the loaders' value counts, and checked against
# published values.
add_test(NAME reference_data_files
  COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tools/check_reference_data.py)
