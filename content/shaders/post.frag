uniform sampler2D frame;

in vec2 place;
#ifdef STREAK
in float reach;
#endif
out vec4 pixel;

const vec2 kVanishingPoint = vec2(0.5, 0.6);

void main() {
#ifdef STREAK
    // Three look-ups, staggered over each two by two pixels, pass for twelve.
    vec2 cell = fract(floor(gl_FragCoord.xy) * 0.5);
    float stagger = fract(cell.x + cell.y * 1.5);
    vec2 stride = (kVanishingPoint - place) * (reach / 3.0);
    vec2 first = place + stride * stagger;
    pixel = (texture(frame, first) + texture(frame, first + stride) + texture(frame, first + stride * 2.0)) / 3.0;
#else
    pixel = texture(frame, place);
#endif
}
