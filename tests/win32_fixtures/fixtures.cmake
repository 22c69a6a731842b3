# The Win32 test fixtures, read by their own CMakeLists.txt and by the
# suite's (tests/CMakeLists.txt), which runs them.
set(WIN32_FIXTURES paint_regions size_states gdi_shapes text_layout keyboard_input mouse_input timer_ticks
  menu_states box_answers paint_heavy)
# Those that build and pass on the layer so far; the others run through Wine only.
set(WIN32_LAYER_FIXTURES paint_regions gdi_shapes timer_ticks menu_states box_answers paint_heavy)
