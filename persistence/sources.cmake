target_sources(vexmoor_core PRIVATE
  persistence/codec.cpp persistence/codec.h
  persistence/datafile.cpp persistence/datafile.h
  persistence/prompts.h
  persistence/storage.cpp persistence/storage.h
  persistence/slots.cpp persistence/slots.h
  persistence/statistics.cpp persistence/statistics.h)
target_sources(vexmoor_ui PRIVATE
  persistence/slotwindow.cpp persistence/slotwindow.h
  persistence/tstat.cpp persistence/tstat.h persistence/tstat.ui
  persistence/tshowstat.cpp persistence/tshowstat.h persistence/tshowstat.ui
  persistence/tspeichermenu.cpp persistence/tspeichermenu.h persistence/tspeichermenu.ui
  persistence/tladenmenu.cpp persistence/tladenmenu.h persistence/tladenmenu.ui
  persistence/tdelmenu.cpp persistence/tdelmenu.h persistence/tdelmenu.ui)
