/// Under the sanitizers the graphics driver stays loaded, or leaks.supp could not tell its leaks from ours.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
