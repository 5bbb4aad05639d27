// Start-up: the singletons in their order, then the first screen.
int main(int, char**) { return 0; }
