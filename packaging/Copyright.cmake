# Writes the machine-readable copyright file of the package into the build tree: the program's
# licence from LICENSE, and the licences of the embedded fonts taken word for word from the
# copyright files of the Debian packages they are copied from.

# The continuation lines of the field that starts with `first_line` in a copyright file.
function(aid_copyright_field file first_line out)
    file(READ ${file} text)
    string(FIND "${text}" "\n${first_line}\n" start)
    if(start LESS 0)
        message(FATAL_ERROR "${file}: no field '${first_line}'")
    endif()
    string(LENGTH "\n${first_line}\n" skip)
    math(EXPR start "${start} + ${skip}")
    string(SUBSTRING "${text}" ${start} -1 rest)
    string(REGEX MATCH "^( [^\n]*\n)+" body "${rest}")
    string(REGEX REPLACE "\n$" "" body "${body}")
    set(${out} "${body}" PARENT_SCOPE)
endfunction()

# LICENSE below its copyright line, as the continuation lines of a field.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(REGEX REPLACE "^.*Copyright [^\n]*\n\n" "" licence "${licence}")
string(REGEX REPLACE "\n+$" "" licence "${licence}")
string(REGEX REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REPLACE "\n" "\n " licence "${licence}")
set(AID_PROGRAM_LICENCE " ${licence}")

aid_copyright_field(/usr/share/doc/fonts-liberation2/copyright "License: SIL-OFL-1.1" AID_OFL)
aid_copyright_field(/usr/share/doc/fonts-urw-base35/copyright "License: AGPL-3 with Font exception" AID_FONT_EXCEPTION)
aid_copyright_field(/usr/share/doc/fonts-urw-base35/copyright "License: AGPL-3" AID_AGPL)
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${CMAKE_CURRENT_BINARY_DIR}/copyright @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/LICENSE /usr/share/doc/fonts-liberation2/copyright /usr/share/doc/fonts-urw-base35/copyright)
