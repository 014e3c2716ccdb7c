# Turns the metadata of a late package (file_packager --separate-metadata) into a script that the
# module runs first: Module.latePackages gets the package's address, size and files.
#   cmake -DMETADATA=<file> -DURL=<address of the data> -DOUT=<script> -P WebLatePackage.cmake
file(READ ${METADATA} meta)
string(JSON size GET "${meta}" remote_package_size)
string(JSON count LENGTH "${meta}" files)
set(files "")
if(count GREATER 0)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON path GET "${meta}" files ${i} filename)
    string(JSON start GET "${meta}" files ${i} start)
    string(JSON end GET "${meta}" files ${i} end)
    list(APPEND files "[\"${path}\",${start},${end}]")
  endforeach()
endif()
list(JOIN files "," files)
file(WRITE ${OUT} "Module.latePackages = (Module.latePackages || []).concat([{url: \"${URL}\", size: ${size}, files: [${files}]}]);\n")
