# Writes the build's date into predate.ini; the file is left untouched when
# the date has not changed.
#   cmake -DOUT=<file> -P write_predate.cmake
string(TIMESTAMP today "%Y-%m-%d")
file(CONFIGURE OUTPUT ${OUT} CONTENT "[File1]\nDate=${today}\n")
