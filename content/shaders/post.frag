uniform sampler2D frame;

in vec2 place;
#ifdef STREAK
in float stride;
#endif
out vec4 pixel;

const vec2 kVanishingPoint = vec2(0.5, 0.6);

void main() {
#ifdef STREAK
    // Three look-ups, staggered over each two by two pixels, pass for twelve: the four pixels of every such square
    // start a quarter of a stride apart. Pixel centres lie on halves, which the last term brings back to 0.
    float stagger = fract(dot(gl_FragCoord.xy, vec2(0.5, 0.75)) + 0.375);
    vec2 hop = (kVanishingPoint - place) * stride;
    vec2 first = place + hop * stagger;
    pixel = (texture(frame, first) + texture(frame, first + hop) + texture(frame, first + hop * 2.0)) / 3.0;
#else
    pixel = texture(frame, place);
#endif
}
