#include <cstdio>
int main() { std::puts("Mirova Runway " MIROVA_VERSION); return 0; }
