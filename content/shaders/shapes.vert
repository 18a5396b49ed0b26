// Plain coloured triangles round the eye: the particles and the sky. A corner that glows adds its light.
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndGlow;
layout(location = 3) in vec4 color;

uniform mat4 eyeToClip;

out vec4 shade;

void main() {
#ifdef SKY
    // Its corners are directions, drawn at the far end of the depth range.
    vec4 place = eyeToClip * vec4(position, 0.0);
    gl_Position = vec4(place.xy, place.w * 0.999999, place.w);
#else
    gl_Position = eyeToClip * vec4(position, 1.0);
#endif
    shade = vec4(color.rgb, 1.0 - normalAndGlow.w) * color.a;
}
