// Desktop entry point (placeholder until the application layer lands).
int main() { return 0; }
