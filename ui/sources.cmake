target_sources(vexmoor_net PRIVATE ui/cp1252.cpp ui/cp1252.h)
target_sources(vexmoor_ui PRIVATE
  ui/accessibility.cpp ui/accessibility.h
  ui/cellgrid.cpp ui/cellgrid.h
  ui/cellimage.cpp ui/cellimage.h
  ui/dataplaces.cpp ui/dataplaces.h
  ui/delay.cpp ui/delay.h
  ui/dialogs.cpp ui/dialogs.h
  ui/lazywindow.cpp ui/lazywindow.h
  ui/look.cpp ui/look.h
  ui/namefield.cpp ui/namefield.h
  ui/panels.cpp ui/panels.h
  ui/pictures.cpp ui/pictures.h
  ui/qtstorage.cpp ui/qtstorage.h)

file(GLOB _vexmoor_art RELATIVE ${CMAKE_CURRENT_LIST_DIR} CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/art/*.svg)
list(TRANSFORM _vexmoor_art PREPEND ui/)
qt_add_resources(vexmoor_ui "art" PREFIX "/" BASE ui FILES ${_vexmoor_art})
# the application icon for the title bars, in the sizes window systems ask for: small PNGs, so the
# start needs neither an icon theme lookup nor the SVG renderer
qt_add_resources(vexmoor_ui "icon" PREFIX "/icon" BASE data/icons/hicolor FILES
  data/icons/hicolor/16x16/apps/org.example.vexmoor.png data/icons/hicolor/24x24/apps/org.example.vexmoor.png
  data/icons/hicolor/32x32/apps/org.example.vexmoor.png data/icons/hicolor/48x48/apps/org.example.vexmoor.png
  data/icons/hicolor/64x64/apps/org.example.vexmoor.png)
