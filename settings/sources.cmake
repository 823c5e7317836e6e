list(APPEND VEXMOOR_CORE_SOURCES
  settings/tinifile.cpp settings/tinifile.h)
list(APPEND VEXMOOR_UI_SOURCES
  settings/tsetup.cpp settings/tsetup.h settings/tsetup.ui)
