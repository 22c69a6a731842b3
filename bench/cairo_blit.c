// cairo_blit FRAMES FILE: the floor of a 1024 x 768 BitBlt for `./course
// bench`: one cairo paint of an RGB24 image surface of that size onto
// another, FRAMES times; FILE gets the median time of a paint in nanoseconds.
#include <cairo.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static long long Now(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

static int Compare(const void* a, const void* b)
{
    long long x = *(const long long*) a, y = *(const long long*) b;
    return (x > y) - (x < y);
}

int main(int argc, char** argv)
{
    if (argc != 3) return 2;
    int frames = atoi(argv[1]);
    if (frames <= 0) return 2;
    cairo_surface_t* source = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1024, 768);
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1024, 768);
    cairo_t* cr = cairo_create(source);
    cairo_set_source_rgb(cr, 0.2, 0.4, 0.6);
    cairo_paint(cr);
    cairo_destroy(cr);
    long long* costs = malloc(sizeof *costs * (size_t) frames);
    for (int i = 0; i < frames; i++) {
        long long start = Now();
        cr = cairo_create(target);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr, source, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_flush(target);
        costs[i] = Now() - start;
    }
    qsort(costs, (size_t) frames, sizeof *costs, Compare);
    FILE* file = fopen(argv[2], "w");
    if (file == NULL) return 1;
    fprintf(file, "%lld\n", costs[frames / 2]);
    fclose(file);
    free(costs);
    cairo_surface_destroy(source);
    cairo_surface_destroy(target);
    return 0;
}
