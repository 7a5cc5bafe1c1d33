# What the soak's process needs around it, for fuzz/soak and ./test alike.
# Sourced, not run.
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
# A small quarantine: ASan's default (256 MB) holds freed memory back and
# would show as growth of the resident set. Leaks are reported at the end;
# soak/lsan.supp is for leaks of the libraries beneath, should one appear.
export ASAN_OPTIONS="quarantine_size_mb=16:detect_leaks=1:abort_on_error=1:${ASAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$PWD/soak/lsan.supp:print_suppressions=0:${LSAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
