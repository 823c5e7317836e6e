list(APPEND VEXMOOR_CORE_SOURCES
  persistence/atomicfile.cpp persistence/atomicfile.h
  persistence/codec.cpp persistence/codec.h
  persistence/datafile.cpp persistence/datafile.h
  persistence/prompts.h
  persistence/slots.cpp persistence/slots.h
  persistence/statistics.cpp persistence/statistics.h)
list(APPEND VEXMOOR_UI_SOURCES
  persistence/tstat.cpp persistence/tstat.h
  persistence/tshowstat.cpp persistence/tshowstat.h
  persistence/tspeichermenu.cpp persistence/tspeichermenu.h
  persistence/tladenmenu.cpp persistence/tladenmenu.h
  persistence/tdelmenu.cpp persistence/tdelmenu.h)
