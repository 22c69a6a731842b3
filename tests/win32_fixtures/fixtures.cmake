# The Win32 test fixtures, read by their own CMakeLists.txt and by the
# suite's (tests/CMakeLists.txt), which runs them.
set(WIN32_FIXTURES paint_regions size_states gdi_shapes text_layout keyboard_input mouse_input timer_ticks
  menu_states box_answers paint_heavy control_form note_pad number_field careless_calls careless_form
  child_windows control_geometry move_sizes system_colours box_timer radio_tab border_frames far_shapes edit_subclass
  focus_moves disabled_window window_longs child_border system_keys box_endings control_keys
  accelerator_keys resource_script file_dialogs colour_dialog context_menu menu_changes bitmap_files
  sprite_mask double_buffer text_fonts list_box combo_boxes resource_tables rubber_band min_size cursor_zones
  about_dialog tool_window broken_templates rect_functions regions more_shapes coloured_controls dialog_fonts
  dialog_colours text_scroll scroll_control control_gaps dialog_keys dialog_mnemonics)
# Those that pass on the layer so far, headless and on the display; the
# others run through Wine only, their differences reported to the layer.
set(WIN32_HEADLESS_FIXTURES paint_regions size_states gdi_shapes text_layout keyboard_input mouse_input timer_ticks
  menu_states box_answers paint_heavy control_form note_pad number_field careless_calls careless_form move_sizes
  system_colours far_shapes control_geometry radio_tab child_windows edit_subclass
  border_frames focus_moves disabled_window window_longs child_border system_keys box_endings box_timer control_keys
  accelerator_keys resource_script file_dialogs colour_dialog context_menu menu_changes bitmap_files
  sprite_mask double_buffer text_fonts list_box combo_boxes resource_tables rubber_band min_size cursor_zones
  about_dialog tool_window broken_templates rect_functions regions more_shapes coloured_controls dialog_fonts
  dialog_colours text_scroll scroll_control control_gaps dialog_keys dialog_mnemonics)
set(WIN32_DESKTOP_FIXTURES ${WIN32_HEADLESS_FIXTURES})
# Built on the layer: those of either list.
set(WIN32_LAYER_FIXTURES ${WIN32_HEADLESS_FIXTURES} ${WIN32_DESKTOP_FIXTURES})
list(REMOVE_DUPLICATES WIN32_LAYER_FIXTURES)
