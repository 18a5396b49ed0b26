// Every surface of the world. All that can be is worked out here, for each corner, and not for each pixel.
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndGlow;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;

uniform mat4 eyeToClip;
uniform mat4 modelToEye;
uniform mat3 normalMatrix;
uniform vec4 materialColor;
uniform vec2 uvOffset;
uniform vec3 toSun, sunlight, skyLight, groundLight;
uniform vec2 fogRange; // its start, and one over its length

out vec4 shade;
#ifdef TEXTURED
out vec2 texturePlace;
#endif
#if defined(GLOW_MASK) || defined(GLOSSY)
out vec3 ownColor;
#endif
#ifdef GLOSSY
out vec3 normal;
out vec3 fromEye;
#endif
#ifdef FOGGED
out float fog;
#endif

void main() {
    vec4 place = modelToEye * vec4(position, 1.0);
    gl_Position = eyeToClip * place;
    shade = color * materialColor;
#if defined(GLOW_MASK) || defined(GLOSSY)
    ownColor = shade.rgb;
#endif

#if defined(LIT) || defined(GLOSSY)
    vec3 n = normalize(normalMatrix * normalAndGlow.xyz);
    // The sun wraps a little way round a shape, which keeps the faces on its dark side apart.
    float sun = max((dot(n, toSun) + 0.15) / 1.15, 0.0);
    vec3 light = mix(groundLight, skyLight, n.y * 0.5 + 0.5) + sunlight * sun * 0.85;
    shade.rgb *= mix(light, vec3(1.0), normalAndGlow.w);
#endif
#ifdef GLOSSY
    normal = n;
    fromEye = place.xyz;
#endif
#ifdef TEXTURED
    texturePlace = uv + uvOffset;
#endif
#ifdef FOGGED
    // Held to its range only in the pixel, so that it is right across a triangle of any size.
    fog = (gl_Position.w - fogRange.x) * fogRange.y;
#endif
}
