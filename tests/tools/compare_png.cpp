// Compares a rendered PNG with a reference: passes when the mean absolute channel difference
// is within the tolerance and few pixels differ a lot. With ROLLBALL_UPDATE_REFERENCES=1 it
// copies the rendered image over the reference instead.
#include <stb/stb_image.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: compare_png RENDERED REFERENCE [MEAN_TOLERANCE]\n");
        return 2;
    }
    const char* rendered = argv[1];
    const char* reference = argv[2];
    double tolerance = argc > 3 ? std::atof(argv[3]) : 3.0;
    const char* update = std::getenv("ROLLBALL_UPDATE_REFERENCES");
    if (update && std::string(update) == "1") {
        std::filesystem::copy_file(rendered, reference,
                                   std::filesystem::copy_options::overwrite_existing);
        std::printf("updated %s\n", reference);
        return 0;
    }
    int w1, h1, c1, w2, h2, c2;
    unsigned char* a = stbi_load(rendered, &w1, &h1, &c1, 4);
    unsigned char* b = stbi_load(reference, &w2, &h2, &c2, 4);
    if (!a || !b) {
        std::fprintf(stderr, "cannot read %s\n", !a ? rendered : reference);
        return 1;
    }
    if (w1 != w2 || h1 != h2) {
        std::fprintf(stderr, "size %dx%d differs from the reference's %dx%d\n", w1, h1, w2, h2);
        return 1;
    }
    double sum = 0;
    long far = 0;
    long n = static_cast<long>(w1) * h1;
    for (long i = 0; i < n * 4; ++i) {
        int d = std::abs(a[i] - b[i]);
        sum += d;
        if (d > 64) ++far;
    }
    double mean = sum / (n * 4.0);
    double farShare = static_cast<double>(far) / (n * 4.0);
    stbi_image_free(a);
    stbi_image_free(b);
    std::printf("mean difference %.3f (tolerance %.3f), %.3f%% far off\n", mean, tolerance,
                farShare * 100);
    return mean <= tolerance && farShare <= 0.01 ? 0 : 1;
}
