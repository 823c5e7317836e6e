target_sources(vexmoor_core PRIVATE
  settings/tinifile.cpp settings/tinifile.h
  settings/settings.cpp settings/settings.h)
target_sources(vexmoor_ui PRIVATE
  settings/tsetup.cpp settings/tsetup.h settings/tsetup.ui)
