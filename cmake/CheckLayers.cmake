# Fails when a lower layer includes a higher one: engine <- game <- content <- app.
set(rules
  "engine|core/|world/|player/|screens/|sidegames/|content/|app/"
  "core|world/|player/|screens/|sidegames/|content/|app/"
  "world|player/|screens/|sidegames/|content/|app/"
  "player|screens/|sidegames/|content/|app/"
  "screens|sidegames/|content/|app/"
  "sidegames|content/|app/"
  "content|app/")
set(failed "")
foreach(rule ${rules})
  string(REPLACE "|" ";" parts "${rule}")
  list(POP_FRONT parts layer)
  file(GLOB_RECURSE headers "${SRC}/${layer}/*.h")
  if(layer STREQUAL "engine")
    file(GLOB_RECURSE headers "${SRC}/${layer}/*.h" "${SRC}/${layer}/*.cpp")
  endif()
  foreach(file ${headers})
    file(STRINGS "${file}" includes REGEX "^#include \"")
    foreach(line ${includes})
      foreach(banned ${parts})
        if(line MATCHES "^#include \"${banned}")
          list(APPEND failed "${file}: ${line}")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()
if(failed)
  string(REPLACE ";" "\n" text "${failed}")
  message(FATAL_ERROR "Includes against the layers:\n${text}")
endif()
