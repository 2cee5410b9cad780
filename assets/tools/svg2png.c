/* Renders an SVG through SDL2_image (nanosvg, the game's rasteriser) to PNG.
   usage: svg2png in.svg out.png [width height]   (0 = native size) */
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>
#include <stdlib.h>
int main(int argc, char **argv) {
    if (argc < 3) { fprintf(stderr, "usage: %s in.svg out.png [w h]\n", argv[0]); return 2; }
    int w = argc > 3 ? atoi(argv[3]) : 0, h = argc > 4 ? atoi(argv[4]) : 0;
    SDL_RWops *rw = SDL_RWFromFile(argv[1], "rb");
    if (!rw) { fprintf(stderr, "open %s: %s\n", argv[1], SDL_GetError()); return 1; }
    SDL_Surface *s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    if (!s) { fprintf(stderr, "load %s: %s\n", argv[1], IMG_GetError()); return 1; }
    if (IMG_SavePNG(s, argv[2]) != 0) { fprintf(stderr, "save: %s\n", IMG_GetError()); return 1; }
    SDL_FreeSurface(s);
    return 0;
}
